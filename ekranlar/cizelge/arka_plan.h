#pragma once
// The month distribution and the copy from last month run in a background thread on a
// deep copy of the workplace; the result comes back to the interface thread as a value,
// and only while the object that asked for it still exists.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "motor/dagitim.h"
#include "motor/isletme.h"

struct ArkaSonuc {
    std::optional<DagitimSonucu> sonuc;  // nothing: the copy found no month to copy
    std::optional<QString> hata;         // the engine failed; `sonuc` is then empty
};
using ArkaBitti = std::function<void(ArkaSonuc)>;

// Runs `is` in the thread pool and hands its result to `bitti` on the interface thread,
// unless `baglam` was deleted meanwhile (the result is then dropped). An exception thrown
// by `is` becomes `hata`.
void arkadaCalistir(QObject* baglam, std::function<std::optional<DagitimSonucu>()> is, ArkaBitti bitti);

// ayiDagit with `baslangic` and `koru` on the copy.
void dagitimCalistir(Isletme kopya, std::string ay, std::optional<std::string> baslangic, bool koru,
                     QObject* baglam, ArkaBitti bitti);
// gecenAydanKopyala on the copy.
void kopyalaCalistir(Isletme kopya, std::string ay, QObject* baglam, ArkaBitti bitti);
