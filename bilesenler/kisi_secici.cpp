/*
 * A line edit with a completer popup over a list model of people, optionally headed by a "nobody"
 * entry with an empty id. Typing turns the text into a search key, and the proxy filter keeps the
 * rows whose key contains it. A queued call then highlights the first row whose key starts with
 * it. Choosing a row stores its id, puts its text in the field and emits secildi. The event filter
 * selects the field's text on entry and puts the chosen entry's text back when focus leaves for
 * anywhere but the popup.
 */
#include "bilesenler/kisi_secici.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "motor/isletme.h"

namespace {

// Custom item roles: the entry's id (empty for the nobody entry) and the search key of the entry's
// text.
constexpr int kimlikRolu = Qt::UserRole + 1;
constexpr int anahtarRolu = Qt::UserRole + 2;

// The text goes to aramaAnahtari as UTF-8, and the key comes back the same way.
QString anahtar(const QString& metin) { return QString::fromStdString(aramaAnahtari(metin.toStdString())); }

}  // namespace

// Keeps the entries whose search key contains the typed text's search key.
class KisiAyiklayici : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setAnahtar(const QString& anahtar) {
        // An unchanged key skips the refilter.
        if (anahtar == anahtar_) return;
        anahtar_ = anahtar;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override {
        // An empty key lets every row through, the nobody entry included.
        if (anahtar_.isEmpty()) return true;
        // Containment, not prefix: the registry number in parentheses is part of the text, so
        // typing it keeps the row too.
        return sourceModel()->index(satir, 0, ust).data(anahtarRolu).toString().contains(anahtar_);
    }

private:
    QString anahtar_;
};

std::vector<KisiSecenegi> kisiSecenekleri(const std::vector<const Personel*>& kisiler) {
    std::vector<KisiSecenegi> s;
    s.reserve(kisiler.size());
    for (const Personel* k : kisiler)
        s.push_back({QString::fromStdString(k->id), QString::fromStdString(k->ad), QString::fromStdString(k->sicil)});
    return s;
}

KisiSecici::KisiSecici(const QString& etiket, const std::vector<KisiSecenegi>& kisiler,
                       const std::optional<QString>& hicKimse, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(6);
    etiket_ = alanBasligi(etiket, this);
    // An empty label is hidden but still serves as the field's buddy.
    etiket_->setVisible(!etiket.isEmpty());
    duzen->addWidget(etiket_);

    alan_ = new QLineEdit(this);
    alan_->setPlaceholderText(QStringLiteral("Adını yazın ya da seçin"));
    alan_->setAccessibleName(etiket);
    etiket_->setBuddy(alan_);
    duzen->addWidget(alan_);
    QAction* ac = alan_->addAction(simgeIkonu(Simge::asagiOk, SimgeRengi::ikinciYazi), QLineEdit::TrailingPosition);
    ac->setToolTip(QStringLiteral("Listeyi aç"));
    connect(ac, &QAction::triggered, this, &KisiSecici::listeyiAc);

    model_ = new QStandardItemModel(this);
    const auto ekle = [this](const QString& yazi, const QString& kimlik) {
        auto* oge = new QStandardItem(yazi);
        oge->setData(kimlik, kimlikRolu);
        oge->setData(anahtar(yazi), anahtarRolu);
        oge->setEditable(false);
        model_->appendRow(oge);
    };
    if (hicKimse) {
        hicKimseVar_ = true;
        // The nobody entry is always row 0; yaziOf and listeyiAc depend on that.
        ekle(*hicKimse, QString());
    }
    for (const KisiSecenegi& k : kisiler)
        ekle(k.sicil.isEmpty() ? k.ad : QStringLiteral("%1 (%2)").arg(k.ad, k.sicil), k.id);

    ayiklayici_ = new KisiAyiklayici(this);
    ayiklayici_->setSourceModel(model_);

    // The completer only shows the list and handles its keys; the filtering is ours.
    tamamlayici_ = new QCompleter(ayiklayici_, this);
    // This mode shows the proxy's rows as they are, so only KisiAyiklayici decides what the popup
    // lists.
    tamamlayici_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    tamamlayici_->setCaseSensitivity(Qt::CaseInsensitive);
    tamamlayici_->setMaxVisibleItems(8);
    tamamlayici_->setWidget(alan_);
    QAbstractItemView* liste = tamamlayici_->popup();
    liste->setProperty("acilir", true);
    liste->setMaximumHeight(enYuksek);
    liste->setObjectName(QStringLiteral("kisiSeciciListesi"));
    alan_->setCompleter(tamamlayici_);

    connect(alan_, &QLineEdit::textEdited, this, &KisiSecici::ayikla);
    // The completer picks its own highlight after each edit; ours comes right after.
    connect(alan_, &QLineEdit::textEdited, this, &KisiSecici::ilkiniVurgula, Qt::QueuedConnection);
    connect(tamamlayici_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this, &KisiSecici::sec);
    alan_->installEventFilter(this);
}

void KisiSecici::ayikla(const QString& metin) {
    // The key is kept so that ilkiniVurgula can run the prefix match later.
    anahtar_ = anahtar(metin);
    ayiklayici_->setAnahtar(anahtar_);
}

void KisiSecici::ilkiniVurgula() {
    // The completion model follows the proxy, so these are only the rows left after filtering.
    QAbstractItemModel* m = tamamlayici_->completionModel();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex ind = m->index(i, 0);
        // The first row whose key starts with the typed key wins. If none does, no row is left
        // current.
        if (ind.data(anahtarRolu).toString().startsWith(anahtar_)) {
            vurgula(ind);
            return;
        }
    }
    vurgula(QModelIndex());
}

void KisiSecici::vurgula(const QModelIndex& indeks) {
    // Quietly: a selection the completer hears about would overwrite the typed text.
    QAbstractItemView* liste = tamamlayici_->popup();
    {
        const QSignalBlocker sessiz(liste->selectionModel());
        liste->selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect);
    }
    // Scrolls only to a real row; an invalid index just clears the highlight.
    if (indeks.isValid()) liste->scrollTo(indeks);
    // Repaints the list because its selection model's signals were blocked during the change.
    liste->viewport()->update();
}

void KisiSecici::listeyiAc() {
    // The whole list is shown whatever was typed, so the key and the completion prefix are both
    // cleared.
    anahtar_.clear();
    ayiklayici_->setAnahtar(QString());
    tamamlayici_->setCompletionPrefix(QString());
    alan_->setFocus(Qt::OtherFocusReason);
    tamamlayici_->complete();
    // Start on the chosen entry, if any.
    QAbstractItemModel* m = tamamlayici_->completionModel();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex ind = m->index(i, 0);
        const QString kimlik = ind.data(kimlikRolu).toString();
        // With a chosen id, its row is highlighted. With none, only the nobody row is, and only
        // when the field shows its text.
        if ((secili_ && kimlik == *secili_) || (!secili_ && hicKimseVar_ && i == 0 && alan_->text() == ind.data().toString())) {
            vurgula(ind);
            break;
        }
    }
}

void KisiSecici::sec(const QModelIndex& indeks) {
    const QString kimlik = indeks.data(kimlikRolu).toString();
    // The nobody entry's empty id is stored as no choice.
    secili_ = kimlik.isEmpty() ? std::nullopt : std::optional<QString>(kimlik);
    // setText does not emit textEdited, so the filter is not rerun here; the key is reset by hand
    // below.
    alan_->setText(indeks.data().toString());
    anahtar_.clear();
    ayiklayici_->setAnahtar(QString());
    emit secildi(secili_);
}

QString KisiSecici::yaziOf(const std::optional<QString>& kisiId) const {
    for (int i = 0; i < model_->rowCount(); ++i) {
        const QStandardItem* oge = model_->item(i);
        const QString kimlik = oge->data(kimlikRolu).toString();
        // With an id, the row with that id matches; without one, row 0 matches if it is the nobody
        // entry. Otherwise the text is empty.
        if (kisiId ? kimlik == *kisiId : (hicKimseVar_ && i == 0)) return oge->text();
    }
    return QString();
}

void KisiSecici::setSecili(const std::optional<QString>& kisiId) {
    // An empty id counts as no choice, just as the nobody entry does.
    secili_ = kisiId && !kisiId->isEmpty() ? kisiId : std::nullopt;
    alan_->setText(yaziOf(secili_));
}

QStringList KisiSecici::gorunenler() const {
    QStringList s;
    // Reads the proxy, so only the rows the current key lets through are listed.
    for (int i = 0; i < ayiklayici_->rowCount(); ++i) s << ayiklayici_->index(i, 0).data().toString();
    return s;
}

QString KisiSecici::vurgulanan() const {
    const QModelIndex ind = tamamlayici_->popup()->currentIndex();
    return ind.isValid() ? ind.data().toString() : QString();
}

bool KisiSecici::eventFilter(QObject* nesne, QEvent* olay) {
    // Coming into the field selects its text, so typing starts a new search.
    if (nesne == alan_ && olay->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, alan_, [this] {
            if (!tamamlayici_->popup()->isVisible()) alan_->selectAll();
        });
    // Leaving the field with a half-typed name puts the chosen entry's text back.
    if (nesne == alan_ && olay->type() == QEvent::FocusOut) {
        const auto* f = static_cast<QFocusEvent*>(olay);
        // Focus moving to the popup, or the popup still being open, keeps the typed text.
        if (f->reason() != Qt::PopupFocusReason && !tamamlayici_->popup()->isVisible()) {
            alan_->setText(yaziOf(secili_));
            anahtar_.clear();
            ayiklayici_->setAnahtar(QString());
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
