/*
 * Builds the "Bugün" card of the start summary and the dialog that lists one shift's people.
 * bugunDurumu collects the assignments of today, plus tomorrow's early shifts, per shift from the
 * month's schedule. The card draws one row per collected shift. It shows at most enCokAd names and
 * opens BugunListesi for the rest. A click on a name, in the card or in the list, hands that
 * assignment to the AtamaSecici callback; without a callback the names are only shown.
 */
#include "ekranlar/baslangic/bugun_karti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/arama_kutusu.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "motor/cizelge.h"

namespace {

// Passes data and size explicitly, so the view need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

const QString ipucuMetni = QStringLiteral("Gelmeyen olursa adına tıklayın: program yerine uygun kişileri önerir.");
const QString adIpucu = QStringLiteral("Gelmedi mi? Yerine birini bulun");

// Assignments of a day whose shift and person exist, per shift id, in staff order.
std::map<std::string, std::vector<Atama>, std::less<>> gununAtamalari(const Isletme& isletme, const std::string& gun) {
    // The schedule is looked up by the first seven characters of the day text, which serve as the
    // month key. If that month has no schedule, the result is an empty map.
    std::map<std::string, std::vector<Atama>, std::less<>> sonuc;
    const auto c = isletme.cizelgeler.find(gun.substr(0, 7));
    if (c == isletme.cizelgeler.end()) return sonuc;
    for (const Atama& a : c->second.atamalar)
        if (a.g == gun && !a.v.empty() && isletme.vardiya(a.v) && isletme.kisi(a.p)) sonuc[a.v].push_back(a);
    for (auto& [v, liste] : sonuc)
        std::stable_sort(liste.begin(), liste.end(), [&isletme](const Atama& x, const Atama& y) {
            return isletme.kisiSirasi(x.p) < isletme.kisiSirasi(y.p);
        });
    return sonuc;
}

QString kisiYazisi(const Personel& p) {
    // The staff number is appended only when present, e.g. "Ad (1234)"; otherwise just the name.
    QString s = q(p.ad);
    if (!p.sicil.empty()) s += QStringLiteral(" (%1)").arg(q(p.sicil));
    return s;
}

// One person of today's list: the name (with the staff number) over the post.
class KisiSatiriCizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Row height is 8 px padding, the name line, a 2 px gap, the post line and 8 px padding. For
    // example, line heights of 19 and 16 give 53 px.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {200, 8 + QFontMetrics(adYazisi()).height() + 2 + QFontMetrics(noktaYazisi()).height() + 8};
    }

    void paint(QPainter* boya, const QStyleOptionViewItem& secenek, const QModelIndex& sira) const override {
        const Renkler& r = renkler();
        boya->save();
        boya->setRenderHint(QPainter::Antialiasing);
        // The hover or selection highlight is a rounded rect inset 2/1 px. It uses the primary
        // colour at alpha 0.22 on a dark theme and 0.09 on a light one.
        const QRectF alan = QRectF(secenek.rect).adjusted(2, 1, -2, -1);
        if (secenek.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
            QColor z = r.birincil;
            z.setAlphaF(r.koyu ? 0.22f : 0.09f);
            boya->setPen(Qt::NoPen);
            boya->setBrush(z);
            boya->drawRoundedRect(alan, 8, 8);
        }
        // The inner text area uses the same 8 px vertical padding that sizeHint counts.
        const QRect ic = secenek.rect.adjusted(12, 8, -12, -8);
        const QFontMetrics am(adYazisi());
        boya->setFont(adYazisi());
        boya->setPen(r.yazi);
        // The name is elided on the right to fit the inner width. The second line reads the post
        // name from UserRole, which BugunListesi stores on each item.
        boya->drawText(QRect(ic.left(), ic.top(), ic.width(), am.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       am.elidedText(sira.data(Qt::DisplayRole).toString(), Qt::ElideRight, ic.width()));
        boya->setFont(noktaYazisi());
        boya->setPen(r.ikinciYazi);
        boya->drawText(QRect(ic.left(), ic.top() + am.height() + 2, ic.width(), QFontMetrics(noktaYazisi()).height()),
                       Qt::AlignLeft | Qt::AlignVCenter, sira.data(Qt::UserRole).toString());
        // Restores font, pen, brush and render hint so they do not carry over to later painting.
        boya->restore();
    }

private:
    static QFont adYazisi() { return arayuzYazisi(14, QFont::DemiBold); }
    static QFont noktaYazisi() { return arayuzYazisi(12); }
};

}  // namespace

// A shift counts as early when it starts before minute 300 (05.00) and ends no later than
// gunDakikasi. For example, a shift from minute 0 to minute 480 is early, while one starting at
// minute 300 is not.
bool erkenVardiya(const Vardiya& v) { return v.baslangic < 5 * 60 && v.bitis() <= gunDakikasi; }

BugunDurumu bugunDurumu(const Isletme& isletme, const Tarih& bugun) {
    BugunDurumu d;
    const std::string gun = tarihYaz(bugun);
    const std::string ay = ayAnahtari(bugun);
    // For a month that has not been distributed, only the message is set and the rows stay empty.
    if (!ayDagitildi(isletme, ay)) {
        d.dagitilmadi = q(ayGoster(ay)) + QStringLiteral(" henüz dağıtılmadı.");
        return d;
    }
    const auto bugunkiler = gununAtamalari(isletme, gun);
    const auto yarinkiler = gununAtamalari(isletme, tarihYaz(gunEkle(bugun, 1)));
    // Today's rows follow the workplace's shift order, not the map's key order. Early shifts get
    // "bu sabaha karşı:" because their hours fall in the first hours of today.
    for (const Vardiya& v : isletme.vardiyalar) {
        const auto it = bugunkiler.find(v.id);
        if (it == bugunkiler.end()) continue;
        d.satirlar.push_back({&v, gun, erkenVardiya(v) ? QStringLiteral("bu sabaha karşı:") : QString(), it->second});
    }
    // A second pass appends, after all of today's rows, tomorrow's early shifts labelled "bu
    // gece:", carrying tomorrow's day. An early shift can therefore appear twice, once for each
    // day.
    for (const Vardiya& v : isletme.vardiyalar) {
        if (!erkenVardiya(v)) continue;
        const auto it = yarinkiler.find(v.id);
        if (it == yarinkiler.end()) continue;
        d.satirlar.push_back({&v, tarihYaz(gunEkle(bugun, 1)), QStringLiteral("bu gece:"), it->second});
    }
    return d;
}

QString bugunBasligi(const Tarih& bugun) {
    // Builds day number, month name and weekday name. The month is 1-based, hence the -1 into
    // ayAdlari; haftaGunu's result indexes gunAdlari directly.
    return QStringLiteral("%1 %2 %3")
        .arg(bugun.gun)
        .arg(q(ayAdlari[static_cast<std::size_t>(bugun.ay - 1)]), q(gunAdlari[static_cast<std::size_t>(haftaGunu(bugun))]));
}

// ---- today's list ----

BugunListesi::BugunListesi(const Isletme& isletme, const Vardiya& vardiya, const std::vector<Atama>& atamalar,
                           bool secilebilir, QWidget* ebeveyn)
    : Pencere(ebeveyn, QString(), 520) {
    setObjectName(QStringLiteral("bugunListesi"));
    // Only assignments whose person exists are kept. This lets atamalar_, anahtarlar_ and the list
    // rows share one index, which both suz and the click handler depend on.
    for (const Atama& a : atamalar)
        if (isletme.kisi(a.p)) atamalar_.push_back(a);
    // The count in the title is the number of kept assignments, not the number passed in.
    setBaslik(QStringLiteral("Bugün · %1 (%2 kişi)").arg(q(vardiya.ad)).arg(atamalar_.size()));

    arama_ = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"), 472, this);
    icerik()->addWidget(arama_);
    auto* ipucu = new QLabel(ipucuMetni, this);
    ipucu->setWordWrap(true);
    ipucu->setProperty("rol", QStringLiteral("soluk"));
    ipucu->setFont(arayuzYazisi(12));
    // The hint about clicking a name is shown only when picking is allowed.
    ipucu->setVisible(secilebilir);
    icerik()->addWidget(ipucu);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("bugunKisileri"));
    liste_->setAccessibleName(QStringLiteral("Bugün çalışanlar"));
    liste_->setFixedHeight(360);
    // Theme colours by palette role, so a theme switch restyles the frame too.
    liste_->setStyleSheet(QStringLiteral("QListWidget#bugunKisileri { border: 1px solid palette(mid); "
                                         "border-radius: 10px; background: palette(base); padding: 4px; }"));
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate is parented to the list, so Qt deletes it with the list. Mouse tracking lets
    // hover states reach the delegate's highlight.
    liste_->setItemDelegate(new KisiSatiriCizici(liste_));
    liste_->setMouseTracking(true);
    for (const Atama& a : atamalar_) {
        const Personel* p = isletme.kisi(a.p);
        const Nokta* n = isletme.nokta(a.n);
        // The search key joins name, staff number and post name with spaces and passes them
        // through aramaAnahtari, the same function suz applies to the typed text. A missing post
        // adds an empty string.
        anahtarlar_.push_back(aramaAnahtari(p->ad + " " + p->sicil + " " + (n ? n->ad : std::string())));
        auto* oge = new QListWidgetItem(kisiYazisi(*p), liste_);
        // Stores the post name for the delegate's second line.
        oge->setData(Qt::UserRole, n ? q(n->ad) : QString());
        if (secilebilir) oge->setToolTip(adIpucu);
    }
    icerik()->addWidget(liste_);
    bos_ = new QLabel(QStringLiteral("Aramaya uyan kişi yok."), this);
    bos_->setProperty("rol", QStringLiteral("ikincil"));
    bos_->setAlignment(Qt::AlignCenter);
    bos_->hide();
    icerik()->addWidget(bos_);

    dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::vazgec);

    connect(arama_, &AramaKutusu::aramaDegisti, this, &BugunListesi::suz);
    // Without picking, selection is switched off so the rows do not look clickable.
    if (!secilebilir) liste_->setSelectionMode(QAbstractItemView::NoSelection);
    if (secilebilir) connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* oge) {
        // The row maps back to atamalar_ because rows were added in the same order. Out-of-range
        // rows are ignored.
        const int i = liste_->row(oge);
        if (i < 0 || i >= static_cast<int>(atamalar_.size())) return;
        secilen_ = atamalar_[static_cast<std::size_t>(i)];
        // accept() closes the dialog as Accepted; listeyiAc then reads secilen().
        accept();
    });
    arama_->setFocus();
}

// Returns the texts of the rows not hidden by suz, in list order.
QStringList BugunListesi::gorunenler() const {
    QStringList s;
    for (int i = 0; i < liste_->count(); ++i)
        if (!liste_->item(i)->isHidden()) s << liste_->item(i)->text();
    return s;
}

void BugunListesi::suz(const QString& metin) {
    // The typed text is normalised like the stored keys and matched as a substring. An empty key
    // matches every row, and typing part of a post name shows everyone on that post.
    const std::string anahtar = aramaAnahtari(metin.toStdString());
    int gorunen = 0;
    for (int i = 0; i < liste_->count(); ++i) {
        const bool uyar = anahtar.empty() || anahtarlar_[static_cast<std::size_t>(i)].find(anahtar) != std::string::npos;
        liste_->item(i)->setHidden(!uyar);
        if (uyar) ++gorunen;
    }
    // When nothing matches, the list is hidden and the "Aramaya uyan kişi yok." label takes its
    // place.
    liste_->setVisible(gorunen > 0);
    bos_->setVisible(gorunen == 0);
}

// ---- the card ----

BugunKarti::BugunKarti(const Isletme& isletme, const Tarih& bugun, AtamaSecici atamaSec, QWidget* ebeveyn)
    : QWidget(ebeveyn), isletme_(isletme), atamaSec_(std::move(atamaSec)), durum_(bugunDurumu(isletme, bugun)) {
    setObjectName(QStringLiteral("bugunKarti"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(10);

    auto* baslik = new QLabel(bugunBasligi(bugun), this);
    baslik->setObjectName(QStringLiteral("bugunBasligi"));
    baslik->setFont(baslikYazisi(20));
    duzen->addWidget(baslik);

    // Adds a wrapped label with a style role to the card's layout and returns it, so a caller can
    // adjust it further.
    const auto yazi = [this, duzen](const QString& metin, const char* rol) {
        auto* l = new QLabel(metin, this);
        l->setWordWrap(true);
        l->setProperty("rol", QString::fromLatin1(rol));
        duzen->addWidget(l);
        return l;
    };
    // For an undistributed month the card holds only the title and the message, with no rows and
    // no hint.
    if (durum_.dagitilmadi) {
        yazi(*durum_.dagitilmadi, "ikincil");
        return;
    }
    // The month is distributed but nobody works today.
    if (durum_.satirlar.empty()) {
        yazi(QStringLiteral("Bugün kimse vardiyada değil."), "ikincil");
        return;
    }
    for (const BugunSatiri& s : durum_.satirlar) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(10);
        // The 34 px shift box is aligned to the top, so it stays beside the first line when the
        // names wrap.
        auto* kutu = vardiyaKutusu(*s.vardiya, 34, this);
        satir->addWidget(kutu, 0, Qt::AlignTop);
        auto* sag = new QVBoxLayout;
        sag->setSpacing(4);
        if (!s.etiket.isEmpty()) {
            auto* e = new QLabel(s.etiket, this);
            e->setProperty("rol", QStringLiteral("soluk"));
            e->setFont(arayuzYazisi(12, QFont::DemiBold));
            sag->addWidget(e);
        }
        auto* adlar = new QWidget(this);
        auto* akis = new AkisDuzeni(adlar, 6, 6);
        // At most enCokAd names are shown. For example, 13 people give 10 names plus "ve 3 kişi
        // daha".
        const std::size_t gosterilen = std::min<std::size_t>(s.atamalar.size(), enCokAd);
        for (std::size_t i = 0; i < gosterilen; ++i) {
            const Atama& a = s.atamalar[i];
            const QString ad = q(isletme.kisi(a.p)->ad);
            if (!atamaSec_) {
                // Nothing to open yet: a plain label, not a button that does nothing.
                akis->addWidget(new Etiket(ad, std::nullopt, false, adlar));
                continue;
            }
            auto* d = new QPushButton(ad, adlar);
            d->setProperty("tur", QStringLiteral("cip"));
            d->setFont(arayuzYazisi(13, QFont::DemiBold));
            d->setToolTip(adIpucu);
            d->setCursor(Qt::PointingHandCursor);
            // The assignment is captured by value, so each button keeps its own copy after the
            // loop ends.
            connect(d, &QPushButton::clicked, this, [this, a] { atamaSec_(a); });
            akis->addWidget(d);
        }
        if (s.atamalar.size() > enCokAd) {
            auto* daha = new QPushButton(QStringLiteral("ve %1 kişi daha").arg(s.atamalar.size() - enCokAd), adlar);
            daha->setObjectName(QStringLiteral("bugun-daha"));
            daha->setProperty("tur", QStringLiteral("metin"));
            daha->setCursor(Qt::PointingHandCursor);
            // The row is captured by value, so the button's handler holds its own assignments and
            // shift pointer.
            const BugunSatiri kopya = s;
            connect(daha, &QPushButton::clicked, this, [this, kopya] { listeyiAc(kopya); });
            akis->addWidget(daha);
        }
        sag->addWidget(adlar);
        satir->addLayout(sag, 1);
        duzen->addLayout(satir);
    }
    // The hint is added only when names are clickable.
    if (atamaSec_) yazi(ipucuMetni, "soluk")->setFont(arayuzYazisi(12));
}

void BugunKarti::listeyiAc(const BugunSatiri& satir) {
    // Opens a modal dialog on the stack, where picking is allowed only if a callback exists.
    // exec() blocks until the dialog closes.
    BugunListesi pencere(isletme_, *satir.vardiya, satir.atamalar, static_cast<bool>(atamaSec_), this);
    // If the dialog is closed with "Kapat" or without a pick, nothing follows.
    if (pencere.exec() != QDialog::Accepted || !pencere.secilen()) return;
    if (atamaSec_) atamaSec_(*pencere.secilen());
}
