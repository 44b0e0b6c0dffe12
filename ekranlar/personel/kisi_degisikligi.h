#pragma once
// Changes to people that may break written duties (new limits, a leaving day, a bulk
// edit), and the window that asks for a last working day.
//
// Every such change goes through kisiDegisikliginiUygula: it tries the change on a copy of
// the workplace, collects the duties of the people concerned that would then break a rule,
// asks "Çizelge de güncellensin mi?" when there are any, and then makes the change (and,
// when asked, removes and refills those duties) as one change of the organization state.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class IsletmeDurumu;
class QPushButton;
class QWidget;

struct KisiDegisikligiSecenekleri {
    // First day whose duties are tested; by default tomorrow. A day before tomorrow counts
    // only with `gecmisDahil`.
    std::optional<std::string> bas;
    // Days before tomorrow may be affected (a leaving day in the past): their duties are
    // only removed, never refilled.
    bool gecmisDahil = false;
    // Everyone the change concerns; by default only the given person.
    std::optional<std::vector<std::string>> kisiler;
};

// Applies `degisiklik` (which edits a workplace in place) as described above; `mesaj` opens
// the change notice. `bugun` is the page's today. True when the change was made, false when
// the user left the fit question.
bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik, const std::string& kisiId,
                             const Tarih& bugun, const KisiDegisikligiSecenekleri& secenekler = {});

// The day from which duties are tested: tomorrow, or `bas` when it is later or when the
// past is included.
std::string testBaslangici(const KisiDegisikligiSecenekleri& secenekler, const Tarih& bugun);

// "{ad} ayrılıyor": the last working day, today at first (or the leaving day already set).
class AyrilisPenceresi : public Pencere {
    Q_OBJECT
public:
    AyrilisPenceresi(const Personel& kisi, const Tarih& bugun, QWidget* ebeveyn = nullptr);

    const Tarih& gun() const { return gun_; }
    void setGun(const Tarih& gun);

    QPushButton* gunDugmesi() const { return gunDugmesi_; }
    QPushButton* onayDugmesi() const { return onay_; }

private:
    void gunSec();

    Tarih bugun_;
    Tarih gun_;
    QPushButton* gunDugmesi_;
    QPushButton* onay_;
};

// Asks for the person's last working day; nothing when left.
std::optional<Tarih> sonCalismaGunuSor(QWidget* baglam, const Personel& kisi, const Tarih& bugun);
