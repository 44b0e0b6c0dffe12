/*
 * Builds the rules page's text from the workplace. rakamlar first gathers the day's head counts
 * and the night shifts in one pass. Three builders then turn those figures into sections: the
 * rules never broken, the ones only warned about, and the posting rule. kuralBolumleri returns
 * them in that page order. Titles and body texts are fixed; the figures only feed the optional
 * notes and the caution flag.
 */
#include "ekranlar/kurallar/kural_metinleri.h"

#include <QStringList>

#include "bilesenler/duzenleyiciler.h"
#include "motor/isletme.h"
#include "motor/zaman.h"

namespace {

// Converts a UTF-8 view to QString using its explicit length, so the view need not be
// null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The workplace's figures the rules speak of.
struct Rakamlar {
    int geceCalisamaz = 0;  // people working today who may not work nights
    int onayli = 0;         // ... who consented in writing to long nights
    int calisan = 0;
    bool uzunGece = false;  // a night shift with more than 7.5 hours of work
    QStringList geceler;    // the night shifts as "{ad} {başlangıç}-{bitiş}"
};

// Only the people calisanPersonel yields for bugun are counted, and one person can add to both
// geceCalisamaz and onayli. Every shift of the workplace is checked, whatever the day.
Rakamlar rakamlar(const Isletme& is, std::string_view bugun) {
    Rakamlar r;
    for (const Personel* p : is.calisanPersonel(bugun)) {
        ++r.calisan;
        if (p->geceCalisamaz) ++r.geceCalisamaz;
        if (p->geceOnayi) ++r.onayli;
    }
    for (const Vardiya& v : is.vardiyalar) {
        const VardiyaSinirlari s = vardiyaSinirlari(v);
        // Shifts that are not night shifts are skipped entirely. So geceler lists only night
        // shifts, and uzunGece is set only by a night shift whose bounds report geceAsiyor.
        if (!s.gece) continue;
        if (s.geceAsiyor) r.uzunGece = true;
        // Each entry is the shift's name, then its start and end. The end comes from v.bitis(),
        // formatted the same way as the start.
        r.geceler << QStringLiteral("%1 %2-%3").arg(q(v.ad), q(saatYaz(v.baslangic)), q(saatYaz(v.bitis())));
    }
    return r;
}

// Keeps the section lists short. dikkat is always false here, so geceSiniri, which fills its Kural
// directly, is the only rule in this file that can be marked a caution.
Kural kural(QString baslik, QString metin, std::optional<QString> not_ = std::nullopt) {
    return Kural{std::move(baslik), std::move(metin), std::move(not_), false};
}

// The one section flagged hicBozulmaz. Only the night-work rule carries a note, and only when at
// least one counted person is marked geceCalisamaz; with zero, the note stays empty instead of
// reading "0 kişi".
KuralBolumu bozulmayanlar(const Rakamlar& r) {
    KuralBolumu b;
    b.baslik = QStringLiteral("Programın hiç bozmadığı kurallar");
    b.metin = QStringLiteral("\"Ayı dağıt\" bunları asla bozmaz. Elle yaptığınız bir değişiklik bozarsa kutu "
                             "kırmızıyla işaretlenir.");
    b.hicBozulmaz = true;
    b.kurallar = {
        kural(QStringLiteral("Vardiya değişiminde en az 11 saat dinlenme"),
              QStringLiteral("Bir vardiyanın bitişiyle sonrakinin başlangıcı arasında en az 11 saat olur.")),
        kural(QStringLiteral("Haftada en az bir gün tatil"),
              QStringLiteral("Kimse 7 gün ara vermeden çalıştırılmaz (kesintisiz 24 saat hafta tatili).")),
        kural(QStringLiteral("Günde tek vardiya"), QStringLiteral("Bir kişi aynı gün iki vardiyaya yazılmaz.")),
        kural(QStringLiteral("İzinli ve raporlu kişi vardiyaya yazılmaz"),
              QStringLiteral("İzinler bölümüne girilen günlerde kişi boş kalır.")),
        kural(QStringLiteral("Gece çalışamayan kişi gece vardiyasına yazılmaz"),
              QStringLiteral("18 yaşından küçükler, hamile ve emziren kadınlar gece postasında çalıştırılamaz. "
                             "Personel bölümünde \"gece vardiyasına yazılamaz\" olarak işaretleyin."),
              r.geceCalisamaz > 0 ? std::optional(QStringLiteral("Bu işletmede %1 kişi").arg(r.geceCalisamaz))
                                  : std::nullopt),
        kural(QStringLiteral("İşe başlamadan önce ve ayrıldıktan sonra görev verilmez"),
              QStringLiteral("Kişi penceresindeki işe başlama tarihi ve \"Ayrıldı\" yaparken seçilen son çalıştığı "
                             "gün.")),
        kural(QStringLiteral("Kısmi süreli çalışanın haftalık sınırı aşılmaz"),
              QStringLiteral("Kişi penceresinde haftada en çok kaç saat ya da kaç gün çalışacağı girilirse program "
                             "dağıtırken bunu aşmaz (elle yazdığınız görevler de sayılır). Elle yazarak aşarsanız sarı "
                             "uyarı olur; \"Yerine kim?\" de aşacak kişiyi uyarıyla gösterir. Kısmi süreli çalışana "
                             "fazla çalışma yaptırılamaz.")),
        kural(QStringLiteral("Çalışamayacağı gün ve çalışmadığı nokta"),
              QStringLiteral("Personel bölümünde girilen çalışamayacağı günlere ve noktalara program kimseyi yazmaz. "
                             "Elle yazarsanız sarı uyarı olur (bilerek yazmış olabilirsiniz).")),
    };
    return b;
}

// The limit in the title comes from geceSinirDakika via saatSuresi, so the title and the text
// always agree. Where istisna holds for the kind, the limit can be passed with written consent.
// The caution is raised only when a long night shift exists and fewer people consented than are
// working. For example, 12 working, 9 consented and a long night gives a note with 9 and dikkat
// true; with all 12 consented the note shows without caution. For other kinds, any long night
// shift is a caution.
Kural geceSiniri(const Isletme& is, const Rakamlar& r) {
    const QString sinir = q(saatSuresi(geceSinirDakika));
    Kural k;
    k.baslik = QStringLiteral("Gece çalışması en çok %1").arg(sinir);
    if (istisna(is.tur)) {
        k.metin = QStringLiteral("%1 işlerinde işçinin yazılı onayıyla aşılabilir. Onayı olanları Personel "
                                 "bölümünde işaretleyin.")
                      .arg(q(etiket(is.tur)));
        if (r.uzunGece) k.not_ = QStringLiteral("Bu işletmede %1 kişinin yazılı onayı işaretli").arg(r.onayli);
        // Everyone working must have consented, or some long nights cannot be given.
        k.dikkat = r.uzunGece && r.onayli < r.calisan;
    } else {
        k.metin = QStringLiteral("Bu işletme türünde %1 aşılamaz.").arg(sinir);
        if (r.uzunGece) k.not_ = QStringLiteral("Bu işletmede uzun gece vardiyası var");
        k.dikkat = r.uzunGece;
    }
    return k;
}

// The night-period rule always has a note: either that there is no night shift, or the night
// shifts from rakamlar joined with commas.
KuralBolumu uyarilar(const Isletme& is, const Rakamlar& r) {
    KuralBolumu b;
    b.baslik = QStringLiteral("Uyarı olarak gösterilenler");
    b.metin = QStringLiteral("Bunlar bazı işlerde kaçınılmaz olabilir; program sarı uyarıyla gösterir, karar "
                             "sizindir.");
    b.kurallar = {
        kural(QStringLiteral("Haftalık 45 saat"),
              QStringLiteral("Haftalık 45 saati aşan çalışma fazla çalışmadır; yılda en çok 270 saat olabilir. "
                             "Puantajda ayrı sütunda görünür.")),
        kural(QStringLiteral("Günde en çok 11 saat"),
              QStringLiteral("Daha uzun vardiyalar (24 saatlik nöbet gibi) uyarıyla gösterilir.")),
        geceSiniri(is, r),
        kural(QStringLiteral("Gece dönemi 20.00-06.00"),
              QStringLiteral("Çalışmanın yarısından çoğu bu saatlere düşen vardiya gece çalışması sayılır."),
              r.geceler.isEmpty() ? QStringLiteral("Bu işletmede gece vardiyası yok")
                                  : QStringLiteral("Bu işletmede: ") + r.geceler.join(QStringLiteral(", "))),
        kural(QStringLiteral("Gece postası en çok bir hafta"),
              QStringLiteral("Gece postasında çalışan, en çok bir (iki haftalık nöbetleşmede iki) hafta sonra gündüz "
                             "postasına geçer.")),
    };
    return b;
}

// Has no rules, so the page shows only its title and text, without a card.
KuralBolumu ilan() {
    KuralBolumu b;
    b.baslik = QStringLiteral("Çizelgeyi ilan etme");
    b.metin = QStringLiteral("İşveren çalışma saatlerini ve vardiya düzenini işyerinde herkesin görebileceği bir "
                             "yerde ilan etmek zorundadır. Çıktılar bölümündeki \"Asılacak aylık çizelge\" bunun "
                             "için hazırlanmıştır; izin türünü (rapor gibi sağlık bilgilerini) göstermez.");
    return b;
}

}  // namespace

// The figures are computed once and shared, so both sections that use them read the same day's
// counts.
std::vector<KuralBolumu> kuralBolumleri(const Isletme& isletme, std::string_view bugun) {
    const Rakamlar r = rakamlar(isletme, bugun);
    return {bozulmayanlar(r), uyarilar(isletme, r), ilan()};
}
