/*
 * Writes a kept moment as date, weekday name and hours-minutes.
 */
#include "ekranlar/surumler/zaman_yazisi.h"

#include <string>

#include "motor/cizelge.h"

QString zamanYazisi(TarihSaat zaman) {
    const Tarih gun = tarihKismi(zaman);
    // Microseconds since midnight divided by 60,000,000 give whole minutes. For example, 14:05:30
    // is 50,730,000,000 µs, which gives 845 minutes.
    const int dakika = static_cast<int>(gunIciMikro(zaman) / 60'000'000);
    const std::string yazi = tarihGoster(gun) + " " + std::string(gunAdlari[static_cast<std::size_t>(haftaGunu(gun))]) +
                             " · " + saatYaz(dakika);
    return QString::fromStdString(yazi);
}
