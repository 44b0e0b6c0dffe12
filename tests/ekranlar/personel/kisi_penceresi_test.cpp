// The person window: the fields a new and an edited person start with, the post chips'
// rules, part-time limits, the night switches, the preferred-shift notice, the start date
// and what "Kaydet" builds.

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/anahtar.h"
#include "bilesenler/gun_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/tarih_secici.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/ekranlar/personel/personel_ortami.h"

namespace {

// Returns the person with that id by dereferencing the lookup without a check, so callers pass
// only ids that exist in the workplace, such as "a".
const Personel& kisi(const Isletme& is, const char* id) { return *is.kisi(id); }

// Collects the texts of the checked post chips in the order noktaCipleri() returns them, so the
// comparisons below also check chip order (Kapı before Depo, as the fixture lists the posts).
QStringList secilenCipler(const KisiPenceresi& p) {
    QStringList l;
    for (QPushButton* c : p.noktaCipleri())
        if (c->isChecked()) l << c->text();
    return l;
}

}  // namespace

// Each slot builds its own workplace from personelIsletmesi(), so no slot sees another slot's
// edits.
class KisiPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    // A null person opens the window for adding, with every field empty and every post chip
    // checked.
    void yeniKisi() {
        const Isletme is = personelIsletmesi();
        KisiPenceresi p(is, nullptr, personelGunu);
        QCOMPARE(p.baslik(), QStringLiteral("Kişi ekle"));
        QCOMPARE(p.width(), 520);
        QCOMPARE(p.sicilAlani()->objectName(), QStringLiteral("kisi-sicil"));
        QCOMPARE(p.sicilAlani()->placeholderText(), QStringLiteral("isteğe bağlı"));
        QCOMPARE(p.telefonAlani()->objectName(), QStringLiteral("kisi-telefon"));
        QCOMPARE(p.notAlani()->placeholderText(), QStringLiteral("ör. Forklift ehliyeti var"));
        QCOMPARE(p.baslangicDugmesi()->text(), QStringLiteral("Seçilmedi"));
        QVERIFY(p.tarihiKaldirDugmesi()->isHidden());
        QVERIFY(p.ileriBaslangicYazisi()->isHidden());
        // No limit yet: every post chip shows selected.
        QCOMPARE(secilenCipler(p), (QStringList{"Kapı", "Depo"}));
        QVERIFY(p.kismiSatiri()->isHidden());
        QVERIFY(p.tercihUyarisi()->isHidden());
        QCOMPARE(p.tercihKutusu()->itemText(0), QStringLiteral("Fark etmez"));
        QCOMPARE(p.tercihKutusu()->itemText(2), QStringLiteral("Gece 20.00-08.00"));
        QCOMPARE(p.tatilKutusu()->count(), 8);
        QCOMPARE(p.tatilKutusu()->itemText(7), QStringLiteral("Pazar"));

        // "Kaydet" only for a name that is more than blanks.
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        // Only whitespace keeps "Kaydet" disabled: "   " and "\t" are blank, while " a" holds a
        // letter, so the button follows the trimmed name.
        for (const auto& [yazi, acik] : {std::pair{"   ", false}, std::pair{" a", true}, std::pair{"\t", false}}) {
            p.adAlani()->setText(QString::fromUtf8(yazi));
            QCOMPARE(p.kaydetDugmesi()->isEnabled(), acik);
        }
        // The last text set was "\t", so kaydet() returns nothing, matching the disabled button.
        QVERIFY(!p.kaydet());

        // The name's inner tab and spaces collapse to one space and its ends are trimmed ("Ali
        // Veli"), while the other fields are only trimmed, so the phone keeps its inner spaces.
        p.adAlani()->setText(QStringLiteral("  Ali \t Veli  "));
        p.sicilAlani()->setText(QStringLiteral(" 77 "));
        p.telefonAlani()->setText(QStringLiteral(" 0532 000 00 00"));
        p.notAlani()->setText(QStringLiteral(" gece bekçisi "));
        // Clicking day button 6 marks that weekday as one the person cannot work, giving bosGunler
        // {6}.
        p.gunler()->gunDugmesi(6)->click();
        // The box holds one entry before the seven days (8 items, Pazar at 7), so the stored day
        // is the index minus one: Cumartesi at 6 is saved as 5.
        p.tatilKutusu()->setCurrentIndex(6);  // Cumartesi
        const auto k = p.kaydet();
        QVERIFY(k);
        QCOMPARE(k->ad, std::string("Ali Veli"));
        // A new person gets a fresh id that no one in the workplace already has.
        QVERIFY(!k->id.empty());
        QVERIFY(!is.kisi(k->id));
        QCOMPARE(k->sicil, std::string("77"));
        QCOMPARE(k->telefon, std::string("0532 000 00 00"));
        QCOMPARE(k->not_, std::string("gece bekçisi"));
        QVERIFY(k->noktalar.empty());
        QCOMPARE(k->bosGunler.liste(), std::vector<int>{6});
        QCOMPARE(k->tatilGunu, std::optional<int>(5));
        // Optional fields that were never set stay unset rather than being saved as zero or empty.
        QVERIFY(!k->haftalikSaat && !k->haftalikGun && !k->tercihVardiya && !k->baslangic);
        QVERIFY(!k->ayrildi && !k->geceCalisamaz && !k->geceOnayi);
    }

    void duzenlemeKimlikVeAyrilisiKorur() {
        Isletme is = personelIsletmesi();
        Personel& e = *is.kisi("e");
        // "silinmis" matches neither fixture shift (S or G), so it counts as a preference for a
        // shift that no longer exists.
        e.tercihVardiya = "silinmis";
        // The start lies before personelGunu, so the window shows the date and the remove button
        // but not the future-start note.
        e.baslangic = "2025-01-06";
        KisiPenceresi p(is, &e, personelGunu);
        QCOMPARE(p.baslik(), QStringLiteral("Kişiyi düzenle"));
        QCOMPARE(p.adAlani()->text(), QStringLiteral("Ece Su"));
        QCOMPARE(p.baslangicDugmesi()->text(), QStringLiteral("6 Ocak 2025"));
        QVERIFY(!p.tarihiKaldirDugmesi()->isHidden());
        QVERIFY(p.ileriBaslangicYazisi()->isHidden());
        // A preferred shift that no longer exists is shown (and saved) as none.
        QCOMPARE(p.tercihKutusu()->currentIndex(), 0);
        p.adAlani()->setText(QStringLiteral("Ece Su Kaya"));
        const auto k = p.kaydet();
        // The id and the leaving fields are not shown in the window; they are carried over from
        // the edited person.
        QCOMPARE(k->id, std::string("e"));
        QCOMPARE(k->ad, std::string("Ece Su Kaya"));
        QVERIFY(k->ayrildi);
        QCOMPARE(k->ayrilis, std::optional<std::string>("2025-03-12"));
        QCOMPARE(k->baslangic, std::optional<std::string>("2025-01-06"));
        QVERIFY(!k->tercihVardiya);
    }

    void noktaCipleri() {
        const Isletme is = personelIsletmesi();
        // Bora may work only at Depo: deselecting it leaves it selected.
        KisiPenceresi p(is, is.kisi("b"), personelGunu);
        QCOMPARE(secilenCipler(p), QStringList{"Depo"});
        // Chip 1 is Depo, Bora's only allowed post: the last checked chip cannot be unchecked, so
        // the limit stays {"D"}.
        p.noktaCipleri().at(1)->click();
        QCOMPARE(secilenCipler(p), QStringList{"Depo"});
        QCOMPARE(p.noktalar(), std::vector<std::string>{"D"});
        // Selecting every post stores no limit.
        p.noktaCipleri().at(0)->click();
        QCOMPARE(secilenCipler(p), (QStringList{"Kapı", "Depo"}));
        QVERIFY(p.kaydet()->noktalar.empty());

        // Without a limit, deselecting one post makes the others explicit.
        KisiPenceresi c(is, is.kisi("c"), personelGunu);
        // Can has no limit, so every chip starts checked; unchecking Kapı (chip 0) leaves Depo as
        // an explicit one-post limit.
        c.noktaCipleri().at(0)->click();
        QCOMPARE(c.noktalar(), std::vector<std::string>{"D"});
        QCOMPARE(c.kaydet()->noktalar, std::vector<std::string>{"D"});

        // With one post there is nothing to choose.
        Isletme tek = is;
        // Removing the last post (Depo) leaves a single post, so the window builds no chips.
        tek.noktalar.pop_back();
        KisiPenceresi t(tek, tek.kisi("b"), personelGunu);
        QVERIFY(t.noktaCipleri().isEmpty());
    }

    void kismiSureliSinirlar() {
        const Isletme is = personelIsletmesi();
        KisiPenceresi p(is, is.kisi("a"), personelGunu);
        QVERIFY(!p.kismiAnahtari()->acik());
        QCOMPARE(p.kismiAnahtari()->anahtar()->objectName(), QStringLiteral("kisi-kismi"));
        QVERIFY(p.kismiSatiri()->isHidden());
        p.kismiAnahtari()->anahtar()->click();
        QVERIFY(!p.kismiSatiri()->isHidden());
        // For a person with no limits, turning the switch on starts the hour stepper at 24 and the
        // day stepper at 0.
        QCOMPARE(p.saatAyari()->deger(), 24);
        QCOMPARE(p.gunAyari()->deger(), 0);
        QCOMPARE(p.gunSonu()->text(), QStringLiteral("gün (gün sınırı yok)"));
        // Day stepper at 0: an hour limit and no day limit.
        auto k = p.kaydet();
        QCOMPARE(k->haftalikSaat, std::optional<int>(24));
        QVERIFY(!k->haftalikGun);

        // Three increments take the days from 0 to 3, and one decrement takes the hours from 24 to
        // 23.
        for (int i = 0; i < 3; ++i) p.gunAyari()->artir()->click();
        p.saatAyari()->azalt()->click();
        QCOMPARE(p.gunSonu()->text(), QStringLiteral("gün"));
        k = p.kaydet();
        QCOMPARE(k->haftalikSaat, std::optional<int>(23));
        QCOMPARE(k->haftalikGun, std::optional<int>(3));

        // Off again: both limits go, whatever the steppers show.
        p.kismiAnahtari()->anahtar()->click();
        k = p.kaydet();
        QVERIFY(!k->haftalikSaat && !k->haftalikGun);
        QCOMPARE(p.gunAyari()->deger(), 3);
    }

    void geceAnahtarlari() {
        Isletme is = personelIsletmesi();
        // The consent is set before the window opens, so its switch starts on.
        is.kisi("f")->geceOnayi = true;
        KisiPenceresi p(is, is.kisi("f"), personelGunu);
        // The fixture is a health-care workplace whose night shift is a long one, so the consent
        // switch exists here.
        QVERIFY(p.onayAnahtari());
        QVERIFY(p.onayAnahtari()->acik());
        QVERIFY(p.onayAnahtari()->isEnabled());
        // Night work forbidden: the consent shows off and cannot be changed, and is kept.
        p.geceAnahtari()->anahtar()->click();
        QVERIFY(!p.onayAnahtari()->acik());
        QVERIFY(!p.onayAnahtari()->isEnabled());
        const auto k = p.kaydet();
        QVERIFY(k->geceCalisamaz);
        QVERIFY(k->geceOnayi);

        // Outside the sectors with long nights there is no consent switch.
        is.tur = IsletmeTuru::uretim;
        // In a production workplace onayAnahtari() returns null, and the stored consent passes
        // through kaydet() unchanged.
        KisiPenceresi u(is, is.kisi("f"), personelGunu);
        QVERIFY(!u.onayAnahtari());
        QVERIFY(u.kaydet()->geceOnayi);  // carried over unseen
    }

    void tercihUyarisi() {
        const Isletme is = personelIsletmesi();
        KisiPenceresi p(is, is.kisi("b"), personelGunu);  // Depo only: mornings only
        // Depo staffs only the morning shift, so preferring Sabah fits Bora's posts and no notice
        // appears.
        p.tercihKutusu()->setCurrentIndex(1);            // Sabah
        QVERIFY(p.tercihUyarisi()->isHidden());
        p.tercihKutusu()->setCurrentIndex(2);  // Gece
        QVERIFY(!p.tercihUyarisi()->isHidden());
        QCOMPARE(p.tercihUyarisi()->metin(),
                 QStringLiteral("Tercih ettiği vardiya, çalışabileceği noktaların hiçbirinde yok; bu tercih gözetilemez."));
        // Allowed at Kapı too, the night is staffed there.
        p.noktaCipleri().at(0)->click();
        QVERIFY(p.tercihUyarisi()->isHidden());
        p.noktaCipleri().at(0)->click();
        QVERIFY(!p.tercihUyarisi()->isHidden());
        // The notice does not block saving, and the preference is stored by shift id, "G".
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        QCOMPARE(p.kaydet()->tercihVardiya, std::optional<std::string>("G"));
    }

    void baslangicGunu() {
        const Isletme is = personelIsletmesi();
        KisiPenceresi p(is, is.kisi("c"), personelGunu);
        bool acildi = false;
        // The callback gets the picker that the start button opens; QVERIFY inside a lambda
        // returns only from the lambda, so acildi proves the callback actually ran.
        PencereBekleyici secici([&](QWidget* w) {
            auto* t = qobject_cast<TarihSecici*>(w);
            QVERIFY(t);
            acildi = true;
            QCOMPARE(t->baslik(), QStringLiteral("İşe başladığı gün"));
            QCOMPARE(t->takvim()->minimumDate(), QDate(2020, 1, 1));
            QCOMPARE(t->takvim()->maximumDate(), QDate(2027, 12, 31));
            // With no start date set, the picker opens on personelGunu.
            QCOMPARE(t->secili(), personelGunu);
            // 1 April is after personelGunu, so the future-start note is expected to appear once
            // the date is chosen.
            t->takvim()->setSelectedDate(QDate(2025, 4, 1));
            dugmeBul(t, QStringLiteral("Seç"))->click();
        });
        p.baslangicDugmesi()->click();
        QVERIFY(acildi);
        QCOMPARE(p.baslangicDugmesi()->text(), QStringLiteral("1 Nisan 2025"));
        QVERIFY(!p.ileriBaslangicYazisi()->isHidden());
        QCOMPARE(p.ileriBaslangicYazisi()->text(), QStringLiteral("Bu günden önce vardiyaya yazılmaz."));
        QCOMPARE(p.kaydet()->baslangic, std::optional<std::string>("2025-04-01"));
        QCOMPARE(p.tarihiKaldirDugmesi()->toolTip(), QStringLiteral("Tarihi kaldır"));
        // Removing the date resets the button to "Seçilmedi", hides the remove button and saves no
        // start.
        p.tarihiKaldirDugmesi()->click();
        QCOMPARE(p.baslangicDugmesi()->text(), QStringLiteral("Seçilmedi"));
        QVERIFY(p.tarihiKaldirDugmesi()->isHidden());
        QVERIFY(!p.kaydet()->baslangic);
    }

    void enterKaydederVazgecVermez() {
        const Isletme is = personelIsletmesi();
        bool adOdakta = false;
        PencereBekleyici kaydet([&](QWidget* w) {
            auto* p = static_cast<KisiPenceresi*>(w);
            // The name field must hold focus as the window opens, so typing goes straight into it.
            adOdakta = p->focusWidget() == p->adAlani();
            QTest::keyClicks(p->adAlani(), QStringLiteral("Gul Ak"));
            // Return pressed in the sicil field, not the name field, still saves the window.
            QTest::keyClick(p->sicilAlani(), Qt::Key_Return);
        });
        // kisiPenceresi runs the window modally and returns the saved person, or nothing when the
        // window is cancelled.
        const auto k = kisiPenceresi(nullptr, is, nullptr, personelGunu);
        QVERIFY(kaydet.acildi);
        QVERIFY(adOdakta);
        QVERIFY(k);
        QCOMPARE(k->ad, std::string("Gul Ak"));

        PencereBekleyici vazgec([](QWidget* w) { dugmeBul(w, QStringLiteral("Vazgeç"))->click(); });
        // Cancelling an edit of an existing person also returns nothing.
        QVERIFY(!kisiPenceresi(nullptr, is, &kisi(is, "a"), personelGunu));
        QVERIFY(vazgec.acildi);
    }
};

// QTEST_MAIN creates the application that the windows need and runs each private slot.
QTEST_MAIN(KisiPenceresiTesti)
#include "kisi_penceresi_test.moc"
