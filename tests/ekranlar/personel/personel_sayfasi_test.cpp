// The staff page: the two lists split at today, the rows and their menus, the search,
// adding one person or a pasted list, editing with the fit question, leaving and coming
// back, deleting, multi-select with the bulk edit, and rows built as the page scrolls.

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/anahtar.h"
#include "bilesenler/arama_kutusu.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "ekranlar/personel/kisi_degisikligi.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/personel/toplu_penceresi.h"
#include "motor/dagitim.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/ekranlar/personel/personel_ortami.h"

namespace {

// Creates the page as a child of the environment's window, sized to it and shown so that layout
// and scrolling take effect; operator-> gives s->…, and s.s is the raw page where a pointer is
// needed.
struct Sayfa {
    PersonelSayfasi* s;
    explicit Sayfa(PersonelOrtami& o) : s(new PersonelSayfasi(*o.durum, o.saat.saat(), &o.pencere)) {
        s->resize(o.pencere.size());
        s->show();
    }
    PersonelSayfasi* operator->() const { return s; }
};

// Names of the rows that are built at the moment, in display order.
QStringList adlar(const PersonelSayfasi& s) {
    QStringList l;
    for (KisiSatiri* r : s.satirlar()) l << r->adYazisi()->text();
    return l;
}

// Menu texts without the separators, in menu order.
QStringList menuYazilari(KisiSatiri* r) {
    QStringList l;
    for (QAction* a : r->menu()->actions())
        if (!a->isSeparator()) l << a->text();
    return l;
}

// Triggers the first action whose text matches exactly; QFAIL only returns from this helper, so
// the calling test goes on and fails later on its own checks.
void menudenSec(KisiSatiri* r, const QString& yazi) {
    for (QAction* a : r->menu()->actions())
        if (a->text() == yazi) return a->trigger();
    QFAIL(qPrintable(QStringLiteral("menüde yok: ") + yazi));
}

// Answers the next "Çizelge de güncellensin mi?" with the button of that object name
// ("uydur-evet", "uydur-hayir"), or "Vazgeç" when empty, and keeps what it said.
struct SoruCevabi {
    // Title of the question window that was answered.
    QString baslik;
    // Texts of the question's labels, joined by metin().
    QStringList yazilar;
    std::unique_ptr<PencereBekleyici> bekleyici;

    // The callback captures this, so each SoruCevabi must keep its address while waiting, which is
    // why the tests hold it in a unique_ptr.
    explicit SoruCevabi(const QString& dugme) {
        bekleyici = std::make_unique<PencereBekleyici>([this, dugme](QWidget* w) {
            baslik = w->windowTitle();
            yazilar = etiketYazilari(w);
            // An empty name picks "Vazgeç" by its text; any other name is looked up as a button
            // object name.
            if (dugme.isEmpty()) dugmeBul(w, QStringLiteral("Vazgeç"))->click();
            else w->findChild<QPushButton*>(dugme)->click();
        });
    }
    // True only once the question window has opened and been answered.
    bool soruldu() const { return bekleyici->acildi; }
    QString metin() const { return yazilar.join('\n'); }
};

// Edits the person in the person window with `degistir` and saves; `sonra` is set up just
// before saving (the question that follows).
void kisiyiDuzenle(PersonelSayfasi* s, const std::string& id, const std::function<void(KisiPenceresi*)>& degistir,
                   const std::function<void()>& sonra = {}) {
    // sonra runs inside the window's callback, just before "Kaydet", so a question that opens
    // after saving already has its answerer set up.
    PencereBekleyici pencere([&](QWidget* w) {
        auto* p = static_cast<KisiPenceresi*>(w);
        degistir(p);
        if (sonra) sonra();
        p->kaydetDugmesi()->click();
    });
    // The row's edit button opens the person window; the row must already be built.
    s->satir(id)->duzenleDugmesi()->click();
    QVERIFY(pencere.acildi);
}

// Marks the person as leaving on `gun` through the row's menu.
void ayrildiIsaretle(PersonelSayfasi* s, const std::string& id, const Tarih& gun,
                     const std::function<void()>& sonra = {}) {
    // Same pattern as kisiyiDuzenle, for the leaving window opened from the row's menu.
    PencereBekleyici pencere([&](QWidget* w) {
        auto* p = static_cast<AyrilisPenceresi*>(w);
        p->setGun(gun);
        if (sonra) sonra();
        p->onayDugmesi()->click();
    });
    menudenSec(s->satir(id), QStringLiteral("Ayrıldı olarak işaretle"));
    QVERIFY(pencere.acildi);
}

Personel yeniKisi(const std::string& id, const std::string& ad) {
    Personel p;
    p.id = id;
    p.ad = ad;
    return p;
}

}  // namespace

class PersonelSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    // Registering the pages makes the staff page findable by its section, with the label
    // "Personel".
    void kayitli() {
        sayfalariKaydet();
        QVERIFY(sayfaKaydi(Bolum::personel));
        QCOMPARE(bolumEtiketi(Bolum::personel), QStringLiteral("Personel"));
    }

    void basHarfTablosu() {
        // Initials come from the first and last words only ("  mehmet  ali  kaya " gives MK), with
        // Turkish casing ("ilknur" gives İ, "ırmak su" gives IS); a blank or empty name gives "?".
        const std::pair<const char*, const char*> durumlar[] = {
            {"Ayşe Yılmaz", "AY"},       {"  mehmet  ali  kaya ", "MK"}, {"ilknur", "İ"}, {"ırmak su", "IS"},
            {"Ömer", "Ö"},               {"   ", "?"},                    {"", "?"},      {"e\u0301mile zola", "\u00c9Z"},
            {"\u00e7i\u011fdem \u015fen", "\u00c7\u015e"},
        };
        for (const auto& [ad, beklenen] : durumlar) {
            // A letter with a combining mark counts as one character; upper-casing composes it.
            const QString h = basHarfler(ad).normalized(QString::NormalizationForm_C);
            QCOMPARE(h, QString::fromUtf8(beklenen));
        }
    }

    void satirEtiketleri() {
        Isletme is = personelIsletmesi();
        Personel& f = *is.kisi("f");
        f.sicil = "7";
        // "yok" is not a post id, so it shows as "?" beside Kapı in the post tag.
        f.noktalar = {"N", "yok"};
        f.geceCalisamaz = true;
        f.geceOnayi = true;
        // Day 0 is Monday and 4 is Friday, and the tag lists them in week order, "Pzt, Cum",
        // whatever the input order.
        f.bosGunler = GunKumesi::listeden({4, 0});
        f.haftalikSaat = 20;
        f.haftalikGun = 3;
        // A start after the given today (2025-03-12) adds the "tarihinde başlıyor" tag.
        f.baslangic = "2025-04-01";
        f.telefon = "0532 111 22 33";
        f.not_ = "öğrenci";
        SatirGorunumu g = satirGorunumu(is, f, "2025-03-12");
        QCOMPARE(g.basHarfler, QStringLiteral("FÖ"));
        // The detail text is two spaces and then the sicil.
        QCOMPARE(g.ayrinti, QStringLiteral("  7"));
        QStringList metinler;
        for (const auto& e : g.etiketler) metinler << e.metin;
        QCOMPARE(metinler, (QStringList{"Kapı, ?", "Gece çalışamaz", "12 saat gece onayı var", "Çalışamaz: Pzt, Cum",
                                        "Kısmi süreli: haftada en çok 20 saat, 3 gün", "1 Nisan tarihinde başlıyor",
                                        "0532 111 22 33", "öğrenci"}));
        // Only the night-ban tag is flagged for attention; the post tag is not.
        QVERIFY(g.etiketler[1].dikkat);
        QVERIFY(!g.etiketler[0].dikkat);

        // A sector without the consent, one post, only a day limit, a start already passed.
        is.tur = IsletmeTuru::uretim;
        is.noktalar.pop_back();
        f.haftalikSaat.reset();
        f.baslangic = "2025-03-12";
        metinler.clear();
        for (const auto& e : satirGorunumu(is, f, "2025-03-12").etiketler) metinler << e.metin;
        QCOMPARE(metinler, (QStringList{"Gece çalışamaz", "Çalışamaz: Pzt, Cum", "Kısmi süreli: haftada en çok 3 gün",
                                        "0532 111 22 33", "öğrenci"}));
    }

    void listelerBugundenAyrilir() {
        PersonelOrtami o;
        Sayfa s(o);
        QCOMPARE(s->baslik()->baslik()->text(), QStringLiteral("Personel"));
        // Ece's last day is today, so she counts as working: five working (a, b, c, e, f) and one
        // who left (d).
        QCOMPARE(s->baslik()->aciklama()->text(), QStringLiteral("5 kişi çalışıyor · 1 kişi ayrıldı"));
        QVERIFY(s->bosDurum()->isHidden());
        QVERIFY(s->arama()->isHidden());  // fewer than nine people
        // Working people come first in workplace order, then those who left.
        QCOMPARE(adlar(*s.s), (QStringList{"Ayşe Demir", "Bora Kaya", "Can Er", "Ece Su", "Fuat Öz", "Deniz Ak"}));
        QVERIFY(!s->ayrilanlarBasligi()->isHidden());
        QVERIFY(!s->tahmin()->isHidden());
        QVERIFY(!s->tahmin()->baslik()->text().isEmpty());

        KisiSatiri* ayse = s->satir("a");
        QCOMPARE(ayse->ayrintiYazisi()->text(), QStringLiteral("  101"));
        QCOMPARE(ayse->etiketler(), QStringList{"Forklift ehliyeti var"});
        QCOMPARE(ayse->duzenleDugmesi()->toolTip(), QStringLiteral("Düzenle"));
        QCOMPARE(ayse->menuDugmesi()->toolTip(), QStringLiteral("Diğer"));
        // A working person with no leaving date has no "Geri al" button.
        QVERIFY(!ayse->geriAlDugmesi());
        QCOMPARE(menuYazilari(ayse), (QStringList{"İzin ya da rapor ekle", "Ayrıldı olarak işaretle", "Sil"}));
        QCOMPARE(s->satir("b")->etiketler(), QStringList{"Depo"});

        // Last day today: still working.
        KisiSatiri* ece = s->satir("e");
        QCOMPARE(ece->ayrintiYazisi()->text(), QStringLiteral("  · bugün son çalışma günü"));
        QVERIFY(ece->duzenleDugmesi());
        QCOMPARE(menuYazilari(ece), (QStringList{"İzin ya da rapor ekle", "Son çalışacağı günü değiştir",
                                                  "Ayrılmayacak (geri al)", "Sil"}));

        KisiSatiri* deniz = s->satir("d");
        QCOMPARE(deniz->ayrintiYazisi()->text(), QStringLiteral("  · 28 Şubat 2025 ayrıldı"));
        // Someone who has left cannot be edited; the row offers "Geri al" and a menu holding only
        // "Sil".
        QVERIFY(!deniz->duzenleDugmesi());
        QCOMPARE(deniz->geriAlDugmesi()->text(), QStringLiteral("Geri al"));
        QCOMPARE(menuYazilari(deniz), QStringList{"Sil"});

        // The next day Ece has left.
        o.saat.ayarla(tarihSaatYap(Tarih{2025, 3, 13}, 9, 0));
        o.durum->degistir([](Isletme&) {});
        QCOMPARE(adlar(*s.s), (QStringList{"Ayşe Demir", "Bora Kaya", "Can Er", "Fuat Öz", "Deniz Ak", "Ece Su"}));
        QCOMPARE(s->baslik()->aciklama()->text(), QStringLiteral("4 kişi çalışıyor · 2 kişi ayrıldı"));
        ece = s->satir("e");
        QCOMPARE(ece->ayrintiYazisi()->text(), QStringLiteral("  · 12 Mart 2025 ayrıldı"));
        // "Geri al" clears both ayrildi and ayrilis, which puts Ece back among the working at her
        // workplace position, index 3.
        ece->geriAlDugmesi()->click();
        QCOMPARE(o.bildirim(), QStringLiteral("Ece Su yeniden çalışanlar arasında."));
        QVERIFY(!o.is().kisi("e")->ayrildi && !o.is().kisi("e")->ayrilis);
        QCOMPARE(adlar(*s.s).at(3), QStringLiteral("Ece Su"));
        // Undoing through the notice brings the leaving date back.
        QVERIFY(o.geriAl());
        QCOMPARE(o.is().kisi("e")->ayrilis, std::optional<std::string>("2025-03-12"));
    }

    void bosPersonel() {
        Isletme is = personelIsletmesi();
        is.personel.clear();
        is.cizelgeler.clear();
        PersonelOrtami o(std::move(is));
        Sayfa s(o);
        QVERIFY(!s->bosDurum()->isHidden());
        QCOMPARE(s->bosDurum()->baslik()->text(), QStringLiteral("Henüz personel yok"));
        QCOMPARE(s->bosDurum()->metin()->text(), QStringLiteral("Personel listesini Excel'den kopyalayıp "
                                                                "yapıştırabilir ya da tek tek ekleyebilirsiniz."));
        QVERIFY(dugmeBul(s->bosDurum(), QStringLiteral("Liste yapıştır")));
        QVERIFY(dugmeBul(s->bosDurum(), QStringLiteral("Kişi ekle")));
        QCOMPARE(s->baslik()->aciklama()->text(), QStringLiteral("Vardiyalara yazılacak kişiler."));
        // Multi-select stays hidden with zero people and also with one.
        QVERIFY(s->cokluSecDugmesi()->isHidden());
        QVERIFY(!s->ekleDugmesi()->isHidden());
        QVERIFY(s->satirlar().isEmpty());

        // One person: still no multi-select.
        o.durum->degistir([](Isletme& i) { i.personel.push_back(yeniKisi("x", "Xavier")); });
        QVERIFY(s->bosDurum()->isHidden());
        QVERIFY(s->cokluSecDugmesi()->isHidden());
        QCOMPARE(s->baslik()->aciklama()->text(), QStringLiteral("1 kişi çalışıyor"));
    }

    void arama() {
        Isletme is = personelIsletmesi();
        // Three more people (their ids are their names) make nine, enough for the search box to
        // show.
        for (const char* ad : {"Gül Işık", "Hakan Çelik", "İpek Şahin"}) is.personel.push_back(yeniKisi(ad, ad));
        PersonelOrtami o(std::move(is));
        Sayfa s(o);
        QVERIFY(!s->arama()->isHidden());
        QCOMPARE(s->arama()->objectName(), QStringLiteral("personel-ara"));
        QCOMPARE(s->arama()->placeholderText(), QStringLiteral("Ad, sicil no ya da nokta ile ara"));
        // Matching ignores case and Turkish letters ("AYSE" finds Ayşe, "isik" finds Işık) and
        // also searches sicil, note and allowed post names; people who left appear last, after the
        // working.
        const std::pair<const char*, QStringList> durumlar[] = {
            {"AYSE", {"Ayşe Demir"}},
            {"101", {"Ayşe Demir"}},
            {"forklift", {"Ayşe Demir"}},
            {"depo", {"Bora Kaya"}},  // the allowed post's name
            {"isik", {"Gül Işık"}},
            {"ipek sahin", {"İpek Şahin"}},
            {"deniz", {"Deniz Ak"}},  // the left are searched too
            {"e", {"Ayşe Demir", "Bora Kaya", "Can Er", "Ece Su", "Hakan Çelik", "İpek Şahin", "Deniz Ak"}},
        };
        for (const auto& [aranan, beklenen] : durumlar) {
            s->arama()->setText(QString::fromUtf8(aranan));
            QCOMPARE(adlar(*s.s), beklenen);
            QVERIFY(s->sonucYok()->isHidden());
        }
        s->arama()->setText(QStringLiteral("zzz"));
        QVERIFY(adlar(*s.s).isEmpty());
        QVERIFY(!s->sonucYok()->isHidden());
        QCOMPARE(s->sonucYok()->text(), QStringLiteral("Aramaya uyan kişi yok."));
        // With no match the header of the left list hides as well.
        QVERIFY(s->ayrilanlarBasligi()->isHidden());

        // Down to eight people the box stays while it holds text.
        o.durum->degistir([](Isletme& i) { i.personel.pop_back(); });
        QVERIFY(!s->arama()->isHidden());
        s->arama()->clear();
        QVERIFY(s->arama()->isHidden());
        // All eight people get a row again: seven working plus Deniz.
        QCOMPARE(s->satirlar().size(), 8);
    }

    void kisiEklemek() {
        PersonelOrtami o;
        Sayfa s(o);
        PencereBekleyici pencere([](QWidget* w) {
            auto* p = static_cast<KisiPenceresi*>(w);
            p->adAlani()->setText(QStringLiteral(" Gül  Ak "));
            p->kaydetDugmesi()->click();
        });
        // degisiklikNo counts workplace changes; adding a person is exactly one.
        const auto once = o.durum->degisiklikNo();
        s->ekleDugmesi()->click();
        QVERIFY(pencere.acildi);
        QCOMPARE(o.durum->degisiklikNo(), once + 1);
        QCOMPARE(o.is().personel.back().ad, std::string("Gül Ak"));
        QCOMPARE(o.bildirim(), QStringLiteral("Gül Ak eklendi."));
        // The new person joins the working list after the five working people, ahead of Deniz.
        QCOMPARE(adlar(*s.s).at(5), QStringLiteral("Gül Ak"));
        QVERIFY(o.geriAl());
        QCOMPARE(o.is().personel.size(), std::size_t(6));

        // Leaving the window adds nobody.
        PencereBekleyici vazgec([](QWidget* w) { dugmeBul(w, QStringLiteral("Vazgeç"))->click(); });
        s->ekleDugmesi()->click();
        QVERIFY(vazgec.acildi);
        QCOMPARE(o.is().personel.size(), std::size_t(6));
    }

    // From an empty workplace: a 60-line list from a spreadsheet, then a month, then one
    // person's night ban that replaces his nights; every step undoes on its own.
    void listedenAyaGeceYasagina() {
        Isletme is = personelIsletmesi();
        is.personel.clear();
        is.cizelgeler.clear();
        PersonelOrtami o(std::move(is));
        Sayfa s(o);

        // For k = 1 the row gives "Kişi1 Yılmaz", sicil 3001 and phone "0532 100 1001"; rows 1–10
        // name "DEPO" and the rest "Kapı", and these resolve to post ids D and N.
        QString liste = QStringLiteral("Sıra\tSicil No\tAdı\tSoyadı\tCep Telefonu\tBölüm\n");
        for (int k = 1; k <= 60; ++k)
            liste += QStringLiteral("%1\t%2\tKişi%1\tYılmaz\t0532 100 %3\t%4\n")
                         .arg(k)
                         .arg(3000 + k)
                         .arg(1000 + k)
                         .arg(k <= 10 ? QStringLiteral("DEPO") : QStringLiteral("Kapı"));
        QString onizleme;
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = static_cast<ListePenceresi*>(w);
            p->alan()->setPlainText(liste);
            onizleme = p->ekleDugmesi()->text();
            (p->ekleDugmesi()->isEnabled() ? p->ekleDugmesi() : dugmeBul(p, QStringLiteral("Vazgeç")))->click();
        });
        s->listeDugmesi()->click();
        QVERIFY(pencere.acildi);
        QCOMPARE(onizleme, QStringLiteral("60 kişiyi ekle"));
        QCOMPARE(o.is().personel.size(), std::size_t(60));
        QCOMPARE(o.bildirim(), QStringLiteral("60 kişi eklendi."));
        QVERIFY(!o.geriAl());  // a plain notice; the bottom bar still undoes it
        const Personel& ilk = o.is().personel.front();
        QCOMPARE(ilk.ad, std::string("Kişi1 Yılmaz"));
        QCOMPARE(ilk.sicil, std::string("3001"));
        QCOMPARE(ilk.telefon, std::string("0532 100 1001"));
        QCOMPARE(ilk.noktalar, std::vector<std::string>{"D"});
        QCOMPARE(o.is().personel.back().noktalar, std::vector<std::string>{"N"});
        QCOMPARE(s->baslik()->aciklama()->text(), QStringLiteral("60 kişi çalışıyor"));

        // The month, as the schedule page would distribute it.
        o.durum->degistir([](Isletme& i) {
            DagitimSecenekleri d;
            d.deneme = 1;
            auto sonuc = ayiDagit(i, "2025-03", d);
            i.cizelgeler["2025-03"] = std::move(sonuc.cizelge);
        });
        // Picks the first person who holds a night after today, the kind of duty a night ban
        // breaks.
        std::string gececi;
        for (const Personel& p : o.is().personel) {
            const auto& at = o.is().cizelgeler.at("2025-03").atamalar;
            if (std::any_of(at.begin(), at.end(), [&](const Atama& a) { return a.p == p.id && a.v == "G" && a.g > "2025-03-12"; })) {
                gececi = p.id;
                break;
            }
        }
        QVERIFY(!gececi.empty());
        // Counts that person's March nights after 12 March, the duties the ban affects.
        const auto geceleri = [&] {
            int n = 0;
            for (const Atama& a : o.is().cizelgeler.at("2025-03").atamalar) n += a.p == gececi && a.v == "G" && a.g > "2025-03-12";
            return n;
        };
        const int gece = geceleri();
        // With 60 people the rows are built in batches, so every row is built first to make sure
        // satir(gececi) exists.
        s->hepsiniKur();
        std::unique_ptr<SoruCevabi> soru;
        kisiyiDuzenle(
            s.s, gececi, [](KisiPenceresi* p) { p->geceAnahtari()->anahtar()->click(); },
            [&] { soru = std::make_unique<SoruCevabi>(QStringLiteral("uydur-evet")); });
        QVERIFY(soru->soruldu());
        QVERIFY(soru->metin().contains(QString::fromStdString(o.is().kisi(gececi)->ad) + QStringLiteral(" çizelgede")));
        QVERIFY(soru->metin().contains(QStringLiteral("(gece çalışamaz)")));
        QCOMPARE(geceleri(), 0);
        QVERIFY(o.is().kisi(gececi)->geceCalisamaz);
        // The notice states how many duties were removed, which is the night count taken before
        // the ban.
        QVERIFY(o.bildirim().contains(QStringLiteral("güncellendi. %1 görev kaldırıldı").arg(gece)));

        // Three steps back: the night ban with its refill, the month, the list.
        QVERIFY(o.durum->geriAl());
        QCOMPARE(geceleri(), gece);
        QVERIFY(!o.is().kisi(gececi)->geceCalisamaz);
        QVERIFY(o.durum->geriAl());
        QVERIFY(o.is().cizelgeler.empty());
        QVERIFY(o.durum->geriAl());
        QVERIFY(o.is().personel.empty());
        QVERIFY(!s->bosDurum()->isHidden());
    }

    // Can holds the nights of the 17th and 19th; a night ban asks the question titled with
    // his name: cancel, keep, replace.
    void geceYasagiUcCevap() {
        PersonelOrtami o;
        Sayfa s(o);
        const auto geceYasagi = [](KisiPenceresi* p) { p->geceAnahtari()->anahtar()->click(); };
        const auto once = o.durum->degisiklikNo();

        std::unique_ptr<SoruCevabi> soru;
        // An empty button name answers "Vazgeç", which cancels the whole edit: no change is
        // counted and the ban is not saved.
        kisiyiDuzenle(s.s, "c", geceYasagi, [&] { soru = std::make_unique<SoruCevabi>(QString()); });
        QVERIFY(soru->soruldu());
        QCOMPARE(soru->baslik, QStringLiteral("Çizelge de güncellensin mi?"));
        QVERIFY(soru->metin().contains(QStringLiteral("Can Er çizelgede 17 ve 19 Mart günlerinde 2 görevde yazılı; bu "
                                                         "değişiklikle bu görevler kurala aykırı olacak (gece çalışamaz).")));
        // Both of Can's nights are after today, so the question has no sentence about past days.
        QVERIFY(!soru->metin().contains(QStringLiteral("Bugün ve geçmiş günlerdeki")));
        QCOMPARE(o.durum->degisiklikNo(), once);
        QVERIFY(!o.is().kisi("c")->geceCalisamaz);

        // "uydur-hayir" saves the ban but keeps the duties, which are then marked red.
        kisiyiDuzenle(s.s, "c", geceYasagi, [&] { soru = std::make_unique<SoruCevabi>(QStringLiteral("uydur-hayir")); });
        QVERIFY(soru->soruldu());
        QVERIFY(o.is().kisi("c")->geceCalisamaz);
        QCOMPARE(o.gorevGunleri("c"), (std::vector<std::string>{"2025-03-17", "2025-03-19"}));
        QCOMPARE(o.bildirim(), QStringLiteral("Can Er güncellendi. Çizelgedeki 2 görevi kırmızıyla işaretli."));
        QVERIFY(s->satir("c")->etiketler().contains(QStringLiteral("Gece çalışamaz")));
        // Undone so that the next answer starts from Can's original nights.
        QVERIFY(o.geriAl());

        // "uydur-evet" removes the clashing duties and refills them with others.
        kisiyiDuzenle(s.s, "c", geceYasagi, [&] { soru = std::make_unique<SoruCevabi>(QStringLiteral("uydur-evet")); });
        QVERIFY(soru->soruldu());
        // The nights went to others (the refill may give Can a free morning on those days).
        for (const char* g : {"2025-03-17", "2025-03-19"}) {
            const auto gun = o.gunde(g);
            QVERIFY(std::none_of(gun.begin(), gun.end(), [](const Atama& a) { return a.p == "c" && a.v == "G"; }));
            QVERIFY(std::any_of(gun.begin(), gun.end(), [](const Atama& a) { return a.n == "N" && a.v == "G"; }));
        }
        QVERIFY(o.bildirim().startsWith(QStringLiteral("Can Er güncellendi. 2 görev kaldırıldı, ")));
        QCOMPARE(o.durum->degisiklikNo(), once + 3);  // one change each, the undo included
    }

    // A duty-free edit asks nothing; the preferred shift and the note are saved as they are.
    void sorusuzDuzenleme() {
        PersonelOrtami o;
        Sayfa s(o);
        std::unique_ptr<SoruCevabi> soru;
        kisiyiDuzenle(
            s.s, "f", [](KisiPenceresi* p) { p->notAlani()->setText(QStringLiteral("yeni")); },
            [&] { soru = std::make_unique<SoruCevabi>(QString()); });
        // Fuat has no duties; the wait gives a question window time to open, so its absence is
        // actually checked.
        QTest::qWait(20);
        QVERIFY(!soru->soruldu());
        QCOMPARE(o.is().kisi("f")->not_, std::string("yeni"));
        QCOMPARE(o.bildirim(), QStringLiteral("Fuat Öz güncellendi."));
    }

    // Ayşe left on the 9th: the 10th to the 12th are only removed, the 14th and the
    // night of the 18th are refilled.
    void gecmisteAyrilmak() {
        PersonelOrtami o;
        Sayfa s(o);
        std::unique_ptr<SoruCevabi> soru;
        // Ayşe holds five duties (10, 11, 12 and 14 March mornings and the night of the 18th);
        // leaving on the 9th breaks all of them.
        ayrildiIsaretle(s.s, "a", Tarih{2025, 3, 9}, [&] { soru = std::make_unique<SoruCevabi>(QStringLiteral("uydur-evet")); });
        QVERIFY(soru->soruldu());
        QVERIFY(soru->metin().contains(QStringLiteral("5 görevde yazılı; bu değişiklikle bu görevler kurala aykırı olacak "
                                                      "(işten ayrıldı).")));
        // The 10th to the 12th are today or earlier, so those 3 are only removed, while the 14th
        // and the 18th are refilled.
        QVERIFY(soru->metin().contains(QStringLiteral("Bugün ve geçmiş günlerdeki 3 görev yalnızca kaldırılır")));
        const Personel& a = *o.is().kisi("a");
        QVERIFY(a.ayrildi);
        QCOMPARE(a.ayrilis, std::optional<std::string>("2025-03-09"));
        QVERIFY(o.gorevGunleri("a").empty());
        // Only Ayşe was on duty on those days, so after removal without refill the days are empty.
        for (const char* g : {"2025-03-10", "2025-03-11", "2025-03-12"}) QVERIFY(o.gunde(g).empty());
        QCOMPARE(o.gunde("2025-03-14").size() >= 1, true);
        QVERIFY(o.bildirim().startsWith(QStringLiteral("Ayşe Demir ayrıldı olarak işaretlendi (9 Mart sonrasında "
                                                       "vardiyaya yazılmaz). 5 görev kaldırıldı, ")));
        // The detail shows the sicil followed by the past leaving date.
        QCOMPARE(s->satir("a")->ayrintiYazisi()->text(), QStringLiteral("  101  · 9 Mart 2025 ayrıldı"));
        QVERIFY(s->satir("a")->geriAlDugmesi());
    }

    void ileriBirGundeAyrilmak() {
        PersonelOrtami o;
        Sayfa s(o);
        // The leaving window: today at first, the range from last year to next year.
        bool acildi = false;
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = static_cast<AyrilisPenceresi*>(w);
            acildi = p->baslik() == QStringLiteral("Fuat Öz ayrılıyor") && p->gun() == personelGunu &&
                     p->gunDugmesi()->objectName() == QStringLiteral("son-calisma-gunu") &&
                     p->onayDugmesi()->objectName() == QStringLiteral("ayrildi-onay");
            p->setGun(Tarih{2025, 3, 20});
            p->onayDugmesi()->click();
        });
        std::unique_ptr<SoruCevabi> soru;
        // The answerer is ready before the menu is used, so any question would be caught; Fuat has
        // no duties in the fixture, so none is expected.
        soru = std::make_unique<SoruCevabi>(QString());
        menudenSec(s->satir("f"), QStringLiteral("Ayrıldı olarak işaretle"));
        QVERIFY(acildi);
        QTest::qWait(20);
        QVERIFY(!soru->soruldu());  // no duties after the 20th
        // The answerer is dropped before the next waiter is set up.
        soru.reset();
        QCOMPARE(o.bildirim(), QStringLiteral("Fuat Öz ayrıldı olarak işaretlendi (20 Mart sonrasında vardiyaya yazılmaz)."));
        KisiSatiri* f = s->satir("f");
        // A leaving day in the future reads "son çalışacağı gün", and the person is still listed
        // as working.
        QCOMPARE(f->ayrintiYazisi()->text(), QStringLiteral("  · 20 Mart 2025 son çalışacağı gün"));
        QCOMPARE(menuYazilari(f), (QStringList{"İzin ya da rapor ekle", "Son çalışacağı günü değiştir",
                                                "Ayrılmayacak (geri al)", "Sil"}));

        // Changing the day starts from the day set; "Vazgeç" changes nothing.
        Tarih gosterilen;
        // Records the day that the change window opens on, then cancels.
        PencereBekleyici degistir([&](QWidget* w) {
            gosterilen = static_cast<AyrilisPenceresi*>(w)->gun();
            dugmeBul(w, QStringLiteral("Vazgeç"))->click();
        });
        const auto once = o.durum->degisiklikNo();
        menudenSec(s->satir("f"), QStringLiteral("Son çalışacağı günü değiştir"));
        QCOMPARE(gosterilen, (Tarih{2025, 3, 20}));
        QCOMPARE(o.durum->degisiklikNo(), once);

        // Undoing the leave clears both the flag and the date.
        menudenSec(s->satir("f"), QStringLiteral("Ayrılmayacak (geri al)"));
        QCOMPARE(o.bildirim(), QStringLiteral("Fuat Öz ayrılmayacak; çalışmaya devam ediyor."));
        QVERIFY(!o.is().kisi("f")->ayrildi && !o.is().kisi("f")->ayrilis);
    }

    void silmek() {
        // Can holds two duties, so his text mentions them; Fuat has none and gets the shorter
        // text.
        const std::pair<const char*, QString> durumlar[] = {
            {"c", QStringLiteral("Can Er, izinleri ve çizelgelerdeki 2 görevi (geçmiş aylar dahil; puantajdan da çıkar) "
                                 "silinecek. İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız yeterli; geçmiş "
                                 "çizelgelerde adı görünmeye devam eder.")},
            {"f", QStringLiteral("Fuat Öz, izinleri silinecek. İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız "
                                 "yeterli; geçmiş çizelgelerde adı görünmeye devam eder.")},
        };
        // A fresh environment for each case, so the deletion of one person does not affect the
        // next.
        for (const auto& [id, metin] : durumlar) {
            PersonelOrtami o;
            Sayfa s(o);
            QString baslik, yazilar;
            // Builds a waiter that records the title and label texts and clicks the named button.
            const auto sor = [&](const QString& dugme) {
                return std::make_unique<PencereBekleyici>([&, dugme](QWidget* w) {
                    baslik = w->windowTitle();
                    yazilar = etiketYazilari(w).join('\n');
                    dugmeBul(w, dugme)->click();
                });
            };
            auto soru = sor(QStringLiteral("Vazgeç"));
            menudenSec(s->satir(id), QStringLiteral("Sil"));
            QVERIFY(soru->acildi);
            QCOMPARE(baslik, QStringLiteral("Kişi silinsin mi?"));
            QVERIFY(yazilar.contains(metin));
            QVERIFY(o.is().kisi(id));

            // The second answer confirms; reassigning soru replaces the cancel waiter.
            soru = sor(QStringLiteral("Sil"));
            menudenSec(s->satir(id), QStringLiteral("Sil"));
            QVERIFY(!o.is().kisi(id));
            QVERIFY(o.gorevGunleri(id).empty());
            QVERIFY(!s->satir(id));
            // The person is already gone, so the expected name comes from a fresh fixture.
            QCOMPARE(o.bildirim(), QString::fromStdString(personelIsletmesi().kisi(id)->ad) + QStringLiteral(" silindi."));
            QVERIFY(o.geriAl());
            QVERIFY(o.is().kisi(id));
        }
    }

    void izinEklemek() {
        PersonelOrtami o;
        Sayfa s(o);
        std::optional<std::string> kisi;
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = static_cast<IzinPenceresi*>(w);
            // The leave window opens with the row's person already chosen.
            kisi = p->kisi();
            p->setGun(2);
            p->kaydetDugmesi()->click();
        });
        menudenSec(s->satir("f"), QStringLiteral("İzin ya da rapor ekle"));
        QVERIFY(pencere.acildi);
        QCOMPARE(kisi, std::optional<std::string>("f"));
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
        QCOMPARE(o.is().izinler.front().personel, std::string("f"));
        // The leave starts on today, 2025-03-12.
        QCOMPARE(o.is().izinler.front().baslangic, std::string("2025-03-12"));
    }

    void cokluSecim() {
        PersonelOrtami o;
        Sayfa s(o);
        QVERIFY(!s->cokluSecDugmesi()->isHidden());
        QCOMPARE(s->cokluSecDugmesi()->objectName(), QStringLiteral("toplu-sec"));
        QVERIFY(s->hepsiDugmesi()->isHidden());
        s->cokluSecDugmesi()->click();
        // secim() is set only in multi-select mode.
        QVERIFY(s->secim());
        QVERIFY(s->cokluSecDugmesi()->isHidden());
        QVERIFY(s->ekleDugmesi()->isHidden());
        QVERIFY(s->listeDugmesi()->isHidden());
        QCOMPARE(s->baslik()->aciklama()->text(),
                 QStringLiteral("Düzenlemek istediğiniz kişileri işaretleyin; noktalarını, gece çalışmasını, çalışamayacağı "
                                "günleri birlikte değiştirin."));
        // Only the working, with check boxes and nothing else.
        QCOMPARE(adlar(*s.s), (QStringList{"Ayşe Demir", "Bora Kaya", "Can Er", "Ece Su", "Fuat Öz"}));
        QVERIFY(s->ayrilanlarBasligi()->isHidden());
        KisiSatiri* a = s->satir("a");
        QCOMPARE(a->secimKutusu()->objectName(), QStringLiteral("toplu-a"));
        QVERIFY(!a->duzenleDugmesi() && !a->menuDugmesi());
        QCOMPARE(s->topluDuzenleDugmesi()->text(), QStringLiteral("Seçilenleri düzenle"));
        QVERIFY(!s->topluDuzenleDugmesi()->isEnabled());
        QCOMPARE(s->hepsiDugmesi()->text(), QStringLiteral("Hepsini seç"));

        // A click anywhere on the row ticks it.
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(a->width() / 2, 10));
        s->satir("c")->secimKutusu()->click();
        // The selection lists ids in row order.
        QCOMPARE(*s->secim(), (std::vector<std::string>{"a", "c"}));
        QVERIFY(s->satir("a")->secili());
        QCOMPARE(s->topluDuzenleDugmesi()->text(), QStringLiteral("2 kişiyi düzenle"));
        QVERIFY(s->topluDuzenleDugmesi()->isEnabled());

        // "Hepsini seç" selects all five working people, and its text flips to "Seçimi kaldır".
        s->hepsiDugmesi()->click();
        QCOMPARE(s->secim()->size(), std::size_t(5));
        QCOMPARE(s->hepsiDugmesi()->text(), QStringLiteral("Seçimi kaldır"));
        s->hepsiDugmesi()->click();
        QVERIFY(s->secim()->empty());
        QVERIFY(!s->satir("a")->secili());

        // A search narrows "Hepsini seç" to the people shown.
        for (const char* ad : {"x1", "x2", "x3"}) o.durum->degistir([ad](Isletme& i) { i.personel.push_back(yeniKisi(ad, ad)); });
        s->satir("a")->secimKutusu()->click();
        // Of all the names, only Can Er contains "er".
        s->arama()->setText(QStringLiteral("er"));  // Can Er only; Ayşe stays selected
        // Only the people shown are added; Ayşe, selected before the search, stays selected.
        s->hepsiDugmesi()->click();
        QCOMPARE(*s->secim(), (std::vector<std::string>{"a", "c"}));
        QCOMPARE(s->hepsiDugmesi()->text(), QStringLiteral("Seçimi kaldır"));
        s->arama()->clear();
        // Once the search is cleared, unselected people are visible again, so the button offers
        // selecting all.
        QCOMPARE(s->hepsiDugmesi()->text(), QStringLiteral("Hepsini seç"));

        // Someone who stops working leaves the selection.
        o.durum->degistir([](Isletme& i) {
            i.kisi("c")->ayrildi = true;
            i.kisi("c")->ayrilis = "2025-03-01";
        });
        QCOMPARE(*s->secim(), std::vector<std::string>{"a"});
        QVERIFY(!s->satir("c"));

        // "Bitti" ends the mode: secim() goes null and the edit buttons and the left list return.
        s->bittiDugmesi()->click();
        QVERIFY(!s->secim());
        QVERIFY(s->satir("a")->duzenleDugmesi());
        QVERIFY(!s->ayrilanlarBasligi()->isHidden());
    }

    // Ayşe, Bora and Can get a night ban: Ayşe's and Can's nights break it.
    void topluGeceYasagiIkiKisiyiBozar() {
        PersonelOrtami o;
        Sayfa s(o);
        s->cokluSecDugmesi()->click();
        for (const char* id : {"a", "b", "c"}) s->satir(id)->secimKutusu()->click();
        std::unique_ptr<SoruCevabi> soru;
        QString pencereBasligi;
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = static_cast<TopluPenceresi*>(w);
            pencereBasligi = p->baslik();
            p->geceAnahtari()->anahtar()->click();
            // The question answerer is set up inside the bulk window's callback, just before
            // "Uygula" opens the question.
            soru = std::make_unique<SoruCevabi>(QStringLiteral("uydur-hayir"));
            p->uygulaDugmesi()->click();
        });
        s->topluDuzenleDugmesi()->click();
        QVERIFY(pencere.acildi);
        QCOMPARE(pencereBasligi, QStringLiteral("3 kişiyi birlikte düzenle"));
        QVERIFY(soru->soruldu());
        // Ayşe's night of the 18th and Can's nights of the 17th and 19th clash; Bora has only a
        // morning, so 2 people and 3 duties.
        QVERIFY(soru->metin().contains(QStringLiteral("Seçilen kişilerden 2 kişi çizelgede 17, 18 ve 19 Mart günlerinde "
                                                         "3 görevde yazılı")));
        for (const char* id : {"a", "b", "c"}) QVERIFY(o.is().kisi(id)->geceCalisamaz);
        QVERIFY(!o.is().kisi("f")->geceCalisamaz);
        QCOMPARE(o.bildirim(), QStringLiteral("3 kişi güncellendi. Çizelgedeki 3 görevi kırmızıyla işaretli."));
        QVERIFY(!s->secim());  // done: out of multi-select
        QVERIFY(o.geriAl());
        QVERIFY(!o.is().kisi("a")->geceCalisamaz);
    }

    void topluHerNoktaSinirsizdir() {
        PersonelOrtami o;
        Sayfa s(o);
        s->cokluSecDugmesi()->click();
        for (const char* id : {"b", "f"}) s->satir(id)->secimKutusu()->click();
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = static_cast<TopluPenceresi*>(w);
            p->noktaAnahtari()->anahtar()->click();
            // After the posts switch is on and every chip is clicked, Bora is saved with no post
            // limit.
            for (QPushButton* c : p->noktaCipleri()) c->click();
            p->uygulaDugmesi()->click();
        });
        s->topluDuzenleDugmesi()->click();
        QVERIFY(pencere.acildi);
        QVERIFY(o.is().kisi("b")->noktalar.empty());
        QVERIFY(s->satir("b")->etiketler().isEmpty());  // no post tag any more
        QCOMPARE(o.bildirim(), QStringLiteral("2 kişi güncellendi."));

        // Leaving the bulk window keeps the mode and the selection.
        s->cokluSecDugmesi()->click();
        s->satir("b")->secimKutusu()->click();
        PencereBekleyici vazgec([](QWidget* w) { dugmeBul(w, QStringLiteral("Vazgeç"))->click(); });
        s->topluDuzenleDugmesi()->click();
        QVERIFY(vazgec.acildi);
        QCOMPARE(*s->secim(), std::vector<std::string>{"b"});
    }

    // Hundreds of people: rows come a batch at a time as the page scrolls, the search
    // covers everyone, and a change keeps the rows of people it did not touch.
    void satirlarParcaParcaKurulur() {
        Isletme is = personelIsletmesi();
        // 400 more people make 406 in all, 405 of them working.
        for (int k = 0; k < 400; ++k)
            is.personel.push_back(yeniKisi("p" + std::to_string(k), "Personel " + std::to_string(k)));
        PersonelOrtami o(std::move(is));
        Sayfa s(o);
        QApplication::processEvents();
        const int ilk = static_cast<int>(s->satirlar().size());
        // After the first event pass at least one batch of satirParcasi rows is built, but not
        // every row.
        QVERIFY(ilk >= satirParcasi);
        QVERIFY(ilk < 406);
        QCOMPARE(s->gosterilenCalisanlar().size(), std::size_t(405));
        // The header of the left list appears only once every working row is built.
        QVERIFY(s->ayrilanlarBasligi()->isHidden());  // the left come after every working row

        // Scrolling to the bottom and processing events builds another batch.
        s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
        QApplication::processEvents();
        QVERIFY(s->satirlar().size() > ilk);

        // The search also finds people whose rows were not built yet.
        s->arama()->setText(QStringLiteral("personel 399"));
        QCOMPARE(adlar(*s.s), QStringList{"Personel 399"});
        s->arama()->clear();

        // Builds every row: 405 working plus Deniz.
        s->hepsiniKur();
        QCOMPARE(s->satirlar().size(), 406);
        QVERIFY(!s->ayrilanlarBasligi()->isHidden());
        // A change of many rows while scrolled down leaves the page where it was.
        QApplication::processEvents();
        // A change touching ten rows while halfway down must leave the scroll position unchanged.
        s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum() / 2);
        const int yer = s->verticalScrollBar()->value();
        o.durum->degistir([](Isletme& i) {
            for (int k = 0; k < 10; ++k) i.kisi("p" + std::to_string(k))->telefon = "0532 000 00 0" + std::to_string(k);
        });
        QApplication::processEvents();
        QCOMPARE(s->verticalScrollBar()->value(), yer);

        // A change to p10 keeps the very same row object for p300, which the change did not touch.
        KisiSatiri* once = s->satir("p300");
        o.durum->degistir([](Isletme& i) { i.kisi("p10")->not_ = "değişti"; });
        QCOMPARE(s->satirlar().size(), 406);
        QCOMPARE(s->satir("p300"), once);
        QCOMPARE(s->satir("p10")->etiketler(), QStringList{"değişti"});
    }
};

QTEST_MAIN(PersonelSayfasiTesti)
#include "personel_sayfasi_test.moc"
