/*
 * Builds the help window: a tinted strip with the support address and a copy button, a scrolling
 * list of eight how-to topics each with its own icon, and a bottom row with the version, a manual
 * update check and a licences button. The constructor builds the strip before it connects signals,
 * because destekSeridi is what creates kopyala_. The update check answers through a callback that
 * may run after the window has closed, so it is guarded by QPointers. Two free functions open the
 * help window and the licences window modally and return when they close.
 */
#include "ekranlar/yardim/yardim_penceresi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "bilesenler/lisanslar.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/yardim/yardim_simgeleri.h"
#include "veri/uygulama_durumu.h"

namespace {

// The help and licences windows share this width, and konular derives from it the text width it
// uses to estimate the topics' height.
constexpr int pencereGenisligi = 620;

// The support strip's box: rounded, in a light tint of the primary colour read at paint
// time, so it follows theme switches.
class VurguluKutu : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        // The colour is read at every paint, so a theme switch shows at the next repaint.
        QColor zemin = renkler().birincil;
        // A stronger tint on the dark theme (0.16) than on the light one (0.09) keeps the box
        // visible on both backgrounds.
        zemin.setAlphaF(renkler().koyu ? 0.16f : 0.09f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

// konular picks an icon by the topic's index, so this array must keep the same length and order as
// the list in yardimKonulari.
const YardimSimgesi konuSimgeleri[] = {
    YardimSimgesi::kivilcim, YardimSimgesi::dokunanEl, YardimSimgesi::kisiYok, YardimSimgesi::takvimYok,
    YardimSimgesi::kural,    YardimSimgesi::geriAl,    YardimSimgesi::yazici,  YardimSimgesi::yedektenDon,
};

QLabel* sarilanYazi(const QString& metin, QWidget* ebeveyn) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The address is fixed when the program is built, through a macro.
QString destekAdresi() { return QStringLiteral(BELVAN_DESTEK_EPOSTA); }

const QList<YardimKonusu>& yardimKonulari() {
    // Built once, on the first call, and returned by reference afterwards.
    static const QList<YardimKonusu> k = {
        {QStringLiteral("Ayı dağıtmak"),
         QStringLiteral("Çizelge bölümünde ayı seçip turuncu \"Ayı dağıt\"a basın. İçinde bulunduğunuz ay yeniden "
                        "dağıtılırken bugün ve önceki günler olduğu gibi kalır.")},
        {QStringLiteral("Elle değiştirmek"),
         QStringLiteral("Çizelgede bir kutuya tıklayın: vardiyayı ya da noktayı seçin, boş bırakın. İki kutunun "
                        "yerini değiştirmek için birini fareyle tutup öbürünün üstüne bırakın. Elle yaptığınız "
                        "değişiklikler yeniden dağıtınca da korunur.")},
        {QStringLiteral("Biri gelmedi"),
         QStringLiteral("Başlangıç'taki \"Bugün\" kartında kişinin adına ya da çizelgede kutusuna tıklayıp "
                        "\"Gelmedi\"yi seçin: program o vardiyaya yazılabilecek, dinlenmiş kişileri önerir.")},
        {QStringLiteral("İzin, rapor, işten ayrılma"),
         QStringLiteral("İzinler bölümünden girin; personelde kişinin menüsünden \"Ayrıldı olarak işaretle\"yi "
                        "seçin. Çizelge dağıtılmışsa program o günlerin görevlerini kaldırıp yerine uygun birini "
                        "yazmayı önerir.")},
        {QStringLiteral("Kırmızı ve sarı uyarılar"),
         QStringLiteral("Kırmızı: kesin kural bozuluyor ya da kişi eksik. Sarı: dikkat edilmesi gereken. Çizelgede "
                        "sağdaki listeden uyarıya tıklayınca ilgili kutular işaretlenir; \"Sorunları düzelt\" "
                        "çoğunu kendisi düzeltir.")},
        {QStringLiteral("Geri almak"),
         QStringLiteral("Alttaki geri al düğmesi ya da Ctrl+Z. Bir değişiklikten sonra çıkan bildirimdeki \"Geri "
                        "al\" da aynı işi görür. Ayın eski hâline dönmek için Çizelge'deki \"Sürümler\"e bakın.")},
        {QStringLiteral("Çıktılar"),
         QStringLiteral("Çıktılar bölümünde: işyerine asılacak aylık çizelge, kişiye özel çizelge, nokta çizelgesi "
                        "(PDF) ve puantaj (Excel). Kanun çizelgenin işyerinde ilan edilmesini ister.")},
        {QStringLiteral("Yedekler ve taşıma"),
         QStringLiteral("Program her gün ilk açılışta yedek alır. Alttaki \"Yedekler\" penceresinden eski bir "
                        "yedeğe dönebilir, işletmeyi dosyaya kaydedip başka bilgisayarda \"Dosyadan yükle\" ile "
                        "açabilirsiniz.")},
    };
    return k;
}

YardimPenceresi::YardimPenceresi(QWidget* ebeveyn, GuncellemeSecenekleri guncelleme)
    : Pencere(ebeveyn, QStringLiteral("Yardım"), pencereGenisligi), guncelleme_(std::move(guncelleme)) {
    setObjectName(QStringLiteral("yardimPenceresi"));
    // The strip must come first, since it creates kopyala_, which the connect at the end of the
    // constructor uses.
    icerik()->addWidget(destekSeridi());
    icerik()->addSpacing(6);
    // Stretch factor 1 gives the topics any spare height, so the strip keeps its natural size.
    icerik()->addWidget(konular(), 1);

    auto* surum = new QLabel(QStringLiteral("Sürüm %1").arg(calisanSurum()), this);
    surum->setObjectName(QStringLiteral("yardimSurumu"));
    surum->setProperty("rol", QStringLiteral("soluk"));
    solaEkle(surum);
    denetle_ = new QPushButton(QStringLiteral("Güncelleme var mı?"), this);
    denetle_->setObjectName(QStringLiteral("guncelleme-denetle"));
    denetle_->setProperty("tur", QStringLiteral("metin"));
    denetle_->setAutoDefault(false);
    solaEkle(denetle_);
    lisanslar_ = new QPushButton(QStringLiteral("Lisanslar"), this);
    lisanslar_->setObjectName(QStringLiteral("lisanslar"));
    lisanslar_->setProperty("tur", QStringLiteral("metin"));
    lisanslar_->setToolTip(QStringLiteral("Programın içindeki yazı tiplerinin açık kaynak lisansları"));
    lisanslar_->setAutoDefault(false);
    // Start-up registers them; a window made without them offers nothing to show.
    lisanslar_->setVisible(!lisanslar().isEmpty());
    solaEkle(lisanslar_);
    // The only button in the main row; the other controls go to the left side through solaEkle.
    dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::birincil);

    // kopyala_ is non-null here only because destekSeridi already ran above.
    connect(kopyala_, &QPushButton::clicked, this, &YardimPenceresi::kopyala);
    connect(denetle_, &QPushButton::clicked, this, &YardimPenceresi::guncellemeyiDenetle);
    // The licences window opens modally over this one.
    connect(lisanslar_, &QPushButton::clicked, this, [this] { lisanslarPenceresi(this); });
}

QWidget* YardimPenceresi::destekSeridi() {
    auto* kutu = new VurguluKutu(this);
    kutu->setObjectName(QStringLiteral("destekSeridi"));
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(16, 12, 12, 12);
    duzen->setSpacing(12);
    duzen->addWidget(new SimgeGorunumu(Simge::posta, SimgeRengi::birincil, 22, kutu), 0, Qt::AlignVCenter);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(2);
    auto* baslik = sarilanYazi(QStringLiteral("Takıldığınız bir yer olursa bize yazın"), kutu);
    baslik->setFont(arayuzYazisi(14, QFont::DemiBold));
    sutun->addWidget(baslik);
    adres_ = new QLabel(destekAdresi(), kutu);
    adres_->setObjectName(QStringLiteral("destekAdresi"));
    adres_->setProperty("rol", QStringLiteral("ikincil"));
    // Selectable, so the address can also be copied by hand; the I-beam cursor below hints at
    // this.
    adres_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    adres_->setAccessibleName(QStringLiteral("Destek e-posta adresi"));
    adres_->setCursor(Qt::IBeamCursor);
    sutun->addWidget(adres_);
    duzen->addLayout(sutun, 1);

    kopyala_ = new QPushButton(QStringLiteral("Kopyala"), kutu);
    kopyala_->setObjectName(QStringLiteral("destek-kopyala"));
    kopyala_->setAutoDefault(false);
    duzen->addWidget(kopyala_, 0, Qt::AlignVCenter);
    return kutu;
}

QWidget* YardimPenceresi::konular() {
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    auto* icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("yardimKonulari"));
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(14);
    const QList<YardimKonusu>& k = yardimKonulari();
    for (qsizetype i = 0; i < k.size(); ++i) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(12);
        // The same index i reads the topic and its icon.
        auto* simge = new YardimSimgeGorunumu(konuSimgeleri[i], SimgeRengi::vurgu, 22, icerik);
        satir->addWidget(simge, 0, Qt::AlignTop);
        auto* sutun = new QVBoxLayout;
        sutun->setSpacing(2);
        auto* baslik = sarilanYazi(k[i].baslik, icerik);
        baslik->setFont(arayuzYazisi(14, QFont::Bold));
        auto* metin = sarilanYazi(k[i].metin, icerik);
        metin->setProperty("rol", QStringLiteral("ikincil"));
        metin->setFont(arayuzYazisi(13));
        sutun->addWidget(baslik);
        sutun->addWidget(metin);
        satir->addLayout(sutun, 1);
        duzen->addLayout(satir);
    }
    // The stretch keeps the topics at the top when the area is taller than they need.
    duzen->addStretch(1);

    // On a low screen the topics scroll; the support strip and the buttons stay in view.
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("yardimKaydirma"));
    kaydirma_->setAccessibleName(QStringLiteral("Yardım konuları"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setWidgetResizable(true);
    // With the width following the viewport and no horizontal bar, long texts wrap instead of
    // scrolling sideways.
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setWidget(icerik);
    kaydirma_->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    // Estimates the width the text gets: the window width less a fixed 48 and the vertical bar's
    // hint. With a 12-pixel bar this is 620 − 48 − 12 = 560, and totalHeightForWidth gives the
    // height of the wrapped topics at that width.
    const int yazilabilir = pencereGenisligi - 48 - kaydirma_->verticalScrollBar()->sizeHint().width();
    const int gereken = duzen->totalHeightForWidth(yazilabilir);
    // The parent's screen is used when there is a parent, otherwise the primary screen; with no
    // screen at all 900 is assumed.
    const QScreen* ekran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int ekranYuksekligi = ekran ? ekran->availableGeometry().height() : 900;
    // What the title, the strip and the buttons take, with the window frame.
    const int sabit = 300;
    // The topics get their full height, but no more than the screen minus the fixed part, and
    // never less than 200. Needing 1100 on a 1040-high screen gives min(1100, 740) = 740 and the
    // topics scroll; on a 400-high screen the floor gives 200.
    kaydirma_->setMinimumHeight(std::min(gereken, std::max(200, ekranYuksekligi - sabit)));
    return kaydirma_;
}

void YardimPenceresi::kopyala() {
    QGuiApplication::clipboard()->setText(destekAdresi());
    // A short notice confirms the copy, because nothing else on screen changes.
    bilgiVer(this, QStringLiteral("E-posta adresi kopyalandı."));
}

void YardimPenceresi::guncellemeyiDenetle() {
    // The button stays disabled until the answer arrives, so only one check runs at a time. It is
    // re-enabled only if the window still exists.
    denetle_->setEnabled(false);
    QPointer<YardimPenceresi> pencere = this;
    // The parent is kept as a fallback target for the message.
    QPointer<QWidget> ana = parentWidget();
    guncellemeyiElleDenetle(
        [pencere, ana](const QString& mesaj) {
            // Closed meanwhile: the answer goes to the window the help was opened from.
            if (pencere) {
                pencere->denetle_->setEnabled(true);
                bilgiVer(pencere, mesaj);
            } else if (ana) {
                bilgiVer(ana, mesaj);
            }
        },
        guncelleme_);
}

void yardimPenceresi(QWidget* baglam, UygulamaDurumu& uygulama) {
    GuncellemeSecenekleri s;
    s.adres = guncellemeAdresi(uygulama.ayarlar());
    // Runs modally; the window lives on the stack and is destroyed when exec returns.
    YardimPenceresi p(baglam, std::move(s));
    p.exec();
}

void lisanslarPenceresi(QWidget* baglam) {
    // Uses the same width as the help window.
    Pencere p(baglam, QStringLiteral("Açık kaynak lisansları"), pencereGenisligi);
    p.setObjectName(QStringLiteral("lisanslarPenceresi"));
    auto* yazi = sarilanYazi(QStringLiteral("Belvan, ekranda ve çıktılarda kullandığı yazı tiplerini içinde taşır. "
                                            "Lisansları aşağıdadır."),
                             &p);
    yazi->setProperty("rol", QStringLiteral("ikincil"));
    p.setIcerik(yazi);
    auto* sekmeler = new QTabWidget(&p);
    sekmeler->setAccessibleName(QStringLiteral("Lisanslar"));
    for (const AcikKaynakLisansi& l : lisanslar()) {
        auto* alan = new QPlainTextEdit(&p);
        alan->setReadOnly(true);
        alan->setAccessibleName(l.ad);
        alan->setFont(arayuzYazisi(12));
        // When lisansMetni gives no text, the tab shows a fixed notice instead of staying blank.
        alan->setPlainText(lisansMetni(l).value_or(QStringLiteral("Lisans metni okunamadı.")));
        sekmeler->addTab(alan, l.ad);
    }
    // The minimum height keeps a readable amount of licence text visible in each tab.
    sekmeler->setMinimumHeight(380);
    p.setIcerik(sekmeler);
    p.dugmeEkle(QStringLiteral("Kapat"), Pencere::DugmeTuru::birincil);
    p.exec();
}
