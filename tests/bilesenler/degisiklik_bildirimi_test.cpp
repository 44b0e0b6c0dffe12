// The change notice's "Geri al" on a real workplace state: it undoes only the change it was
// shown for.

#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "bilesenler/ortak.h"
#include "veri/isletme_durumu.h"

namespace {

class DegisiklikBildirimiTest : public QObject {
    Q_OBJECT

    static DegisiklikKaynagi kaynak(IsletmeDurumu& d) {
        // The notice receives two callbacks over the same state: one reads the current change
        // number and one undoes. Capturing d by reference requires d to outlive the notice within
        // the test.
        return {[&d] { return d.degisiklikNo(); }, [&d] { return d.geriAl(); }};
    }

private slots:
    void araDegisiklikVarsaGeriAlmaz() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        BellekDeposu depo;
        auto isletme = std::make_shared<Isletme>();
        isletme->id = "a";
        isletme->ad = "İlk";
        IsletmeDurumu d(isletme, depo);

        d.degistir([](Isletme& i) { i.ad = "Birinci"; });
        // The notice is shown right after the rename, so it holds that change's number; the next
        // degistir then makes a second change in between.
        degisiklikBildir(&pencere, kaynak(d), QStringLiteral("Ad değişti."));
        d.degistir([](Isletme& i) {
            Personel p;
            p.id = "p1";
            p.ad = "Ayşe";
            i.personel.push_back(p);
        });
        MesajCubugu* c = MesajCubugu::gorunen(&pencere);
        QVERIFY(c && c->eylem());
        // The number has moved, so the click must not undo anything: the name and the person stay,
        // both undo steps remain, and a new bar gives the reason.
        c->eylem()->click();
        QCOMPARE(isletme->ad, std::string("Birinci"));
        QCOMPARE(isletme->personel.size(), std::size_t(1));
        QCOMPARE(d.geriAlmaSayisi(), std::size_t(2));
        MesajCubugu* neden = MesajCubugu::gorunen(&pencere);
        QVERIFY(neden);
        QCOMPARE(neden->metin(),
                 QStringLiteral("Arada başka bir değişiklik yapıldı; alttaki \"Geri al\" düğmesini kullanın."));
        neden->gizle();

        // Right after its own change it undoes exactly that one.
        degisiklikBildir(&pencere, kaynak(d), QStringLiteral("Ayşe eklendi."));
        // Shown right after Ayşe was added, its number still matches, so the click removes only
        // her and the rename survives.
        MesajCubugu::gorunen(&pencere)->eylem()->click();
        QVERIFY(isletme->personel.empty());
        QCOMPARE(isletme->ad, std::string("Birinci"));
    }
};

}  // namespace

QTEST_MAIN(DegisiklikBildirimiTest)
#include "degisiklik_bildirimi_test.moc"
