/*
 * Builds the welcome page shown when no workplace exists. It is a centred column of at most 920 px
 * inside a scroll area. The column holds a title, a card with three steps and the ways in, and two
 * side-by-side cards previewing the shift colours and a rule warning. The shift boxes and the
 * example warning are taken from the built-in "3x8" layout, so they follow its names,
 * abbreviations and hours. The three buttons only emit this page's signals.
 */
#include "ekranlar/baslangic/karsilama_sayfasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "bilesenler/vardiya_kutusu.h"
#include "motor/duzenler.h"
#include "motor/vardiya.h"

namespace {

// Converts through fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The number of a step in a soft circle.
class AdimNumarasi : public QWidget {
public:
    // Fixed at 28×28 px; the circle fills the whole widget.
    AdimNumarasi(int sayi, QWidget* ebeveyn) : QWidget(ebeveyn), sayi_(sayi) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& r = renkler();
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        boya.setPen(Qt::NoPen);
        boya.setBrush(r.sonukYuzey);
        // Draws the circle in the muted surface colour and the number centred in the primary
        // colour.
        boya.drawEllipse(QRectF(rect()));
        boya.setPen(r.birincil);
        boya.setFont(arayuzYazisi(13, QFont::Bold));
        boya.drawText(rect(), Qt::AlignCenter, QString::number(sayi_));
    }

private:
    int sayi_;
};

// Creates a frame with the "kart" style property and a title label. It returns the frame and hands
// back its body layout through govde, which callers then fill.
QFrame* kart(QWidget* ebeveyn, const QString& baslik, QVBoxLayout*& govde) {
    auto* k = new QFrame(ebeveyn);
    k->setProperty("kart", true);
    govde = new QVBoxLayout(k);
    govde->setContentsMargins(24, 20, 24, 22);
    govde->setSpacing(12);
    auto* b = new QLabel(baslik, k);
    b->setFont(baslikYazisi(17));
    govde->addWidget(b);
    govde->addSpacing(2);
    return k;
}

// Adds the role property only when rol is given, letting the style sheet pick the colour.
QLabel* yazi(const QString& metin, QWidget* ebeveyn, const char* rol = nullptr) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    if (rol) l->setProperty("rol", QString::fromLatin1(rol));
    return l;
}

// Each call goes back to hazirDuzen for the "3x8" layout.
const HazirDuzen& standart() { return hazirDuzen("3x8"); }

// A linear search by id; it returns nullptr when the layout lacks that shift, and callers fall
// back.
const Vardiya* standartVardiya(const char* id) {
    for (const Vardiya& v : standart().vardiyalar)
        if (v.id == id) return &v;
    return nullptr;
}

}  // namespace

// The rest between the standard evening and morning shifts is divided by 60 and truncated, so 8 h
// 30 min gives 8. If either shift is missing, the result is 8.
int KarsilamaSayfasi::ornekDinlenmeSaati() {
    const Vardiya* aksam = standartVardiya("aksam");
    const Vardiya* sabah = standartVardiya("sabah");
    if (!aksam || !sabah) return 8;
    return aradakiDinlenme(*aksam, *sabah) / 60;
}

KarsilamaSayfasi::KarsilamaSayfasi(bool kurulumVar, QWidget* ebeveyn) : QScrollArea(ebeveyn) {
    setObjectName(QStringLiteral("karsilamaSayfasi"));
    // A resizable widget makes the inner widget follow the viewport width, which the centring
    // below needs.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    ic->setProperty("zemin", QStringLiteral("saydam"));
    auto* dis = new QHBoxLayout(ic);
    dis->setContentsMargins(40, 40, 40, 40);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(0);
    auto* sutunKutusu = new QWidget(ic);
    // The column is capped at 920 px, with stretches of 1 / 100 / 1. It takes almost all the width
    // up to the cap, and any space beyond is split evenly on both sides, keeping the column
    // centred.
    sutunKutusu->setMaximumWidth(920);
    sutunKutusu->setLayout(sutun);
    dis->addStretch(1);
    dis->addWidget(sutunKutusu, 100);
    dis->addStretch(1);

    auto* baslik = new QLabel(QStringLiteral("Hoş geldiniz"), sutunKutusu);
    baslik->setFont(baslikYazisi(34));
    sutun->addWidget(baslik);
    sutun->addSpacing(8);
    auto* giris = yazi(QStringLiteral("Belvan vardiyaları kurallara uygun ve adil biçimde dağıtır. Başlamak için "
                                      "işletmenizi kurun: dört kısa soru, birkaç dakika."),
                       sutunKutusu, "ikincil");
    giris->setFont(arayuzYazisi(16));
    sutun->addWidget(giris);
    sutun->addSpacing(28);

    // How it works, and the ways in.
    QVBoxLayout* g = nullptr;
    QFrame* nasil = kart(sutunKutusu, QStringLiteral("Nasıl çalışır?"), g);
    nasil->setObjectName(QStringLiteral("nasilCalisir"));
    const QString adimlar[] = {QStringLiteral("İşletmenizi ve vardiya düzeninizi seçin"),
                               QStringLiteral("Noktaları ve her vardiyada kaç kişi gerektiğini girin"),
                               QStringLiteral("Personel listesini yapıştırın")};
    // Step numbers run 1 to 3 from i + 1.
    for (int i = 0; i < 3; ++i) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(12);
        satir->addWidget(new AdimNumarasi(i + 1, nasil));
        auto* l = yazi(adimlar[i], nasil);
        l->setFont(arayuzYazisi(15));
        satir->addWidget(l, 1);
        g->addLayout(satir);
    }
    g->addSpacing(10);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(10);
    kur_ = new QPushButton(QStringLiteral("İşletmenizi kurun"), nasil);
    kur_->setObjectName(QStringLiteral("isletme-kur"));
    kur_->setProperty("tur", QStringLiteral("birincil"));
    kur_->setIcon(simgeIkonu(Simge::arti, SimgeRengi::birincilUstu));
    // Without the wizard, the setup button is hidden and the sample button takes the primary
    // style. Its icon then uses the colour for a primary background, and otherwise the plain
    // primary colour.
    kur_->setVisible(kurulumVar);
    ornek_ = new QPushButton(QStringLiteral("Önce örnek işletmeyle deneyin"), nasil);
    ornek_->setObjectName(QStringLiteral("ornek-ac"));
    if (!kurulumVar) {
        ornek_->setProperty("tur", QStringLiteral("birincil"));
        ornek_->setIcon(simgeIkonu(Simge::begen, SimgeRengi::birincilUstu));
    } else {
        ornek_->setIcon(simgeIkonu(Simge::begen, SimgeRengi::birincil));
    }
    for (QPushButton* d : {kur_, ornek_}) {
        d->setCursor(Qt::PointingHandCursor);
        d->setMinimumHeight(40);
        dugmeler->addWidget(d);
    }
    dugmeler->addStretch(1);
    g->addLayout(dugmeler);
    dosya_ = new QPushButton(QStringLiteral("Başka bilgisayardan mı geliyorsunuz? Dosyadan yükleyin"), nasil);
    dosya_->setObjectName(QStringLiteral("dosyadan-yukle"));
    dosya_->setProperty("tur", QStringLiteral("metin"));
    dosya_->setCursor(Qt::PointingHandCursor);
    auto* dosyaSatiri = new QHBoxLayout;
    // The negative left margin shifts the text-style button 10 px left of the card's content edge.
    dosyaSatiri->setContentsMargins(-10, 0, 0, 0);
    dosyaSatiri->addWidget(dosya_);
    dosyaSatiri->addStretch(1);
    g->addLayout(dosyaSatiri);
    sutun->addWidget(nasil);
    sutun->addSpacing(20);

    auto* ikili = new QHBoxLayout;
    ikili->setSpacing(20);

    // The colours of the boxes.
    QFrame* renk = kart(sutunKutusu, QStringLiteral("Vardiya renkleri"), g);
    renk->setObjectName(QStringLiteral("vardiyaRenkleri"));
    // Rows in this card are set 10 px apart instead of the 12 px from kart.
    g->setSpacing(10);
    // Captures g by reference and adds to whichever card body g points at when called. Every call
    // must therefore come before the next kart() call reassigns g.
    const auto anahtar = [&g, renk](QWidget* kutu, const QString& ad, const QString& saat) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(12);
        satir->addWidget(kutu);
        auto* l = new QLabel(ad, renk);
        l->setFont(arayuzYazisi(14, QFont::DemiBold));
        satir->addWidget(l);
        if (!saat.isEmpty()) {
            auto* s = new QLabel(saat, renk);
            s->setProperty("rol", QStringLiteral("ikincil"));
            satir->addWidget(s);
        }
        satir->addStretch(1);
        g->addLayout(satir);
    };
    // Adds one row per shift of the "3x8" layout with its name and hours. Two leave boxes follow:
    // an empty text for the weekly rest and "İ" for leave, both without hours.
    for (const Vardiya& v : standart().vardiyalar) anahtar(vardiyaKutusu(v, 34, renk), q(v.ad), q(v.saatYazisi()));
    anahtar(new VardiyaKutusu(VardiyaTuru::izin, QString(), 34, 30, renk), QStringLiteral("Hafta tatili"), QString());
    anahtar(new VardiyaKutusu(VardiyaTuru::izin, QStringLiteral("İ"), 34, 30, renk), QStringLiteral("İzin"), QString());
    g->addStretch(1);
    ikili->addWidget(renk, 1);

    // How a broken rule is told.
    QFrame* kural = kart(sutunKutusu, QStringLiteral("Kurallara göz kulak"), g);
    kural->setObjectName(QStringLiteral("kurallaraGozKulak"));
    g->addWidget(yazi(QStringLiteral("Program kuralı bozan yeri işaretleyip sade bir cümleyle anlatır:"), kural,
                      "ikincil"));
    auto* ornekSatir = new QHBoxLayout;
    ornekSatir->setSpacing(6);
    const Vardiya* aksam = standartVardiya("aksam");
    const Vardiya* sabah = standartVardiya("sabah");
    // Falls back to the letters "A" and "S" when the "3x8" layout lacks these shifts.
    KutuGorunumu a{VardiyaTuru::aksam, aksam ? q(aksam->kisa) : QStringLiteral("A"), true, std::nullopt, false};
    KutuGorunumu s{VardiyaTuru::sabah, sabah ? q(sabah->kisa) : QStringLiteral("S"), true, std::nullopt, false};
    ornekSatir->addWidget(new VardiyaKutusu(a, 40, 34, kural));
    ornekSatir->addWidget(new VardiyaKutusu(s, 40, 34, kural));
    ornekSatir->addSpacing(8);
    auto* tarih = new QLabel(QStringLiteral("3 ve 4 Kasım"), kural);
    tarih->setProperty("rol", QStringLiteral("soluk"));
    ornekSatir->addWidget(tarih);
    ornekSatir->addStretch(1);
    g->addLayout(ornekSatir);
    // The required 11 hours is fixed in the text; the actual hours come from ornekDinlenmeSaati.
    auto* cumle = new UyariKutusu(QStringLiteral("Dedu Zaz akşam vardiyasından sonra %1 saat dinlenmeden ertesi "
                                                 "sabaha yazılmış (%2 saat).")
                                      .arg(11)
                                      .arg(ornekDinlenmeSaati()),
                                  Simge::uyari, UyariKutusu::Tur::hata, kural);
    g->addWidget(cumle);
    g->addStretch(1);
    ikili->addWidget(kural, 1);

    // Both cards share the row with stretch 1 each, so they get equal widths.
    sutun->addLayout(ikili);
    sutun->addStretch(1);
    setWidget(ic);

    // The buttons only re-emit the page's signals; setup, sample and file loading happen in
    // whoever connects to them.
    connect(kur_, &QPushButton::clicked, this, &KarsilamaSayfasi::kurIstendi);
    connect(ornek_, &QPushButton::clicked, this, &KarsilamaSayfasi::ornekIstendi);
    connect(dosya_, &QPushButton::clicked, this, &KarsilamaSayfasi::dosyaIstendi);
}
