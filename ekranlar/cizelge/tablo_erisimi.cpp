/*
 * Gives the painted month table a screen-reader interface that presents it as a table. A factory,
 * installed once, builds a TabloErisimi for each CizelgeTablosu. Its children are the search field
 * while it shows, then the header row and one row per shown person, each row led by a name cell.
 * Every piece is a TabloParcasi keyed by row and day. It is made on first request, registered with
 * QAccessible, cached by id, and deleted with the table interface. Pieces read text, geometry and
 * selection from the table and its TabloKlavyesi on each call. Focus and selection events go out
 * through duyur.
 */
#include "ekranlar/cizelge/tablo_erisimi.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>

#include "bilesenler/arama_kutusu.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/tablo_klavyesi.h"
#include "motor/zaman.h"

namespace {

// Uses the view's explicit length, so the bytes need not end in a null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString gunYazisi(const Tarih& t) {
    // ay is 1-based, hence the -1. haftaGunu's result indexes gunAdlari directly. The result reads
    // day number, month name, weekday name.
    return QStringLiteral("%1 ").arg(t.gun) + q(ayAdlari[static_cast<std::size_t>(t.ay - 1)]) + QLatin1Char(' ') +
           q(gunAdlari[static_cast<std::size_t>(haftaGunu(t))]);
}

// "{ad}: " in front of a finding about one person says nothing in that person's own row.
QString kisisiz(const QString& baslik, const Personel& kisi) {
    // With ad "Ayşe", "Ayşe: x" becomes "x". A title without that exact prefix comes back
    // unchanged.
    const QString on = q(kisi.ad) + QStringLiteral(": ");
    return baslik.startsWith(on) ? baslik.mid(on.size()) : baslik;
}

class TabloErisimi;

// Null means events go to Qt. setErisimAlicisi replaces it.
ErisimAlicisi alici = nullptr;

void duyur(QAccessibleEvent* olay) {
    if (alici) alici(olay);
    else QAccessible::updateAccessibility(olay);
}

// One piece of the table's grid: the corner over the names, a day's header, a person's name
// or a person's day. It holds only its position and reads everything from the table, so a
// new month or another search never leaves it with stale text.
class TabloParcasi : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // `satir` is the shown row (-1: the header row); `gun` the day column (-1: the names).
    TabloParcasi(CizelgeTablosu* tablo, int satir, int gun) : tablo_(tablo), satir_(satir), gun_(gun) {}

    // Only upper bounds are checked, since -1 marks the header row or name column. A search that
    // hides rows, or a shorter month, turns pieces past the end invalid. A destroyed table clears
    // the QPointer and has the same effect.
    bool isValid() const override {
        if (!tablo_ || !tablo_->hesap()) return false;
        return satir_ < static_cast<int>(tablo_->gorunenKisiler().size()) &&
               gun_ < static_cast<int>(tablo_->hesap()->gunler.size());
    }
    // Pieces have no QObject. TabloErisimi::indexOfChild finds them through their table-cell
    // interface instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tablo_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::Role role() const override {
        if (satir_ < 0) return QAccessible::ColumnHeader;
        return gun_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const AyHesabi& h = *tablo_->hesap();
        // The header row answers only Name. The corner over the names reads "Personel".
        if (satir_ < 0) {
            if (t != QAccessible::Name) return {};
            return gun_ < 0 ? QStringLiteral("Personel") : gunErisimAdi(h.gunler[static_cast<std::size_t>(gun_)]);
        }
        // The shown row goes through gorunenKisiler to the index in hesap's people list.
        const Personel& p = *h.kisiler[static_cast<std::size_t>(tablo_->gorunenKisiler()[static_cast<std::size_t>(satir_)])];
        if (gun_ < 0) {
            if (t == QAccessible::Name) return h.kisiAdi(p);
            // Every tooltip line after the first, joined by "; ".
            if (t == QAccessible::Description) return h.kisiIpucu(p).section(QLatin1Char('\n'), 1).replace(QLatin1Char('\n'), QStringLiteral("; "));
            return {};
        }
        const GunBilgisi& g = h.gunler[static_cast<std::size_t>(gun_)];
        if (t == QAccessible::Name) return hucreErisimAdi(h, p, g);
        if (t == QAccessible::Description) return hucreErisimAciklamasi(h, p, g);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        QWidget* v = tablo_->viewport();
        const int s = tablo_->sutunGenisligi();
        // This is in viewport coordinates. The name column stays at x 0 whatever the horizontal
        // scroll. A day column is shifted, e.g. with column width 40, day 2 and scroll 30 it
        // starts at adGenisligi+80-30.
        const int x = gun_ < 0 ? 0 : CizelgeTablosu::adGenisligi + gun_ * s - tablo_->horizontalScrollBar()->value();
        const int w = gun_ < 0 ? CizelgeTablosu::adGenisligi : s;
        // The header row stays at y 0. Row r starts one pixel below the header, at
        // baslikYuksekligi+1+r*satirYuksekligi, minus the vertical scroll.
        const int y = satir_ < 0 ? 0
                                 : CizelgeTablosu::baslikYuksekligi + 1 + satir_ * CizelgeTablosu::satirYuksekligi -
                                       tablo_->verticalScrollBar()->value();
        const int hgt = satir_ < 0 ? CizelgeTablosu::baslikYuksekligi : CizelgeTablosu::satirYuksekligi;
        return QRect(v->mapToGlobal(QPoint(x, y)), QSize(w, hgt));
    }

    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QRect gorunen(tablo_->viewport()->mapToGlobal(QPoint(0, 0)), tablo_->viewport()->size());
        // A piece scrolled out of the viewport is still reported, but marked offscreen.
        if (!gorunen.intersects(rect())) st.offscreen = true;
        // Only person-day cells can be focused or selected. Focused additionally needs the table
        // itself to hold the keyboard focus.
        if (satir_ >= 0 && gun_ >= 0) {
            st.focusable = true;
            st.selectable = true;
            if (isSelected()) {
                st.selected = true;
                st.focused = tablo_->hasFocus();
            }
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        // Header and name pieces expose no actions.
        if (t == QAccessible::ActionInterface && satir_ >= 0 && gun_ >= 0) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override {
        const TabloKlavyesi* k = TabloKlavyesi::tablonun(tablo_);
        // odakKonumu is (day, row), so x is compared with gun_ and y with satir_.
        return k && satir_ >= 0 && gun_ >= 0 && k->odakKonumu() == QPoint(gun_, satir_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return gun_; }
    int rowIndex() const override { return satir_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Actions: focusing a cell moves the focus cell, the menu action opens the cell menu.
    QStringList actionNames() const override { return {showMenuAction(), setFocusAction()}; }
    void doAction(const QString& ad) override {
        TabloKlavyesi* k = TabloKlavyesi::tablonun(tablo_);
        if (!k || !isValid()) return;
        const AyHesabi& h = *tablo_->hesap();
        const Hucre hucre{q(h.gunler[static_cast<std::size_t>(gun_)].yazi),
                          q(h.kisiler[static_cast<std::size_t>(tablo_->gorunenKisiler()[static_cast<std::size_t>(satir_)])]->id)};
        // Both actions first move the focus cell here.
        k->setOdak(hucre);
        if (ad == setFocusAction()) {
            tablo_->setFocus(Qt::OtherFocusReason);
        } else if (ad == showMenuAction()) {
            tablo_->setFocus(Qt::OtherFocusReason);
            // A synthetic Menu key, which TabloKlavyesi's filter on the table turns into the cell
            // menu, unless an exchange is in progress.
            QKeyEvent menu(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
            QCoreApplication::sendEvent(tablo_.data(), &menu);
        }
    }
    QStringList keyBindingsForAction(const QString& ad) const override {
        if (ad == showMenuAction()) return {QStringLiteral("Return"), QStringLiteral("Menu")};
        return {};
    }

private:
    QPointer<CizelgeTablosu> tablo_;
    int satir_;
    int gun_;
};

// The table itself: its children are the search field while it shows, then the grid row by
// row, the header row first and each row led by its name.
class TabloErisimi : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The Table role comes from the constructor. The widget is the CizelgeTablosu that tablo()
    // casts back.
    explicit TabloErisimi(CizelgeTablosu* tablo) : QAccessibleWidget(tablo, QAccessible::Table) {}
    ~TabloErisimi() override {
        // Each cached piece is removed from Qt's registry with the table interface, so none
        // outlives it.
        for (QAccessible::Id id : parcalar_) QAccessible::deleteAccessibleInterface(id);
    }

    CizelgeTablosu* tablo() const { return static_cast<CizelgeTablosu*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const AyHesabi* h = tablo()->hesap();
        if (t == QAccessible::Name && h && !h->gunler.empty()) {
            const Tarih& a = h->gunler.front().tarih;
            // The month and year of the first day plus " çizelgesi". Without a month, Name falls
            // back to the widget's own text.
            return q(ayAdlari[static_cast<std::size_t>(a.ay - 1)]) + QStringLiteral(" %1 çizelgesi").arg(a.yil);
        }
        if (t == QAccessible::Description)
            return QStringLiteral("Satırlar kişiler, sütunlar günler. Oklarla gezin, Enter ile hücre menüsünü açın, "
                                  "Boşluk ile görevi alıp başka bir hücreye bırakın.");
        return QAccessibleWidget::text(t);
    }

    // The +1s add the header row and the name column. With the search showing, 2 people and 30
    // days give 1+3*31 = 94.
    int childCount() const override { return ek() + (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0) return nullptr;
        if (i < ek()) return QAccessible::queryAccessibleInterface(tablo()->arama());
        i -= ek();
        const int sutunlar = columnCount() + 1;
        if (i >= (rowCount() + 1) * sutunlar) return nullptr;
        // Index arithmetic mirrors indexOfChild. With 31 columns, i=0 is the corner (-1,-1), and
        // i=32 is row 0, day 0: the first person's first day.
        return parca(i / sutunlar - 1, i % sutunlar - 1);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        if (ek() && c->object() == tablo()->arama()) return 0;
        if (const auto* tc = const_cast<QAccessibleInterface*>(c)->tableCellInterface()) {
            // A cell belonging to another table is not one of this table's children.
            if (tc->table() && tc->table()->object() != tablo()) return -1;
            return ek() + (tc->rowIndex() + 1) * (columnCount() + 1) + tc->columnIndex() + 1;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Hit-testing works in the viewport's coordinates, like rect(). A point is answered only
        // when konum can place its cell, otherwise nullptr.
        const QPoint n = tablo()->viewport()->mapFromGlobal(QPoint(x, y));
        if (ek() && tablo()->arama()->geometry().contains(n)) return child(0);
        const auto hucre = tablo()->hucreAt(n);
        if (!hucre || !tablo()->hesap()) return nullptr;
        const auto r = konum(*hucre);
        return r ? cellAt(r->y(), r->x()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const TabloKlavyesi* k = TabloKlavyesi::tablonun(tablo());
        // Reports nothing while the table lacks focus, even if a focus cell exists.
        if (!k || !tablo()->hasFocus()) return nullptr;
        const QPoint o = k->odakKonumu();
        return o.x() < 0 ? nullptr : cellAt(o.y(), o.x());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int satir, int sutun) const override {
        // Only body cells pass this check. Header pieces are reached through child() and parca
        // directly.
        if (satir < 0 || sutun < 0 || satir >= rowCount() || sutun >= columnCount()) return nullptr;
        return parca(satir, sutun);
    }
    int columnCount() const override { return tablo()->hesap() ? static_cast<int>(tablo()->hesap()->gunler.size()) : 0; }
    int rowCount() const override { return tablo()->hesap() ? static_cast<int>(tablo()->gorunenKisiler().size()) : 0; }
    QString columnDescription(int sutun) const override {
        return sutun >= 0 && sutun < columnCount() ? gunErisimAdi(tablo()->hesap()->gunler[static_cast<std::size_t>(sutun)])
                                                   : QString();
    }
    QString rowDescription(int satir) const override {
        if (satir < 0 || satir >= rowCount()) return {};
        const AyHesabi& h = *tablo()->hesap();
        return h.kisiAdi(*h.kisiler[static_cast<std::size_t>(tablo()->gorunenKisiler()[static_cast<std::size_t>(satir)])]);
    }
    int selectedCellCount() const override { return secili() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (QAccessibleInterface* s = secili()) return {s};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One cell at a time is chosen, by moving the focus cell; whole rows and days are not.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Ignored, since pieces read the table on every call and hold no copies.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* parca(int satir, int gun) const {
        // Row and day are offset by one, so the -1 headers fit an unsigned half. (-1,-1) becomes
        // key 0, and (0,2) becomes (1<<32)|3.
        const quint64 anahtar = (static_cast<quint64>(static_cast<quint32>(satir + 1)) << 32) | static_cast<quint32>(gun + 1);
        if (const auto it = parcalar_.constFind(anahtar); it != parcalar_.cend())
            if (QAccessibleInterface* a = QAccessible::accessibleInterface(it.value())) return a;
        auto* a = new TabloParcasi(tablo(), satir, gun);
        parcalar_.insert(anahtar, QAccessible::registerAccessibleInterface(a));
        return a;
    }
    // Returns (day, row). It gives nothing without a month, for a day outside it, or for a person
    // the search hides.
    std::optional<QPoint> konum(const Hucre& hucre) const {
        const AyHesabi* h = tablo()->hesap();
        if (!h) return std::nullopt;
        const int g = h->gunSirasi(hucre.gun.toStdString());
        const std::string kisi = hucre.kisi.toStdString();
        const auto& gorunen = tablo()->gorunenKisiler();
        for (std::size_t r = 0; r < gorunen.size(); ++r)
            if (h->kisiler[static_cast<std::size_t>(gorunen[r])]->id == kisi && g >= 0)
                return QPoint(g, static_cast<int>(r));
        return std::nullopt;
    }

private:
    // While the search field is visible it takes child 0 and shifts every other index by one.
    int ek() const { return tablo()->arama() && tablo()->arama()->isVisible() ? 1 : 0; }
    QAccessibleInterface* secili() const {
        const TabloKlavyesi* k = TabloKlavyesi::tablonun(tablo());
        if (!k) return nullptr;
        const QPoint o = k->odakKonumu();
        return o.x() < 0 ? nullptr : cellAt(o.y(), o.x());
    }

    // Mutable so const lookups can create and cache pieces lazily.
    mutable QHash<quint64, QAccessible::Id> parcalar_;
};

QWindow* TabloParcasi::window() const {
    QAccessibleInterface* p = parent();
    return p ? p->window() : nullptr;
}

QList<QAccessibleInterface*> TabloParcasi::columnHeaderCells() const {
    // The parent is this table's TabloErisimi when the factory made it. The name cell's column
    // header is the corner, and header-row pieces have none.
    auto* t = dynamic_cast<TabloErisimi*>(parent());
    if (!t || satir_ < 0) return {};
    return {t->parca(-1, gun_)};
}

QList<QAccessibleInterface*> TabloParcasi::rowHeaderCells() const {
    auto* t = dynamic_cast<TabloErisimi*>(parent());
    // Only person-day cells have a row header, the name cell of their row.
    if (!t || gun_ < 0 || satir_ < 0) return {};
    return {t->parca(satir_, -1)};
}

QAccessibleInterface* tabloFabrikasi(const QString& sinif, QObject* nesne) {
    // Matches the exact class name, and the cast confirms the object before building the
    // interface.
    if (sinif == QLatin1String("CizelgeTablosu"))
        if (auto* t = qobject_cast<CizelgeTablosu*>(nesne)) return new TabloErisimi(t);
    return nullptr;
}

}  // namespace

void tabloErisiminiKur() {
    // The static is initialised once, so repeated calls install the factory only on the first.
    static const bool kuruldu = [] {
        QAccessible::installFactory(tabloFabrikasi);
        return true;
    }();
    (void)kuruldu;
}

void setErisimAlicisi(ErisimAlicisi a) { alici = a; }

QString gunErisimAdi(const GunBilgisi& gun) {
    QString s = gunYazisi(gun.tarih);
    // The holiday's name follows the date, with a half-day note when it is one.
    if (gun.tatil) s += QStringLiteral(", ") + q(gun.tatil->ad) + (gun.tatil->yarimGun ? QStringLiteral(" (yarım gün)") : QString());
    return s;
}

QString hucreErisimAdi(const AyHesabi& hesap, const Personel& kisi, const GunBilgisi& gun) {
    QStringList neler;
    bool elle = false;
    if (const std::vector<Atama>* atamalar = hesap.hucre(kisi.id, gun.yazi)) {
        for (const Atama& a : *atamalar) {
            // One hand-entered assignment is enough to mark the whole cell.
            elle = elle || a.e;
            // Assignments with no shift, or an unknown one, add nothing to the spoken text.
            const Vardiya* v = a.v.empty() ? nullptr : hesap.isletme->vardiya(a.v);
            if (!v) continue;
            QString s = q(v->ad) + QLatin1Char(' ') + q(saatYaz(v->baslangic)) + QLatin1Char('-') + q(saatYaz(v->bitis()));
            if (const Nokta* n = hesap.isletme->nokta(a.n)) s += QStringLiteral(", ") + q(n->ad);
            neler << s;
        }
    }
    if (neler.isEmpty()) {
        // The cell's own tooltip lines after the holiday, which the day's header tells.
        QStringList satirlar = hesap.hucreIcerigi(kisi, gun, false, true).satirlar;
        if (gun.tatil && !satirlar.isEmpty()) satirlar.removeFirst();
        neler << satirlar.join(QStringLiteral("; "));
    } else if (elle) {
        // The marker goes once, after the last shift listed.
        neler.last() += QStringLiteral(" (elle yazıldı)");
    }
    return q(kisi.ad) + QStringLiteral(", ") + gunYazisi(gun.tarih) + QStringLiteral(": ") + neler.join(QStringLiteral("; "));
}

QString hucreErisimAciklamasi(const AyHesabi& hesap, const Personel& kisi, const GunBilgisi& gun) {
    // Findings are matched to this cell by its person-day key.
    const std::string anahtar = hucreAnahtari(kisi.id, gun.yazi);
    QStringList bulgular;
    for (const Uyari& u : hesap.uyarilar)
        if (u.kutuVar(anahtar))
            bulgular << (u.kesin ? QStringLiteral("kural: ") : QStringLiteral("dikkat: ")) + kisisiz(q(u.baslik), kisi);
    return bulgular.join(QStringLiteral("; "));
}

void hucreOdaginiDuyur(CizelgeTablosu* tablo, const Hucre& hucre) {
    // Every failure returns silently: no table, no table interface, a hidden person or day, or no
    // cell.
    if (!tablo) return;
    auto* t = dynamic_cast<TabloErisimi*>(QAccessible::queryAccessibleInterface(tablo));
    if (!t) return;
    const auto konum = t->konum(hucre);
    if (!konum) return;
    QAccessibleInterface* c = t->cellAt(konum->y(), konum->x());
    if (!c) return;
    // Focus is announced only while the table holds focus. Selection is announced in both cases.
    if (tablo->hasFocus()) {
        QAccessibleEvent odak(c, QAccessible::Focus);
        duyur(&odak);
    }
    QAccessibleEvent secim(c, QAccessible::Selection);
    duyur(&secim);
}
