/*
 * Builds the schedule table's cell menu and carries out its choices. hucreMenusuIcerigi reads the
 * person's assignments for the day and every open post and shift once, before the menu opens.
 * HucreMenusu then lays out a SecenekSatiri for each option and EylemSatiri rows for the other
 * actions, keeps track of the highlighted row for hover and the arrow keys, and closes and emits
 * the MenuGirdisi when a row is chosen. hucreSeciminiUygula acts on that choice against the
 * current state: gorev, bos and kaldir become one change with a notice, while gelmedi and izin
 * open further windows.
 */
#include "ekranlar/cizelge/hucre_menusu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "ekranlar/cizelge/yerine_penceresi.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "motor/denetim.h"
#include "veri/isletme_durumu.h"

namespace {

// Converts by pointer and length, because a string_view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Left and right padding of every row; the heading and the empty line add 2 more pixels on the
// left.
constexpr int yatayBosluk = 10;
// Side of the check, warning and action icons, which sizeHint also reserves at the row's right.
constexpr int simgeBoyu = 18;

QColor etkinZemin() {
    const Renkler& r = renkler();
    QColor c = r.birincil;
    // The highlight is the primary colour at 22% opacity on a dark theme and 10% on a light one.
    c.setAlphaF(r.koyu ? 0.22f : 0.10f);
    return c;
}

// A thin line between the menu's parts, `yukseklik` high with the line in its middle.
class MenuCizgisi : public QWidget {
public:
    MenuCizgisi(int yukseklik, QWidget* ebeveyn) : QWidget(ebeveyn) { setFixedHeight(yukseklik); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter boya(this);
        // The line is inset 4 pixels on each side and sits at half the height, for example at y 8
        // in a 16-high spacer.
        boya.fillRect(QRect(4, height() / 2, width() - 8, 1), renkler().cizgi);
    }
};

// The muted line that stands for the options when no post is open that day.
class SolukYazi : public QWidget {
public:
    SolukYazi(const QString& yazi, QWidget* ebeveyn) : QWidget(ebeveyn), yazi_(yazi) {
        setFixedHeight(34);
        // The text is painted rather than held by a child label, so the accessible name is what
        // carries it to a screen reader.
        setAccessibleName(yazi);
    }
    QString yazi() const { return yazi_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter boya(this);
        boya.setFont(arayuzYazisi(13));
        boya.setPen(renkler().solukYazi);
        boya.drawText(rect().adjusted(yatayBosluk + 2, 0, -yatayBosluk, 0), Qt::AlignVCenter | Qt::AlignLeft, yazi_);
    }

private:
    QString yazi_;
};

// Where a duty option's second line is drawn.
enum class AltRenk { hata, soluk, vurgu };

// An option with problems is always red, even when it is the current one. Otherwise the current
// duty or a full one (gereken 2, dolu 2, or gereken 0) is muted, and only one still short of
// people is accented.
AltRenk altRengi(const Secenek& s) {
    if (!s.sorunlar.empty()) return AltRenk::hata;
    if (s.simdiki || s.gereken - s.dolu < 1) return AltRenk::soluk;
    return AltRenk::vurgu;
}

QString gunYazisi(const Tarih& t) {
    // The month is clamped to 1..12 before it indexes ayAdlari, so a default or malformed Tarih
    // cannot read outside the table.
    return QStringLiteral("%1 %2").arg(t.gun).arg(q(ayAdlari[static_cast<std::size_t>(std::clamp(t.ay, 1, 12) - 1)]));
}

}  // namespace

// ---- content ----

HucreMenusuIcerigi hucreMenusuIcerigi(const Isletme& is, const Personel& kisi, std::string_view gun) {
    HucreMenusuIcerigi h;
    h.kisiId = kisi.id;
    h.kisiAdi = kisi.ad;
    h.gun = std::string(gun);
    // Post names are added to option titles only when there is more than one post.
    h.noktali = is.noktalar.size() >= 2;
    const auto tarih = tarihCoz(gun);
    if (tarih) h.tarih = *tarih;

    // The schedule is looked up by the first seven characters of the day text; a shorter text is
    // used whole.
    const auto c = is.cizelgeler.find(gun.substr(0, std::min<std::size_t>(7, gun.size())));
    std::vector<Atama> kendi;
    // Others' assignments that day, by "postId|shiftId".
    std::map<std::string, int, std::less<>> dolular;
    if (c != is.cizelgeler.end()) {
        // Only this day's assignments are read. The person's own go to kendi, blank ones included,
        // while others' count toward the post and shift they fill and others' blank marks are not
        // counted.
        for (const Atama& a : c->second.atamalar) {
            if (a.g != gun) continue;
            if (a.p == kisi.id) kendi.push_back(a);
            else if (!a.v.empty()) ++dolular[a.n + "|" + a.v];
        }
    }
    // These flags choose the action rows: any hand-set entry offers taking it back, a blank entry
    // marks the day as kept free, and a shift that is.vardiya still finds offers the no-show.
    for (const Atama& a : kendi) {
        if (a.e) h.elleVar = true;
        if (a.v.empty()) h.bosBirakildi = true;
        else if (is.vardiya(a.v)) h.gorevVar = true;
    }
    // Without a valid date no post can be asked whether it is open, so the content keeps only its
    // flags and the menu shows no options.
    if (!tarih) return h;

    // Each post open on the date, paired with each shift it has, gives one option, ordered by
    // is.noktalar and then is.vardiyalar; for example two open posts with three shifts each give
    // six options.
    for (const Nokta& n : is.noktalar) {
        if (!n.acik(*tarih)) continue;
        for (const Vardiya& v : is.vardiyalar) {
            if (!n.vardiyaVar(v.id)) continue;
            Secenek s;
            s.noktaId = n.id;
            s.noktaAdi = n.ad;
            s.vardiya = v;
            s.gereken = n.gereken(v.id, *tarih);
            const auto d = dolular.find(n.id + "|" + v.id);
            s.dolu = d == dolular.end() ? 0 : d->second;
            // Problems are checked for this exact post, shift and person, so each option carries
            // its own list, and nothing here stops the option being chosen.
            s.sorunlar = atamaSorunlari(is, gun, n.id, kisi.id, v.id);
            // The option is the current one only when the person holds both the same post and the
            // same shift.
            s.simdiki = std::any_of(kendi.begin(), kendi.end(), [&](const Atama& a) { return a.n == n.id && a.v == v.id; });
            h.secenekler.push_back(std::move(s));
        }
    }
    return h;
}

QString secenekAltYazisi(const Secenek& s) {
    // Problems replace the whole line, joined with commas.
    if (!s.sorunlar.empty()) return metinleriBirlestir(s.sorunlar, QStringLiteral(", "));
    QString durum;
    // The states are checked in this order: current duty, a post that needs nobody, full, short.
    // For example gereken 3 and dolu 1 gives "2 kişi eksik", and gereken 2 and dolu 2 gives "dolu
    // (2/2)".
    if (s.simdiki) durum = QStringLiteral("şu anki görevi");
    else if (s.gereken == 0) durum = QStringLiteral("bu gün gerekmiyor");
    else if (s.gereken - s.dolu < 1) durum = QStringLiteral("dolu (%1/%2)").arg(s.dolu).arg(s.gereken);
    else durum = QStringLiteral("%1 kişi eksik").arg(s.gereken - s.dolu);
    return q(s.vardiya.saatYazisi()) + QStringLiteral(" · ") + durum;
}

void hucreyiDegistir(Isletme& is, const std::string& kisiId, const std::string& gun, const MenuGirdisi& girdi) {
    const std::string ay = gun.substr(0, std::min<std::size_t>(7, gun.size()));
    // try_emplace creates the month's schedule when it is missing and sets its month text only in
    // that case.
    auto [it, yeni] = is.cizelgeler.try_emplace(ay);
    if (yeni) it->second.ay = ay;
    auto& l = it->second.atamalar;
    // Every entry of the person for the day is removed first, so afterwards the day holds at most
    // the one entry added below, and kaldir adds nothing back.
    std::erase_if(l, [&](const Atama& a) { return a.p == kisiId && a.g == gun; });
    // The trailing true marks the entry as set by hand, and a blank entry has an empty post and
    // shift.
    if (girdi.eylem == HucreEylemi::gorev) l.push_back(Atama{gun, girdi.noktaId, girdi.vardiyaId, kisiId, true});
    else if (girdi.eylem == HucreEylemi::bos) l.push_back(Atama{gun, "", "", kisiId, true});
}

QString hucreBildirimi(const HucreMenusuIcerigi& icerik, const MenuGirdisi& girdi) {
    QString ne;
    const Secenek* secenek = nullptr;
    switch (girdi.eylem) {
        case HucreEylemi::gorev: {
            // The option is found again by post and shift so the notice can name it; if none
            // matches, the text keeps only the verb.
            const auto it = std::find_if(icerik.secenekler.begin(), icerik.secenekler.end(), [&](const Secenek& s) {
                return s.noktaId == girdi.noktaId && s.vardiya.id == girdi.vardiyaId;
            });
            if (it != icerik.secenekler.end()) secenek = &*it;
            ne = secenek ? q(secenek->vardiya.ad) : QString();
            if (icerik.noktali && secenek) ne += QStringLiteral(" · ") + q(secenek->noktaAdi);
            ne += QStringLiteral(" yazıldı");
            break;
        }
        case HucreEylemi::bos: ne = QStringLiteral("boş bırakıldı (tatil)"); break;
        case HucreEylemi::kaldir: ne = QStringLiteral("elle değişiklik kaldırıldı"); break;
        case HucreEylemi::gelmedi:
        // gelmedi and izin have no change notice, so the what-part stays empty for them.
        case HucreEylemi::izin: break;
    }
    QString metin = QStringLiteral("%1 · %2: %3.").arg(q(icerik.kisiAdi), gunYazisi(icerik.tarih), ne);
    // The warning uses the problems found when the menu opened, not a fresh check.
    if (secenek && !secenek->sorunlar.empty())
        metin += QStringLiteral(" Dikkat: %1; kutu kırmızıyla işaretlendi.").arg(metinleriBirlestir(secenek->sorunlar, QStringLiteral(", ")));
    return metin;
}

void hucreSeciminiUygula(QWidget* baglam, IsletmeDurumu& durum, const HucreMenusuIcerigi& icerik,
                         const MenuGirdisi& girdi, const Tarih& bugun) {
    const Isletme& is = durum.isletme();
    // Writing for a person who is gone would leave assignments that nobody holds.
    if (!is.kisi(icerik.kisiId)) return;
    switch (girdi.eylem) {
        case HucreEylemi::gelmedi: {
            // The first duty of the day as it stands now, not as the menu saw it.
            const auto c = is.cizelgeler.find(icerik.gun.substr(0, 7));
            if (c == is.cizelgeler.end()) return;
            // Only the first entry whose shift still exists goes to the substitute window; blank
            // marks are skipped, and when there is none the choice does nothing.
            for (const Atama& a : c->second.kisininGunu(icerik.kisiId, icerik.gun))
                if (!a.v.empty() && is.vardiya(a.v)) {
                    yerineKimPenceresi(baglam, durum, a);
                    return;
                }
            return;
        }
        case HucreEylemi::izin: {
            IzinAcilisi acilis;
            acilis.kisi = icerik.kisiId;
            acilis.ilkGun = icerik.gun;
            // The window waits for the user: the state or the window may be gone when it returns.
            QPointer<IsletmeDurumu> d(&durum);
            QPointer<QWidget> b(baglam);
            const auto izin = izinPenceresi(baglam, is, acilis, bugun);
            // The leave is saved only when the window returned one, both the state and the context
            // widget still exist, and the state is not closed.
            if (izin && d && b && !d->kapatildi()) izniKaydet(b, *d, *izin, std::nullopt, bugun);
            return;
        }
        case HucreEylemi::gorev:
        case HucreEylemi::bos:
        case HucreEylemi::kaldir:
            // All three changes share one path: a single degistir call that runs hucreyiDegistir,
            // followed by one notice.
            durum.degistir([&](Isletme& i) { hucreyiDegistir(i, icerik.kisiId, icerik.gun, girdi); });
            degisiklikBildir(baglam, durum, hucreBildirimi(icerik, girdi));
            return;
    }
}

// ---- parts ----

MenuBasligi::MenuBasligi(const QString& baslik, const QString& satir, QWidget* ebeveyn)
    : QWidget(ebeveyn), baslik_(baslik), satir_(satir) {
    // With no title the accessible name is the muted line alone; otherwise both texts are joined
    // with " · ".
    setAccessibleName(baslik.isEmpty() ? satir : baslik + QStringLiteral(" · ") + satir);
}

QSize MenuBasligi::sizeHint() const {
    // The width is the wider of the two texts plus the padding on both sides and 4 more. The
    // height is 48 with a title and 30 without, to leave room for the 21-pixel title line above
    // the 18-pixel line.
    const int g = std::max(QFontMetrics(arayuzYazisi(15, QFont::Bold)).horizontalAdvance(baslik_),
                           QFontMetrics(arayuzYazisi(12)).horizontalAdvance(satir_));
    return {g + 2 * yatayBosluk + 4, baslik_.isEmpty() ? 30 : 48};
}

void MenuBasligi::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    const Renkler& r = renkler();
    const QRect alan = rect().adjusted(yatayBosluk + 2, 6, -yatayBosluk, -2);
    int y = alan.top();
    if (!baslik_.isEmpty()) {
        boya.setFont(arayuzYazisi(15, QFont::Bold));
        boya.setPen(r.yazi);
        // The title is elided to the available width, but the muted line below is not.
        boya.drawText(QRect(alan.left(), y, alan.width(), 21), Qt::AlignLeft | Qt::AlignVCenter,
                      boya.fontMetrics().elidedText(baslik_, Qt::ElideRight, alan.width()));
        y += 21;
    }
    boya.setFont(arayuzYazisi(12));
    boya.setPen(r.solukYazi);
    boya.drawText(QRect(alan.left(), y, alan.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, satir_);
}

MenuOgesi::MenuOgesi(const MenuGirdisi& girdi, int yukseklik, QWidget* ebeveyn) : QWidget(ebeveyn), girdi_(girdi) {
    setFixedHeight(yukseklik);
    setCursor(Qt::PointingHandCursor);
    // The highlighted row holds the focus, so a screen reader reads the row the arrows reach
    // (and Tab moves like the arrows); the keys themselves go on to the menu.
    setFocusPolicy(Qt::StrongFocus);
}

void MenuOgesi::setEtkin(bool etkin) {
    // Highlighting a visible row also moves the focus to it, and focusInEvent then emits uzerinde
    // again. etkinYap sets the same row in response, and this early return ends the loop because
    // etkin_ is already true.
    if (etkin == etkin_) return;
    etkin_ = etkin;
    if (etkin && isVisible() && !hasFocus()) setFocus(Qt::OtherFocusReason);
    update();
}

void MenuOgesi::focusInEvent(QFocusEvent* olay) {
    QWidget::focusInEvent(olay);
    emit uzerinde();
}

void MenuOgesi::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    if (etkin_) {
        boya.setRenderHint(QPainter::Antialiasing);
        boya.setPen(Qt::NoPen);
        boya.setBrush(etkinZemin());
        boya.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    icerikCiz(boya, rect());
}

void MenuOgesi::enterEvent(QEnterEvent* olay) {
    QWidget::enterEvent(olay);
    emit uzerinde();
}

void MenuOgesi::mouseReleaseEvent(QMouseEvent* olay) {
    // The click counts only when the left button is released over the row, so pressing and
    // dragging off the row cancels it.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        emit secildi();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

SecenekSatiri::SecenekSatiri(const Secenek& secenek, bool noktali, QWidget* ebeveyn)
    : MenuOgesi(MenuGirdisi{HucreEylemi::gorev, secenek.noktaId, secenek.vardiya.id}, yukseklik, ebeveyn),
      secenek_(secenek) {
    // The object name joins the post and shift ids, so each option row can be found by name.
    setObjectName(QStringLiteral("secenek-%1-%2").arg(q(secenek.noktaId), q(secenek.vardiya.id)));
    baslik_ = q(secenek.vardiya.ad);
    if (noktali) baslik_ += QStringLiteral(" · ") + q(secenek.noktaAdi);
    alt_ = secenekAltYazisi(secenek);
    setAccessibleName(baslik_);
    setAccessibleDescription(alt_);
    // A long list of problems does not fit the row: the whole of it stays readable here.
    if (!secenek.sorunlar.empty()) setToolTip(alt_);
}

QSize SecenekSatiri::sizeHint() const {
    const int yazi = std::max(QFontMetrics(arayuzYazisi(14, QFont::Bold)).horizontalAdvance(baslik_),
                              QFontMetrics(arayuzYazisi(12)).horizontalAdvance(alt_));
    // The width adds the padding, the 30-pixel box, a 12-pixel gap, the wider text, another gap,
    // the icon and the padding; a 120-pixel text gives 10+30+12+120+12+18+10 = 212.
    return {yatayBosluk + 30 + 12 + yazi + 12 + simgeBoyu + yatayBosluk, yukseklik};
}

void SecenekSatiri::icerikCiz(QPainter& boya, const QRect& alan) {
    const Renkler& r = renkler();
    const QRectF kutu(alan.left() + yatayBosluk, alan.center().y() - 14.5, 30, 30);
    VardiyaKutusu::ciz(boya, kutu, KutuGorunumu{vardiyaTuru(secenek_.vardiya), q(secenek_.vardiya.kisa), false, std::nullopt, false});

    // The text column gives up the icon's width plus 8 only when a check or warning is drawn, and
    // g is clamped at 0 for very narrow rows.
    const bool isaret = secenek_.simdiki || !secenek_.sorunlar.empty();
    const int x = alan.left() + yatayBosluk + 30 + 12;
    const int sag = alan.right() - yatayBosluk - (isaret ? simgeBoyu + 8 : 0);
    const int g = std::max(0, sag - x);
    boya.setFont(arayuzYazisi(14, QFont::Bold));
    boya.setPen(r.yazi);
    boya.drawText(QRect(x, alan.top() + 6, g, 19), Qt::AlignLeft | Qt::AlignVCenter,
                  boya.fontMetrics().elidedText(baslik_, Qt::ElideRight, g));
    // Problem lines are drawn in medium weight as well as in red.
    boya.setFont(arayuzYazisi(12, altRengi(secenek_) == AltRenk::hata ? QFont::Medium : QFont::Normal));
    switch (altRengi(secenek_)) {
        case AltRenk::hata: boya.setPen(r.hata); break;
        case AltRenk::soluk: boya.setPen(r.solukYazi); break;
        case AltRenk::vurgu: boya.setPen(r.vurgu); break;
    }
    boya.drawText(QRect(x, alan.top() + 25, g, 17), Qt::AlignLeft | Qt::AlignVCenter,
                  boya.fontMetrics().elidedText(alt_, Qt::ElideRight, g));

    if (isaret) {
        const QRectF simge(alan.right() - yatayBosluk - simgeBoyu, alan.center().y() - simgeBoyu / 2.0 + 0.5, simgeBoyu, simgeBoyu);
        // A current option that also has problems shows the check rather than the warning, while
        // its second line stays red.
        if (secenek_.simdiki) simgeCiz(boya, Simge::onay, simge, r.vurgu);
        else simgeCiz(boya, Simge::uyari, simge, r.hata);
    }
}

EylemSatiri::EylemSatiri(HucreEylemi eylem, const QString& yazi, bool isaretli, QWidget* ebeveyn)
    : MenuOgesi(MenuGirdisi{eylem, {}, {}}, yukseklik, ebeveyn), eylem_(eylem), yazi_(yazi), isaretli_(isaretli) {
    static const char* const adlar[] = {"gorev", "gelmedi", "izin", "bos", "kaldir"};
    // The names follow the order of the HucreEylemi enumerators, so this array has to change
    // whenever the enum does; bos, the fourth, gives "menu-bos".
    setObjectName(QStringLiteral("menu-") + QLatin1String(adlar[static_cast<int>(eylem)]));
    setAccessibleName(yazi);
}

QSize EylemSatiri::sizeHint() const {
    return {yatayBosluk + 30 + 12 + QFontMetrics(arayuzYazisi(14)).horizontalAdvance(yazi_) + 12 + simgeBoyu + yatayBosluk,
            yukseklik};
}

void EylemSatiri::icerikCiz(QPainter& boya, const QRect& alan) {
    const Renkler& r = renkler();
    const int ortaY = alan.center().y();
    // The icon is centred in the 30-pixel column, (30 - 18) / 2 = 6 pixels in from the padding.
    const QRectF simge(alan.left() + yatayBosluk + (30 - simgeBoyu) / 2.0, ortaY - simgeBoyu / 2.0 + 0.5, simgeBoyu, simgeBoyu);
    switch (eylem_) {
        case HucreEylemi::gelmedi: cizelgeSimgesiCiz(boya, CizelgeSimgesi::kisiYok, simge, r.hata); break;
        case HucreEylemi::izin: cizelgeSimgesiCiz(boya, CizelgeSimgesi::doluTakvim, simge, r.ikinciYazi); break;
        case HucreEylemi::kaldir: simgeCiz(boya, Simge::geriAl, simge, r.ikinciYazi); break;
        case HucreEylemi::bos:
            // Keeping the day free is shown by an empty shift box, a default KutuGorunumu, instead
            // of an icon.
            VardiyaKutusu::ciz(boya, QRectF(alan.left() + yatayBosluk, ortaY - 12.5, 30, 26), KutuGorunumu{});
            break;
        case HucreEylemi::gorev: break;
    }
    const int x = alan.left() + yatayBosluk + 30 + 12;
    const int sag = alan.right() - yatayBosluk - (isaretli_ ? simgeBoyu + 8 : 0);
    boya.setFont(arayuzYazisi(14));
    boya.setPen(r.yazi);
    boya.drawText(QRect(x, alan.top(), std::max(0, sag - x), alan.height()), Qt::AlignLeft | Qt::AlignVCenter,
                  boya.fontMetrics().elidedText(yazi_, Qt::ElideRight, std::max(0, sag - x)));
    if (isaretli_)
        simgeCiz(boya, Simge::onay, QRectF(alan.right() - yatayBosluk - simgeBoyu, ortaY - simgeBoyu / 2.0 + 0.5, simgeBoyu, simgeBoyu),
                 r.vurgu);
}

// ---- the menu ----

HucreMenusu::HucreMenusu(HucreMenusuIcerigi icerik, QWidget* ebeveyn)
    : QFrame(ebeveyn, Qt::Popup | Qt::FramelessWindowHint), icerik_(std::move(icerik)) {
    setObjectName(QStringLiteral("hucre-menusu"));
    // Every close frees the menu, whether it comes from a choice, Escape or a click outside the
    // popup, so no pointer to it should be kept afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(enAzGenislik);
    setMaximumWidth(enCokGenislik);
    setAccessibleName(q(icerik_.kisiAdi));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 6, 6, 6);
    duzen->setSpacing(0);

    baslik_ = new MenuBasligi(q(icerik_.kisiAdi), gunBasligi(icerik_.tarih), this);
    duzen->addWidget(baslik_);
    duzen->addWidget(new MenuCizgisi(16, this));

    // The muted line is added only when there are no options, and it is not in ogeler_, so the
    // arrow keys skip it.
    if (icerik_.secenekler.empty()) {
        bosYazi_ = new SolukYazi(QStringLiteral("Bu gün açık nokta yok."), this);
        duzen->addWidget(bosYazi_);
    }
    for (const Secenek& s : icerik_.secenekler) ogeEkle(new SecenekSatiri(s, icerik_.noktali, this), duzen);
    duzen->addWidget(new MenuCizgisi(9, this));

    // The action rows follow the options in a fixed order. Leave and keep-free are always offered,
    // the no-show only with a real duty, and the take-back only with a hand-set entry.
    if (icerik_.gorevVar)
        ogeEkle(new EylemSatiri(HucreEylemi::gelmedi, QStringLiteral("Gelmedi, yerine birini bul…"), false, this), duzen);
    ogeEkle(new EylemSatiri(HucreEylemi::izin, QStringLiteral("İzin ya da rapor ekle…"), false, this), duzen);
    ogeEkle(new EylemSatiri(HucreEylemi::bos, QStringLiteral("Boş bırak (tatil)"), icerik_.bosBirakildi, this), duzen);
    if (icerik_.elleVar)
        ogeEkle(new EylemSatiri(HucreEylemi::kaldir, QStringLiteral("Elle değişikliği kaldır"), false, this), duzen);
}

void HucreMenusu::ogeEkle(MenuOgesi* oge, QVBoxLayout* duzen) {
    duzen->addWidget(oge);
    ogeler_ << oge;
    // Hover and focus both make a row the highlighted one by its position in ogeler_, so the mouse
    // and the keys share etkin_.
    connect(oge, &MenuOgesi::uzerinde, this, [this, oge] { etkinYap(static_cast<int>(ogeler_.indexOf(oge))); });
    connect(oge, &MenuOgesi::secildi, this, [this, oge] { sec(oge); });
}

QList<SecenekSatiri*> HucreMenusu::secenekSatirlari() const {
    QList<SecenekSatiri*> l;
    for (MenuOgesi* o : ogeler_)
        if (auto* s = qobject_cast<SecenekSatiri*>(o)) l << s;
    return l;
}

EylemSatiri* HucreMenusu::eylemSatiri(HucreEylemi eylem) const {
    for (MenuOgesi* o : ogeler_)
        if (auto* s = qobject_cast<EylemSatiri*>(o); s && s->girdi().eylem == eylem) return s;
    return nullptr;
}

// The value -1, which is also the start value, means no row is highlighted.
MenuOgesi* HucreMenusu::etkinOge() const { return etkin_ >= 0 && etkin_ < ogeler_.size() ? ogeler_[etkin_] : nullptr; }

void HucreMenusu::etkinYap(int sira) {
    etkin_ = sira;
    for (int i = 0; i < ogeler_.size(); ++i) ogeler_[i]->setEtkin(i == sira);
}

void HucreMenusu::ac(const QPoint& nokta, bool ilkiEtkin) {
    // adjustSize runs first, so the width() and height() used to fit the menu on the screen are
    // its real size.
    adjustSize();
    const QScreen* ekran = QGuiApplication::screenAt(nokta);
    if (!ekran) ekran = screen();
    // When no screen is found, the area is the menu's own rectangle, so the checks below never
    // move it.
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(nokta, size());
    QPoint yer = nokta;
    // If the menu runs past the right edge, it is moved left to end at the screen's right but
    // never past its left edge; with an area of 0..1919, a width of 300 and x 1800, x becomes
    // 1620.
    if (yer.x() + width() > alan.right() + 1) yer.setX(std::max(alan.left(), alan.right() + 1 - width()));
    // If the menu runs past the bottom edge, it is flipped above the point rather than pushed up.
    if (yer.y() + height() > alan.bottom() + 1) yer.setY(std::max(alan.top(), nokta.y() - height()));
    move(yer);
    if (ilkiEtkin && !ogeler_.isEmpty()) etkinYap(0);
    show();
    setFocus(Qt::PopupFocusReason);
    // The frame takes the focus first and then the highlighted row, if there is one; keys the row
    // ignores still reach keyPressEvent.
    if (MenuOgesi* oge = etkinOge()) oge->setFocus(Qt::PopupFocusReason);
}

void HucreMenusu::sec(MenuOgesi* oge) {
    if (!oge) return;
    const MenuGirdisi girdi = oge->girdi();
    // Closed first: what the choice opens (a window, a notice) must not sit under a popup.
    close();
    // With WA_DeleteOnClose, close only schedules the deletion, so emitting the copied girdi here
    // still happens on a live object.
    emit secildi(girdi);
}

void HucreMenusu::keyPressEvent(QKeyEvent* olay) {
    const int n = static_cast<int>(ogeler_.size());
    switch (olay->key()) {
        // Down and Up wrap around. With nothing highlighted (-1), Down goes to the first row and
        // Up to the last, and End on an empty list gives -1.
        case Qt::Key_Down: etkinYap(n == 0 ? -1 : (etkin_ + 1) % n); return;
        case Qt::Key_Up: etkinYap(n == 0 ? -1 : (etkin_ <= 0 ? n - 1 : etkin_ - 1)); return;
        case Qt::Key_Home: etkinYap(n == 0 ? -1 : 0); return;
        case Qt::Key_End: etkinYap(n - 1); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // With no highlighted row, sec receives null and does nothing.
        case Qt::Key_Space: sec(etkinOge()); return;
        case Qt::Key_Escape: close(); return;
        default: break;
    }
    QFrame::keyPressEvent(olay);
}

void HucreMenusu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    const Renkler& r = renkler();
    // The menu paints its own surface and a one-pixel border because the popup has no window
    // frame.
    boya.fillRect(rect(), r.yuzey);
    boya.setPen(r.cizgi);
    boya.drawRect(rect().adjusted(0, 0, -1, -1));
}
