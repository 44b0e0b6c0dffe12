/*
 * Builds the card for one post and keeps it in step with the model without ever changing the post
 * itself. The constructor creates the fixed parts once (name and code fields, day picker, weekend
 * and holiday options, no-days warning) and wires each user edit to the matching callback in
 * eylemler_. satirlariKur builds the grid of per-shift steppers, and it is the only part that is
 * rebuilt. goster copies nokta_ into every widget and decides what is shown from the post and from
 * which callbacks are set. guncelle stores a new post, rebuilds the grid only when the shift list
 * differs, and then always calls goster.
 */
#include "ekranlar/noktalar/nokta_karti.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/gun_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/noktalar/nokta_islemleri.h"
#include "motor/metin.h"

namespace {

// The size is passed explicitly because a string_view need not end in a null character, so its
// data pointer alone would not mark where the text ends.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int kisaGenisligi = 96;
constexpr int ayarGenisligi = 118;
// Upper bound shared by the weekday and weekend steppers, which therefore run from 0 to 99.
constexpr int enCokKisi = 99;

// Converts the day set into the std::set that GunSecici takes; the set orders the days and drops
// any repeated day from liste().
std::set<int> kume(GunKumesi g) {
    std::set<int> s;
    for (int gun : g.liste()) s.insert(gun);
    return s;
}

// Gives the stepper and its inner field the same accessible name, so the label is the same
// whichever of the two takes focus.
void ayarEtiketi(SayiAyari* ayar, const QString& etiket) {
    ayar->setAccessibleName(etiket);
    ayar->alan()->setAccessibleName(etiket);
}

}  // namespace

NoktaKarti::NoktaKarti(const Nokta& nokta, const std::vector<Vardiya>& vardiyalar, NoktaKartiEylemleri eylemler,
                       std::optional<QString> kisaOnerisi, QStringList digerKisalar, QWidget* ebeveyn)
    : QFrame(ebeveyn),
      nokta_(nokta),
      vardiyalar_(vardiyalar),
      eylemler_(std::move(eylemler)),
      kisaOnerisi_(std::move(kisaOnerisi)),
      digerKisalar_(std::move(digerKisalar)) {
    // The post id ends every object name on the card (for example "nokta-" + id, "nokta-ad-" +
    // id), which keeps the names distinct when several cards share one page.
    const QString id = q(nokta.id);
    setObjectName(QStringLiteral("nokta-") + id);
    setProperty("kart", true);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 16, 20, 20);
    duzen->setSpacing(0);

    // Name, code and delete on one row; the labels above the fields, the code's error under it.
    auto* ust = new QGridLayout;
    ust->setHorizontalSpacing(12);
    ust->setVerticalSpacing(6);
    // The icon sits in row 1 with the fields, below the headers in row 0, so it lines up with the
    // name field and not with its label.
    ust->addWidget(new SimgeGorunumu(Simge::konum, SimgeRengi::birincil, 22, this), 1, 0, Qt::AlignVCenter);
    QLabel* adBasligi = alanBasligi(QStringLiteral("Noktanın adı"), this);
    ust->addWidget(adBasligi, 0, 1);
    ad_ = new QLineEdit(q(nokta.ad), this);
    ad_->setObjectName(QStringLiteral("nokta-ad-") + id);
    ad_->setPlaceholderText(QStringLiteral("ör. Ana kapı, Depo, Üretim"));
    ad_->setAccessibleName(QStringLiteral("Noktanın adı"));
    adBasligi->setBuddy(ad_);
    ust->addWidget(ad_, 1, 1);

    kisaSutunu_ = new QWidget(this);
    kisaSutunu_->setFixedWidth(kisaGenisligi);
    auto* kisaDuzeni = new QVBoxLayout(kisaSutunu_);
    kisaDuzeni->setContentsMargins(0, 0, 0, 0);
    kisaDuzeni->setSpacing(6);
    QLabel* kisaBasligi = alanBasligi(QStringLiteral("Kısa ad"), kisaSutunu_);
    kisaDuzeni->addWidget(kisaBasligi);
    kisa_ = new QLineEdit(q(nokta.kisa), kisaSutunu_);
    kisa_->setObjectName(QStringLiteral("nokta-kisa-") + id);
    // The code is capped at three characters, whether typed or pasted.
    kisa_->setMaxLength(3);
    kisa_->setAccessibleName(QStringLiteral("Kısa ad"));
    kisa_->setToolTip(QStringLiteral("Çizelge kutularında ve çıktılarda görünen kısaltma (en çok 3 harf). Boş "
                                     "bırakılırsa addan üretilir."));
    kisaBasligi->setBuddy(kisa_);
    kisaDuzeni->addWidget(kisa_);
    // Stays hidden until kisaHatasiniGoster finds the typed code among the other posts' codes.
    kisaHatasi_ = new QLabel(QStringLiteral("Başka noktada var"), kisaSutunu_);
    kisaHatasi_->setProperty("rol", QStringLiteral("hata"));
    kisaHatasi_->setFont(arayuzYazisi(12));
    kisaHatasi_->setWordWrap(true);
    kisaHatasi_->hide();
    kisaDuzeni->addWidget(kisaHatasi_);
    kisaDuzeni->addStretch(1);
    // The code column spans rows 0 to 2, so its error label can wrap downwards without pushing the
    // name row out of line.
    ust->addWidget(kisaSutunu_, 0, 2, 3, 1, Qt::AlignTop);

    sil_ = simgeDugmesi(Simge::cop, QStringLiteral("Noktayı sil"), this, SimgeRengi::ikinciYazi, 20);
    ust->addWidget(sil_, 1, 3, Qt::AlignVCenter);
    // The name field's column takes all spare width; the code column and the delete button keep
    // their own sizes.
    ust->setColumnStretch(1, 1);
    duzen->addLayout(ust);
    duzen->addSpacing(16);

    duzen->addWidget(alanBasligi(QStringLiteral("Çalışılan günler"), this));
    duzen->addSpacing(8);
    gunler_ = new GunSecici(kume(nokta.gunler), this);
    gunler_->setObjectName(QStringLiteral("nokta-gunler-") + id);
    duzen->addWidget(gunler_);
    duzen->addSpacing(18);

    // The shift rows live in a holder of their own: they are built again when the shifts change.
    satirYeri_ = new QWidget(this);
    auto* satirYeriDuzeni = new QVBoxLayout(satirYeri_);
    satirYeriDuzeni->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(satirYeri_);

    secenekler_ = new QWidget(this);
    auto* sd = new QVBoxLayout(secenekler_);
    sd->setContentsMargins(0, 14, 0, 0);
    sd->setSpacing(0);
    // In a holder whose space goes away with the check box (a post closed at weekends).
    auto* kutuYeri = new QWidget(secenekler_);
    auto* kd = new QVBoxLayout(kutuYeri);
    kd->setContentsMargins(0, 0, 0, 14);
    // The holder's 14-pixel bottom margin belongs to kutuYeri, so hiding the holder in goster also
    // removes the gap under the check box.
    haftaSonuKutusu_ = new QCheckBox(QStringLiteral("Cumartesi ve pazar farklı sayıda kişi çalışır"), kutuYeri);
    haftaSonuKutusu_->setObjectName(QStringLiteral("hafta-sonu-ayri-") + id);
    haftaSonuKutusu_->setCursor(Qt::PointingHandCursor);
    kd->addWidget(haftaSonuKutusu_);
    sd->addWidget(kutuYeri);
    const QString tatilEtiketi = QStringLiteral("Resmî tatillerde");
    sd->addWidget(alanBasligi(tatilEtiketi, secenekler_));
    sd->addSpacing(8);
    tatil_ = new QWidget(secenekler_);
    tatil_->setObjectName(QStringLiteral("tatil-") + id);
    tatil_->setAccessibleName(tatilEtiketi);
    auto* td = new QHBoxLayout(tatil_);
    td->setContentsMargins(0, 0, 0, 0);
    td->setSpacing(6);
    // Each button's id is its TatilDurumu cast to int, so idClicked can be cast back to the enum
    // and tatilDugmesi can find a button from a state.
    tatilGrubu_ = new QButtonGroup(tatil_);
    tatilGrubu_->setExclusive(true);
    // One checkable chip for each value in tatilDurumlari, labelled with etiket(d).
    for (TatilDurumu d : tatilDurumlari) {
        auto* b = new QPushButton(q(etiket(d)), tatil_);
        b->setProperty("tur", QStringLiteral("cip"));
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        tatilGrubu_->addButton(b, static_cast<int>(d));
        td->addWidget(b);
    }
    td->addStretch(1);
    sd->addWidget(tatil_);
    kapaliNotu_ = new QLabel(QStringLiteral("Bayram ve resmî tatil günlerinde bu noktaya kimse yazılmaz (arefe yarım "
                                            "günleri açık sayılır)."),
                             secenekler_);
    kapaliNotu_->setProperty("rol", QStringLiteral("ikincil"));
    kapaliNotu_->setWordWrap(true);
    kapaliNotu_->setContentsMargins(0, 8, 0, 0);
    sd->addWidget(kapaliNotu_);
    duzen->addWidget(secenekler_);

    // In a holder whose margin goes away with the warning.
    auto* uyariYeri = new QWidget(this);
    auto* ud = new QVBoxLayout(uyariYeri);
    ud->setContentsMargins(0, 14, 0, 0);
    gunUyarisi_ = new UyariKutusu(QStringLiteral("Hiç gün seçilmedi: bu noktaya kimse yazılmaz."), Simge::uyari,
                                  UyariKutusu::Tur::uyari, uyariYeri);
    ud->addWidget(gunUyarisi_);
    duzen->addWidget(uyariYeri);

    // textEdited fires only on user edits and not on setText, so goster refreshing the field never
    // sends the text back to the owner.
    connect(ad_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (eylemler_.onAd) eylemler_.onAd(t);
    });
    // The clash check runs on each keystroke before the owner is told, so the error shows at once,
    // even before the owner answers with guncelle.
    connect(kisa_, &QLineEdit::textEdited, this, [this](const QString& t) {
        kisaHatasiniGoster();
        if (eylemler_.onKisa) eylemler_.onKisa(t);
    });
    connect(sil_, &QToolButton::clicked, this, [this] {
        if (eylemler_.onSil) eylemler_.onSil();
    });
    connect(gunler_, &GunSecici::degisti, this, [this](const std::set<int>& s) {
        if (eylemler_.onGunler) eylemler_.onGunler(s);
    });
    // clicked is not emitted by setChecked, so goster setting the box does not start an edit; the
    // :: selects the free function, not the member of the same name.
    connect(haftaSonuKutusu_, &QCheckBox::clicked, this, [this](bool ayri) {
        if (eylemler_.onDegistir) eylemler_.onDegistir([ayri](Nokta& n) { ::haftaSonuAyri(n, ayri); });
    });
    // The id is the enum value given to the button when the group was filled.
    connect(tatilGrubu_, &QButtonGroup::idClicked, this, [this](int secilen) {
        const auto d = static_cast<TatilDurumu>(secilen);
        if (eylemler_.onDegistir) eylemler_.onDegistir([d](Nokta& n) { n.tatil = d; });
    });

    // The rows must exist before goster runs, because goster fills and labels the steppers in
    // satirlar_.
    satirlariKur();
    goster();
}

// goster runs again because the delete button and the options block depend on which actions are
// set.
void NoktaKarti::setEylemler(NoktaKartiEylemleri eylemler) {
    eylemler_ = std::move(eylemler);
    goster();
}

void NoktaKarti::guncelle(const Nokta& nokta, const std::vector<Vardiya>& vardiyalar,
                          std::optional<QString> kisaOnerisi, QStringList digerKisalar) {
    nokta_ = nokta;
    kisaOnerisi_ = std::move(kisaOnerisi);
    digerKisalar_ = std::move(digerKisalar);
    // The grid is rebuilt only when the shifts really differ; rebuilding on every update would
    // replace the steppers, including one the user is working in.
    if (vardiyalar != vardiyalar_) {
        vardiyalar_ = vardiyalar;
        satirlariKur();
    }
    goster();
}

// All three conditions are needed: for example, a post with weekend needs still gives false when
// onDegistir is empty, and the card then shows a single column.
bool NoktaKarti::haftaSonuAyri() const {
    return ::haftaSonuCalisir(nokta_) && nokta_.haftaSonu.has_value() && static_cast<bool>(eylemler_.onDegistir);
}

// A linear search over the current rows; it gives nullptr for a shift id that has no row.
SayiAyari* NoktaKarti::kisiAyari(const std::string& vardiyaId) const {
    for (const VardiyaSatiri& s : satirlar_)
        if (s.id == vardiyaId) return s.hafta;
    return nullptr;
}

SayiAyari* NoktaKarti::haftaSonuAyari(const std::string& vardiyaId) const {
    for (const VardiyaSatiri& s : satirlar_)
        if (s.id == vardiyaId) return s.haftaSonu;
    return nullptr;
}

QPushButton* NoktaKarti::tatilDugmesi(TatilDurumu durum) const {
    return qobject_cast<QPushButton*>(tatilGrubu_->button(static_cast<int>(durum)));
}

// Rebuilds the shift grid from vardiyalar_ and nokta_; row 0 holds the headers, each shift takes
// one row after it, and the empty-state note comes last.
void NoktaKarti::satirlariKur() {
    // The previous rows go once control is back in the event loop: a stepper among them may
    // be the sender of the very signal that led here.
    if (satirAlani_) {
        // Hidden at once so that the old rows and the new ones are never seen together before the
        // old ones are deleted.
        satirAlani_->hide();
        satirAlani_->deleteLater();
    }
    // The old rows' stepper pointers are dropped here, so kisiAyari and the other lookups only
    // reach the new widgets.
    satirlar_.clear();

    satirAlani_ = new QWidget(satirYeri_);
    satirYeri_->layout()->addWidget(satirAlani_);
    izgara_ = new QGridLayout(satirAlani_);
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setHorizontalSpacing(12);
    izgara_->setVerticalSpacing(8);
    izgara_->addWidget(alanBasligi(QStringLiteral("Her vardiyada kaç kişi?"), satirAlani_), 0, 0, 1, 2,
                       Qt::AlignLeft | Qt::AlignBottom);
    haftaIciBasligi_ = new QLabel(QStringLiteral("Hafta içi"), satirAlani_);
    haftaSonuBasligi_ = new QLabel(QStringLiteral("Cumartesi, pazar"), satirAlani_);
    for (QLabel* l : {haftaIciBasligi_, haftaSonuBasligi_}) {
        l->setFixedWidth(ayarGenisligi);
        l->setAlignment(Qt::AlignCenter);
        l->setProperty("rol", QStringLiteral("ikincil"));
        l->setFont(arayuzYazisi(12, QFont::DemiBold));
    }
    izgara_->addWidget(haftaIciBasligi_, 0, 2, Qt::AlignBottom);
    izgara_->addWidget(haftaSonuBasligi_, 0, 3, Qt::AlignBottom);

    int satir = 1;
    for (const Vardiya& v : vardiyalar_) {
        izgara_->addWidget(vardiyaKutusu(v, 34, satirAlani_), satir, 0, Qt::AlignVCenter);
        auto* yazi = new QWidget(satirAlani_);
        auto* yd = new QHBoxLayout(yazi);
        yd->setContentsMargins(0, 0, 0, 0);
        // Two blanks' worth between the name and the hours.
        yd->setSpacing(QFontMetrics(arayuzYazisi(14)).horizontalAdvance(QStringLiteral("  ")));
        auto* ad = new QLabel(q(v.ad), yazi);
        ad->setFont(arayuzYazisi(14, QFont::DemiBold));
        yd->addWidget(ad);
        auto* saat = new QLabel(q(v.saatYazisi()), yazi);
        saat->setProperty("rol", QStringLiteral("ikincil"));
        yd->addWidget(saat);
        yd->addStretch(1);
        izgara_->addWidget(yazi, satir, 1);

        VardiyaSatiri s;
        s.id = v.id;
        // Both steppers start from the post's current counts and are limited to 0 to enCokKisi.
        s.hafta = new SayiAyari(nokta_.kisi(v.id), 0, enCokKisi, QString(), satirAlani_);
        s.haftaSonu = new SayiAyari(nokta_.haftaSonuKisi(v.id), 0, enCokKisi, QString(), satirAlani_);
        for (SayiAyari* a : {s.hafta, s.haftaSonu}) a->setFixedWidth(ayarGenisligi);
        s.hafta->setObjectName(QStringLiteral("kisi-%1-%2").arg(q(nokta_.id), q(v.id)));
        s.haftaSonu->setObjectName(QStringLiteral("hafta-sonu-kisi-%1-%2").arg(q(nokta_.id), q(v.id)));
        izgara_->addWidget(s.hafta, satir, 2, Qt::AlignVCenter);
        izgara_->addWidget(s.haftaSonu, satir, 3, Qt::AlignVCenter);
        // The id is copied so that the lambdas do not refer to v, which lives in vardiyalar_ and
        // is replaced on the next rebuild.
        const std::string vid = v.id;
        // Weekday counts go to onKisi, but weekend counts go through onDegistir, so the weekend
        // stepper does nothing when onDegistir is empty, which matches haftaSonuAyri.
        connect(s.hafta, &SayiAyari::degisti, this, [this, vid](int kisi) {
            if (eylemler_.onKisi) eylemler_.onKisi(vid, kisi);
        });
        connect(s.haftaSonu, &SayiAyari::degisti, this, [this, vid](int kisi) {
            if (eylemler_.onDegistir)
                eylemler_.onDegistir([vid, kisi](Nokta& n) { haftaSonuKisiAyarla(n, vid, kisi); });
        });
        satirlar_ << s;
        ++satir;
    }
    // The steppers come right after the day picker for the keyboard too, also when they
    // are built again after the options below them.
    QWidget* onceki = gunler_->haftaIci();
    for (const VardiyaSatiri& s : satirlar_)
        for (SayiAyari* a : {s.hafta, s.haftaSonu})
            for (QWidget* w : {static_cast<QWidget*>(a->azalt()), static_cast<QWidget*>(a->alan()),
                               static_cast<QWidget*>(a->artir())}) {
                QWidget::setTabOrder(onceki, w);
                onceki = w;
            }
    vardiyaYok_ = new QLabel(QStringLiteral("Henüz vardiya yok; önce Vardiyalar bölümünde vardiya ekleyin."),
                             satirAlani_);
    vardiyaYok_->setProperty("rol", QStringLiteral("soluk"));
    vardiyaYok_->setWordWrap(true);
    // Shown only when there are no shifts; it then sits in row 1 across all four columns.
    vardiyaYok_->setVisible(vardiyalar_.empty());
    izgara_->addWidget(vardiyaYok_, satir, 0, 1, 4);
    izgara_->setColumnStretch(1, 1);
    // The weekend column keeps its place while it is hidden, so the weekday steppers do not jump.
    izgara_->setColumnMinimumWidth(3, ayarGenisligi);
}

// Copies nokta_ into the widgets; text fields are set only when they differ, so the cursor and
// selection of a field being typed in stay where they are.
void NoktaKarti::goster() {
    if (ad_->text() != q(nokta_.ad)) ad_->setText(q(nokta_.ad));
    // The field is compared after kirp, as the page applies kirp to the code before storing it, so
    // a field whose kirp already equals the stored code is left as typed.
    if (kirp(kisa_->text().toStdString()) != nokta_.kisa) kisa_->setText(q(nokta_.kisa));
    // The code column is shown only when a hint is given; the page gives none when the workplace
    // has a single post.
    kisaSutunu_->setVisible(kisaOnerisi_.has_value());
    kisa_->setPlaceholderText(kisaOnerisi_.value_or(QString()));
    kisaHatasiniGoster();
    sil_->setVisible(static_cast<bool>(eylemler_.onSil));
    gunler_->setSecili(kume(nokta_.gunler));

    // Computed once and used for the weekend steppers, their headers, the check box and the
    // weekend holiday chip.
    const bool ayri = haftaSonuAyri();
    const QString ad = q(nokta_.ad);
    for (const VardiyaSatiri& s : satirlar_) {
        const Vardiya* v = nullptr;
        // Finds the shift's name for the accessible labels; if the id is not found the name stays
        // empty.
        for (const Vardiya& x : vardiyalar_)
            if (x.id == s.id) v = &x;
        const QString vardiya = v ? q(v->ad) : QString();
        s.hafta->setDeger(nokta_.kisi(s.id));
        // "hafta içi" is added to the label only when a weekend column is shown beside it.
        ayarEtiketi(s.hafta, ayri ? QStringLiteral("%1 %2 hafta içi kişi sayısı").arg(ad, vardiya)
                                  : QStringLiteral("%1 %2 kişi sayısı").arg(ad, vardiya));
        s.haftaSonu->setDeger(nokta_.haftaSonuKisi(s.id));
        ayarEtiketi(s.haftaSonu, QStringLiteral("%1 %2 hafta sonu kişi sayısı").arg(ad, vardiya));
        s.haftaSonu->setVisible(ayri);
    }
    haftaIciBasligi_->setVisible(ayri && !satirlar_.isEmpty());
    haftaSonuBasligi_->setVisible(ayri && !satirlar_.isEmpty());

    // The whole options block depends on onDegistir, because the weekend and holiday edits are
    // sent only through it.
    secenekler_->setVisible(static_cast<bool>(eylemler_.onDegistir));
    haftaSonuKutusu_->parentWidget()->setVisible(::haftaSonuCalisir(nokta_));
    haftaSonuKutusu_->setChecked(ayri);
    tatilDugmesi(TatilDurumu::haftaSonu)->setVisible(ayri);
    // "Like a weekend" means nothing without weekend needs of its own: it works as open.
    const TatilDurumu gorunen =
        nokta_.tatil == TatilDurumu::haftaSonu && !ayri ? TatilDurumu::acik : nokta_.tatil;
    tatilDugmesi(gorunen)->setChecked(true);
    kapaliNotu_->setVisible(nokta_.tatil == TatilDurumu::kapali);
    // The warning's holder is hidden along with it, which also removes its 14-pixel top margin.
    gunUyarisi_->parentWidget()->setVisible(nokta_.gunler.bos());
}

// Compares the typed code, after kirp and buyukHarf, with the other posts' codes: if "DEP" is
// taken, typing "dep" shows the error, while an empty field never does.
void NoktaKarti::kisaHatasiniGoster() {
    const QString kisa = q(buyukHarf(kirp(kisa_->text().toStdString())));
    const bool hatali = !kisa.isEmpty() && digerKisalar_.contains(kisa);
    kisaHatasi_->setVisible(hatali);
    kisa_->setProperty("hatali", hatali);
    stiliYenile(kisa_);
}
