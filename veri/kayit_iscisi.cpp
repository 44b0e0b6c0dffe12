/*
 * Runs saves on one thread that starts on first use and has a single pending slot. ver replaces
 * whatever has not started yet; calis takes the save under the mutex, runs it unlocked, records
 * its result and wakes waiters, then calls bitti. bekle and the destructor both wait until nothing
 * is pending and nothing is running; the destructor then sets bitir_ so the loop returns.
 */
#include "veri/kayit_iscisi.h"

#include <exception>
#include <sys/resource.h>
#include <unistd.h>

KayitIscisi::KayitIscisi(std::function<void()> bitti) : bitti_(std::move(bitti)) {}

KayitIscisi::~KayitIscisi() {
    {
        std::unique_lock l(m_);
        cv_.wait(l, [this] { return !bekleyen_ && !calisiyor_; });
        bitir_ = true;
    }
    cv_.notify_all();
    if (is_.joinable()) is_.join();
}

void KayitIscisi::ver(std::uint64_t no, Is is) {
    {
        std::lock_guard l(m_);
        bekleyen_.emplace(no, std::move(is));
        // The thread starts with the first save, so a worker that never got one has nothing to
        // join.
        if (!is_.joinable()) is_ = std::thread([this] { calis(); });
    }
    cv_.notify_all();
}

void KayitIscisi::bekle() {
    std::unique_lock l(m_);
    cv_.wait(l, [this] { return !bekleyen_ && !calisiyor_; });
}

bool KayitIscisi::bos() const {
    std::lock_guard l(m_);
    return !bekleyen_ && !calisiyor_;
}

std::vector<KayitIscisi::Sonuc> KayitIscisi::sonuclar() {
    std::lock_guard l(m_);
    return std::exchange(sonuclar_, {});
}

void KayitIscisi::calis() {
    // Below the interface thread: on a busy computer the screen comes first and the save
    // takes a little longer. A refusal changes nothing.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    for (;;) {
        std::unique_lock l(m_);
        cv_.wait(l, [this] { return bekleyen_ || bitir_; });
        // Reached without a save only when bitir_ woke the loop, and the destructor sets that only
        // once the slot is empty, so no given save is skipped.
        if (!bekleyen_) return;
        auto [no, is] = std::move(*bekleyen_);
        bekleyen_.reset();
        calisiyor_ = true;
        l.unlock();

        std::optional<std::string> hata;
        try {
            is();
        } catch (const std::exception& e) {
            hata = e.what();
        } catch (...) {
            hata = "bilinmeyen hata";
        }
        is = nullptr;  // the saved content goes before anyone is told

        l.lock();
        calisiyor_ = false;
        sonuclar_.push_back({no, std::move(hata)});
        l.unlock();
        cv_.notify_all();
        // bitti_ runs with the lock released, so a receiver that calls sonuclar() or bos() from it
        // does not block on m_.
        bitti_();
    }
}
