// The list window and its preview: re-read on every edit, the registered people left out,
// the twelve tags and the rest counted, the notes, and what "Ekle" answers.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "ekranlar/personel/liste_onizlemesi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// A workplace with one post (id "kapi", name "Kapı") and two people, Ayşe with sicil 101 and Bora
// without one, so pasted rows can be matched against registered people.
Isletme isletme() {
    Isletme i;
    i.id = "i";
    Nokta kapi;
    kapi.id = "kapi";
    kapi.ad = "Kapı";
    i.noktalar.push_back(kapi);
    for (const auto& [id, ad, sicil] : {std::tuple{"a", "Ayşe Demir", "101"}, std::tuple{"b", "Bora Kaya", ""}}) {
        Personel p;
        p.id = id;
        p.ad = ad;
        p.sicil = sicil;
        i.personel.push_back(p);
    }
    return i;
}

}  // namespace

class ListePenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void ilkHali() {
        // Built with an empty workplace and no initial content, so the preview starts with its
        // empty text.
        ListePenceresi p({}, {});
        QCOMPARE(p.baslik(), QStringLiteral("Personel listesi yapıştır"));
        QCOMPARE(p.width(), 560);
        QCOMPARE(p.alan()->placeholderText(), QStringLiteral("Ayşe Yılmaz\nMehmet Demir"));
        QCOMPARE(p.onizleme()->baslik()->text(), QStringLiteral("Eklenecek kimse yok."));
        QVERIFY(!p.ekleDugmesi()->isEnabled());
        QCOMPARE(p.ekleDugmesi()->text(), QStringLiteral("Ekle"));
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Showing the window puts the focus in the text area.
        QCOMPARE(QApplication::focusWidget(), p.alan());
        // 8 lines at first, 12 at most.
        const int sekiz = p.alan()->height();
        p.alan()->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np"));
        QCOMPARE(p.alan()->height() - sekiz, 4 * QFontMetrics(p.alan()->font()).lineSpacing());
    }

    void hepsiKayitliyseEklenmez() {
        const Isletme is = isletme();
        PencereBekleyici bekleyici([](QWidget* w) {
            auto* p = qobject_cast<ListePenceresi*>(w);
            QVERIFY(p);
            // The header row is skipped; Ayşe matches by sicil and name, and "bora KAYA" matches
            // Bora Kaya regardless of case, so both are already registered and nobody is left to
            // add.
            p->alan()->setPlainText(QStringLiteral("Sicil\tAdı Soyadı\n101\tAyşe Demir\n\tbora KAYA\n"));
            QCOMPARE(p->onizleme()->baslik()->text(), QStringLiteral("Eklenecek kimse yok."));
            QVERIFY(p->onizleme()->etiketler().isEmpty());
            QVERIFY(!p->onizleme()->kayitli()->isHidden());
            QCOMPARE(p->onizleme()->kayitli()->text(), QStringLiteral("2 kişi zaten kayıtlı; yeniden eklenmeyecek."));
            QVERIFY(!p->ekleDugmesi()->isEnabled());
            // A click on the disabled button closes nothing; reject() then makes listePenceresi
            // return nothing.
            p->ekleDugmesi()->click();  // disabled: nothing happens
            QVERIFY(p->isVisible());
            p->reject();
        });
        QVERIFY(!listePenceresi(nullptr, is));
        QVERIFY(bekleyici.acildi);
    }

    void onIkidenFazlasiSayilirEkleCozumuVerir() {
        const Isletme is = isletme();
        QString metin = QStringLiteral("Sıra No\tSicil\tAdı\tSoyadı\tTelefon\tBölüm\n");
        // Fifteen rows: for k = 1 this gives "1\t201\tKişi\tNo1\t0532 111 22 11\tkapi"; odd rows
        // name the existing post "kapi" and even rows name "Mutfak", which is not a post.
        for (int k = 1; k <= 15; ++k)
            metin += QStringLiteral("%1\t%2\tKişi\tNo%1\t0532 111 22 %3\t%4\n")
                         .arg(k)
                         .arg(200 + k)
                         .arg(10 + k)
                         .arg(k % 2 ? QStringLiteral("kapi") : QStringLiteral("Mutfak"));
        // Row 16 is Ayşe again (sicil 101), counted as already registered rather than added.
        metin += QStringLiteral("16\t101\tAyşe\tDemir\t\t\n");
        PencereBekleyici bekleyici([&](QWidget* w) {
            auto* p = qobject_cast<ListePenceresi*>(w);
            QVERIFY(p);
            // Typed in two steps: the preview follows each edit.
            p->alan()->setPlainText(metin.section('\n', 0, 1));
            QCOMPARE(p->onizleme()->baslik()->text(), QStringLiteral("1 kişi eklenecek"));
            QCOMPARE(p->ekleDugmesi()->text(), QStringLiteral("1 kişiyi ekle"));
            p->alan()->setPlainText(metin);
            const ListeOnizlemesi* o = p->onizleme();
            QCOMPARE(o->baslik()->text(), QStringLiteral("15 kişi eklenecek"));
            // Only twelve tags are listed, so the other 15 − 12 = 3 people are summed up in
            // dahaFazla.
            QCOMPARE(o->etiketler().size(), 12);
            // A tag joins the name and the sicil with " · ".
            QCOMPARE(o->etiketler().front(), QStringLiteral("Kişi No1 · 201"));
            QVERIFY(!o->dahaFazla()->isHidden());
            QCOMPARE(o->dahaFazla()->text(), QStringLiteral("ve 3 kişi daha"));
            QCOMPARE(o->kayitli()->text(), QStringLiteral("1 kişi zaten kayıtlı; yeniden eklenmeyecek."));
            QCOMPARE(o->notlar(), (QStringList{QStringLiteral("Sıra numarası sütunu alınmadı."),
                                               QStringLiteral("Numara sütunu sicil numarası olarak alındı."),
                                               QStringLiteral("Ad ve soyad sütunları birleştirildi."),
                                               QStringLiteral("Telefon numaraları alındı."),
                                               QStringLiteral("Nokta sütunu alındı. Mutfak işletmede nokta olarak "
                                                              "yok; o kişiler her noktada çalışabilir olarak eklenir "
                                                              "(Noktalar bölümünde ekleyebilirsiniz).")}));
            QCOMPARE(p->ekleDugmesi()->text(), QStringLiteral("15 kişiyi ekle"));
            p->ekleDugmesi()->click();
        });
        // The returned solution holds parallel lists; their first entries come from row 1, with
        // phone ending in 10 + 1 = 11.
        const auto c = listePenceresi(nullptr, is);
        QVERIFY(c);
        QCOMPARE(c->kisiler.size(), std::size_t(15));
        QCOMPARE(c->telefonlar.front(), std::string("0532 111 22 11"));
        QCOMPARE(c->noktalar.front(), std::string("kapi"));
    }

    void vazgecHicbirSeyVermez() {
        PencereBekleyici bekleyici([](QWidget* w) {
            auto* p = qobject_cast<ListePenceresi*>(w);
            p->alan()->setPlainText(QStringLiteral("Cem Ak"));
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        QVERIFY(!listePenceresi(nullptr, isletme()));
        QVERIFY(bekleyici.acildi);
    }

    // The wizard shows the preview with its own empty text.
    void onizlemeBosMetniKendisininki() {
        // The second argument replaces the preview's empty text, so it shows "Henüz kimse yok."
        // instead of "Eklenecek kimse yok.".
        ListeOnizlemesi o({}, QStringLiteral("Henüz kimse yok."));
        QCOMPARE(o.baslik()->text(), QStringLiteral("Henüz kimse yok."));
        QVERIFY(o.kayitli()->isHidden());
        QVERIFY(o.dahaFazla()->isHidden());
        ListeCozumu c;
        // With an empty sicil the tag is the name alone, without the " · " separator.
        c.kisiler = {{"Cem Ak", ""}};
        c.telefonlar = {""};
        c.noktalar = {""};
        o.setCozum(c);
        QCOMPARE(o.baslik()->text(), QStringLiteral("1 kişi eklenecek"));
        QCOMPARE(o.etiketler(), QStringList{QStringLiteral("Cem Ak")});
        // An empty solution clears the tags again.
        o.setCozum({});
        QVERIFY(o.etiketler().isEmpty());
    }
};

// Runs every private slot under a full application, as the windows need one.
QTEST_MAIN(ListePenceresiTesti)
#include "liste_penceresi_test.moc"
