/*
 * Assembles the schedule page: a top bar and an information row above a card holding the table or
 * an empty-state message, with the findings panel on the right. yenile refreshes every part. It
 * runs on each change signal of the bound IsletmeDurumu and after most setters, and reads an
 * AyHesabi that ayHesabi caches. Distributing and copying run in the background on a copy of the
 * workplace. dagitiliyor_ locks the page until their callbacks write the result back through
 * degistir. geometriyiAyarla sizes the day columns and the card from the width and the panel's
 * visibility.
 */
#include "ekranlar/cizelge/cizelge_sayfasi.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>

#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/cizelge/cizelge_bilgi_satiri.h"
#include "ekranlar/cizelge/cizelge_sorulari.h"
#include "ekranlar/cizelge/cizelge_ust_cubugu.h"
#include "ekranlar/cizelge/hucre_menusu.h"
#include "ekranlar/cizelge/surukleme.h"
#include "ekranlar/cizelge/tablo_klavyesi.h"
#include "ekranlar/cizelge/uyari_paneli.h"
#include "motor/cizelge.h"
#include "motor/surum.h"
#include "motor/uydur.h"
#include "veri/isletme_durumu.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kenarBoslugu = 24;
// The panel's width plus one, taken from the days' room while the panel shows.
constexpr int panelPayi = UyariPaneli::genislik + 1;

// The card around the table: as large as the table wants, never more than there is room.
class TabloKarti : public QFrame {
public:
    using QFrame::QFrame;
    // Equal sizes return early, so repeated calls with the same size cause no relayout.
    void setIstenen(QSize boyut) {
        if (boyut == istenen_) return;
        istenen_ = boyut;
        // The maximum is the wanted size, so the layout may shrink the card below the table but
        // never stretch it beyond.
        setMaximumSize(boyut);
        updateGeometry();
    }
    QSize sizeHint() const override { return istenen_; }
    QSize minimumSizeHint() const override { return {120, 120}; }

private:
    QSize istenen_{400, 200};
};

bool gorevVar(const std::vector<Atama>& atamalar) {
    return std::any_of(atamalar.begin(), atamalar.end(), [](const Atama& a) { return !a.v.empty(); });
}

DegisiklikKaynagi kaynak(QPointer<IsletmeDurumu> durum) {
    DegisiklikKaynagi k;
    // The guarded pointer is checked on every call. Once the state is deleted or closed, the
    // change number reads -1 and undo returns false.
    k.degisiklikNo = [durum]() -> std::int64_t { return durum && !durum->kapatildi() ? durum->degisiklikNo() : -1; };
    k.geriAl = [durum] { return durum && durum->geriAl(); };
    return k;
}

}  // namespace

CizelgeSayfasi::CizelgeSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn, Saat saat)
    : QWidget(ebeveyn), saat_(saat ? std::move(saat) : cizelgeBugun()) {
    setObjectName(sayfaKimligi(durum.isletme()));
    // The month stored in the state wins; otherwise the default month for today is used.
    ay_ = durum.seciliAy() ? *durum.seciliAy() : varsayilanAy(bugun());

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* ustKisim = new QWidget(this);
    auto* ul = new QVBoxLayout(ustKisim);
    ul->setContentsMargins(kenarBoslugu, 20, kenarBoslugu, 14);
    ul->setSpacing(14);
    ust_ = new CizelgeUstCubugu(q(ay_), ustKisim);
    ul->addWidget(ust_);
    bilgi_ = new CizelgeBilgiSatiri(ustKisim);
    ul->addWidget(bilgi_);
    duzen->addWidget(ustKisim);

    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(0, 0, 0, 0);
    govde->setSpacing(0);
    alan_ = new QWidget(this);
    auto* al = new QVBoxLayout(alan_);
    al->setContentsMargins(kenarBoslugu, 0, kenarBoslugu, kenarBoslugu);
    al->setSpacing(0);
    kart_ = new TabloKarti(alan_);
    kart_->setProperty("kart", true);
    kart_->setObjectName(QStringLiteral("tablo-karti"));
    auto* kl = new QVBoxLayout(kart_);
    kl->setContentsMargins(0, 0, 0, 0);  // the card's own border is the 1 px frame
    tablo_ = new CizelgeTablosu(kart_);
    kl->addWidget(tablo_);
    al->addWidget(kart_, 0, Qt::AlignLeft | Qt::AlignTop);
    bos_ = new BosDurum(Simge::rozet, QStringLiteral("Önce personel ekleyin"),
                        QStringLiteral("Çizelge, Personel bölümündeki kişilerle dağıtılır."), {}, alan_);
    al->addWidget(bos_);
    al->addStretch(1);
    govde->addWidget(alan_, 1);
    panel_ = new UyariPaneli(this);
    govde->addWidget(panel_);
    duzen->addLayout(govde, 1);

    connect(ust_, &CizelgeUstCubugu::ayKaydirildi, this,
            [this](int fark) { setAy(q(ayKaydir(ay_, fark))); });
    connect(ust_, &CizelgeUstCubugu::noktaGosterIstendi, this, &CizelgeSayfasi::setNoktaGoster);
    connect(ust_, &CizelgeUstCubugu::uyariDugmesineBasildi, this, [this] {
        // The button toggles against what is shown, not against panelAcik_. A panel that opened by
        // itself therefore closes on the first press.
        panelAcik_ = !panelGorunur_;
        geometriyiAyarla();
    });
    connect(ust_, &CizelgeUstCubugu::surumlerIstendi, this, [this] {
        // Versions cannot be opened while a distribution runs.
        if (surumlerPenceresi_ && !dagitiliyor_) surumlerPenceresi_(ay());
    });
    connect(ust_, &CizelgeUstCubugu::ciktilarIstendi, this, [this] {
        if (ciktilaraGit_) ciktilaraGit_();
    });
    connect(ust_, &CizelgeUstCubugu::dagitIstendi, this, &CizelgeSayfasi::dagit);
    // One month back. yenile offers this button only when the previous month is the current month
    // and is still empty.
    connect(bilgi_, &CizelgeBilgiSatiri::buAyaGitIstendi, this, [this] { setAy(q(ayKaydir(ay_, -1))); });
    connect(bilgi_, &CizelgeBilgiSatiri::kopyalaIstendi, this, &CizelgeSayfasi::kopyala);
    connect(panel_, &UyariPaneli::kapatildi, this, [this] {
        panelAcik_ = false;
        geometriyiAyarla();
    });
    connect(panel_, &UyariPaneli::secimIstendi, this, &CizelgeSayfasi::setSeciliUyari);
    connect(panel_, &UyariPaneli::duzeltIstendi, this, &CizelgeSayfasi::sorunlariDuzelt);
    connect(tablo_, &CizelgeTablosu::hucreTiklandi, this,
            [this](const Hucre& h, const QPoint& n) { hucreMenusu(h.kisi, h.gun, n); });
    tablo_->setTiklanabilir(true, false);
    surukleme_ = new Surukleme(*this);
    // The keyboard helper is only given the page; no member keeps it.
    new TabloKlavyesi(*this);
    connect(tablo_, &CizelgeTablosu::bosYerTiklandi, this, [this](const QString& gun) {
        if (bosYerPenceresi_) bosYerPenceresi_(gun);
    });
    connect(tablo_, &CizelgeTablosu::dogalBoyutDegisti, this, [this] { geometriyiAyarla(); });
    // The scroll bars' appearance changes how much room the card needs.
    connect(tablo_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { geometriyiAyarla(); });

    // Binding must come before yenile, which returns at once without a state.
    durumaBaglan(durum);
    yenile();
}

// The drag goes first: its layer lies on the window, which outlives the page.
CizelgeSayfasi::~CizelgeSayfasi() { delete surukleme_; }

QString CizelgeSayfasi::sayfaKimligi(const Isletme& isletme) { return QStringLiteral("cizelge-") + q(isletme.id); }

void CizelgeSayfasi::durumaBaglan(IsletmeDurumu& durum) {
    // The previous state's change signal is dropped, so only one state drives yenile.
    if (degistiBaglantisi_) disconnect(degistiBaglantisi_);
    durum_ = &durum;
    model_ = durum.isletmePaylasimi();
    degistiBaglantisi_ = connect(&durum, &IsletmeDurumu::degisti, this, &CizelgeSayfasi::yenile);
}

void CizelgeSayfasi::setDurum(IsletmeDurumu& durum) {
    if (&durum == durum_) return;
    // A drag in progress refers to the old state's data and is cleared. The cached month result
    // and the selected finding are reset too, so the refresh rebuilds from the new state.
    surukleme_->surukTemizle();
    durumaBaglan(durum);
    hesap_.reset();
    seciliUyari_.clear();
    yenile();
}

void CizelgeSayfasi::setCiktilaraGit(std::function<void()> git) {
    ciktilaraGit_ = std::move(git);
    yenile();
}

void CizelgeSayfasi::setSurumlerPenceresi(std::function<void(const QString&)> ac) {
    surumlerPenceresi_ = std::move(ac);
    yenile();
}

void CizelgeSayfasi::setBosYerPenceresi(std::function<void(const QString&)> ac) {
    bosYerPenceresi_ = std::move(ac);
    // The panel gets a wrapper that checks the callback when called, or an empty function when no
    // callback is set.
    panel_->setBosYerEylemi(bosYerPenceresi_ ? [this](const QString& gun) {
        if (bosYerPenceresi_) bosYerPenceresi_(gun);
    } : std::function<void(const QString&)>());
    tablo_->setTiklanabilir(true, static_cast<bool>(bosYerPenceresi_));
}

HucreMenusu* CizelgeSayfasi::hucreMenusu(const QString& kisiId, const QString& gun, const QPoint& ekranNoktasi,
                                         bool klavyeyle) {
    // No menu during a distribution or without a state. An unknown person or an unparsable day
    // also returns nullptr.
    if (dagitiliyor_ || !durum_) return nullptr;
    const Isletme& is = durum_->isletme();
    const Personel* kisi = is.kisi(kisiId.toStdString());
    if (!kisi || !tarihCoz(gun.toStdString())) return nullptr;
    auto* menu = new HucreMenusu(hucreMenusuIcerigi(is, *kisi, gun.toStdString()), this);
    // Tied to the page: a choice made after the page went is dropped with it.
    connect(menu, &HucreMenusu::secildi, this, [this, icerik = menu->icerik()](const MenuGirdisi& girdi) {
        if (!durum_ || durum_->kapatildi() || dagitiliyor_) return;
        hucreSeciminiUygula(soruBaglami(), *durum_, icerik, girdi, bugun());
    });
    menu->ac(ekranNoktasi, klavyeyle);
    return menu;
}

HucreMenusu* CizelgeSayfasi::hucreMenusuAc(const Hucre& hucre) {
    // The cell is scrolled into view first, so that its area can be found.
    tablo_->hucreyiGoster(hucre);
    const auto alan = tablo_->hucreAlani(hucre);
    // The menu opens one pixel below the cell's bottom-left corner, or at the page centre when the
    // cell has no area.
    const QPoint nokta = alan ? tablo_->viewport()->mapToGlobal(alan->bottomLeft() + QPoint(0, 1))
                              : mapToGlobal(rect().center());
    return hucreMenusu(hucre.kisi, hucre.gun, nokta, true);
}

Tarih CizelgeSayfasi::bugun() const { return tarihKismi(saat_()); }

void CizelgeSayfasi::setAy(const QString& ay) {
    const std::string yeni = ay.toStdString();
    // Unparsable or unchanged months are ignored, so choosing the same month causes no refresh.
    if (!ayCoz(yeni) || yeni == ay_) return;
    surukleme_->surukTemizle();
    ay_ = yeni;
    seciliUyari_.clear();
    ust_->setAy(ay);
    // The state remembers the month; the constructor reads it back for a new page.
    if (durum_) durum_->setSeciliAy(ay_);
    yenile();
}

void CizelgeSayfasi::setSeciliUyari(const QString& anahtar) {
    if (anahtar == seciliUyari_) return;
    seciliUyari_ = anahtar;
    seciliUyariyiUygula();
}

void CizelgeSayfasi::setNoktaGoster(bool evet) {
    if (evet == noktaGoster_) return;
    noktaGoster_ = evet;
    tablo_->setNoktaGoster(evet);
    yenile();
}

std::shared_ptr<const AyHesabi> CizelgeSayfasi::ayHesabi() {
    // Without a state the last result, possibly null, is returned unchanged.
    if (!durum_) return hesap_;
    const Isletme& is = durum_->isletme();
    // Recomputed when the month, the change number or the workplace object's address differs. The
    // address test catches a state swap whose change number happens to match.
    if (!hesap_ || hesap_->ay != ay_ || hesap_->degisiklikNo != durum_->degisiklikNo() || hesap_->isletme != &is)
        hesap_ = std::make_shared<const AyHesabi>(is, ay_, durum_->degisiklikNo());
    return hesap_;
}

std::optional<std::string> CizelgeSayfasi::duzeltmeBasi() const { return ::duzeltmeBasi(ay_, bugun()); }

void CizelgeSayfasi::yenile() {
    if (!durum_) return;
    const auto hesap = ayHesabi();
    const Isletme& is = durum_->isletme();
    const Tarih bugunT = bugun();
    const std::string bugunYazi = tarihYaz(bugunT);
    const std::string buAy = ayAnahtari(bugunT);
    // People are counted as of today's date, not over the shown month.
    const std::size_t calisan = is.calisanPersonel(bugunYazi).size();

    CizelgeUstCubugu::Durum u;
    QStringList alt{QStringLiteral("%1 kişi").arg(calisan), QStringLiteral("%1 nokta").arg(is.noktalar.size())};
    if (!hesap->dagitildi)
        alt << QStringLiteral("henüz dağıtılmadı");
    else if (hesap->dagitim)
        alt << QStringLiteral("son dağıtım ") + q(tarihGoster(tarihKismi(*hesap->dagitim)));
    u.altYazi = alt.join(QStringLiteral(" · "));
    u.kesin = hesap->kesinSayisi;
    // The other findings are the total minus the kesin ones.
    u.diger = static_cast<int>(hesap->uyarilar.size()) - hesap->kesinSayisi;
    u.dagitildi = hesap->dagitildi;
    u.noktali = is.noktalar.size() >= 2;
    u.noktaGoster = noktaGoster_;
    u.dagitiliyor = dagitiliyor_;
    u.surumlerVar = static_cast<bool>(surumlerPenceresi_);
    u.ciktilarVar = static_cast<bool>(ciktilaraGit_);
    ust_->guncelle(u);

    CizelgeBilgiSatiri::Durum b;
    const std::string onceki = ayKaydir(ay_, -1);
    // The call to action appears only for an undistributed month that has someone working today.
    if (!hesap->dagitildi && calisan > 0) {
        b.cagri = QStringLiteral("%1 henüz dağıtılmadı. \"Ayı dağıt\"a basın: program kişileri kurallara uygun ve adil "
                                 "biçimde yerleştirir. İsterseniz önce bazı kutuları tıklayıp elle doldurun; program "
                                 "onları korur.")
                      .arg(q(ayGoster(ay_)));
        // Example: while viewing next month with this month still empty, the way back to this
        // month is offered. From any other month it is not.
        if (onceki == buAy && !ayDagitildi(is, onceki)) b.oncekiAy = q(ayGoster(onceki));
        // Copying is offered when the previous month has at least one assigned shift.
        b.kopyalanabilir = ayDagitildi(is, onceki);
    }
    b.dagitiliyor = dagitiliyor_;
    b.dagitildi = hesap->dagitildi;
    b.noktaGoster = noktaGoster_;
    b.calisamazVar = std::any_of(is.personel.begin(), is.personel.end(),
                                 [](const Personel& p) { return !p.ayrildi && !p.bosGunler.bos(); });
    b.tatilVar = std::any_of(hesap->gunler.begin(), hesap->gunler.end(), [](const GunBilgisi& g) { return g.tatil.has_value(); });
    b.suruklemeVar = true;
    // The legend spells out its midnight notes only from 1200 px on; resizeEvent refreshes so this
    // follows the window.
    b.genisPencere = window()->width() >= 1200;
    bilgi_->guncelle(is, b);

    const bool tabloVar = !hesap->kisiler.empty();
    kart_->setVisible(tabloVar);
    bos_->setVisible(!tabloVar);
    tablo_->setBugun(bugunT);
    tablo_->setKilitli(dagitiliyor_);
    // ayHesabi returns the same cached pointer while nothing changed, so the table is handed a
    // result only when it is new.
    if (tablo_->hesap() != hesap.get()) tablo_->setHesap(hesap);
    surukleme_->modelDegisti();
    seciliUyariyiUygula();
    geometriyiAyarla();
}

void CizelgeSayfasi::seciliUyariyiUygula() {
    std::optional<Uyari> secili;
    // The selection is matched by key among the current findings. A key that no longer matches
    // leaves the table without a selected finding, while the panel still gets the key.
    if (hesap_ && !seciliUyari_.isEmpty())
        for (const Uyari& u : hesap_->uyarilar)
            if (uyariAnahtari(u) == seciliUyari_) {
                secili = u;
                break;
            }
    tablo_->setSeciliUyari(secili);
    // The fix button's availability is worked out from the current findings and the first day the
    // fix may change.
    if (hesap_) panel_->guncelle(hesap_, seciliUyari_, duzeltilebilir(hesap_->uyarilar, duzeltmeBasi()), dagitiliyor_);
}

void CizelgeSayfasi::geometriyiAyarla() {
    if (!hesap_) return;
    const int gunler = std::max<int>(1, static_cast<int>(hesap_->gunler.size()));
    // Room for the day columns: the width minus both margins, the name and summary columns, and 2
    // for the card's 1 px frame on each side.
    const int a = width() - 2 * kenarBoslugu - CizelgeTablosu::adGenisligi - CizelgeTablosu::ozetlerGenisligi - 2;
    const bool sigar = static_cast<double>(a - panelPayi) / gunler >= CizelgeTablosu::enAzSutun;
    // An explicit open or close wins. Otherwise the panel shows when there are findings and the
    // days still fit at their minimum beside it. Example: with a = 1000, a panel share of 300 and
    // 30 days, each day gets 700 / 30 ≈ 23.3, which must reach enAzSutun.
    const bool gorunur = panelAcik_ ? *panelAcik_ : (!hesap_->uyarilar.empty() && sigar);
    panelGorunur_ = gorunur;
    panel_->setVisible(gorunur);
    // The table's vertical bar lies over it (CizelgeTablosu), so it takes nothing off the
    // days.
    const double sutun = std::clamp(static_cast<double>(a - (gorunur ? panelPayi : 0)) / gunler,
                                    static_cast<double>(CizelgeTablosu::enAzSutun),
                                    static_cast<double>(CizelgeTablosu::enCokSutun));
    // The room per day is clamped to enAzSutun..enCokSutun and floored; in the example above, 23.3
    // becomes 23 if it lies inside that range.
    tablo_->setSutunGenisligi(static_cast<int>(std::floor(sutun)));

    // The card fits the table; a horizontal bar adds its height when the table is wider
    // than the room.
    const QSize dogal = tablo_->dogalBoyut();
    const int serit = tablo_->horizontalScrollBar()->sizeHint().height();
    const int genislik = std::max(0, alan_->width() - 2 * kenarBoslugu);
    // A table wider than the room minus the 2 px frame gets a horizontal bar, so the card asks for
    // that bar's height as well.
    const bool yatay = dogal.width() + 2 > genislik;
    static_cast<TabloKarti*>(kart_)->setIstenen(QSize(dogal.width() + 2, dogal.height() + 2 + (yatay ? serit : 0)));
}

void CizelgeSayfasi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    // Runs after the base handler, so that width() already holds the new size.
    geometriyiAyarla();
    // The legend's notes follow the window's width.
    QTimer::singleShot(0, this, [this] {
        if (durum_) yenile();
    });
}

void CizelgeSayfasi::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    geometriyiAyarla();
    // A distribution that was waiting for the page to show starts on the next turn of the event
    // loop.
    if (hemenDagitBekliyor_) QTimer::singleShot(0, this, &CizelgeSayfasi::otomatikDagit);
}

void CizelgeSayfasi::hemenDagit(std::function<void()> basliyor) {
    // The request is remembered; a page that is not yet visible starts it from showEvent.
    hemenDagitBekliyor_ = true;
    hemenDagitBasliyor_ = std::move(basliyor);
    if (isVisible()) QTimer::singleShot(0, this, &CizelgeSayfasi::otomatikDagit);
}

void CizelgeSayfasi::otomatikDagit() {
    // Runs at most once per request: the flag is cleared before anything else, and a hidden page
    // keeps the request pending.
    if (!hemenDagitBekliyor_ || !isVisible()) return;
    hemenDagitBekliyor_ = false;
    // The callback is moved out and the member reset, so it cannot fire a second time.
    if (auto f = std::move(hemenDagitBasliyor_)) f();
    hemenDagitBasliyor_ = {};
    dagit();
}

void CizelgeSayfasi::setDagitiliyor(bool evet) {
    if (evet == dagitiliyor_) return;
    dagitiliyor_ = evet;
    // Starting a distribution ends any drag. Every change refreshes the page and announces the new
    // lock state.
    if (evet) surukleme_->surukTemizle();
    yenile();
    emit dagitiliyorDegisti(evet);
}

QWidget* CizelgeSayfasi::soruBaglami() {
    // Questions belong to the window: a page deleted while one is open must not take the
    // dialog with it.
    return window();
}

void CizelgeSayfasi::bildir(const QString& metin) { bilgiVer(this, metin); }

void CizelgeSayfasi::dagit() {
    if (dagitiliyor_ || !durum_) return;
    const Isletme& is = durum_->isletme();
    const Tarih bugunT = bugun();
    const std::string bugunYazi = tarihYaz(bugunT);
    // With nobody working today there is no one to place.
    if (is.calisanPersonel(bugunYazi).empty()) {
        bildir(QStringLiteral("Önce personel ekleyin."));
        return;
    }
    // There is need only when some post has days set and covers at least one existing shift.
    const bool ihtiyacVar = std::any_of(is.noktalar.begin(), is.noktalar.end(), [&](const Nokta& n) {
        return !n.gunler.bos() &&
               std::any_of(is.vardiyalar.begin(), is.vardiyalar.end(), [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
    });
    if (!ihtiyacVar) {
        bildir(QStringLiteral("Önce Noktalar bölümünde her vardiyada kaç kişi gerektiğini girin."));
        return;
    }

    const std::string buAy = ayAnahtari(bugunT);
    const std::string ay = ay_;
    bool dagitilmis = false;
    // Only assignments that have a shift and a false e count as an earlier distribution.
    if (const auto c = is.cizelgeler.find(ay); c != is.cizelgeler.end())
        dagitilmis = std::any_of(c->second.atamalar.begin(), c->second.atamalar.end(),
                                 [](const Atama& a) { return !a.e && !a.v.empty(); });

    std::optional<std::string> baslangic;
    bool koru = false;
    QPointer<CizelgeSayfasi> ben(this);
    if (dagitilmis) {
        // In the current month only the days after today are redistributed. On the last day
        // nothing remains, so it stops with a message.
        if (ay == buAy) {
            if (bugunT.gun < ayGunSayisi(ay)) {
                baslangic = tarihYaz(gunEkle(bugunT, 1));
            } else {
                bildir(QStringLiteral("Ayın son günündesiniz; bu ayda yeniden dağıtılacak gün kalmadı."));
                return;
            }
        }
        // The question gets the start day and whether the month is already past. An az answer sets
        // koru.
        const auto cevap = yenidenDagitilsinMi(soruBaglami(), ay, baslangic, ay < buAy);
        // The question may outlive the page, so the guarded pointer is checked before any member
        // is touched. No answer cancels.
        if (!ben || !cevap || !durum_) return;
        koru = *cevap == Yeniden::az;
    } else if (ay == buAy && bugunT.gun > 1) {
        const auto cevap = hangiGundenSor(soruBaglami(), bugunT);
        if (!ben || !cevap || !durum_) return;
        if (*cevap) baslangic = bugunYazi;
    }
    // A distribution may have started while a question was open.
    if (dagitiliyor_) return;

    setDagitiliyor(true);
    QPointer<IsletmeDurumu> durum = durum_;
    // Runs on a copy of the workplace. The state and month are captured so dagitimBitti can tell
    // whether the result still fits what is shown.
    dagitimCalistir(durum_->isletme().kopya(), ay, baslangic, koru, this,
                    [this, durum, ay](ArkaSonuc s) { dagitimBitti(durum, ay, std::move(s)); });
}

void CizelgeSayfasi::dagitimBitti(QPointer<IsletmeDurumu> durum, const std::string& ay, ArkaSonuc s) {
    // A result computed for a state this page no longer shows is dropped.
    if (!durum || durum != durum_ || durum->kapatildi()) {
        setDagitiliyor(false);
        return;
    }
    try {
        // A missing result without an error is also treated as a failure and reported through the
        // outer catch.
        if (s.hata || !s.sonuc) throw std::runtime_error(s.hata ? s.hata->toStdString() : "sonuç yok");
        DagitimSonucu& r = *s.sonuc;

        QString kuyruk;
        try {
            // A version is saved before the month is overwritten. If saving fails, the write still
            // goes ahead and the notice gains an undo hint.
            durum->surumSakla(ay, "Yeniden dağıtmadan önce", {}, true);
        } catch (const std::exception& e) {
            qDebug().noquote() << QStringLiteral("Yeniden dağıtmadan önce saklanamadı: %1").arg(QString::fromUtf8(e.what()));
            kuyruk = QStringLiteral(" Önceki hâl sürümlerde saklanamadı; beğenmezseniz \"Geri al\" ile dönün.");
        }

        r.cizelge.ay = ay;
        // The result is stamped with its month and the page clock's time before it is written.
        r.cizelge.dagitim = saat_();
        // The old assignments are copied before degistir replaces the month, so the summary can
        // compare them.
        std::vector<Atama> eski;
        if (const auto c = durum->isletme().cizelgeler.find(ay); c != durum->isletme().cizelgeler.end())
            eski = c->second.atamalar;
        seciliUyari_.clear();
        durum->degistir([&r, &ay](Isletme& i) {
            i.cizelgeler.insert_or_assign(ay, r.cizelge);
            i.desenSirasi = r.desenSirasi;
        });

        QString ozet;
        // A summary appears only when the month had an assigned shift before. Example: three
        // changed boxes for two people report 2 people and 3 days.
        if (gorevVar(eski)) {
            const auto farklar = kutuDegisiklikleri(eski, r.cizelge.atamalar);
            if (farklar.empty()) {
                ozet = QStringLiteral(" Hiçbir görev değişmedi.");
            } else {
                std::set<std::string> kisiler;
                for (const KutuDegisikligi& f : farklar) kisiler.insert(f.personel);
                ozet = QStringLiteral(" %1 kişinin %2 günü değişti (kimler olduğu: Sürümler > \"Kimin değiştiğini "
                                      "göster\").")
                           .arg(kisiler.size())
                           .arg(farklar.size());
            }
        }
        const QString ayYazisi = q(ayGoster(ay));
        const int eksik = r.eksikSayisi();
        QString metin;
        if (eksik > 0) {
            // Unfilled places force the panel open.
            panelAcik_ = true;
            metin = QStringLiteral("%1 dağıtıldı; %2 yer boş kaldı. Kural paneline bakın.").arg(ayYazisi).arg(eksik);
        } else {
            const auto gorev = std::count_if(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(),
                                             [](const Atama& a) { return !a.v.empty(); });
            metin = QStringLiteral("%1 dağıtıldı: %2 görev.").arg(ayYazisi).arg(gorev);
        }
        // kaynak(durum) gives the notice this state's change number and undo.
        degisiklikBildir(this, kaynak(durum), metin + ozet + kuyruk);
    } catch (const std::exception& e) {
        bildir(QStringLiteral("Dağıtılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
    // Reached after success and after a caught error alike, so the page is always unlocked.
    setDagitiliyor(false);
}

void CizelgeSayfasi::kopyala() {
    if (dagitiliyor_ || !durum_) return;
    // Locks the page like dagit does, but asks no questions first.
    setDagitiliyor(true);
    QPointer<IsletmeDurumu> durum = durum_;
    const std::string ay = ay_;
    kopyalaCalistir(durum_->isletme().kopya(), ay, this,
                    [this, durum, ay](ArkaSonuc s) { kopyaBitti(durum, ay, std::move(s)); });
}

void CizelgeSayfasi::kopyaBitti(QPointer<IsletmeDurumu> durum, const std::string& ay, ArkaSonuc s) {
    if (!durum || durum != durum_ || durum->kapatildi()) {
        setDagitiliyor(false);
        return;
    }
    try {
        if (s.hata) throw std::runtime_error(s.hata->toStdString());
        // Here a result that is missing without an error means the previous month had no schedule.
        if (!s.sonuc) {
            bildir(QStringLiteral("Geçen ay dağıtılmamış; kopyalanacak çizelge yok."));
        } else {
            DagitimSonucu& r = *s.sonuc;
            r.cizelge.ay = ay;
            r.cizelge.dagitim = saat_();
            seciliUyari_.clear();
            durum->degistir([&r, &ay](Isletme& i) {
                i.cizelgeler.insert_or_assign(ay, r.cizelge);
                i.desenSirasi = r.desenSirasi;
            });
            // Share of tutanTercih in tercihSayisi, rounded; with no tercihSayisi it counts as
            // 100. Example: 45 of 60 gives 75.
            const long pay = r.tercihSayisi == 0
                                 ? 100
                                 : std::lround(static_cast<double>(r.tutanTercih) * 100.0 / r.tercihSayisi);
            QString metin = QStringLiteral("%1 geçen aya göre hazırlandı. Aynı kalan görev: %%2").arg(q(ayGoster(ay))).arg(pay);
            // Anything below 100 adds the explanation of why the rest changed.
            if (pay <= 99) metin += QStringLiteral(" (kalanlar izin ve kurallar yüzünden değişti)");
            metin += QLatin1Char('.');
            const int eksik = r.eksikSayisi();
            if (eksik >= 1) {
                metin += QStringLiteral(" %1 yer boş kaldı; kural paneline bakın.").arg(eksik);
                panelAcik_ = true;
            }
            degisiklikBildir(this, kaynak(durum), metin);
        }
    } catch (const std::exception& e) {
        bildir(QStringLiteral("Kopyalanamadı: %1").arg(QString::fromUtf8(e.what())));
    }
    setDagitiliyor(false);
}

void CizelgeSayfasi::sorunlariDuzelt() {
    if (dagitiliyor_ || !durum_) return;
    const auto bas = duzeltmeBasi();
    // No fix for a past month or on the current month's last day.
    if (!bas) return;
    QPointer<CizelgeSayfasi> ben(this);
    // The question may outlive the page, so the guarded pointer is checked after it.
    if (!duzeltilsinMi(soruBaglami(), *bas) || !ben || !durum_) return;

    const std::string ay = ay_;
    UydurSonucu sonuc;
    try {
        // The repair runs once, on a copy; only a month it changed becomes one undo step.
        // It touches nothing but the month, and gives the same month on the workplace itself.
        Isletme deneme = durum_->isletme().kopya();
        const UydurSonucu onceden = ayiDuzelt(deneme, ay, *bas, true);
        // The workplace is written only when the repair filled or removed something, so a repair
        // that changes nothing adds no undo step. sonuc is set inside, so otherwise it keeps its
        // zero counts.
        if (onceden.doldurulan > 0 || onceden.kaldirilan > 0)
            durum_->degistir([&](Isletme& i) {
                // Only the month's schedule is moved over from the trial copy; at throws into the
                // catch below if the trial has no such month.
                i.cizelgeler[ay] = std::move(deneme.cizelgeler.at(ay));
                sonuc = onceden;
            });
    } catch (const std::exception& e) {
        bildir(QStringLiteral("Düzeltilemedi: %1").arg(QString::fromUtf8(e.what())));
        return;
    }

    int kalan = 0;
    // Remaining kesin findings on or after the fix's first day are counted from ayHesabi, which
    // reflects the state after the write.
    for (const Uyari& u : ayHesabi()->uyarilar)
        if (u.kesin && std::any_of(u.gunler.begin(), u.gunler.end(), [&](const std::string& g) { return g >= *bas; }))
            ++kalan;
    QStringList parcalar;
    if (sonuc.kaldirilan > 0) parcalar << QStringLiteral("%1 görev kaldırıldı.").arg(sonuc.kaldirilan);
    if (sonuc.doldurulan > 0) parcalar << QStringLiteral("%1 boş yer dolduruldu.").arg(sonuc.doldurulan);
    if (sonuc.kaldirilan == 0 && sonuc.doldurulan == 0)
        parcalar << QStringLiteral("Programın düzeltebileceği bir şey bulunamadı; boş yerlere kurallara uygun kimse yok.");
    if (kalan > 0)
        parcalar << QStringLiteral("%1 sorun kaldı; kimse uygun değilse ya da elle düzeltilmesi gerekiyorsa panelde "
                                   "görünür.")
                        .arg(kalan);
    const QString metin = parcalar.join(QLatin1Char(' '));
    // Only a real change is announced with undo; otherwise a plain message is shown.
    if (sonuc.kaldirilan > 0 || sonuc.doldurulan > 0)
        degisiklikBildir(this, kaynak(durum_), metin);
    else
        bildir(metin);
}
