/*
 * Offers the month's printouts: a stacked layout holds a scrolling list of output cards and, on
 * demand, a preview screen in front of it. kur rebuilds the list for ay_. It adds a header with
 * the month picker and colour choice, then a warning strip when the month is not distributed or
 * has kesin warnings. The cards are the wall chart, per-person calendars, per-post schedules (only
 * when some post needs people) and the Excel timesheet. The person, post and wall-chart choices
 * and renkli_ are fields of the page, so they survive rebuilds, and istek packs them into a
 * CiktiIstegi. Changes mark the list stale; it is rebuilt at once when visible, otherwise when
 * shown or when the preview closes.
 */
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"

#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/ay_secici.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/kisi_secici.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "cikti/puantaj_exceli.h"
#include "ekranlar/ciktilar/kisi_dosyalari_yazimi.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "ekranlar/ciktilar/renk_secimi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/puantaj.h"

namespace {

// Uses the view's explicit size, so the text need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The posts that need people on at least one shift, in order.
std::vector<const Nokta*> gerekenNoktalar(const Isletme& i) {
    // A post is kept if vardiyaVar holds for the id of any shift. The result keeps i.noktalar
    // order and points into it, so it is only valid while the workplace is not changed.
    std::vector<const Nokta*> s;
    for (const Nokta& n : i.noktalar)
        if (std::any_of(i.vardiyalar.begin(), i.vardiyalar.end(), [&](const Vardiya& v) { return n.vardiyaVar(v.id); }))
            s.push_back(&n);
    return s;
}

// boyut 0 keeps the default font; rol nullptr leaves the property unset.
QLabel* yazi(const QString& metin, QWidget* ebeveyn, const char* rol, int boyut = 0) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    if (rol) l->setProperty("rol", QString::fromLatin1(rol));
    if (boyut) l->setFont(arayuzYazisi(boyut));
    return l;
}

// The heading becomes the field's buddy, so its mnemonic moves focus to the field. The field is
// moved into the wrapper and takes the heading text as its accessible name.
QWidget* etiketli(const QString& etiket, QWidget* alan, QWidget* ebeveyn) {
    auto* w = new QWidget(ebeveyn);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    QLabel* e = alanBasligi(etiket, w);
    e->setBuddy(alan);
    l->addWidget(e);
    alan->setParent(w);
    alan->setAccessibleName(etiket);
    l->addWidget(alan);
    return w;
}

}  // namespace

CiktilarSayfasi::CiktilarSayfasi(IsletmeDurumu& durum, std::function<void()> cizelgeyeGit, QWidget* ebeveyn,
                                 Saat saat)
    : QWidget(ebeveyn), durum_(&durum), cizelgeyeGit_(std::move(cizelgeyeGit)), saat_(std::move(saat)) {
    setObjectName(QStringLiteral("ciktilarSayfasi"));
    // Without an injected clock, each call reads cizelgeBugun() afresh.
    if (!saat_) saat_ = [] { return cizelgeBugun()(); };
    // The page starts on the selected month, or on the default month for today.
    ay_ = durum.seciliAy() ? *durum.seciliAy() : varsayilanAy(tarihKismi(saat_()));

    yigin_ = new QStackedLayout(this);
    yigin_->setContentsMargins(0, 0, 0, 0);
    liste_ = new QScrollArea(this);
    liste_->setAccessibleName(QStringLiteral("Çıktılar"));
    liste_->setWidgetResizable(true);
    liste_->setFrameShape(QFrame::NoFrame);
    yigin_->addWidget(liste_);

    connect(&durum, &IsletmeDurumu::degisti, this, &CiktilarSayfasi::yenile);
    // Rebuilds only when a month is selected and it differs from ay_. ayKaydir updates ay_ before
    // publishing it, so its own change does not cause a second rebuild here.
    connect(&durum, &IsletmeDurumu::seciliAyDegisti, this, [this] {
        if (durum_ && durum_->seciliAy() && *durum_->seciliAy() != ay_) {
            ay_ = *durum_->seciliAy();
            yenile();
        }
    });
    kur();
}

CiktilarSayfasi::~CiktilarSayfasi() = default;

void CiktilarSayfasi::showEvent(QShowEvent* olay) {
    if (eskidi_) kur();
    QWidget::showEvent(olay);
}

void CiktilarSayfasi::yenile() {
    eskidi_ = true;
    if (isVisible()) kur();
}

// Moves by fark months, publishes the month to the shared state, and rebuilds directly.
void CiktilarSayfasi::ayKaydir(int fark) {
    ay_ = ::ayKaydir(ay_, fark);
    if (durum_) durum_->setSeciliAy(ay_);
    kur();
}

// The list is not rebuilt because no card depends on colour; only the picker is kept in step.
void CiktilarSayfasi::setRenkli(bool renkli) {
    renkli_ = renkli;
    if (renkSecimi_) renkSecimi_->setRenkli(renkli);
}

// The count is cached by the pair (change number, month), so rebuilds without edits skip
// cizelgeDenetle. It is called from kur after durum_ has been checked.
int CiktilarSayfasi::kirmiziUyariSayisi() {
    const std::pair<std::int64_t, std::string> anahtar{durum_->degisiklikNo(), ay_};
    if (uyariAnahtari_ != anahtar) {
        const std::vector<Uyari> uyarilar = cizelgeDenetle(durum_->isletme(), ay_);
        kirmizi_ = static_cast<int>(std::count_if(uyarilar.begin(), uyarilar.end(), [](const Uyari& u) { return u.kesin; }));
        uyariAnahtari_ = anahtar;
    }
    return kirmizi_;
}

// Created without a parent; kartYap moves it into its card. etkin is false when the month is not
// distributed.
QPushButton* CiktilarSayfasi::eylemDugmesi(const QString& yazi, const QString& kimlik, bool birincil, bool etkin) {
    auto* d = new QPushButton(yazi);
    d->setObjectName(kimlik);
    if (birincil) d->setProperty("tur", QStringLiteral("birincil"));
    d->setCursor(Qt::PointingHandCursor);
    d->setEnabled(etkin);
    return d;
}

// Every card has the same fixed size. The optional selector goes under the texts, and the buttons
// are moved in the given order into a left-aligned row.
QFrame* CiktilarSayfasi::kartYap(const QString& kimlik, Simge simge, const QString& baslik, const QString& aciklama,
                                 const QString& bicim, QWidget* secici, const QList<QPushButton*>& eylemler) {
    auto* k = new QFrame;
    k->setObjectName(kimlik);
    k->setProperty("kart", true);
    k->setFixedSize(kartGenisligi, kartYuksekligi);
    k->setAccessibleName(baslik);
    auto* l = new QVBoxLayout(k);
    l->setContentsMargins(22, 20, 22, 20);
    l->setSpacing(8);
    l->addWidget(new SimgeGorunumu(simge, SimgeRengi::birincil, 28, k));
    l->addSpacing(2);
    auto* b = new QLabel(baslik, k);
    b->setFont(baslikYazisi(19));
    b->setWordWrap(true);
    l->addWidget(b);
    l->addWidget(yazi(aciklama, k, "ikincil"));
    l->addWidget(yazi(bicim, k, "soluk", 12));
    l->addStretch(1);
    if (secici) {
        secici->setParent(k);
        l->addWidget(secici);
        l->addSpacing(4);
    }
    auto* el = new QHBoxLayout;
    el->setSpacing(8);
    for (QPushButton* e : eylemler) {
        e->setParent(k);
        el->addWidget(e);
    }
    el->addStretch(1);
    l->addLayout(el);
    return k;
}

void CiktilarSayfasi::kur() {
    eskidi_ = false;
    // eskidi_ is cleared first, so an early return still counts as up to date.
    if (!durum_ || durum_->kapatildi()) return;
    const Isletme& i = durum_->isletme();
    const bool dagitildi = ayDagitildi(i, ay_);
    const std::vector<const Personel*> kisiler = ayinPersoneli(i, ay_);
    const std::vector<const Nokta*> noktalar = gerekenNoktalar(i);
    const QString ayYazisi = q(ayGoster(ay_));

    // Choices that no longer exist fall back to everybody / every post.
    if (seciliKisi_ &&
        std::none_of(kisiler.begin(), kisiler.end(), [&](const Personel* p) { return p->id == *seciliKisi_; }))
        seciliKisi_.reset();
    const auto noktaVar = [&](const std::string& id) {
        return std::any_of(noktalar.begin(), noktalar.end(), [&](const Nokta* n) { return n->id == id; });
    };
    if (seciliNokta_ && !noktaVar(*seciliNokta_)) seciliNokta_.reset();
    if (asilacakSecimi_ && *asilacakSecimi_ != "*" && !noktaVar(*asilacakSecimi_)) asilacakSecimi_.reset();
    if (asilacakSecimi_ && *asilacakSecimi_ == "*" && noktalar.size() < 2) asilacakSecimi_.reset();
    // The warning count is computed only for a distributed month.
    const int kirmizi = dagitildi ? kirmiziUyariSayisi() : 0;

    // Read before the old content is replaced so that it can be restored at the end.
    const int kaydirma = liste_->verticalScrollBar()->value();
    auto* ic = new QWidget;
    ic->setProperty("zemin", QStringLiteral("saydam"));
    auto* duzen = new QVBoxLayout(ic);
    duzen->setContentsMargins(36, 30, 36, 36);
    duzen->setSpacing(0);

    aySecici_ = new AySecici(q(ay_), ic);
    aySecici_->setObjectName(QStringLiteral("cikti-ay"));
    connect(aySecici_, &AySecici::kaydirildi, this, [this](int fark) { ayKaydir(fark); });
    renkSecimi_ = new RenkSecimi(renkli_, ic);
    // The colour choice only updates renkli_; nothing is rebuilt.
    connect(renkSecimi_, &RenkSecimi::degisti, this, [this](bool r) { renkli_ = r; });
    baslik_ = new SayfaBasligi(QStringLiteral("Çıktılar"),
                               QStringLiteral("Çizelgeyi yazdırın, PDF olarak kaydedin ya da puantajı Excel'e aktarın."),
                               {aySecici_, renkSecimi_}, ic);
    duzen->addWidget(baslik_);
    duzen->addSpacing(22);

    // The strip is information when the month is not distributed, and an error with its own object
    // name when kesin warnings exist.
    serit_ = nullptr;
    if (!dagitildi || kirmizi > 0) {
        const QString metin =
            !dagitildi ? QStringLiteral("%1 henüz dağıtılmadı. Çıktı almak için önce Çizelge bölümünde \"Ayı dağıt\"a basın.")
                             .arg(ayYazisi)
                       : QStringLiteral("%1 çizelgesinde %2 kırmızı uyarı var (ör. boş kalan yer ya da kurala aykırı "
                                        "görev). Çıktı alabilirsiniz; ama asmadan önce Çizelge bölümünde bakmanız iyi olur.")
                             .arg(ayYazisi)
                             .arg(kirmizi);
        serit_ = new UyariKutusu(metin, dagitildi ? Simge::uyari : Simge::bilgi,
                                 dagitildi ? UyariKutusu::Tur::hata : UyariKutusu::Tur::bilgi, ic);
        if (dagitildi) serit_->setObjectName(QStringLiteral("cikti-sorun-uyarisi"));
        serit_->setMaximumWidth(seritGenisligi);
        // The goto button appears only with a callback, and it is placed only when the strip's
        // layout is a QHBoxLayout.
        if (cizelgeyeGit_) {
            auto* git = new QPushButton(QStringLiteral("Çizelgeye git"), serit_);
            git->setObjectName(QStringLiteral("cikti-cizelgeye-git"));
            git->setCursor(Qt::PointingHandCursor);
            connect(git, &QPushButton::clicked, this, [this] { cizelgeyeGit_(); });
            if (auto* sl = qobject_cast<QHBoxLayout*>(serit_->layout())) sl->addWidget(git, 0, Qt::AlignVCenter);
        }
        duzen->addWidget(serit_);
        duzen->addSpacing(20);
    }

    kartlar_ = new QWidget(ic);
    kartlar_->setObjectName(QStringLiteral("cikti-kartlari"));
    auto* akis = new AkisDuzeni(kartlar_, kartAraligi, kartAraligi);
    akis->setContentsMargins(0, 0, 0, 0);
    // The month goes into the selectors' object names, so each month's selectors are named apart.
    const QString ayKimligi = q(ay_);
    const int noktaSayisi = static_cast<int>(noktalar.size());

    // Wall chart.
    {
        QWidget* secici = nullptr;
        // Shown only with two or more posts. Item data: empty for everyone, "*" for one chart per
        // post, or a post id. findData gives −1 for an unknown value, and std::max turns that into
        // the first item.
        if (noktaSayisi >= 2) {
            auto* kutu = new QComboBox;
            kutu->setObjectName(QStringLiteral("cikti-asilacak-secimi-%1").arg(ayKimligi));
            kutu->addItem(QStringLiteral("Herkes tek çizelgede"), QString());
            kutu->addItem(QStringLiteral("Her nokta ayrı (%1 çizelge)").arg(noktaSayisi), QStringLiteral("*"));
            for (const Nokta* n : noktalar) kutu->addItem(QStringLiteral("Yalnızca %1").arg(q(n->ad)), q(n->id));
            kutu->setCurrentIndex(std::max(0, kutu->findData(asilacakSecimi_ ? q(*asilacakSecimi_) : QString())));
            // Writes the choice back to the page field without a rebuild.
            connect(kutu, &QComboBox::currentIndexChanged, this, [this, kutu](int) {
                const QString d = kutu->currentData().toString();
                asilacakSecimi_ = d.isEmpty() ? std::nullopt : std::optional<std::string>(d.toStdString());
            });
            secici = etiketli(QStringLiteral("Kimler"), kutu, nullptr);
        }
        auto* onizle = eylemDugmesi(QStringLiteral("Önizle ve yazdır"), QStringLiteral("cikti-asilacak"), true, dagitildi);
        connect(onizle, &QPushButton::clicked, this, [this] { this->onizle(CiktiTuru::asilacak); });
        akis->addWidget(kartYap(QStringLiteral("kart-asilacak"), Simge::takvim, QStringLiteral("Asılacak aylık çizelge"),
                                QStringLiteral("Herkesin bu ayki vardiyaları, vardiya saatleri ve ara dinlenmeler, "
                                               "işveren imzası. İşveren çizelgeyi işyerinde herkesin görebileceği bir "
                                               "yere asmak zorundadır."),
                                noktaSayisi >= 2 ? QStringLiteral("A4 yatay; isterseniz her noktaya ayrı çizelge")
                                                 : QStringLiteral("A4 yatay"),
                                secici, {onizle}));
    }

    // Per-person calendars.
    {
        // The "everyone" entry states the page count, one page per person of the month.
        const int kisiSayisi = static_cast<int>(kisiler.size());
        auto* secici = new KisiSecici(QStringLiteral("Kimin için"), kisiSecenekleri(kisiler),
                                      QStringLiteral("Herkes (%1 sayfa)").arg(kisiSayisi));
        secici->setObjectName(QStringLiteral("cikti-kisi-secimi-%1").arg(ayKimligi));
        secici->setSecili(seciliKisi_ ? std::optional<QString>(q(*seciliKisi_)) : std::nullopt);
        auto* onizle = eylemDugmesi(QStringLiteral("Önizle ve yazdır"), QStringLiteral("cikti-kisi"), true, dagitildi);
        connect(onizle, &QPushButton::clicked, this, [this] { this->onizle(CiktiTuru::kisi); });
        ayriDosyalar_ = eylemDugmesi(QStringLiteral("Ayrı dosyalar"), QStringLiteral("cikti-kisi-dosyalar"), false, dagitildi);
        const QString ornekAd = kisiler.empty() ? QStringLiteral("Ayşe Yılmaz") : q(kisiler.front()->ad);
        ayriDosyalar_->setToolTip(
            QStringLiteral("Her kişinin çizelgesi ayrı bir PDF dosyası olur (ör. \"%1 - %2.pdf\");\nkişilere tek tek "
                           "e-postayla ya da mesajla göndermek için.")
                .arg(ornekAd, ayYazisi));
        // "Separate files" makes sense only for everyone and at least two people. The QPointer
        // guards the selector's lambda against the button being already destroyed.
        ayriDosyalar_->setVisible(!seciliKisi_ && kisiSayisi >= 2);
        connect(ayriDosyalar_, &QPushButton::clicked, this, &CiktilarSayfasi::kisiDosyalari);
        QPointer<QPushButton> ayri(ayriDosyalar_);
        connect(secici, &KisiSecici::secildi, this, [this, ayri, kisiSayisi](const std::optional<QString>& id) {
            seciliKisi_ = id ? std::optional<std::string>(id->toStdString()) : std::nullopt;
            if (ayri) ayri->setVisible(!seciliKisi_ && kisiSayisi >= 2);
        });
        akis->addWidget(kartYap(QStringLiteral("kart-kisi"), Simge::kisi, QStringLiteral("Kişiye özel çizelge"),
                                QStringLiteral("Her çalışana kendi takvimi: hangi gün hangi vardiya, nerede. Altında "
                                               "\"tebellüğ ettim\" imza yeri."),
                                QStringLiteral("A4 yatay, kişi başına bir sayfa"), secici, {onizle, ayriDosyalar_}));
    }

    // Per-post schedules.
    if (noktaSayisi >= 1) {
        QWidget* secici = nullptr;
        if (noktaSayisi >= 2) {
            auto* kutu = new QComboBox;
            kutu->setObjectName(QStringLiteral("cikti-nokta-secimi-%1").arg(ayKimligi));
            kutu->addItem(QStringLiteral("Bütün noktalar (%1)").arg(noktaSayisi), QString());
            for (const Nokta* n : noktalar) kutu->addItem(q(n->ad), q(n->id));
            kutu->setCurrentIndex(std::max(0, kutu->findData(seciliNokta_ ? q(*seciliNokta_) : QString())));
            connect(kutu, &QComboBox::currentIndexChanged, this, [this, kutu](int) {
                const QString d = kutu->currentData().toString();
                seciliNokta_ = d.isEmpty() ? std::nullopt : std::optional<std::string>(d.toStdString());
            });
            secici = etiketli(QStringLiteral("Hangi nokta"), kutu, nullptr);
        }
        auto* onizle = eylemDugmesi(QStringLiteral("Önizle ve yazdır"), QStringLiteral("cikti-nokta"), true, dagitildi);
        connect(onizle, &QPushButton::clicked, this, [this] { this->onizle(CiktiTuru::nokta); });
        akis->addWidget(kartYap(QStringLiteral("kart-nokta"), Simge::konum, QStringLiteral("Nokta çizelgesi"),
                                QStringLiteral("Her nokta için gün gün kim çalışıyor. Kapıya ya da bölüme asılır; boş "
                                               "kalan yer varsa yazılır."),
                                QStringLiteral("A4 dikey, nokta başına bir sayfa"), secici, {onizle}));
    }

    // Timesheet.
    {
        // Saved directly through excel, with no preview.
        auto* kaydet = eylemDugmesi(QStringLiteral("Excel olarak kaydet"), QStringLiteral("cikti-excel"), true, dagitildi);
        connect(kaydet, &QPushButton::clicked, this, &CiktilarSayfasi::excel);
        akis->addWidget(kartYap(QStringLiteral("kart-excel"), Simge::not_, QStringLiteral("Puantaj (Excel)"),
                                QStringLiteral("Kişi başına çalışılan gün, toplam saat, gece, hafta sonu, resmî tatil, "
                                               "izin ve rapor günleri, 45 saati aşan çalışma. Muhasebeye "
                                               "gönderebilirsiniz."),
                                QStringLiteral("Excel dosyası (.xlsx)"), nullptr, {kaydet}));
    }
    duzen->addWidget(kartlar_);
    duzen->addStretch(1);

    liste_->setWidget(ic);  // deletes the previous content
    // The scroll bar clamps the restored value if the new list is shorter.
    liste_->verticalScrollBar()->setValue(kaydirma);
}

// The month and colour go in every request; the target comes from the field that belongs to the
// chosen type.
CiktiIstegi CiktilarSayfasi::istek(CiktiTuru tur) const {
    CiktiIstegi s;
    s.tur = tur;
    s.ay = ay_;
    s.renkli = renkli_;
    switch (tur) {
        case CiktiTuru::asilacak: s.hedef = asilacakSecimi_; break;
        case CiktiTuru::kisi: s.hedef = seciliKisi_; break;
        case CiktiTuru::nokta: s.hedef = seciliNokta_; break;
    }
    return s;
}

// Font loading is tried once here, on the calling thread. A failure is kept as text and thrown
// inside each generator, so the preview reports it.
void CiktilarSayfasi::onizle(CiktiTuru tur) {
    if (!durum_) return;
    // The document is made from a copy: edits made while the preview is open do not reach it.
    auto kopya = std::make_shared<const Isletme>(durum_->isletme().kopya());
    const CiktiIstegi temel = istek(tur);
    const PdfKaynaklari* kaynaklar = nullptr;
    QString kaynakHatasi;
    try {
        kaynaklar = &PdfKaynaklari::yukle();  // fonts are registered on this thread, once
    } catch (const std::exception& e) {
        kaynakHatasi = QString::fromUtf8(e.what());
    }
    // olustur is a factory keyed on colour, so the preview can build a new generator when the
    // colour is switched. Each generator writes into its own buffer and returns an empty array
    // when pdfYaz reports false.
    auto olustur = [kopya, temel, kaynaklar, kaynakHatasi](bool renkli) -> PdfIsi {
        CiktiIstegi s = temel;
        s.renkli = renkli;
        return [kopya, s, kaynaklar, kaynakHatasi](const UretimDenetimi& d) {
            if (!kaynaklar) throw std::runtime_error(kaynakHatasi.toStdString());
            // Written page by page with a report after each; a cancelled preview stops early.
            QBuffer tampon;
            tampon.open(QIODevice::WriteOnly);
            PdfYazimi yazim;
            yazim.ilerleme = d.ilerleme;
            yazim.iptal = d.iptal;
            if (!pdfYaz(*kopya, s, *kaynaklar, tampon, yazim)) return QByteArray();
            return tampon.data();
        };
    };
    // Only one preview exists at a time. The new one is pushed on the stack and focused, and its
    // colour changes flow back through setRenkli.
    onizlemeyiKapat();
    onizleme_ = new OnizlemeEkrani(q(ciktiAdi(*kopya, temel)), olustur, renkli_, true, this);
    connect(onizleme_, &OnizlemeEkrani::kapatIstendi, this, &CiktilarSayfasi::onizlemeyiKapat);
    connect(onizleme_, &OnizlemeEkrani::renkDegisti, this, &CiktilarSayfasi::setRenkli);
    yigin_->addWidget(onizleme_);
    yigin_->setCurrentWidget(onizleme_);
    onizleme_->setFocus();
}

// Returns to the list, deletes the preview after the event loop's turn, and rebuilds if changes
// came in while it was open.
void CiktilarSayfasi::onizlemeyiKapat() {
    if (!onizleme_) return;
    yigin_->setCurrentWidget(liste_);
    onizleme_->deleteLater();
    onizleme_ = nullptr;
    if (eskidi_) kur();
}

// Writing is left to kisiDosyalariniYaz, using the current month and colour.
void CiktilarSayfasi::kisiDosyalari() {
    if (!durum_) return;
    kisiDosyalariniYaz(this, durum_->isletme(), ay_, renkli_);
}

// A thrown error is shown as a message. An empty result means the month is not distributed.
// Otherwise the bytes are copied into a QByteArray and offered under the default file name, and
// the success message appears only when the save went through.
void CiktilarSayfasi::excel() {
    if (!durum_) return;
    const Isletme& i = durum_->isletme();
    std::optional<Baytlar> bayt;
    try {
        bayt = puantajExceli(i, ay_);
    } catch (const std::exception& e) {
        bilgiVer(this, QStringLiteral("Kaydedilemedi: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    if (!bayt) {
        bilgiVer(this, QStringLiteral("Önce ayı dağıtın."));
        return;
    }
    const QByteArray icerik(reinterpret_cast<const char*>(bayt->data()), static_cast<qsizetype>(bayt->size()));
    if (dosyayaKaydet(this, icerik, q(excelDosyaAdi(i, ay_)), QStringLiteral("Excel dosyası"), QStringLiteral("xlsx")))
        bilgiVer(this, QStringLiteral("Puantaj kaydedildi. Excel ya da LibreOffice ile açabilirsiniz."));
}
