/*
 * Modal yes/no-style questions asked before a month action changes many days. Each function builds
 * a Pencere, adds wrapped explanation labels and then its buttons, runs it with exec, and maps the
 * pressed button back to an answer. Vazgeç, closing the window or any other button gives nullopt
 * or false. The accented button holds the recommended answer. Each button gets an object name, so
 * other code can find it by that name.
 */
#include "ekranlar/cizelge/cizelge_sorulari.h"

#include <QLabel>
#include <QPushButton>

#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "motor/cizelge.h"

namespace {

// Converts a UTF-8 view to a QString using its explicit length, so the view need not end in a NUL.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// ay is 1-based (1 = first month) and indexes the 0-based ayAdlari table.
QString ayAdi(int ay) { return q(ayAdlari[static_cast<std::size_t>(ay - 1)]); }

// Adds a word-wrapped label to the body that the mouse can select. It is tagged with a rol
// property, ikincil by default; an empty rol is passed where no tag is wanted.
QLabel* metin(Pencere& p, const QString& yazi, const QString& rol = QStringLiteral("ikincil")) {
    auto* l = new QLabel(yazi, &p);
    l->setWordWrap(true);
    l->setProperty("rol", rol);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    p.setIcerik(l);
    return l;
}

// Bold title, ": " and the explanation in one wrapped label.
QLabel* secenekAciklamasi(Pencere& p, const QString& baslik, const QString& yazi) {
    // Both parts are HTML-escaped before going into rich text, so characters such as < or & in
    // them show literally.
    auto* l = new QLabel(QStringLiteral("<b>%1</b>: %2").arg(baslik.toHtmlEscaped(), yazi.toHtmlEscaped()), &p);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    p.setIcerik(l);
    return l;
}

// A primary button also tagged tur = vurgu and given an object name, so the caller can compare its
// pointer with basilan().
QPushButton* vurguDugmesi(Pencere& p, const QString& yazi, const QString& kimlik) {
    QPushButton* d = p.dugmeEkle(yazi, Pencere::DugmeTuru::birincil);
    d->setProperty("tur", QStringLiteral("vurgu"));
    d->setObjectName(kimlik);
    return d;
}

}  // namespace

// Explains that past days should keep what was really worked, using today's day and month name and
// oncekiGunler for the span before today. Returns true for Bugünden and false for Ayın başından.
std::optional<bool> hangiGundenSor(QWidget* baglam, const Tarih& bugun) {
    Pencere p(baglam, QStringLiteral("Hangi günden başlasın?"), 520);
    const QString ay = ayAdi(bugun.ay);
    metin(p, QStringLiteral("Bugün %1 %2. Geçmiş günler (%3 %2) gerçekte nasıl çalışıldıysa öyle kalmalı; "
                            "programın uydurduğu görevlerle dolarsa puantaj yanlış çıkar. Belvan'ı yeni "
                            "kullanmaya başlıyorsanız \"Bugünden\" deyin; geçmiş günleri isterseniz sonra elle "
                            "doldurabilirsiniz.")
                 .arg(bugun.gun)
                 .arg(ay, oncekiGunler(bugun.gun)));
    p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* bastan = p.dugmeEkle(QStringLiteral("Ayın başından"), Pencere::DugmeTuru::duz);
    bastan->setObjectName(QStringLiteral("ay-basindan"));
    QPushButton* bugunden = vurguDugmesi(p, QStringLiteral("Bugünden"), QStringLiteral("bugunden"));
    // Accepted alone is not enough: the pressed button decides the answer, and an accepted window
    // with neither button pressed also gives nullopt.
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    if (p.basilan() == bugunden) return true;
    if (p.basilan() == bastan) return false;
    return std::nullopt;
}

std::optional<Yeniden> yenidenDagitilsinMi(QWidget* baglam, const std::string& ay,
                                           const std::optional<std::string>& baslangic, bool gecmis) {
    const QString ayYazisi = q(ayGoster(ay));
    Pencere p(baglam, QStringLiteral("%1 yeniden dağıtılsın mı?").arg(ayYazisi), 560);
    // For a month that has passed, a warning box goes above everything else.
    if (gecmis) {
        auto* kutu = new UyariKutusu(QStringLiteral("%1 geçti. Yeniden dağıtırsanız çalışılmış günler değişir; "
                                                    "asılan çizelge ve puantaj gerçekte olanı göstermez.")
                                         .arg(ayYazisi),
                                     Simge::bilgi, UyariKutusu::Tur::uyari, &p);
        kutu->setObjectName(QStringLiteral("gecmis-ay-uyarisi"));
        p.setIcerik(kutu);
    }
    // A missing or unparsable start date falls back to the plain "already distributed" line
    // instead of naming a day.
    const std::optional<Tarih> bas = baslangic ? tarihCoz(*baslangic) : std::nullopt;
    if (bas)
        metin(p, QStringLiteral("Bugün ve önceki günler (%1 %2) olduğu gibi kalır; %3 %2 ve sonrası yeniden "
                                "dağıtılır.")
                     .arg(oncekiGunler(bas->gun), ayAdi(bas->ay))
                     .arg(bas->gun),
              QString());
    else
        metin(p, QStringLiteral("Bu ay zaten dağıtılmış."), QString());
    secenekAciklamasi(p, QStringLiteral("Az değişiklikle (önerilen)"),
                      QStringLiteral("Çizelgedeki görevler ve tatil günleri elden geldiğince yerinde kalır; "
                                     "yalnızca gereken yerler değişir (yeni gelen, izne çıkan, ayrılan kişi, "
                                     "değişen kişi sayıları). Asılmış çizelge için bunu seçin."));
    secenekAciklamasi(p, QStringLiteral("Baştan dağıt"),
                      QStringLiteral("Program bütün görevleri yeniden kurar; birçok kişinin günleri değişebilir."));
    // The closing note uses the soluk tag and a 12 px font, so it reads below the two options.
    QLabel* not_ = metin(p,
                         QStringLiteral("Elle yazdığınız ya da boş bıraktığınız günler iki durumda da korunur. "
                                        "Şu anki hâl \"Sürümler\"de saklanır; beğenmezseniz oradan ya da alttaki "
                                        "\"Geri al\" ile eski hâline dönebilirsiniz."),
                         QStringLiteral("soluk"));
    not_->setFont(arayuzYazisi(12));
    p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* bastan = p.dugmeEkle(QStringLiteral("Baştan dağıt"), Pencere::DugmeTuru::duz);
    bastan->setObjectName(QStringLiteral("yeniden-bastan"));
    QPushButton* az = vurguDugmesi(p, QStringLiteral("Az değişiklikle dağıt"), QStringLiteral("yeniden-az"));
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    // Az değişiklikle maps to Yeniden::az and Baştan dağıt to Yeniden::bastan; anything else maps
    // to nullopt.
    if (p.basilan() == az) return Yeniden::az;
    if (p.basilan() == bastan) return Yeniden::bastan;
    return std::nullopt;
}

bool duzeltilsinMi(QWidget* baglam, const std::string& bas) {
    Pencere p(baglam, QStringLiteral("Sorunlar düzeltilsin mi?"), 480);
    QString yazi = QStringLiteral(
        "Program kurala aykırı düşen görevleri (izinli, ayrılmış, gece çalışamayan kişilerinkini; nokta "
        "kapalıyken ya da gerekenden fazla yazılmış olanları) kaldırır ve boş kalan yerlere kurallara uygun "
        "kişileri yazar. Kurala uyan hiçbir görev değişmez; elle yazdıklarınız ancak kesin bir kural "
        "bozuluyorsa kalkar.");
    // The "earlier days are not touched" sentence is added only when bas parses to a day after the
    // 1st. For example, a start on day 15 adds "15 <month> öncesine dokunulmaz".
    if (const auto t = tarihCoz(bas); t && t->gun != 1)
        yazi += QStringLiteral(" %1 %2 öncesine dokunulmaz.").arg(t->gun).arg(ayAdi(t->ay));
    yazi += QStringLiteral(" Elle düzeltmeniz gereken sorunlar (ör. 11 saat dinlenme) kalırsa panelde görünmeye "
                           "devam eder.");
    metin(p, yazi);
    p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* evet = p.dugmeEkle(QStringLiteral("Düzelt"), Pencere::DugmeTuru::birincil);
    evet->setObjectName(QStringLiteral("duzelt-evet"));
    // True only when the window closed accepted through the Düzelt button.
    return p.exec() == QDialog::Accepted && p.basilan() == evet;
}
