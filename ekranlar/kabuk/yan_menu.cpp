/*
 * Builds the main screen's side menu: a brand header, a workplace selector button and one row per
 * section, all painted by hand. IsletmeSecici wraps the workplace name and a summary line into at
 * most two lines each and sizes itself to fit them. BolumSatiri draws an icon and label in
 * selected, hovered, faint and keyboard-focused states. YanMenu owns these widgets and turns row
 * clicks into bolumIstendi. It also builds a fresh workplace menu on each selector click. guncelle
 * must be called again after the workplace list, the selection or the registered pages change,
 * because it rewrites the selector text and decides which rows show and which are faint.
 */
#include "ekranlar/kabuk/yan_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include "bilesenler/marka.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/kabuk/odak.h"
#include "veri/uygulama_durumu.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Inner padding of the selector and the size of its arrow, shared by size calculation and
// painting.
constexpr int seciciKenar = 12;
constexpr int okGenisligi = 16;

QFont adYazisi() { return arayuzYazisi(15, QFont::Bold); }
QFont altYazi() { return arayuzYazisi(12); }

}  // namespace

// ---- workplace selector ----

IsletmeSecici::IsletmeSecici(QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
    setObjectName(QStringLiteral("isletmeSecici"));
    setToolTip(QStringLiteral("İşletme"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Reached by Tab; a click opens the menu without leaving a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void IsletmeSecici::setYazilar(const QString& ad, const QString& alt) {
    ad_ = ad;
    alt_ = alt;
    setAccessibleName(ad);
    setAccessibleDescription(alt);
    // New text can change the number of wrapped lines, so the height hint is refreshed as well as
    // the painting.
    updateGeometry();
    update();
}

// For example, a name that would wrap into three lines keeps its first line as laid out. All text
// from the second line's start onward has its whitespace collapsed and is cut with an ellipsis to
// fit the width.
QStringList IsletmeSecici::satirlar(const QString& metin, const QFont& yazi, int genislik) {
    // At most two lines; the second one ends with an ellipsis when the text goes on.
    const QFontMetrics fm(yazi);
    QTextLayout duzen(metin, yazi);
    duzen.beginLayout();
    QStringList sonuc;
    for (;;) {
        QTextLine satir = duzen.createLine();
        if (!satir.isValid()) break;
        // Each line needs its width before the next is created, so the layout knows where this one
        // breaks.
        satir.setLineWidth(genislik);
        // At the second line the loop stops, and the rest of the text becomes a single elided
        // line.
        if (sonuc.size() == 1) {
            sonuc << fm.elidedText(metin.mid(satir.textStart()).simplified(), Qt::ElideRight, genislik);
            break;
        }
        sonuc << metin.mid(satir.textStart(), satir.textLength()).trimmed();
    }
    duzen.endLayout();
    return sonuc;
}

int IsletmeSecici::icGenislik() const {
    // Before the first resize the width is 0, so the width the menu gives is assumed. For example,
    // 232 - 24 = 208, minus 24 padding, 16 arrow and 6 gap, leaves 162. The result is never below
    // 60.
    return std::max(60, (width() > 0 ? width() : YanMenu::genislik - 24) - 2 * seciciKenar - okGenisligi - 6);
}

QSize IsletmeSecici::sizeHint() const {
    const int ic = icGenislik();
    // At least one line each, so an empty text still reserves a line of height.
    const auto ad = std::max<qsizetype>(1, satirlar(ad_, adYazisi(), ic).size());
    const auto alt = std::max<qsizetype>(1, satirlar(alt_, altYazi(), ic).size());
    // Top padding, the name's lines, a 3-pixel gap, the summary's lines and bottom padding;
    // paintEvent uses the same 3-pixel gap.
    const int h = seciciKenar + static_cast<int>(ad) * QFontMetrics(adYazisi()).lineSpacing() + 3 +
                  static_cast<int>(alt) * QFontMetrics(altYazi()).lineSpacing() + seciciKenar;
    return {YanMenu::genislik - 24, h};
}

void IsletmeSecici::resizeEvent(QResizeEvent* olay) {
    QAbstractButton::resizeEvent(olay);
    // A width change can alter the wrapping; when the hinted height no longer matches, the layout
    // is asked to resize. minimumSizeHint equals sizeHint, so the layout must honour it.
    if (sizeHint().height() != height()) updateGeometry();
}

void IsletmeSecici::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    // isDown keeps the hover shade while the button is pressed, even if the pointer drifts.
    const bool ustunde = underMouse() || isDown();
    QColor zemin = r.sonukYuzey;
    // Hover lightens the surface in the dark theme and darkens it in the light one.
    if (ustunde) zemin = r.koyu ? zemin.lighter(118) : zemin.darker(104);
    boya.setPen(klavyeOdagi(this) ? QPen(r.birincil, 1.5) : QPen(Qt::NoPen));
    boya.setBrush(zemin);
    // Inset by half the 1.5-pixel pen, so the focus ring is not cut at the widget's edges.
    boya.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);

    const int ic = icGenislik();
    int y = seciciKenar;
    // y is shared by both calls, so the summary starts below however many lines the name used.
    const auto yaz = [&](const QString& metin, const QFont& yazi, const QColor& renk) {
        boya.setFont(yazi);
        boya.setPen(renk);
        const int satir = QFontMetrics(yazi).lineSpacing();
        for (const QString& s : satirlar(metin, yazi, ic)) {
            boya.drawText(QRect(seciciKenar, y, ic, satir), Qt::AlignLeft | Qt::AlignVCenter, s);
            y += satir;
        }
    };
    yaz(ad_, adYazisi(), r.yazi);
    y += 3;
    yaz(alt_, altYazi(), r.ikinciYazi);
    // The arrow sits at the right padding, centred vertically.
    simgeCiz(boya, Simge::asagiOk,
             QRectF(width() - seciciKenar - okGenisligi, (height() - okGenisligi) / 2.0, okGenisligi, okGenisligi),
             r.ikinciYazi);
}

// ---- section row ----

BolumSatiri::BolumSatiri(Bolum bolum, QWidget* ebeveyn) : QAbstractButton(ebeveyn), bolum_(bolum) {
    // The object name uses the enum's position, for example bolum-1 for the schedule row.
    setObjectName(QStringLiteral("bolum-%1").arg(static_cast<int>(bolum)));
    setText(bolumEtiketi(bolum));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BolumSatiri::setSecili(bool secili) {
    if (secili_ == secili) return;
    secili_ = secili;
    // The selected row gets an arrow cursor because clicking it emits nothing.
    setCursor(secili ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void BolumSatiri::setSoluk(bool soluk) {
    if (soluk_ == soluk) return;
    soluk_ = soluk;
    update();
}

QSize BolumSatiri::sizeHint() const { return {YanMenu::genislik - 24, 40}; }

void BolumSatiri::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Faint rows start in the faint colour; selection below overrides both colours with the
    // primary one.
    QColor yazi = soluk_ ? r.solukYazi : r.ikinciYazi;
    QColor simge = soluk_ ? r.solukYazi : r.ikinciYazi;
    if (secili_) {
        QColor zemin = r.birincil;
        zemin.setAlphaF(r.koyu ? 0.22f : 0.11f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawRoundedRect(alan, 9, 9);
        yazi = r.birincil;
        simge = r.birincil;
    } else if (underMouse() || isDown()) {
        boya.setPen(Qt::NoPen);
        boya.setBrush(r.sonukYuzey);
        boya.drawRoundedRect(alan, 9, 9);
        // Hover darkens the label only for rows that are not faint.
        if (!soluk_) yazi = r.yazi;
    }
    if (klavyeOdagi(this)) {
        boya.setPen(QPen(r.birincil, 1.5));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    }
    simgeCiz(boya, bolumSimgesi(bolum_), QRectF(12, (height() - 19) / 2.0, 19, 19), simge);
    boya.setFont(arayuzYazisi(14, secili_ ? QFont::Bold : QFont::DemiBold));
    boya.setPen(yazi);
    // The label starts after 12 padding, the 19-pixel icon and a 12-pixel gap, at x = 43.
    boya.drawText(QRect(12 + 19 + 12, 0, width() - 43, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// ---- the menu ----

YanMenu::YanMenu(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn)
    : QFrame(ebeveyn), uygulama_(uygulama), saat_(std::move(saat)) {
    setObjectName(QStringLiteral("yanMenu"));
    // The width is fixed to genislik; child size hints use genislik - 24 to allow for the layout's
    // 12-pixel side margins.
    setFixedWidth(genislik);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(12, 18, 12, 16);
    duzen->setSpacing(0);
    auto* baslik = new BelvanBasligi(34, this);
    auto* baslikSatiri = new QHBoxLayout;
    baslikSatiri->setContentsMargins(6, 0, 0, 0);
    baslikSatiri->addWidget(baslik);
    baslikSatiri->addStretch(1);
    duzen->addLayout(baslikSatiri);
    duzen->addSpacing(20);

    secici_ = new IsletmeSecici(this);
    duzen->addWidget(secici_);
    duzen->addSpacing(16);
    connect(secici_, &QAbstractButton::clicked, this, &YanMenu::menuyuAc);

    for (Bolum b : bolumler) {
        auto* s = new BolumSatiri(b, this);
        satirlar_[b] = s;
        duzen->addWidget(s);
        duzen->addSpacing(2);
        connect(s, &QAbstractButton::clicked, this, [this, b] {
            // A click on the current section emits nothing.
            if (b != bolum_) emit bolumIstendi(b);
        });
    }
    duzen->addStretch(1);
    // The start section is selected first; guncelle then fills the selector text and sets row
    // visibility.
    setBolum(Bolum::baslangic);
    guncelle();
}

BolumSatiri* YanMenu::satir(Bolum bolum) const {
    const auto it = satirlar_.find(bolum);
    // Every section in bolumler gets a row, so nullptr comes only for a value outside that list.
    return it == satirlar_.end() ? nullptr : it->second;
}

void YanMenu::setBolum(Bolum bolum) {
    bolum_ = bolum;
    // Leaves only the matching row highlighted.
    for (auto& [b, s] : satirlar_) s->setSecili(b == bolum);
}

void YanMenu::guncelle() {
    const IsletmeDurumu* durum = uygulama_.durum();
    if (!durum) {
        secici_->setYazilar(QStringLiteral("Henüz işletme yok"), QStringLiteral("Kurmak için tıklayın"));
    } else {
        const Isletme& i = durum->isletme();
        // The staff count includes only those working on today's date as given by the menu's
        // clock.
        const std::string bugun = tarihYaz(tarihKismi(saat_()));
        QString alt = QStringLiteral("%1 personel · %2 nokta")
                          .arg(i.calisanPersonel(bugun).size())
                          .arg(i.noktalar.size());
        if (durum->gecici()) alt += QStringLiteral(" · kaydedilmiyor");
        secici_->setYazilar(q(i.ad), alt);
    }
    for (auto& [b, s] : satirlar_) {
        // The start row always shows; any other row shows only while its section has a registered
        // page.
        s->setVisible(b == Bolum::baslangic || sayfaKaydi(b) != nullptr);
        // With no workplace selected, every row except the start row is drawn faint.
        s->setSoluk(!durum && b != Bolum::baslangic);
    }
}

QMenu* YanMenu::isletmeMenusu(QWidget* ebeveyn) {
    auto* menu = new QMenu(ebeveyn);
    menu->setObjectName(QStringLiteral("isletmeMenusu"));
    menu->setToolTip(QStringLiteral("İşletme"));
    const IsletmeDurumu* durum = uygulama_.durum();
    const std::string secili = durum ? durum->isletme().id : std::string();
    for (const auto& isletme : uygulama_.isletmeler()) {
        QString yazi = q(isletme->ad);
        if (uygulama_.geciciMi(isletme->id)) yazi += QStringLiteral("  kaydedilmiyor");
        QAction* a = menu->addAction(yazi);
        a->setCheckable(true);
        a->setChecked(isletme->id == secili);
        // The id is copied into the handler, so the action still selects the right workplace after
        // the list changes.
        const std::string id = isletme->id;
        connect(a, &QAction::triggered, this, [this, id] { uygulama_.sec(id); });
    }
    // The separator appears only when workplaces are listed above the commands.
    if (!uygulama_.isletmeler().empty()) menu->addSeparator();
    // "Yeni işletme kur" is offered only while the setup wizard hook is set.
    if (ekranKancalari().kurulumSihirbazi) {
        QAction* yeni = menu->addAction(simgeIkonu(Simge::arti), QStringLiteral("Yeni işletme kur"));
        connect(yeni, &QAction::triggered, this, &YanMenu::yeniIsletmeIstendi);
    }
    QAction* ornek = menu->addAction(simgeIkonu(Simge::begen), QStringLiteral("Örnek işletmeyle dene"));
    connect(ornek, &QAction::triggered, this, &YanMenu::ornekIstendi);
    if (durum) {
        QAction* bilgi = menu->addAction(simgeIkonu(Simge::kalem), QStringLiteral("Adı ve türü"));
        connect(bilgi, &QAction::triggered, this, &YanMenu::bilgilerIstendi);
        // A temporary workplace is offered "close" and a saved one "delete", but both emit
        // silmeIstendi.
        QAction* sil = menu->addAction(simgeIkonu(durum->gecici() ? Simge::kapat : Simge::cop),
                                       durum->gecici() ? QStringLiteral("İşletmeyi kapat")
                                                       : QStringLiteral("İşletmeyi sil"));
        connect(sil, &QAction::triggered, this, &YanMenu::silmeIstendi);
    }
    return menu;
}

void YanMenu::menuyuAc() {
    QMenu* menu = isletmeMenusu(this);
    // A new menu is built on every click, so each one deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu is at least as wide as the selector and opens 4 pixels below it.
    menu->setMinimumWidth(secici_->width());
    menu->popup(secici_->mapToGlobal(QPoint(0, secici_->height() + 4)));
}
