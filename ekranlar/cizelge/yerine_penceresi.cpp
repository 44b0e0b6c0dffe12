/*
 * Builds the dialog for recording that a person will miss a duty and, through yerineKimPenceresi,
 * applies the answer. SecimSatiri is a focusable radio-style row that paints its own mark and
 * emits secildi on a left click or Space; AdaySatiri fills one with a candidate's details.
 * YerinePenceresi asks yerineKimler for candidates once and shows reason chips, a day counter and
 * candidate rows. Every user change goes through setNeden, setGunSayisi or setYerine, which store
 * the value and call guncelle to redraw all widgets from the stored state. yerineKimPenceresi runs
 * the dialog, writes the result with gelmediKaydet inside one durum.degistir call and reports it
 * with gelmediBildirimi.
 */
#include "ekranlar/cizelge/yerine_penceresi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "motor/cizelge.h"
#include "veri/isletme_durumu.h"

namespace {

// Builds a QString from UTF-8 bytes using the view's explicit size, so the view need not be
// null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* kalin(const QString& metin, QWidget* ebeveyn) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setFont(arayuzYazisi(14, QFont::DemiBold));
    return l;
}

// Width and height of the painted radio mark; a row's left content margin reserves 12 + this + 12
// pixels for it.
constexpr int isaretBoyu = 18;
// Upper limit in pixels on the candidate scroll area's fixed height; shorter lists get exactly
// their size hint.
constexpr int listeEnYuksek = 290;

}  // namespace

// ---- selectable row ----

SecimSatiri::SecimSatiri(QWidget* ebeveyn) : QFrame(ebeveyn) {
    // StrongFocus lets Tab reach the row so keyPressEvent can react to Space, and WA_Hover makes
    // entering and leaving repaint, so underMouse() in paintEvent is current.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto* duzen = new QHBoxLayout(this);
    // The left margin is 12 + 18 + 12 = 42 pixels, which keeps the content clear of the mark
    // painted from x 12 to x 30.
    duzen->setContentsMargins(12 + isaretBoyu + 12, 9, 12, 9);
    govde_ = new QVBoxLayout;
    govde_->setSpacing(2);
    duzen->addLayout(govde_);
}

// Repaints only when the value actually changes, so guncelle can set every row on each call
// without needless repaints.
void SecimSatiri::setSecili(bool secili) {
    if (secili_ == secili) return;
    secili_ = secili;
    update();
}

void SecimSatiri::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    // The rounded background shows on selected, hovered or focused rows; selection uses the accent
    // colour made translucent (alpha 0.16 on dark themes, 0.09 on light), the other cases the
    // muted surface colour.
    if (secili_ || underMouse() || hasFocus()) {
        QColor zemin = secili_ ? r.vurgu : r.sonukYuzey;
        if (secili_) zemin.setAlphaF(r.koyu ? 0.16 : 0.09);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
    }
    // The focus outline is inset by 2.5 instead of 2, so the 1.5-pixel pen stays inside the
    // background's edge.
    if (hasFocus()) {
        boya.setPen(QPen(r.birincil, 1.5));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
    }
    // The radio mark beside the first line.
    const QRectF isaret(12, 11, isaretBoyu, isaretBoyu);
    boya.setBrush(Qt::NoBrush);
    boya.setPen(QPen(secili_ ? r.vurgu : r.solukYazi, 2));
    boya.drawEllipse(isaret.adjusted(1, 1, -1, -1));
    // The filled dot is the mark shrunk by 5 on each side: 18 - 10 = 8 pixels across.
    if (secili_) {
        boya.setPen(Qt::NoPen);
        boya.setBrush(r.vurgu);
        boya.drawEllipse(isaret.adjusted(5, 5, -5, -5));
    }
}

void SecimSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // Emits only when the left button is released inside the row, so pressing and then dragging
    // off the row picks nothing; all other releases go to QFrame.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        emit secildi();
        return;
    }
    QFrame::mouseReleaseEvent(olay);
}

void SecimSatiri::keyPressEvent(QKeyEvent* olay) {
    // Space selects the focused row; every other key, Tab included, goes on to QFrame.
    if (olay->key() == Qt::Key_Space) {
        emit secildi();
        return;
    }
    QFrame::keyPressEvent(olay);
}

// Keeps the candidate's id so guncelle can compare it with yerine_; the same id also goes into the
// object name.
AdaySatiri::AdaySatiri(const Aday& aday, bool ilk, QWidget* ebeveyn)
    : SecimSatiri(ebeveyn), kisiId_(aday.personel.id) {
    setObjectName(QStringLiteral("aday-%1").arg(q(aday.personel.id)));
    setAccessibleName(q(aday.personel.ad));
    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(kalin(q(aday.personel.ad), this));
    // ilk is true only for the first candidate without obstacles, in the order yerineKimler
    // returned.
    if (ilk) ust->addWidget(new Etiket(QStringLiteral("Önerilen"), Simge::begen, false, this));
    // The phone icon and number are added only when the person has a phone number.
    if (!aday.personel.telefon.empty()) {
        ust->addSpacing(4);
        ust->addWidget(new SimgeGorunumu(Simge::telefon, SimgeRengi::ikinciYazi, 14, this));
        ust->addWidget(sarilanYazi(q(aday.personel.telefon), this, QStringLiteral("ikincil")));
    }
    ust->addStretch(1);
    govde()->addLayout(ust);
    govde()->addWidget(sarilanYazi(adayOzeti(aday), this, QStringLiteral("ikincil")));
    // Notes are shown in the warning style, and only when the candidate has any.
    if (!aday.notlar.empty()) govde()->addWidget(sarilanYazi(adayNotlari(aday), this, QStringLiteral("uyari")));
}

// ---- window ----

YerinePenceresi::YerinePenceresi(const Isletme& isletme, const Atama& atama, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Yerine kim?"), 560), gun_(tarihCoz(atama.g).value_or(Tarih{})) {
    setObjectName(QStringLiteral("yerinePenceresi"));
    // Candidates are computed once. The first one with no obstacles is preselected, and yerine_
    // stays empty (place left empty) when there are no candidates or all of them have obstacles.
    adaylar_ = yerineKimler(isletme, atama.g, atama.n, atama.v, atama.p);
    const auto ilkUygun =
        std::find_if(adaylar_.begin(), adaylar_.end(), [](const Aday& a) { return a.engeller.empty(); });
    if (ilkUygun != adaylar_.end()) yerine_ = ilkUygun->personel.id;

    // Any of these may be null when the id no longer resolves; every use below checks, and the
    // name falls back to the raw id.
    const Personel* kisi = isletme.kisi(atama.p);
    const Vardiya* vardiya = isletme.vardiya(atama.v);
    const Nokta* nokta = isletme.nokta(atama.n);

    // Who does not come, and to which duty.
    auto* kutu = new QFrame(this);
    kutu->setProperty("kutu", QStringLiteral("bilgi"));
    auto* k = new QHBoxLayout(kutu);
    k->setContentsMargins(14, 12, 14, 12);
    k->setSpacing(12);
    if (vardiya) k->addWidget(vardiyaKutusu(*vardiya, 34, kutu), 0, Qt::AlignTop);
    auto* ky = new QVBoxLayout;
    ky->setSpacing(2);
    auto* gelmiyor = new QLabel(QStringLiteral("%1 gelmiyor").arg(kisi ? q(kisi->ad) : q(atama.p)), kutu);
    gelmiyor->setFont(arayuzYazisi(15, QFont::Bold));
    ky->addWidget(gelmiyor);
    QString gorev = gunBasligi(gun_);
    if (vardiya) gorev += QStringLiteral(" · %1 %2").arg(q(vardiya->ad), q(vardiya->saatYazisi()));
    // The place name is added only when the workplace has at least two places.
    if (nokta && isletme.noktalar.size() >= 2) gorev += QStringLiteral(" · ") + q(nokta->ad);
    ky->addWidget(sarilanYazi(gorev, kutu, QStringLiteral("ikincil")));
    k->addLayout(ky, 1);
    icerik()->addWidget(kutu);

    // Reason.
    auto* neden = new QVBoxLayout;
    neden->setSpacing(6);
    neden->addWidget(kalin(QStringLiteral("Neden?"), this));
    nedenIpucu_ = sarilanYazi(QStringLiteral("Önce nedeni seçin; puantaja bu yazılır."), this, QStringLiteral("soluk"));
    neden->addWidget(nedenIpucu_);
    auto* cipSatiri = new QHBoxLayout;
    cipSatiri->setSpacing(8);
    // The exclusive group keeps at most one chip checked on clicks; guncelle still sets each chip
    // from neden_, which is what secim() returns.
    cipGrubu_ = new QButtonGroup(this);
    cipGrubu_->setExclusive(true);
    // Chips are created in gelmemeNedenleri order, and guncelle relies on chip i matching element
    // i of that array.
    for (IzinTuru t : gelmemeNedenleri) {
        auto* c = new QPushButton(q(etiket(t)), this);
        c->setObjectName(QStringLiteral("neden-%1").arg(q(adi(t))));
        c->setProperty("tur", QStringLiteral("cip"));
        c->setCheckable(true);
        c->setAutoDefault(false);
        c->setCursor(Qt::PointingHandCursor);
        cipGrubu_->addButton(c);
        // t is captured by value, so each chip sets its own reason.
        connect(c, &QPushButton::clicked, this, [this, t] { setNeden(t); });
        cipSatiri->addWidget(c);
        cipler_ << c;
    }
    cipSatiri->addStretch(1);
    neden->addLayout(cipSatiri);
    icerik()->addLayout(neden);

    // Days.
    auto* gunler = new QHBoxLayout;
    gunler->setSpacing(12);
    gunler->addWidget(kalin(QStringLiteral("Kaç gün?"), this));
    // Counter from 1 to enCokGelmedi starting at 1; its degisti signal goes to setGunSayisi, which
    // clamps the value again.
    gunAyari_ = new SayiAyari(1, 1, enCokGelmedi, QStringLiteral("Gün sayısı"), this);
    gunler->addWidget(gunAyari_);
    aralik_ = sarilanYazi(QString(), this, QStringLiteral("ikincil"));
    aralik_->setObjectName(QStringLiteral("yerine-aralik"));
    gunler->addWidget(aralik_, 1);
    icerik()->addLayout(gunler);
    connect(gunAyari_, &SayiAyari::degisti, this, &YerinePenceresi::setGunSayisi);

    // Who takes it.
    auto* kim = new QVBoxLayout;
    kim->setSpacing(4);
    kim->addWidget(kalin(QStringLiteral("Yerine kim yazılsın?"), this));
    kim->addWidget(sarilanYazi(QStringLiteral("O gün boşta olan ve en az 11 saat dinlenmiş kişiler; bu ay daha az çalışmış "
                                       "olan önce."),
                        this, QStringLiteral("soluk")));
    icerik()->addLayout(kim);

    auto* cerceve = new QFrame(this);
    cerceve->setObjectName(QStringLiteral("yerine-liste"));
    cerceve->setProperty("kart", true);
    auto* cd = new QVBoxLayout(cerceve);
    cd->setContentsMargins(1, 1, 1, 1);
    auto* alan = new QScrollArea(cerceve);
    alan->setAccessibleName(QStringLiteral("Adaylar"));
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* liste = new QWidget;
    liste->setProperty("zemin", QStringLiteral("saydam"));
    auto* ld = new QVBoxLayout(liste);
    ld->setContentsMargins(4, 4, 4, 4);
    ld->setSpacing(0);
    // Candidates with obstacles are collected here and shown after the selectable rows in an
    // UygunsuzListesi, never as selectable rows.
    std::vector<const Aday*> uygunsuz;
    bool ilk = true;
    for (const Aday& a : adaylar_) {
        if (!a.engeller.empty()) {
            uygunsuz.push_back(&a);
            continue;
        }
        auto* s = new AdaySatiri(a, ilk, liste);
        ilk = false;
        // The id is copied into the lambda, so the handler does not depend on adaylar_ elements
        // staying in place.
        connect(s, &SecimSatiri::secildi, this, [this, id = a.personel.id] { setYerine(id); });
        adaySatirlari_ << s;
        ld->addWidget(s);
    }
    // The no-one message appears only when no row was added; the "boş kalsın" row below is added
    // in every case, so there is always a choice.
    if (adaySatirlari_.isEmpty()) {
        kimseYok_ = sarilanYazi(QStringLiteral("Bu göreve kurallara uygun kimse yok."), liste, QStringLiteral("hata"));
        kimseYok_->setContentsMargins(12, 8, 12, 4);
        ld->addWidget(kimseYok_);
    }
    // This row stands for an empty yerine_; guncelle marks it whenever no person is chosen, and
    // picking it calls setYerine(std::nullopt).
    bosKalsin_ = new SecimSatiri(liste);
    bosKalsin_->setObjectName(QStringLiteral("yerine-bos-kalsin"));
    bosKalsin_->setAccessibleName(QStringLiteral("Şimdilik boş kalsın"));
    bosKalsin_->govde()->addWidget(kalin(QStringLiteral("Şimdilik boş kalsın"), bosKalsin_));
    connect(bosKalsin_, &SecimSatiri::secildi, this, [this] { setYerine(std::nullopt); });
    ld->addWidget(bosKalsin_);
    if (!uygunsuz.empty()) {
        auto* cizgi = new QFrame(liste);
        cizgi->setProperty("cizgi", true);
        cizgi->setFixedHeight(1);
        ld->addSpacing(4);
        ld->addWidget(cizgi);
        ld->addSpacing(4);
        uygunsuzlar_ = new UygunsuzListesi(uygunsuz, false, liste);
        uygunsuzlar_->setContentsMargins(6, 0, 6, 0);
        ld->addWidget(uygunsuzlar_);
        // The list grows when opened; the frame follows up to its height.
        connect(uygunsuzlar_, &UygunsuzListesi::acikDegisti, this, [alan, liste] {
            liste->adjustSize();
            alan->setFixedHeight(std::min(liste->sizeHint().height(), listeEnYuksek));
        });
    }
    ld->addStretch(1);
    alan->setWidget(liste);
    // The first height follows the same min(hint, listeEnYuksek) rule and is set only after every
    // row has been added.
    alan->setFixedHeight(std::min(liste->sizeHint().height(), listeEnYuksek));
    cd->addWidget(alan);
    icerik()->addWidget(cerceve);

    // Later days.
    ileri_ = new QCheckBox(QStringLiteral("Sonraki günlerde boşalan yerleri program doldursun"), this);
    ileri_->setObjectName(QStringLiteral("yerine-ileri"));
    // Starts from ileriyiDoldur_ (true) and writes every toggle back to it; guncelle shows the box
    // and its note only when more than one day is chosen.
    ileri_->setChecked(ileriyiDoldur_);
    connect(ileri_, &QCheckBox::toggled, this, [this](bool evet) { ileriyiDoldur_ = evet; });
    ileriAlti_ = sarilanYazi(QStringLiteral("Başka kimsenin görevi değişmez."), this, QStringLiteral("soluk"));
    ileriAlti_->setContentsMargins(26, 0, 0, 0);
    auto* ileri = new QVBoxLayout;
    ileri->setSpacing(2);
    ileri->addWidget(ileri_);
    ileri->addWidget(ileriAlti_);
    icerik()->addLayout(ileri);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);
    kaydet_->setObjectName(QStringLiteral("yerine-kaydet"));
    // guncelle runs once after every widget exists, since it touches all of them; focus then goes
    // to the first reason chip.
    guncelle();
    if (!cipler_.isEmpty()) cipler_.front()->setFocus();
}

std::optional<Secim> YerinePenceresi::secim() const {
    if (!neden_) return std::nullopt;
    // ileriyiDoldur_ is passed as stored even for a single day; yerineKimPenceresi only honours it
    // when gunSayisi is above 1.
    return Secim{*neden_, gunSayisi_, yerine_, ileriyiDoldur_};
}

void YerinePenceresi::setNeden(IzinTuru neden) {
    neden_ = neden;
    guncelle();
}

void YerinePenceresi::setGunSayisi(int gun) {
    // Clamps to 1..enCokGelmedi, so 0 becomes 1 and 75 becomes 60.
    gunSayisi_ = std::clamp(gun, 1, enCokGelmedi);
    guncelle();
}

// Called by the rows' secildi handlers; std::nullopt comes from the "boş kalsın" row.
void YerinePenceresi::setYerine(const std::optional<std::string>& kisiId) {
    yerine_ = kisiId;
    guncelle();
}

// Re-derives every widget from neden_, gunSayisi_ and yerine_, so the setters never touch widgets
// themselves and repeated calls do no harm.
void YerinePenceresi::guncelle() {
    for (int i = 0; i < cipler_.size(); ++i)
        cipler_[i]->setChecked(neden_ && gelmemeNedenleri[static_cast<std::size_t>(i)] == *neden_);
    nedenIpucu_->setVisible(!neden_);
    gunAyari_->setDeger(gunSayisi_);
    // One day gives a fixed text; otherwise the range ends gunSayisi_ - 1 days after gun_, so 3
    // days from the 10th shows the 10th to the 12th.
    aralik_->setText(gunSayisi_ == 1 ? QStringLiteral("Yalnızca bu gün")
                                     : QStringLiteral("%1 - %2").arg(q(tarihGoster(gun_, false)),
                                                                     q(tarihGoster(gunEkle(gun_, gunSayisi_ - 1)))));
    // The candidate row whose id equals yerine_ is marked; when yerine_ is empty, no candidate row
    // is marked and the empty row is.
    for (AdaySatiri* s : adaySatirlari_) s->setSecili(yerine_ && s->kisiId() == *yerine_);
    bosKalsin_->setSecili(!yerine_);
    ileri_->setVisible(gunSayisi_ > 1);
    ileriAlti_->setVisible(gunSayisi_ > 1);
    // Kaydet stays disabled until a reason is chosen, which is also when secim() starts returning
    // a value.
    kaydet_->setEnabled(neden_.has_value());
    // The resize is queued so boyutla runs from the event loop after the changes above; nothing is
    // queued while the window is hidden.
    if (isVisible()) QMetaObject::invokeMethod(this, [this] { boyutla(); }, Qt::QueuedConnection);
}

// For ad "A", 3 days, replacement "B" and 2 later places filled, the text is "A: <reason label>
// kaydedildi (3 gün). Yerine B yazıldı. Sonraki günlerde 2 yer dolduruldu."
QString gelmediBildirimi(const QString& ad, const Secim& secim, const std::optional<QString>& yeniAd, int doldurulan) {
    QString s = QStringLiteral("%1: %2 kaydedildi").arg(ad, q(etiket(secim.neden)));
    // The day count is added only from 2 days up, and the filled count only when above 0.
    if (secim.gunSayisi >= 2) s += QStringLiteral(" (%1 gün)").arg(secim.gunSayisi);
    s += QLatin1Char('.');
    s += yeniAd ? QStringLiteral(" Yerine %1 yazıldı.").arg(*yeniAd) : QStringLiteral(" Yeri boş kaldı.");
    if (doldurulan > 0) s += QStringLiteral(" Sonraki günlerde %1 yer dolduruldu.").arg(doldurulan);
    return s;
}

bool yerineKimPenceresi(QWidget* baglam, IsletmeDurumu& durum, const Atama& atama) {
    std::optional<Secim> secim;
    {
        // The dialog lives only inside this block and is destroyed before the workplace is
        // changed; only the returned Secim value leaves the block.
        YerinePenceresi p(durum.isletme(), atama, baglam);
        if (p.exec() != QDialog::Accepted) return false;
        secim = p.secim();
    }
    if (!secim) return false;
    const Isletme& is = durum.isletme();
    const Personel* kisi = is.kisi(atama.p);
    const QString ad = kisi ? q(kisi->ad) : q(atama.p);
    // Someone deleted meanwhile is not written in; the place stays empty.
    std::optional<QString> yeniAd;
    // The replacement is used only when their id still resolves; otherwise yeniAd stays empty, and
    // std::nullopt is passed in place of the replacement.
    if (secim->yerine)
        if (const Personel* y = is.kisi(*secim->yerine)) yeniAd = q(y->ad);
    const Atama gorev = atama;
    int doldurulan = 0;
    durum.degistir([&](Isletme& i) {
        // Later days are filled only when the user asked and more than one day was chosen; the
        // returned count goes into the notice.
        doldurulan = gelmediKaydet(i, secim->ileriyiDoldur && secim->gunSayisi > 1, gorev, secim->gunSayisi,
                                   secim->neden, yeniAd ? secim->yerine : std::nullopt)
                         .doldurulan;
    });
    // The notice is sent only after the change has been applied, so its text matches what was
    // written.
    degisiklikBildir(baglam, durum, gelmediBildirimi(ad, *secim, yeniAd, doldurulan));
    return true;
}
