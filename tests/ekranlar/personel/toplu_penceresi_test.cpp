// The bulk window: fields off until switched on, each part of the answer, the fields a
// workplace does not offer, and applying the answer to several people.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "bilesenler/anahtar.h"
#include "bilesenler/gun_secici.h"
#include "ekranlar/personel/toplu_penceresi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/ekranlar/personel/personel_ortami.h"

// Drives the bulk editing window of the personnel screens through Qt Test, each case starting from
// its own copy of the personelIsletmesi fixture. The window shows one switch row per part of the
// answer, and the test reads the TopluDegisiklik that degisiklik() builds from whichever rows are
// on. topluDegisikligiUygula is exercised directly on an Isletme. The modal topluPenceresi call is
// exercised through a PencereBekleyici, which must be created before the call so that its callback
// can act on the opened window.
class TopluPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void hepsiKapaliykenUygulanamaz() {
        const Isletme is = personelIsletmesi();
        TopluPenceresi p(is, 3);
        QCOMPARE(p.baslik(), QStringLiteral("3 kişiyi birlikte düzenle"));
        QCOMPARE(p.width(), 560);
        QCOMPARE(p.uygulaDugmesi()->text(), QStringLiteral("3 kişiye uygula"));
        QCOMPARE(p.uygulaDugmesi()->objectName(), QStringLiteral("toplu-kaydet"));
        QVERIFY(!p.uygulaDugmesi()->isEnabled());
        // Every one of the five getters must be non-null here; with the full fixture each row is
        // built, while isletmeninSunmadiklari shows rows that are left out.
        for (AnahtarSatiri* a : {p.noktaAnahtari(), p.geceAnahtari(), p.onayAnahtari(), p.gunAnahtari(), p.tercihAnahtari()}) {
            QVERIFY(a);
            QVERIFY(!a->acik());
            QCOMPARE(a->altYazi()->text(), QStringLiteral("Değişmez"));
        }
        QCOMPARE(p.noktaAnahtari()->anahtar()->objectName(), QStringLiteral("toplu-noktalar"));
        QCOMPARE(p.geceAnahtari()->anahtar()->objectName(), QStringLiteral("toplu-gece"));
        QCOMPARE(p.onayAnahtari()->anahtar()->objectName(), QStringLiteral("toplu-onay"));
        QCOMPARE(p.gunAnahtari()->anahtar()->objectName(), QStringLiteral("toplu-gunler"));
        QCOMPARE(p.tercihAnahtari()->anahtar()->objectName(), QStringLiteral("toplu-tercih"));
        // With every row off, no part is present, so there is nothing to apply.
        QVERIFY(!p.degisiklik().birSeyDegisir());

        // Switching one on and off again leaves nothing to apply.
        p.geceAnahtari()->anahtar()->click();
        // Turning the row on enables the button straight away, because the part gets a default
        // value and does not wait for an edit.
        QVERIFY(p.uygulaDugmesi()->isEnabled());
        QVERIFY(p.geceAnahtari()->altYazi()->isHidden());
        // Switching the row off again removes the part, which disables the button. So the button
        // follows whether a part is present, not whether the user changed anything.
        p.geceAnahtari()->anahtar()->click();
        QVERIFY(!p.uygulaDugmesi()->isEnabled());
        QVERIFY(!p.degisiklik().geceCalisamaz);
    }

    // Tab reaches each field's switch before what the switch opens.
    void sekmeSirasi() {
        const Isletme is = personelIsletmesi();
        TopluPenceresi p(is, 2);
        p.noktaAnahtari()->anahtar()->click();
        p.gunAnahtari()->anahtar()->click();
        // Walks forward in the focus chain from ilk. Stopping at the top-level window treats the
        // chain as a line instead of a ring, so a widget reached only after wrapping around counts
        // as coming before ilk.
        const auto sonra = [](QWidget* ilk, QWidget* ikinci) {
            for (QWidget* w = ilk->nextInFocusChain(); w != ilk; w = w->nextInFocusChain())
                if (w == ikinci) return true;
                else if (w == ilk->window()) return false;
            return false;
        };
        // The post and day rows were switched on above, so their chips and day picker are open.
        // Rows that stay off are checked against the next switch or the apply button instead.
        for (const auto& [anahtar, alan] : {std::pair<QWidget*, QWidget*>{p.noktaAnahtari()->anahtar(), p.noktaCipleri().front()},
                                            {p.geceAnahtari()->anahtar(), p.gunAnahtari()->anahtar()},
                                            {p.gunAnahtari()->anahtar(), p.gunler()},
                                            {p.tercihAnahtari()->anahtar(), p.uygulaDugmesi()}}) {
            QVERIFY(sonra(anahtar, alan));
            // The reverse check makes the order strict; in a ring, each widget would otherwise be
            // reachable from the other.
            QVERIFY(!sonra(alan, anahtar));
        }
    }

    void parcalar() {
        const Isletme is = personelIsletmesi();
        TopluPenceresi p(is, 2);

        p.noktaAnahtari()->anahtar()->click();
        // An empty list is a present value, meaning no limit, and is distinct from an absent part.
        QCOMPARE(p.degisiklik().noktalar, std::optional<std::vector<std::string>>(std::vector<std::string>{}));
        QCOMPARE(p.noktaNotu()->text(), QStringLiteral("Hiçbiri seçilmezse her noktada çalışabilir."));
        // With this fixture, the second chip is post "D".
        p.noktaCipleri().at(1)->click();
        QCOMPARE(p.degisiklik().noktalar, std::optional<std::vector<std::string>>(std::vector<std::string>{"D"}));
        QCOMPARE(p.noktaNotu()->text(), QStringLiteral("Yalnızca seçilen noktalarda çalışır."));

        p.geceAnahtari()->anahtar()->click();
        // The night row defaults to "cannot work at night" as soon as it is on.
        QCOMPARE(p.degisiklik().geceCalisamaz, std::optional<bool>(true));
        QVERIFY(p.geceCalisamaz()->isChecked());
        p.geceCalisabilir()->click();
        QCOMPARE(p.degisiklik().geceCalisamaz, std::optional<bool>(false));

        p.onayAnahtari()->anahtar()->click();
        QCOMPARE(p.degisiklik().geceOnayi, std::optional<bool>(true));
        p.onayYok()->click();
        QCOMPARE(p.degisiklik().geceOnayi, std::optional<bool>(false));

        p.gunAnahtari()->anahtar()->click();
        // The day row starts as an empty set, which the note reads as free to work on every day.
        QCOMPARE(p.degisiklik().bosGunler, std::optional<GunKumesi>(GunKumesi{}));
        QCOMPARE(p.gunNotu()->text(), QStringLiteral("Hiçbiri seçilmezse her gün çalışabilir."));
        p.gunler()->gunDugmesi(5)->click();
        p.gunler()->gunDugmesi(6)->click();
        // Two clicks on days 5 and 6 give the list {5, 6}.
        QCOMPARE(p.degisiklik().bosGunler->liste(), (std::vector<int>{5, 6}));
        QCOMPARE(p.gunNotu()->text(), QStringLiteral("Seçilen günlerde vardiyaya yazılmazlar."));

        // The preferred shift: switching on means "none" until one is chosen.
        p.tercihAnahtari()->anahtar()->click();
        // tercihDegisir is kept apart from tercihVardiya because clearing the preference is itself
        // a change; an empty tercihVardiya with the flag set means "set to none".
        QVERIFY(p.degisiklik().tercihDegisir);
        QVERIFY(!p.degisiklik().tercihVardiya);
        QCOMPARE(p.tercihKutusu()->currentText(), QStringLiteral("Fark etmez"));
        // Index 0 is "Fark etmez", and in this fixture index 2 maps to shift "G".
        p.tercihKutusu()->setCurrentIndex(2);
        QCOMPARE(p.degisiklik().tercihVardiya, std::optional<std::string>("G"));
        p.tercihAnahtari()->anahtar()->click();
        QVERIFY(!p.degisiklik().tercihDegisir);
        QVERIFY(!p.degisiklik().tercihVardiya);

        // Off again: the part is absent.
        p.gunAnahtari()->anahtar()->click();
        QVERIFY(!p.degisiklik().bosGunler);
        // isVisibleTo(&p) checks visibility relative to the window, so it works even though the
        // window is never shown.
        QVERIFY(!p.gunler()->isVisibleTo(&p));
    }

    void isletmeninSunmadiklari() {
        // One post, one shift, no long night, a sector without the consent.
        Isletme is = personelIsletmesi();
        is.noktalar.pop_back();
        is.vardiyalar.pop_back();
        TopluPenceresi p(is, 2);
        // A row the workplace does not offer is not built at all, and its getter returns null.
        QVERIFY(!p.noktaAnahtari());
        QVERIFY(!p.onayAnahtari());
        QVERIFY(!p.tercihAnahtari());
        QVERIFY(p.geceAnahtari());
        QVERIFY(p.gunAnahtari());

        // A long night exists, but the sector does not allow it.
        Isletme fabrika = personelIsletmesi();
        fabrika.tur = IsletmeTuru::uretim;
        QVERIFY(!TopluPenceresi(fabrika, 2).onayAnahtari());
        // The sector allows it, but no night is longer than 7,5 hours of work.
        Isletme kisa = personelIsletmesi();
        kisa.vardiyalar[1].sure = 480;
        QVERIFY(!TopluPenceresi(kisa, 2).onayAnahtari());
    }

    void uygulamak() {
        Isletme is = personelIsletmesi();
        is.kisi("a")->tercihVardiya = "S";
        TopluDegisiklik d;
        // Naming every post is stored as an empty list, the same as no limit.
        d.noktalar = std::vector<std::string>{"D", "N"};  // every post: no limit
        d.geceCalisamaz = true;
        d.bosGunler = GunKumesi::listeden({0});
        d.tercihDegisir = true;  // to none
        // The unknown id "silinmis" is passed over without stopping the others, while "c" is not
        // listed and keeps its values.
        topluDegisikligiUygula(is, {"a", "b", "silinmis"}, d);
        for (const char* id : {"a", "b"}) {
            const Personel& p = *is.kisi(id);
            QVERIFY(p.noktalar.empty());
            QVERIFY(p.geceCalisamaz);
            QCOMPARE(p.bosGunler.liste(), std::vector<int>{0});
            QVERIFY(!p.tercihVardiya);
            // Parts left unset in d keep each person's own value.
            QVERIFY(!p.geceOnayi);  // absent: unchanged
        }
        QVERIFY(!is.kisi("c")->geceCalisamaz);

        TopluDegisiklik yalniz;
        yalniz.noktalar = std::vector<std::string>{"N"};
        // A list naming only some of the posts is stored as given.
        topluDegisikligiUygula(is, {"c"}, yalniz);
        QCOMPARE(is.kisi("c")->noktalar, std::vector<std::string>{"N"});
        QVERIFY(is.kisi("a")->noktalar.empty());
    }

    void pencereCevabi() {
        const Isletme is = personelIsletmesi();
        PencereBekleyici uygula([](QWidget* w) {
            auto* p = static_cast<TopluPenceresi*>(w);
            p->noktaAnahtari()->anahtar()->click();
            // Clicking both chips selects every post, yet the window's answer still holds two
            // entries; only topluDegisikligiUygula turns a full list into an empty one.
            for (QPushButton* c : p->noktaCipleri()) c->click();
            p->uygulaDugmesi()->click();
        });
        const auto d = topluPenceresi(nullptr, is, 4);
        QVERIFY(uygula.acildi);
        QVERIFY(d);
        QCOMPARE(d->noktalar->size(), std::size_t(2));
        // The night row was never switched on, so that part is absent from the answer.
        QVERIFY(!d->geceCalisamaz);

        PencereBekleyici vazgec([](QWidget* w) {
            static_cast<TopluPenceresi*>(w)->geceAnahtari()->anahtar()->click();
            dugmeBul(w, QStringLiteral("Vazgeç"))->click();
        });
        // Cancelling yields no answer, even though a row was switched on before the cancel.
        QVERIFY(!topluPenceresi(nullptr, is, 4));
        QVERIFY(vazgec.acildi);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TopluPenceresiTesti)
#include "toplu_penceresi_test.moc"
