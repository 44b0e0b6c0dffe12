#pragma once
// Independent pieces of work spread over threads.

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Runs is(t, k) for k = 0 .. sayi-1 on up to `isParcacigi` threads; the calling thread is
// worker t = 0, and each worker takes the next k in turn. When the system refuses a thread,
// the ones started so far share the work. The first exception stops the handing out and is
// thrown again here once every worker has stopped.
template <class F>
void paylastir(int sayi, int isParcacigi, F is) {
    std::atomic<int> sirada{0};
    std::exception_ptr hata;
    std::mutex hataKilidi;
    auto isci = [&](int t) {
        for (int k = sirada++; k < sayi; k = sirada++) {
            try {
                is(t, k);
            } catch (...) {
                const std::lock_guard kilit(hataKilidi);
                if (!hata) hata = std::current_exception();
                sirada = sayi;
            }
        }
    };
    std::vector<std::thread> iplikler;
    for (int t = 1; t < std::min(isParcacigi, sayi); ++t) {
        try {
            iplikler.emplace_back(isci, t);
        } catch (const std::system_error&) {
            break;
        }
    }
    isci(0);
    for (auto& i : iplikler) i.join();
    if (hata) std::rethrow_exception(hata);
}
