/*
 * Builds the search field from a QLineEdit with a search icon in front and a clear action at the
 * end; every text change shows or hides the clear action and is re-sent as aramaDegisti.
 */
#include "bilesenler/arama_kutusu.h"

#include <QAction>

#include "bilesenler/simgeler.h"

AramaKutusu::AramaKutusu(const QString& ipucu, int enGenis, QWidget* ebeveyn) : QLineEdit(ebeveyn) {
    setPlaceholderText(ipucu);
    setAccessibleName(ipucu);
    setMaximumWidth(enGenis);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addAction(simgeIkonu(Simge::arama, SimgeRengi::soluk), QLineEdit::LeadingPosition);

    temizle_ = addAction(simgeIkonu(Simge::kapat, SimgeRengi::ikinciYazi), QLineEdit::TrailingPosition);
    temizle_->setText(QStringLiteral("Aramayı temizle"));
    temizle_->setToolTip(QStringLiteral("Aramayı temizle"));
    // The clear action stays hidden until there is text.
    temizle_->setVisible(false);
    connect(temizle_, &QAction::triggered, this, [this] {
        // Clearing emits textChanged, which hides the action and reports the empty search; focus
        // then returns to the field.
        clear();
        setFocus();
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& metin) {
        temizle_->setVisible(!metin.isEmpty());
        emit aramaDegisti(metin);
    });
}
