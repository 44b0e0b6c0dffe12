/*
 * Turns a person into a SatirGorunumu (initials, name, detail text, tags and leaving flags) and
 * builds one list row from it. In choose mode the row shows a check box that a click anywhere on
 * the row toggles, and no action buttons. Otherwise it offers edit or "Geri al" and a menu that is
 * built on first use. Each button and menu entry reports through the `eylem` signal with a
 * KisiEylemi. The menu entries depend on the view flags, and setAyirac draws a thin line across
 * the top of the row.
 */
#include "ekranlar/personel/kisi_satiri.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/tema.h"
#include "motor/metin.h"

namespace {

// Uses the explicit length because a string_view need not end with a terminating zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A text that does not parse as a date is shown as it is.
QString gunYazisi(const std::string& gun, bool yil = true) {
    const auto t = tarihCoz(gun);
    return t ? q(tarihGoster(*t, yil)) : q(gun);
}

// The initials in a circle: soft accent, or grey for someone who has gone.
class BasHarfSimgesi : public QWidget {
public:
    BasHarfSimgesi(const QString& yazi, bool soluk, QWidget* ebeveyn) : QWidget(ebeveyn), yazi_(yazi), soluk_(soluk) {
        setFixedSize(36, 36);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& r = renkler();
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        QColor zemin = soluk_ ? r.izinZemini : r.vurgu;
        // The accent is drawn at 22% opacity on a dark theme and 13% on a light one; the grey of
        // someone who has gone is used as it is.
        if (!soluk_) zemin.setAlphaF(r.koyu ? 0.22f : 0.13f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawEllipse(rect());
        boya.setPen(soluk_ ? r.solukYazi : r.vurgu);
        // More than two characters get the smaller font so they fit in the 36-pixel circle.
        boya.setFont(arayuzYazisi(yazi_.size() > 2 ? 11 : 13, QFont::Bold));
        boya.drawText(rect(), Qt::AlignCenter, yazi_);
    }

private:
    QString yazi_;
    bool soluk_;
};

}  // namespace

// Takes the first letter of the first and of the last word: "Ali Veli Can" gives "AC", a single
// word gives one letter, and no words gives "?".
QString basHarfler(std::string_view ad) {
    const std::vector<std::string> parcalar = kelimeler(ad);
    if (parcalar.empty()) return QStringLiteral("?");
    std::string h = harfler(parcalar.front()).front();
    if (parcalar.size() >= 2) h += harfler(parcalar.back()).front();
    return q(buyukHarf(h));
}

SatirGorunumu satirGorunumu(const Isletme& isletme, const Personel& kisi, std::string_view bugun) {
    SatirGorunumu g;
    g.basHarfler = basHarfler(kisi.ad);
    g.ad = q(kisi.ad);
    // `isaretli` means marked as leaving; `gitti` means marked and with the leaving day not still
    // ahead.
    g.isaretli = kisi.ayrildi;
    g.ayrilacak = kisi.ayrilacak(bugun);
    g.gitti = kisi.ayrildi && !g.ayrilacak;

    if (!kisi.sicil.empty()) g.ayrinti += QStringLiteral("  ") + q(kisi.sicil);
    // The leaving day is compared with today as text: equal means today is the last day, later
    // means still to come, earlier means already gone.
    if (kisi.ayrildi && kisi.ayrilis) {
        const std::string& d = *kisi.ayrilis;
        if (d == bugun) g.ayrinti += QStringLiteral("  · bugün son çalışma günü");
        else if (d > bugun) g.ayrinti += QStringLiteral("  · %1 son çalışacağı gün").arg(gunYazisi(d));
        else g.ayrinti += QStringLiteral("  · %1 ayrıldı").arg(gunYazisi(d));
    }

    auto& e = g.etiketler;
    // The posts tag appears only when the person is limited to some posts and the workplace has at
    // least two; an unknown post id shows as "?".
    if (!kisi.noktalar.empty() && isletme.noktalar.size() >= 2) {
        QStringList adlar;
        for (const std::string& id : kisi.noktalar) {
            const Nokta* n = isletme.nokta(id);
            adlar << (n ? q(n->ad) : QStringLiteral("?"));
        }
        e.push_back({adlar.join(QStringLiteral(", ")), Simge::konum});
    }
    if (kisi.geceCalisamaz) e.push_back({QStringLiteral("Gece çalışamaz"), Simge::ay, true});
    // The consent tag is shown only where `istisna` holds for the sector, like the switch in the
    // person window.
    if (kisi.geceOnayi && istisna(isletme.tur)) e.push_back({QStringLiteral("12 saat gece onayı var"), Simge::dogrulandi});
    if (!kisi.bosGunler.bos()) {
        QStringList gunler;
        for (int d : kisi.bosGunler.liste()) gunler << q(kisaGunAdlari[static_cast<std::size_t>(d)]);
        e.push_back({QStringLiteral("Çalışamaz: %1").arg(gunler.join(QStringLiteral(", "))), Simge::takvim});
    }
    // For example 20 hours and 3 days gives "Kısmi süreli: haftada en çok 20 saat, 3 gün".
    if (kisi.haftalikSaat || kisi.haftalikGun) {
        QStringList s;
        if (kisi.haftalikSaat) s << QStringLiteral("%1 saat").arg(*kisi.haftalikSaat);
        if (kisi.haftalikGun) s << QStringLiteral("%1 gün").arg(*kisi.haftalikGun);
        e.push_back({QStringLiteral("Kısmi süreli: haftada en çok %1").arg(s.join(QStringLiteral(", "))), Simge::saat});
    }
    if (kisi.baslangic && *kisi.baslangic > bugun)
        e.push_back({QStringLiteral("%1 tarihinde başlıyor").arg(gunYazisi(*kisi.baslangic, false)), Simge::ileri});
    if (!kisi.telefon.empty()) e.push_back({q(kisi.telefon), Simge::telefon});
    if (!kisi.not_.empty()) e.push_back({q(kisi.not_), Simge::not_});
    return g;
}

KisiSatiri::KisiSatiri(const std::string& kisiId, const SatirGorunumu& gorunum, std::optional<bool> secili,
                       QWidget* ebeveyn)
    : QFrame(ebeveyn), kisiId_(kisiId), gorunum_(gorunum) {
    setObjectName(QStringLiteral("kisi-%1").arg(q(kisiId)));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 10, 12);
    duzen->setSpacing(12);

    // A value in `secili` means choose mode and gives the box's first state; nothing means the
    // normal row.
    if (secili) {
        setCursor(Qt::PointingHandCursor);
        secimKutusu_ = new QCheckBox(this);
        secimKutusu_->setObjectName(QStringLiteral("toplu-%1").arg(q(kisiId)));
        secimKutusu_->setAccessibleName(gorunum.ad);
        secimKutusu_->setChecked(*secili);
        connect(secimKutusu_, &QCheckBox::clicked, this, &KisiSatiri::secimDegisti);
        duzen->addWidget(secimKutusu_, 0, Qt::AlignVCenter);
    }
    duzen->addWidget(new BasHarfSimgesi(gorunum.basHarfler, gorunum.gitti, this), 0, Qt::AlignTop);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(6);
    auto* adSatiri = new QHBoxLayout;
    adSatiri->setSpacing(0);
    ad_ = new QLabel(gorunum.ad, this);
    ad_->setFont(arayuzYazisi(14, QFont::DemiBold));
    if (gorunum.gitti) ad_->setProperty("rol", QStringLiteral("soluk"));
    adSatiri->addWidget(ad_);
    ayrinti_ = new QLabel(gorunum.ayrinti, this);
    ayrinti_->setFont(arayuzYazisi(12));
    ayrinti_->setProperty("rol", QStringLiteral("soluk"));
    ayrinti_->setVisible(!gorunum.ayrinti.isEmpty());
    adSatiri->addWidget(ayrinti_);
    adSatiri->addStretch(1);
    yazilar->addLayout(adSatiri);
    if (!gorunum.etiketler.empty()) {
        auto* alan = new QWidget(this);
        auto* akis = new AkisDuzeni(alan, 6, 6);
        akis->setContentsMargins(0, 0, 0, 0);
        for (const SatirEtiketi& e : gorunum.etiketler) {
            auto* et = new Etiket(e.metin, e.simge, e.dikkat, alan);
            akis->addWidget(et);
            etiketler_ << et;
        }
        yazilar->addWidget(alan);
    }
    duzen->addLayout(yazilar, 1);

    // `ayrinti` begins with its own spaces, so it is joined to the name directly; the tags follow,
    // separated by commas.
    QStringList erisim{gorunum.ad + gorunum.ayrinti};
    for (const SatirEtiketi& e : gorunum.etiketler) erisim << e.metin;
    setAccessibleName(erisim.join(QStringLiteral(", ")));

    if (secili) return;  // no other controls while choosing people
    // Someone who has gone gets "Geri al" in place of the edit button.
    if (gorunum.gitti) {
        geriAl_ = new QPushButton(QStringLiteral("Geri al"), this);
        geriAl_->setProperty("tur", QStringLiteral("metin"));
        geriAl_->setAutoDefault(false);
        geriAl_->setCursor(Qt::PointingHandCursor);
        connect(geriAl_, &QPushButton::clicked, this, [this] { emit eylem(KisiEylemi::geriAl); });
        duzen->addWidget(geriAl_, 0, Qt::AlignVCenter);
    } else {
        duzenle_ = simgeDugmesi(Simge::kalem, QStringLiteral("Düzenle"), this);
        connect(duzenle_, &QToolButton::clicked, this, [this] { emit eylem(KisiEylemi::duzenle); });
        duzen->addWidget(duzenle_, 0, Qt::AlignVCenter);
    }
    menuDugmesi_ = simgeDugmesi(Simge::dahaFazla, QStringLiteral("Diğer"), this);
    connect(menuDugmesi_, &QToolButton::clicked, this, [this] {
        // The menu opens just below the button.
        menu()->popup(menuDugmesi_->mapToGlobal(QPoint(0, menuDugmesi_->height())));
    });
    duzen->addWidget(menuDugmesi_, 0, Qt::AlignVCenter);
}

QMenu* KisiSatiri::menu() {
    // Built once and kept; `gorunum_` does not change for the row, so its entries stay valid.
    if (menu_) return menu_;
    menu_ = new QMenu(this);
    const auto ekle = [this](const QString& yazi, KisiEylemi e) {
        QAction* a = menu_->addAction(yazi);
        connect(a, &QAction::triggered, this, [this, e] { emit eylem(e); });
    };
    // "İzin" is offered unless the person has gone, "Ayrıldı" only while not yet marked, and the
    // two leaving-day entries only while the leaving day is ahead; "Sil" is always last.
    if (!gorunum_.gitti) ekle(QStringLiteral("İzin ya da rapor ekle"), KisiEylemi::izin);
    if (!gorunum_.isaretli) ekle(QStringLiteral("Ayrıldı olarak işaretle"), KisiEylemi::ayrildi);
    if (gorunum_.ayrilacak) {
        ekle(QStringLiteral("Son çalışacağı günü değiştir"), KisiEylemi::sonGunuDegistir);
        ekle(QStringLiteral("Ayrılmayacak (geri al)"), KisiEylemi::ayrilmayacak);
    }
    menu_->addSeparator();
    ekle(QStringLiteral("Sil"), KisiEylemi::sil);
    return menu_;
}

// Always false outside choose mode.
bool KisiSatiri::secili() const { return secimKutusu_ && secimKutusu_->isChecked(); }

void KisiSatiri::setSecili(bool secili) {
    if (!secimKutusu_) return;
    // The box's signals are blocked so that setting it from outside does not report back through
    // them.
    const QSignalBlocker b(secimKutusu_);
    secimKutusu_->setChecked(secili);
}

void KisiSatiri::setAyirac(bool var) {
    // Repaints only when the value actually changes.
    if (ayirac_ == var) return;
    ayirac_ = var;
    update();
}

QStringList KisiSatiri::etiketler() const {
    QStringList l;
    for (const SatirEtiketi& e : gorunum_.etiketler) l << e.metin;
    return l;
}

void KisiSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // In multi-select mode a click anywhere on the row ticks it.
    if (secimKutusu_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        // `click()` emits `clicked`, so `secimDegisti` fires just as for a click on the box
        // itself.
        secimKutusu_->click();
        return;
    }
    QFrame::mouseReleaseEvent(olay);
}

void KisiSatiri::paintEvent(QPaintEvent* olay) {
    QFrame::paintEvent(olay);
    if (!ayirac_) return;
    QPainter boya(this);
    // A one-pixel line at the top, inset 16 pixels on each side.
    boya.fillRect(QRect(16, 0, width() - 32, 1), renkler().cizgi);
}
