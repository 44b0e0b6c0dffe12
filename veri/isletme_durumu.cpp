/*
 * Holds the live workplace for the interface. Each edit goes through degistir, which records an
 * undo snapshot unless the edit joins the current series, applies the change, stamps it and
 * restarts the save timer. Snapshots share unchanged text, months and runs of assignments with the
 * previous snapshot through shared pointers, so many undo steps of a large workplace cost little
 * memory. A save has two stages. On the interface thread, the months are cut into shared snapshots
 * a few at a time. A worker thread then rebuilds the workplace and writes it to the store, and its
 * result comes back as a posted event.
 */
#include "veri/isletme_durumu.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <exception>
#include <algorithm>
#include <set>
#include <unordered_map>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"
#include "veri/kayit_iscisi.h"

namespace {

// Process-wide and atomic, so numbers are unique and increasing across every state and thread; the
// first number given is 1.
std::atomic<std::int64_t> degisiklikSayaci{0};

// A failed save is tried again after this long even when nothing else happens.
constexpr std::chrono::milliseconds yenidenDenemeGecikmesi{5000};

QString hataMetni(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The workplace without schedules as stored in a snapshot. `guncelleme` is written as zero:
// every change stamps it, and an undo stamps it again, so keeping it would only stop
// snapshots of an unchanged workplace from sharing their text.
std::string isletmeAnligi(Isletme& isletme) {
    // std::exchange zeroes the stamp for the text and keeps the old value. The catch puts the
    // stamp back when the conversion throws, so the live workplace never keeps the zeroed stamp.
    const TarihSaat guncelleme = std::exchange(isletme.guncelleme, TarihSaat{});
    std::string metin;
    try {
        metin = isletmeMetni(isletme, false);
    } catch (...) {
        isletme.guncelleme = guncelleme;
        throw;
    }
    isletme.guncelleme = guncelleme;
    return metin;
}

// Everything of the workplace but its schedules, which are kept apart (shared) for a save.
Isletme cizelgesizKopya(Isletme& isletme) {
    auto aylar = std::move(isletme.cizelgeler);
    isletme.cizelgeler.clear();
    struct GeriKoy {
        Isletme& i;
        decltype(aylar)& a;
        ~GeriKoy() { i.cizelgeler = std::move(a); }
    } geriKoy{isletme, aylar};
    return isletme;
}

// Carries the news that a save ended from the worker thread to the state's thread, as an
// event. A child of the state: it lives until the state goes, and the state stops its
// worker before that.
class KayitHaberci : public QObject {
public:
    // postEvent may be called from any thread, and the event is handled on this object's thread,
    // so haber_ always runs there.
    KayitHaberci(std::function<void()> haber, QObject* ebeveyn) : QObject(ebeveyn), haber_(std::move(haber)) {}
    // From any thread.
    void haberVer() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    bool event(QEvent* olay) override {
        if (olay->type() != QEvent::User) return QObject::event(olay);
        haber_();
        return true;
    }

private:
    std::function<void()> haber_;
};

// An estimate: the object itself plus one heap block per text whose capacity exceeds 15, taken as
// the small-string limit. A text with capacity 20 adds 21 bytes.
std::size_t atamaBellegi(const Atama& a) {
    std::size_t n = sizeof(Atama);
    // Texts longer than the small-string buffer live on the heap.
    for (const std::string* s : {&a.g, &a.n, &a.v, &a.p})
        if (s->capacity() > 15) n += s->capacity() + 1;
    return n;
}

}  // namespace

std::int64_t sonrakiDegisiklikNo() { return ++degisiklikSayaci; }

IsletmeDurumu::IsletmeDurumu(std::shared_ptr<Isletme> isletme, Depo& depo, bool gecici, Saat saat,
                             QObject* ebeveyn)
    : QObject(ebeveyn),
      isletme_(std::move(isletme)),
      depo_(depo),
      gecici_(gecici),
      saat_(saat ? std::move(saat) : sistemSaati()),
      degisiklikNo_(sonrakiDegisiklikNo()),
      sonDegisiklik_(tarihSaatYap(Tarih{2000, 1, 1})) {
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(kayitGecikmesi);
    connect(&zamanlayici_, &QTimer::timeout, this, &IsletmeDurumu::arkaPlandaKaydet);
}

IsletmeDurumu::~IsletmeDurumu() {
    zamanlayici_.stop();
    // A save that was started is written before its store can go.
    isci_.reset();
}

// Even after dispose the value is still stored; only the signal is withheld.
void IsletmeDurumu::setSeciliAy(std::optional<std::string> ay) {
    if (ay == seciliAy_) return;
    seciliAy_ = std::move(ay);
    if (!kapatildi_) emit seciliAyDegisti();
}

// ---- snapshots ----

namespace {

// The order of mixing matters, so the same assignments in another order give another summary.
std::uint64_t karistir(std::uint64_t h, std::uint64_t x) {
    h ^= x + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Equal summaries do not prove equal assignments, so every caller that reuses data also compares
// the content.
std::uint64_t atamaOzeti(const Atama& a) {
    std::hash<std::string> h;
    std::uint64_t o = h(a.g);
    o = karistir(o, h(a.n));
    o = karistir(o, h(a.v));
    o = karistir(o, h(a.p));
    return karistir(o, a.e ? 1u : 2u);
}

// A run ends after an assignment whose summary has its low six bits all set (about one in 64),
// after 256 assignments, or at the end of the list. Because cuts depend on content, an insertion
// moves only the run boundaries near it, and the later runs can still be shared.
constexpr std::uint64_t kesimMaskesi = 63;  // runs of 64 on average
constexpr std::size_t enUzunParca = 256;

}  // namespace

// Distribution, count and month are checked first. Then each run is compared against the next
// stretch of the schedule; the equal counts keep the iterator inside the list, because the runs
// hold exactly sayi assignments.
bool IsletmeDurumu::ayniAy(const AyAnligi& anlik, const Cizelge& cizelge) {
    if (anlik.dagitim != cizelge.dagitim || anlik.sayi != cizelge.atamalar.size() || anlik.ay != cizelge.ay)
        return false;
    auto it = cizelge.atamalar.begin();
    for (const auto& p : anlik.parcalar) {
        if (!std::equal(p->atamalar.begin(), p->atamalar.end(), it)) return false;
        it += static_cast<std::ptrdiff_t>(p->atamalar.size());
    }
    return true;
}

std::shared_ptr<const IsletmeDurumu::AyAnligi> IsletmeDurumu::ayAnligiYap(const Cizelge& cizelge,
                                                                          const AyAnligi* onceki) {
    // Runs of the previous snapshot of this month, indexed by summary; several runs may share one
    // summary.
    std::unordered_multimap<std::uint64_t, const std::shared_ptr<const Parca>*> eskiler;
    if (onceki)
        for (const auto& p : onceki->parcalar) eskiler.emplace(p->ozet, &p);
    auto ay = std::make_shared<AyAnligi>();
    ay->ay = cizelge.ay;
    ay->sayi = cizelge.atamalar.size();
    ay->dagitim = cizelge.dagitim;
    const auto& liste = cizelge.atamalar;
    std::size_t bas = 0;
    std::uint64_t ozet = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::uint64_t o = atamaOzeti(liste[i]);
        ozet = karistir(ozet, o);
        const bool son = i + 1 == liste.size();
        // Example: 600 assignments with no cutting summary are cut after 256 and 512 and at the
        // end, giving runs of 256, 256 and 88.
        if (!son && (o & kesimMaskesi) != kesimMaskesi && i + 1 - bas < enUzunParca) continue;
        const auto ilk = liste.begin() + static_cast<std::ptrdiff_t>(bas);
        const auto sonra = liste.begin() + static_cast<std::ptrdiff_t>(i + 1);
        std::shared_ptr<const Parca> parca;
        // A previous run is reused only when its summary matches and its content is equal, so a
        // summary collision never brings in other data.
        auto [a, b] = eskiler.equal_range(ozet);
        for (; a != b && !parca; ++a)
            if (std::equal(ilk, sonra, (*a->second)->atamalar.begin(), (*a->second)->atamalar.end()))
                parca = *a->second;
        if (!parca) parca = std::make_shared<const Parca>(Parca{std::vector<Atama>(ilk, sonra), ozet});
        ay->parcalar.push_back(std::move(parca));
        bas = i + 1;
        ozet = 0;
    }
    return ay;
}

// Concatenates the runs in order; reserving sayi avoids regrowth.
Cizelge IsletmeDurumu::cizelgeYap(const AyAnligi& ay) {
    Cizelge c;
    c.ay = ay.ay;
    c.atamalar.reserve(ay.sayi);
    for (const auto& p : ay.parcalar) c.atamalar.insert(c.atamalar.end(), p->atamalar.begin(), p->atamalar.end());
    c.dagitim = ay.dagitim;
    return c;
}

std::shared_ptr<const IsletmeDurumu::AyAnligi> IsletmeDurumu::ayAnligi(const std::string& ay,
                                                                       const Cizelge& cizelge) const {
    const AyAnligi* eski = nullptr;
    if (sonAnlik_) {
        auto it = sonAnlik_->aylar.find(ay);
        if (it != sonAnlik_->aylar.end()) {
            // Assignments are values here, so "the very same objects" is checked by content:
            // an unchanged month is shared whole, a changed one keeps the runs the edit did
            // not touch.
            if (ayniAy(*it->second, cizelge)) return it->second;
            eski = it->second.get();
        }
    }
    // Without an earlier snapshot of this month every run is built new; with a changed one, only
    // the runs that differ are.
    return ayAnligiYap(cizelge, eski);
}

IsletmeDurumu::Aylar IsletmeDurumu::aylariAl() const {
    Aylar aylar;
    for (const auto& [ay, cizelge] : isletme_->cizelgeler) aylar.emplace(ay, ayAnligi(ay, cizelge));
    return aylar;
}

// The result also becomes sonAnlik_, the base the next snapshot shares from, and the text is
// reused when it is unchanged.
IsletmeDurumu::Anlik IsletmeDurumu::anlikAl() {
    Anlik a;
    a.aylar = aylariAl();
    std::string metin = isletmeAnligi(*isletme_);
    if (sonAnlik_ && sonAnlik_->metin && *sonAnlik_->metin == metin)
        a.metin = sonAnlik_->metin;
    else
        a.metin = std::make_shared<const std::string>(std::move(metin));
    sonAnlik_ = a;
    return a;
}

// The text gives everything but the schedules, which are rebuilt from the month snapshots. yukle
// is called on the live object, so isletme_ keeps pointing to the same workplace.
void IsletmeDurumu::anliktanYukle(const Anlik& anlik) {
    Isletme yeni = isletmeNesnesiOku(*anlik.metin);
    yeni.cizelgeler.clear();
    for (const auto& [ay, ayAnligi] : anlik.aylar) yeni.cizelgeler.emplace(ay, cizelgeYap(*ayAnligi));
    isletme_->yukle(std::move(yeni));
    // The live workplace now equals this snapshot: the next one shares its months.
    sonAnlik_ = anlik;
}

// Each shared text, month and run is counted once by its address across the undo stack, the redo
// stack and the last snapshot. The 64 and 32 byte additions are fixed allowances per map node and
// per run.
std::size_t IsletmeDurumu::anlikBellegi() const {
    std::set<const void*> sayilan;
    std::size_t toplam = 0;
    auto say = [&](const Anlik& a) {
        toplam += sizeof(Anlik);
        if (a.metin && sayilan.insert(a.metin.get()).second) toplam += a.metin->capacity() + sizeof(std::string);
        for (const auto& [ay, m] : a.aylar) {
            toplam += ay.capacity() + 64;  // map node
            if (!sayilan.insert(m.get()).second) continue;
            toplam += sizeof(AyAnligi) + m->parcalar.capacity() * sizeof(std::shared_ptr<const Parca>);
            for (const auto& p : m->parcalar) {
                if (!sayilan.insert(p.get()).second) continue;
                toplam += sizeof(Parca) + 32 + p->atamalar.capacity() * sizeof(Atama);
                for (const Atama& x : p->atamalar) toplam += atamaBellegi(x) - sizeof(Atama);
            }
        }
    };
    for (const Anlik& a : geriAlinacaklar_) say(a);
    for (const Anlik& a : yinelenecekler_) say(a);
    if (sonAnlik_) say(*sonAnlik_);
    return toplam;
}

// ---- changes ----

void IsletmeDurumu::yeniDegisiklikNo() { degisiklikNo_ = sonrakiDegisiklikNo(); }

// Emits only when either value really changed.
void IsletmeDurumu::kayitDurumunuAyarla(bool kaydedilmedi, std::optional<QString> hata) {
    if (kaydedilmedi == kaydedilmedi_ && hata == kayitHatasi_) return;
    kaydedilmedi_ = kaydedilmedi;
    kayitHatasi_ = std::move(hata);
    if (!kapatildi_) emit kayitDurumuDegisti();
}

void IsletmeDurumu::uygula(const Degisiklik& degisiklik) {
    // Whatever a change did before it threw is kept, numbered, announced and saved.
    auto bitir = [this] {
        yeniDegisiklikNo();
        isletme_->guncelleme = saat_();
        // Marks the workplace unsaved and keeps the current error text.
        kayitDurumunuAyarla(true, kayitHatasi_);
        // Each change restarts the timer, so a burst of edits is saved kayitGecikmesi after its
        // last one.
        zamanlayici_.start(kayitGecikmesi);
        emit degisti();
    };
    try {
        if (degisiklik) degisiklik(*isletme_);
    } catch (...) {
        bitir();
        throw;
    }
    bitir();
}

// A change with the same series key within seriAraligiMikro of the previous change joins that undo
// step: no snapshot is taken and only redo is cleared. gecen is measured from the last change of
// any series, and a clock that went back starts a new step.
bool IsletmeDurumu::degistir(const Degisiklik& degisiklik, std::optional<std::string> seri) {
    if (kapatildi_) return false;
    const TarihSaat an = saat_();
    const std::int64_t gecen = an.mikro - sonDegisiklik_.mikro;
    if (seri && seri == seri_ && gecen >= 0 && gecen < seriAraligiMikro) {
        yinelenecekler_.clear();
        sonDegisiklik_ = an;
        uygula(degisiklik);
        return true;
    }
    geriAlinacaklar_.push_back(anlikAl());
    // Once the limit is passed, the oldest snapshot is dropped.
    if (geriAlinacaklar_.size() > enCokGeriAlma)
        geriAlinacaklar_.erase(geriAlinacaklar_.begin());
    yinelenecekler_.clear();
    seri_ = std::move(seri);
    sonDegisiklik_ = an;
    uygula(degisiklik);
    return true;
}

// The present state goes onto the redo stack before the snapshot is loaded. uygula with an empty
// change still numbers, stamps, announces and schedules a save, and the series is reset so the
// next edit starts a new undo step.
bool IsletmeDurumu::geriAl() {
    if (kapatildi_ || geriAlinacaklar_.empty()) return false;
    yinelenecekler_.push_back(anlikAl());
    Anlik a = std::move(geriAlinacaklar_.back());
    geriAlinacaklar_.pop_back();
    anliktanYukle(a);
    seri_.reset();
    uygula({});
    return true;
}

bool IsletmeDurumu::yinele() {
    if (kapatildi_ || yinelenecekler_.empty()) return false;
    geriAlinacaklar_.push_back(anlikAl());
    if (geriAlinacaklar_.size() > enCokGeriAlma)
        geriAlinacaklar_.erase(geriAlinacaklar_.begin());
    Anlik a = std::move(yinelenecekler_.back());
    yinelenecekler_.pop_back();
    anliktanYukle(a);
    seri_.reset();
    uygula({});
    return true;
}

// One save being prepared; its no lets a queued step tell whether it still belongs to the current
// preparation.
struct IsletmeDurumu::Hazirlik {
    std::uint64_t no;
    std::int64_t degisiklikNo;  // the change it keeps
    Isletme isletme;            // without schedules
    Aylar aylar;                // the months kept so far
    std::vector<std::string> kalan;  // months still to keep, the next one last
};

bool IsletmeDurumu::kayitSuruyor() const { return hazirlik_ || (isci_ && !isci_->bos()); }

// Blocking save: any prepared or running save is finished first, then everything is prepared and
// handed over in one go, and the final wait returns only after the write and its result.
void IsletmeDurumu::kaydet() {
    kaydiBekle();
    zamanlayici_.stop();
    if (kaydedilmedi_) {
        hazirligaBasla();
        hazirlikAdimi(hazirlik_->no, true);
    }
    kaydiBekle();
}

// Timer-driven save, prepared in steps between other events.
void IsletmeDurumu::arkaPlandaKaydet() {
    zamanlayici_.stop();
    if (!kaydedilmedi_) return;
    hazirligaBasla();
    hazirlikAdimi(hazirlik_->no, false);
}

void IsletmeDurumu::hazirligaBasla() {
    auto h = std::make_unique<Hazirlik>();
    h->no = ++hazirlikNo_;
    h->degisiklikNo = degisiklikNo_;
    h->isletme = cizelgesizKopya(*isletme_);
    // Pushed in reverse, so that pop_back takes the months in the map's order.
    for (auto it = isletme_->cizelgeler.rbegin(); it != isletme_->cizelgeler.rend(); ++it) h->kalan.push_back(it->first);
    hazirlik_ = std::move(h);
}

void IsletmeDurumu::hazirlikAdimi(std::uint64_t no, bool hepsi) {
    // A step of a preparation that was replaced or already finished does nothing.
    if (!hazirlik_ || hazirlik_->no != no) return;
    Hazirlik& h = *hazirlik_;
    // A change came in between: what was kept is no longer the workplace, and the change
    // started the timer again.
    if (h.degisiklikNo != degisiklikNo_) {
        hazirlik_.reset();
        return;
    }
    // The months are shared with the undo snapshots (a month changed since the last one is
    // taken apart again), a few at a time, so that a large workplace never holds the
    // interface up for long.
    QElapsedTimer sure;
    sure.start();
    for (bool ilk = true; !h.kalan.empty(); ilk = false) {
        // Each step always does one month (ilk) and yields once kayitAdimi has passed, queuing the
        // next step with a zero-delay timer; with hepsi it runs to the end.
        if (!hepsi && !ilk && sure.nsecsElapsed() >= std::chrono::nanoseconds(kayitAdimi).count()) {
            QTimer::singleShot(0, this, [this, no] { hazirlikAdimi(no, false); });
            return;
        }
        const auto it = isletme_->cizelgeler.find(h.kalan.back());
        if (it == isletme_->cizelgeler.end()) {
            // Changed without a change number: start over a little later.
            hazirlik_.reset();
            zamanlayici_.start(kayitGecikmesi);
            return;
        }
        h.kalan.pop_back();
        h.aylar.emplace(it->first, ayAnligi(it->first, it->second));
    }

    struct Icerik {
        Isletme isletme;
        Aylar aylar;
    };
    auto icerik = std::make_shared<Icerik>(Icerik{std::move(h.isletme), std::move(h.aylar)});
    hazirlik_.reset();
    // The last snapshot's months become the ones just kept, so the next snapshot shares them.
    // Without a last snapshot, one with no text is made, and anlikAl then builds the text anew.
    if (sonAnlik_)
        sonAnlik_->aylar = icerik->aylar;
    else
        sonAnlik_ = Anlik{nullptr, icerik->aylar};
    // Cleared before the worker writes: a change made meanwhile sets it again and is saved
    // by the next run.
    kaydedilmedi_ = false;
    if (!isci_) {
        // The messenger is a child of this state, and the worker's callback only posts an event,
        // so kayitSonuclariniAl runs on this object's thread.
        auto* haberci = new KayitHaberci([this] { kayitSonuclariniAl(); }, this);
        isci_ = std::make_unique<KayitIscisi>([haberci] { haberci->haberVer(); });
    }
    // Each save gets a higher number. The task rebuilds the full workplace from the shared month
    // snapshots and writes it on the worker thread, so the store write happens off the interface
    // thread.
    isci_->ver(++sonKayitNo_, [icerik, depo = &depo_] {
        Isletme i = std::move(icerik->isletme);
        for (const auto& [anahtar, ay] : icerik->aylar) i.cizelgeler.emplace(anahtar, cizelgeYap(*ay));
        depo->kaydet(i);
    });
}

// The preparation is finished first so that it is queued; then the wait for the worker runs, and
// its results are read.
void IsletmeDurumu::kaydiBekle() {
    if (hazirlik_) hazirlikAdimi(hazirlik_->no, true);
    if (!isci_) return;
    isci_->bekle();
    kayitSonuclariniAl();
}

void IsletmeDurumu::kayitSonuclariniAl() {
    if (!isci_) return;
    for (auto& s : isci_->sonuclar()) {
        // Only the last save started tells how things stand: a later one holds all of it.
        if (s.no != sonKayitNo_) continue;
        // A failure marks the state unsaved again with the message. A success clears only the
        // error: kaydedilmedi_ was cleared at hand-over, and a newer change may have set it again
        // since.
        if (s.hata) {
            kaydedilmedi_ = true;
            kayitHatasi_ = QString::fromUtf8(*s.hata);
            if (kapatildi_) continue;
            emit kayitDurumuDegisti();
            // Nothing may be lost while the program runs: try again later by itself too.
            if (!zamanlayici_.isActive()) zamanlayici_.start(yenidenDenemeGecikmesi);
        } else {
            kayitHatasi_.reset();
            if (!kapatildi_) emit kayitDurumuDegisti();
        }
    }
}

// After dispose no signals are emitted and edits, undo and redo return false, but a prepared save
// still reaches the worker.
void IsletmeDurumu::dispose() {
    zamanlayici_.stop();
    // A save being kept goes to the worker whole.
    if (hazirlik_) hazirlikAdimi(hazirlik_->no, true);
    kapatildi_ = true;
}

// ---- versions ----

std::vector<CizelgeSurumu> IsletmeDurumu::surumler(std::string_view ay) {
    return depo_.surumler(isletme_->id, ay);
}

CizelgeSurumu IsletmeDurumu::surumYap(const Cizelge& cizelge, std::string_view ad, bool otomatik,
                                      const std::vector<CizelgeSurumu>& mevcut) const {
    // The time is rounded down to whole seconds, and while that identity is taken it moves a
    // second forward. Example: at 10:00:00.7, with 10:00:00 and 10:00:01 taken, the version gets
    // 10:00:02.
    TarihSaat zaman = saat_();
    zaman.mikro -= zaman.mikro % 1'000'000;
    std::set<std::string, std::less<>> kimlikler;
    for (const CizelgeSurumu& s : mevcut) kimlikler.insert(s.id);
    while (kimlikler.count(CizelgeSurumu::kimlikYap(zaman))) zaman.mikro += 1'000'000;
    CizelgeSurumu s;
    s.id = CizelgeSurumu::kimlikYap(zaman);
    s.ad = std::string(ad);
    s.zaman = zaman;
    s.otomatik = otomatik;
    s.cizelge.ay = cizelge.ay;
    s.cizelge.dagitim = cizelge.dagitim;
    s.cizelge.atamalar = cizelge.atamalar;
    return s;
}

std::optional<IsletmeDurumu::SaklamaSonucu> IsletmeDurumu::surumSakla(std::string_view ay,
                                                                     std::string_view ad,
                                                                     const SurumKorumasi& koru,
                                                                     bool otomatik) {
    // Nothing for a missing month or one where no assignment has a non-empty v. An automatic save
    // also gives nothing when the first stored version is the same state by ayniHal.
    auto it = isletme_->cizelgeler.find(ay);
    if (it == isletme_->cizelgeler.end()) return std::nullopt;
    const Cizelge& cizelge = it->second;
    bool gorevVar = false;
    for (const Atama& a : cizelge.atamalar)
        if (!a.v.empty()) {
            gorevVar = true;
            break;
        }
    if (!gorevVar) return std::nullopt;
    std::vector<CizelgeSurumu> mevcut = depo_.surumler(isletme_->id, ay);
    if (otomatik && !mevcut.empty() && ayniHal(mevcut.front().cizelge.atamalar, cizelge.atamalar))
        return std::nullopt;
    CizelgeSurumu surum = surumYap(cizelge, ad, otomatik, mevcut);
    std::vector<CizelgeSurumu> dusenler = depo_.surumKaydet(isletme_->id, surum, koru);
    ++surumSayaci_;
    if (!kapatildi_) emit surumSayaciDegisti(surumSayaci_);
    return SaklamaSonucu{std::move(surum), std::move(dusenler)};
}

int IsletmeDurumu::surumeDon(const CizelgeSurumu& surum) {
    try {
        // The current month is stored first as an automatic version while the target is protected;
        // a failure there is only logged, and going back still happens.
        surumSakla(surum.cizelge.ay, "Geri dönmeden önce", SurumKorumasi{surum.id}, true);
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Geri dönmeden önce saklanamadı: %1").arg(hataMetni(e));
    }
    auto [atamalar, dusen] = surumGorevleri(*isletme_, surum.cizelge);
    // The change runs inside degistir before it returns, so surum, captured by reference, is still
    // alive; because it goes through degistir, returning to a version can be undone.
    degistir([&, atamalar = std::move(atamalar)](Isletme& i) mutable {
        Cizelge c;
        c.ay = surum.cizelge.ay;
        c.dagitim = surum.cizelge.dagitim;
        c.atamalar = std::move(atamalar);
        i.cizelgeler.insert_or_assign(c.ay, std::move(c));
    });
    return dusen;
}

void IsletmeDurumu::surumSil(const CizelgeSurumu& surum) {
    depo_.surumSil(isletme_->id, surum.cizelge.ay, surum.id);
    ++surumSayaci_;
    if (!kapatildi_) emit surumSayaciDegisti(surumSayaci_);
}

void IsletmeDurumu::surumAdiniDegistir(CizelgeSurumu& surum, std::string_view ad) {
    CizelgeSurumu kopya = surum;
    kopya.ad = std::string(ad);
    // Saved under the same id with that id protected; the caller's object takes the new name only
    // after the store call has returned.
    depo_.surumKaydet(isletme_->id, kopya, SurumKorumasi{surum.id});
    surum.ad = std::move(kopya.ad);
    ++surumSayaci_;
    if (!kapatildi_) emit surumSayaciDegisti(surumSayaci_);
}

std::pair<int, int> IsletmeDurumu::surumUyarilariniHesapla(const CizelgeSurumu& surum) {
    const std::string anahtar = surum.cizelge.ay + "|" + surum.id + "|" + std::to_string(degisiklikNo_);
    // Keyed by month, version and change number, so any change leaves older entries unreachable;
    // the whole cache is cleared once it passes its limit.
    if (auto it = uyariOnbellegi_.find(anahtar); it != uyariOnbellegi_.end()) return it->second;
    if (uyariOnbellegi_.size() > uyariOnbellekSiniri) uyariOnbellegi_.clear();
    auto sonuc = surumUyarilari(*isletme_, surum);
    uyariOnbellegi_.emplace(anahtar, sonuc);
    return sonuc;
}
