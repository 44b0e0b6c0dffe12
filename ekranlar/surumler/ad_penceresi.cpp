/*
 * Asks for a version's new name in a one-line field capped at surumAdiEnUzun characters. adSor
 * runs the window modally and returns the field's text only when it is accepted.
 */
#include "ekranlar/surumler/ad_penceresi.h"

#include <QLineEdit>

AdPenceresi::AdPenceresi(const QString& ad, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Sürümün adı"), 380) {
    setObjectName(QStringLiteral("adPenceresi"));
    alan_ = new QLineEdit(ad, this);
    alan_->setObjectName(QStringLiteral("surum-yeni-ad"));
    alan_->setAccessibleName(QStringLiteral("Sürümün adı"));
    alan_->setMaxLength(surumAdiEnUzun);
    setIcerik(alan_);
    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    // The default button: Enter in the field saves.
    dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);
    // With the field focused and its text selected, typing replaces the old name at once.
    alan_->setFocus();
    alan_->selectAll();
}

std::optional<QString> adSor(QWidget* baglam, const QString& ad) {
    AdPenceresi p(ad, baglam);
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.alan()->text();
}
