#pragma once
// One background thread that writes the saves of a workplace, one after the other in the
// order they were given, so that the interface thread never waits for a large file to be
// written. Plain C++ (no Qt): the owner hears through `bitti` that results wait.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class KayitIscisi {
public:
    // A save; it throws when it fails.
    using Is = std::function<void()>;
    struct Sonuc {
        std::uint64_t no;
        std::optional<std::string> hata;  // the failure's message
    };

    // `bitti` runs on the worker after each save: it must only pass the news on.
    explicit KayitIscisi(std::function<void()> bitti);
    // Finishes what was given, then stops.
    ~KayitIscisi();
    KayitIscisi(const KayitIscisi&) = delete;
    KayitIscisi& operator=(const KayitIscisi&) = delete;

    // Queues a save. A save that has not started yet is dropped for it: the newer content
    // holds the older one, and saves never overtake each other.
    void ver(std::uint64_t no, Is is);
    // Returns when nothing waits and nothing runs.
    void bekle();
    bool bos() const;
    // The results of the saves that ended since the last call, oldest first.
    std::vector<Sonuc> sonuclar();

private:
    void calis();

    std::function<void()> bitti_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::optional<std::pair<std::uint64_t, Is>> bekleyen_;
    bool calisiyor_ = false;
    bool bitir_ = false;
    std::vector<Sonuc> sonuclar_;
    std::thread is_;
};
