#pragma once
// The weekday picker: seven toggle chips "Pzt" … "Paz", then "Her gün" and "Hafta içi".

#include <QWidget>
#include <array>
#include <set>

class QPushButton;

class GunSecici : public QWidget {
    Q_OBJECT
public:
    // Weekday indices 0 = Monday … 6 = Sunday.
    explicit GunSecici(const std::set<int>& secili = {}, QWidget* ebeveyn = nullptr);

    const std::set<int>& secili() const { return secili_; }
    // Shows a selection without reporting it.
    void setSecili(const std::set<int>& secili);

    QPushButton* gunDugmesi(int gun) const { return gunler_.at(static_cast<std::size_t>(gun)); }
    QPushButton* herGun() const { return herGun_; }
    QPushButton* haftaIci() const { return haftaIci_; }

signals:
    // The new selection after a chip or one of the two shortcuts was pressed.
    void degisti(const std::set<int>& secili);

private:
    void sec(const std::set<int>& secili);

    std::set<int> secili_;
    std::array<QPushButton*, 7> gunler_{};
    QPushButton* herGun_;
    QPushButton* haftaIci_;
};
