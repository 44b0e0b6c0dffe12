/*
 * Shows the draft's posts as one card each, sends every card action back into the draft and then
 * redraws. goster() reuses each post's card, kept by id in kartlar_, so text being typed stays
 * put. It makes cards for new posts, reorders the layout to match the draft and deletes the cards
 * of posts that are gone. The delete action is offered only while there is more than one post;
 * silinebilir_ records which cards have it, so the actions are replaced only when that changes.
 * Every change emits degisti() so the wizard can recheck its buttons.
 */
#include "ekranlar/kurulum/nokta_adimi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ekranlar/kurulum/kurulum_parcalari.h"
#include "ekranlar/noktalar/nokta_karti.h"

NoktaAdimi::NoktaAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn) : QWidget(ebeveyn), taslak_(taslak) {
    setObjectName(QStringLiteral("noktaAdimi"));
    QVBoxLayout* duzen =
        adimDuzeni(this, QStringLiteral("Noktalar ve kişi sayısı"),
                   QStringLiteral("Nokta, personelin çalıştığı yer ya da bölümdür (ör. Ana kapı, Depo, Üretim "
                                  "hattı). Tek bir yerse böyle bırakın. Her noktada, her vardiyada kaç kişi "
                                  "gerektiğini seçin."));
    kartDuzeni_ = new QVBoxLayout;
    kartDuzeni_->setContentsMargins(0, 0, 0, 0);
    kartDuzeni_->setSpacing(12);
    duzen->addLayout(kartDuzeni_);
    duzen->addSpacing(14);
    ekle_ = ::ekleDugmesi(QStringLiteral("Nokta ekle"), this);
    ekle_->setObjectName(QStringLiteral("nokta-ekle"));
    connect(ekle_, &QPushButton::clicked, this, &NoktaAdimi::noktaEkle);
    duzen->addWidget(ekle_, 0, Qt::AlignLeft);
    duzen->addStretch(1);
    // Draws the first cards, which also makes the draft's first post if there is none yet.
    goster();
}

QList<NoktaKarti*> NoktaAdimi::kartlar() const {
    QList<NoktaKarti*> l;
    for (int i = 0; i < kartDuzeni_->count(); ++i)
        if (auto* k = qobject_cast<NoktaKarti*>(kartDuzeni_->itemAt(i)->widget())) l << k;
    return l;
}

NoktaKartiEylemleri NoktaAdimi::eylemler(const std::string& id, bool silinebilir) {
    NoktaKartiEylemleri e;
    // Each action captures the post id, not the card or an index, so it stays right after posts
    // are added, deleted or reordered. Renaming only updates the draft and does not redraw.
    e.onAd = [this, id](const QString& ad) {
        taslak_.noktaAdi(id, ad.toStdString());
        emit degisti();
    };
    e.onGunler = [this, id](const std::set<int>& gunler) {
        GunKumesi g;
        for (int gun : gunler) g.ekle(gun);
        taslak_.noktaGunleri(id, g);
        goster();
        emit degisti();
    };
    e.onKisi = [this, id](const std::string& vardiyaId, int kisi) {
        taslak_.noktaKisi(id, vardiyaId, kisi);
        goster();
        emit degisti();
    };
    // Without onSil the card shows no delete action, so the last post cannot be deleted from its
    // card either.
    if (silinebilir)
        e.onSil = [this, id] {
            taslak_.noktaSil(id);
            goster();
            emit degisti();
        };
    return e;
}

void NoktaAdimi::goster() {
    const std::vector<Nokta>& noktalar = taslak_.noktalar();
    const bool birdenCok = noktalar.size() > 1;
    // The cards still left in eskiler after the loop belong to posts that are gone.
    std::map<std::string, NoktaKarti*> eskiler = std::move(kartlar_);
    kartlar_.clear();
    int sira = 0;
    for (const Nokta& n : noktalar) {
        NoktaKarti* k = nullptr;
        if (auto it = eskiler.find(n.id); it != eskiler.end()) {
            k = it->second;
            eskiler.erase(it);
            // Only when the delete button comes or goes: the card may be running one of its
            // actions right now, which must not be replaced under it.
            if (silinebilir_[n.id] != birdenCok) k->setEylemler(eylemler(n.id, birdenCok));
            k->guncelle(n, taslak_.vardiyalar(), std::nullopt, {});
        } else {
            k = new NoktaKarti(n, taslak_.vardiyalar(), eylemler(n.id, birdenCok), std::nullopt, {}, this);
        }
        kartlar_[n.id] = k;
        silinebilir_[n.id] = birdenCok;
        // Only misplaced cards move. With cards A, B, C where B's post was deleted, C is at index
        // 2 but belongs at 1, so it moves and the layout becomes A, C, B until B's card goes
        // below.
        if (kartDuzeni_->indexOf(k) != sira) {
            kartDuzeni_->removeWidget(k);
            kartDuzeni_->insertWidget(sira, k);
        }
        ++sira;
    }
    // The card of a deleted post may hold the button whose click led here.
    int odakSirasi = -1;
    for (auto& [id, k] : eskiler) {
        silinebilir_.erase(id);
        // The index is read before the card is removed, so it is the deleted card's own position,
        // which the next card takes.
        if (k->isAncestorOf(QApplication::focusWidget())) odakSirasi = kartDuzeni_->indexOf(k);
        kartDuzeni_->removeWidget(k);
        // deleteLater, not delete, because the click that led here may still be running inside
        // this card.
        k->hide();
        k->deleteLater();
    }
    // A keyboard user who deleted a post goes on from the card now in its place.
    if (odakSirasi >= 0) {
        const QList<NoktaKarti*> l = kartlar();
        if (l.isEmpty())
            ekle_->setFocus(Qt::OtherFocusReason);
        else
            l[std::min<int>(odakSirasi, static_cast<int>(l.size()) - 1)]->adAlani()->setFocus(Qt::OtherFocusReason);
    }
}

void NoktaAdimi::noktaEkle() {
    taslak_.noktaEkle();
    goster();
    emit degisti();
    // The new post is last in the draft, and goster() keeps the layout in the draft's order, so
    // the last card is the new one.
    NoktaKarti* k = kartlar().value(kartlar().size() - 1);
    if (!k) return;
    // Shown at once so that the focus and selection below take effect now.
    k->show();
    k->adAlani()->setFocus(Qt::OtherFocusReason);
    k->adAlani()->selectAll();
    // The new card in sight, once the layout has made room for it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(w)) {
            // A zero-delay timer waits for the layout to place the card; the QPointer skips the
            // scroll if the card has been deleted by then.
            QTimer::singleShot(0, alan, [alan, kart = QPointer<NoktaKarti>(k)] {
                if (kart) alan->ensureWidgetVisible(kart, 0, 0);
            });
            break;
        }
}
