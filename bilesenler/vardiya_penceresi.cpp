/*
 * Builds the dialog that adds or edits one shift, plus the free functions that turn the raw field
 * texts into a Vardiya and choose its code. The constructor lays out the name and code row, the
 * time row, the break choice, a preview row and the buttons. Every text change and every break
 * choice then runs yenile, which rebuilds the shift with vardiyaYap, checks the code against the
 * other shifts, redraws the preview and warning boxes, and enables Save only for a valid shift
 * with an unused code. The break lives in mola_, separate from the combo box, and alanlar reads it
 * from there.
 */
#include "bilesenler/vardiya_penceresi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "motor/metin.h"

namespace {

// These convert between Qt strings and the std::string form that the engine functions take.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

constexpr int pencereGenisligi = 440;

// Escape leaves the editor only while nothing was typed: a half-made shift is not thrown
// away by a stray key.
class EscapeSuzgeci : public QObject {
public:
    // The window is the parent, so the filter is deleted with it. ilk is the field state at
    // install time, and later presses are compared with it.
    EscapeSuzgeci(VardiyaPenceresi* pencere, VardiyaAlanlari ilk) : QObject(pencere), pencere_(pencere), ilk_(std::move(ilk)) {}

protected:
    // Only Escape presses reach the comparison. Returning true swallows the key so the window
    // stays open; false lets it through.
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(olay)->key() != Qt::Key_Escape) return false;
        const VardiyaAlanlari a = pencere_->alanlar();
        // The break is compared too, so picking a different break counts as a change even when
        // nothing was typed.
        const bool degisti = a.ad != ilk_.ad || a.kisa != ilk_.kisa || a.baslangic != ilk_.baslangic ||
                             a.bitis != ilk_.bitis || a.mola != ilk_.mola;
        return degisti;
    }

private:
    VardiyaPenceresi* pencere_;
    VardiyaAlanlari ilk_;
};

}  // namespace

std::string vardiyaAdi(const VardiyaAlanlari& alanlar) {
    const std::string ad = kirp(s(alanlar.ad));
    return ad.empty() ? std::string("Vardiya") : ad;
}

std::string vardiyaKisasi(const VardiyaAlanlari& alanlar) {
    const std::string kisa = kirp(s(alanlar.kisa));
    if (!kisa.empty()) return kisa;
    // This takes the first element of harfler over the name, which vardiyaAdi never leaves empty
    // because it falls back to "Vardiya".
    return buyukHarf(harfler(vardiyaAdi(alanlar)).front());
}

std::optional<Vardiya> vardiyaYap(const VardiyaAlanlari& alanlar, const std::string& id) {
    const std::optional<int> bas = saatCoz(s(alanlar.baslangic));
    const std::optional<int> son = saatCoz(s(alanlar.bitis));
    if (!bas || !son) return std::nullopt;
    // Times are minutes of the day, and the difference is wrapped into one day. For example, 22.00
    // to 06.00 gives 360 − 1320 = −960, which wraps to 480 minutes.
    int sure = gunIcineIndir(*son - *bas);
    if (sure == 0) sure = gunDakikasi;  // equal times: a full day
    // The break must be 0 or more and strictly shorter than the shift. A 480-minute shift accepts
    // up to 479 and rejects 480.
    if (alanlar.mola < 0 || alanlar.mola >= sure) return std::nullopt;
    Vardiya v;
    v.id = id;
    v.ad = vardiyaAdi(alanlar);
    v.kisa = vardiyaKisasi(alanlar);
    v.baslangic = *bas;
    v.sure = sure;
    v.mola = alanlar.mola;
    return v;
}

// The result points into digerleri and stays valid only while that vector is unchanged. The
// comparison ignores case, so "s" clashes with "S".
const Vardiya* kisaCakismasi(const std::string& kisa, const std::vector<Vardiya>& digerleri) {
    const std::string aranan = kucukHarf(kisa);
    for (const Vardiya& v : digerleri)
        if (kucukHarf(v.kisa) == aranan) return &v;
    return nullptr;
}

std::string kisaOnerisi(const VardiyaAlanlari& alanlar, const std::vector<Vardiya>& digerleri) {
    std::set<std::string> kullanilan;
    for (const Vardiya& v : digerleri) kullanilan.insert(kucukHarf(v.kisa));
    std::string bitisik;
    // The name's words are joined without separators, so letters are picked across word
    // boundaries.
    for (const std::string& k : kelimeler(vardiyaAdi(alanlar))) bitisik += k;
    const std::vector<std::string> h = harfler(bitisik);

    std::vector<std::string> adaylar;
    if (h.size() >= 2) adaylar.push_back(buyukHarf(h[0]) + kucukHarf(h[1]));
    if (h.size() >= 3) adaylar.push_back(buyukHarf(h[0]) + kucukHarf(h[2]));
    const std::string ilk = buyukHarf(harfler(vardiyaKisasi(alanlar)).front());
    // Candidates are tried in order: the first letter with the second, the first with the third,
    // then the code's first letter with 2 to 9. For the name "Sabah" with "Sa" taken, "Sa" is
    // skipped and "Sb" is returned.
    for (int n = 2; n <= 9; ++n) adaylar.push_back(ilk + std::to_string(n));
    for (const std::string& a : adaylar)
        if (!kullanilan.contains(kucukHarf(a))) return a;
    // When every candidate is taken, "V" is returned without a check.
    return "V";
}

// An edited shift keeps its id and break. A new one gets a fresh id from kimlikUret and a
// 30-minute break.
VardiyaPenceresi::VardiyaPenceresi(QWidget* ebeveyn, std::vector<Vardiya> digerleri, IsletmeTuru tur,
                                   const Vardiya* vardiya)
    : Pencere(ebeveyn, vardiya ? QStringLiteral("Vardiyayı düzenle") : QStringLiteral("Vardiya ekle"), pencereGenisligi),
      digerleri_(std::move(digerleri)),
      tur_(tur),
      id_(vardiya ? vardiya->id : kimlikUret()),
      mola_(vardiya ? vardiya->mola : 30) {
    setObjectName(QStringLiteral("vardiyaPenceresi"));

    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    // Name and code share one row in a 3:1 ratio. Only the code gets an error label, which yenile
    // shows on a clash.
    ad_ = alan(QStringLiteral("Adı"), QStringLiteral("ör. Sabah"), vardiya ? q(vardiya->ad) : QString(), nullptr, ust, 3);
    kisa_ = alan(QStringLiteral("Kısa"), QStringLiteral("S"), vardiya ? q(vardiya->kisa) : QString(), &kisaHatasi_, ust, 1);
    kisa_->setMaxLength(3);
    kisaHatasi_->setText(QStringLiteral("Başka vardiyada var"));
    icerik()->addLayout(ust);

    auto* saatler = new QHBoxLayout;
    saatler->setSpacing(12);
    baslangic_ = alan(QStringLiteral("Başlangıç"), QStringLiteral("08.00"),
                      q(saatYaz(vardiya ? vardiya->baslangic : 480)), &baslangicHatasi_, saatler, 1);
    bitis_ = alan(QStringLiteral("Bitiş"), QStringLiteral("16.00"), q(saatYaz(vardiya ? vardiya->bitis() : 960)),
                  &bitisHatasi_, saatler, 1);
    for (QLabel* h : {baslangicHatasi_, bitisHatasi_}) h->setText(QStringLiteral("Saat anlaşılmadı"));
    icerik()->addLayout(saatler);

    auto* mola = new QVBoxLayout;
    mola->setSpacing(6);
    const QString molaEtiketi = QStringLiteral("Mola (çalışma süresine sayılmaz)");
    QLabel* molaBasligi = alanBasligi(molaEtiketi, this);
    mola->addWidget(molaBasligi);
    molaSecimi_ = new QComboBox(this);
    molaSecimi_->setObjectName(QStringLiteral("vardiya-mola"));
    molaSecimi_->setAccessibleName(molaEtiketi);
    molaBasligi->setBuddy(molaSecimi_);
    for (int m : molalar)
        molaSecimi_->addItem(m == 0 ? QStringLiteral("Mola yok") : QStringLiteral("%1 dakika").arg(m), m);
    // A break that is none of the choices keeps its value until one is chosen.
    const int gosterilen = molaSecimi_->findData(mola_);
    molaSecimi_->setCurrentIndex(gosterilen >= 0 ? gosterilen : molaSecimi_->findData(30));
    mola->addWidget(molaSecimi_);
    icerik()->addLayout(mola);

    onizleme_ = new QWidget(this);
    // kutuYeri_ gets its own layout so yenile can delete the old box and add a new one without
    // disturbing the summary label.
    onizlemeDuzeni_ = new QHBoxLayout(onizleme_);
    onizlemeDuzeni_->setContentsMargins(0, 4, 0, 0);
    onizlemeDuzeni_->setSpacing(10);
    kutuYeri_ = new QWidget(onizleme_);
    auto* kutuDuzeni = new QHBoxLayout(kutuYeri_);
    kutuDuzeni->setContentsMargins(0, 0, 0, 0);
    onizlemeDuzeni_->addWidget(kutuYeri_, 0, Qt::AlignVCenter);
    ozet_ = new QLabel(onizleme_);
    ozet_->setObjectName(QStringLiteral("vardiya-ozeti"));
    ozet_->setWordWrap(true);
    onizlemeDuzeni_->addWidget(ozet_, 1, Qt::AlignVCenter);
    icerik()->addWidget(onizleme_);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);

    for (QLineEdit* a : {ad_, kisa_, baslangic_, bitis_}) connect(a, &QLineEdit::textChanged, this, &VardiyaPenceresi::yenile);
    // activated fires only on a user choice, so the setCurrentIndex above never overwrites mola_
    // with the shown 30.
    connect(molaSecimi_, &QComboBox::activated, this, [this](int sira) {
        mola_ = molaSecimi_->itemData(sira).toInt();
        yenile();
    });
    // The snapshot is taken after the fields are filled, so opening a shift and pressing Escape
    // right away still leaves.
    installEventFilter(new EscapeSuzgeci(this, alanlar()));
    // Run once so the errors, preview, warnings and Save state match the starting fields.
    yenile();
    ad_->setFocus();
    ad_->selectAll();
}

// Builds one column: a label tied to the edit as its buddy, the edit, and, when hata is given, a
// hidden error label written back through that pointer. The column is added to satir with stretch
// pay.
QLineEdit* VardiyaPenceresi::alan(const QString& etiket, const QString& ipucu, const QString& metin, QLabel** hata,
                                  QHBoxLayout* satir, int pay) {
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(6);
    QLabel* baslik = alanBasligi(etiket, this);
    sutun->addWidget(baslik);
    auto* a = new QLineEdit(metin, this);
    a->setPlaceholderText(ipucu);
    a->setAccessibleName(etiket);
    baslik->setBuddy(a);
    sutun->addWidget(a);
    if (hata) {
        *hata = new QLabel(this);
        (*hata)->setProperty("rol", QStringLiteral("hata"));
        (*hata)->setWordWrap(true);
        (*hata)->setFont(arayuzYazisi(12));
        (*hata)->hide();
        sutun->addWidget(*hata);
    }
    // The trailing stretch keeps the fields top-aligned when only one column shows an error.
    sutun->addStretch(1);
    satir->addLayout(sutun, pay);
    return a;
}

// The break comes from mola_, not from the combo, so a kept value outside the list is reported as
// it is.
VardiyaAlanlari VardiyaPenceresi::alanlar() const {
    return {ad_->text(), kisa_->text(), baslangic_->text(), bitis_->text(), mola_};
}

std::optional<Vardiya> VardiyaPenceresi::vardiya() const { return vardiyaYap(alanlar(), id_); }

QStringList VardiyaPenceresi::uyarilar() const {
    QStringList l;
    for (UyariKutusu* k : uyariKutulari_) l << k->metin();
    return l;
}

void VardiyaPenceresi::yenile() {
    const VardiyaAlanlari a = alanlar();
    const std::optional<Vardiya> v = vardiyaYap(a, id_);
    const std::string kisa = vardiyaKisasi(a);
    const Vardiya* cakisan = kisaCakismasi(kisa, digerleri_);

    kisaHatasi_->setVisible(cakisan != nullptr);
    // A change to "hatali" does not restyle the widget by itself, so stiliYenile applies the style
    // sheet again.
    kisa_->setProperty("hatali", cakisan != nullptr);
    stiliYenile(kisa_);
    const bool basOkundu = saatCoz(s(a.baslangic)).has_value();
    const bool sonOkundu = saatCoz(s(a.bitis)).has_value();
    for (auto [alan, hata, okundu] : {std::tuple{baslangic_, baslangicHatasi_, basOkundu},
                                      std::tuple{bitis_, bitisHatasi_, sonOkundu}}) {
        hata->setVisible(!okundu);
        alan->setProperty("hatali", !okundu);
        stiliYenile(alan);
    }

    // The box and the length of the shift being built; with unreadable times the fields
    // already say what is wrong, so the only other reason left to tell is the break.
    qDeleteAll(kutuYeri_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Deleting the old box also removes it from kutuYeri_'s layout before the new one is added.
    if (v) {
        kutuYeri_->layout()->addWidget(vardiyaKutusu(*v, 34, kutuYeri_));
        QString yazi = q(v->saatYazisi()) + QStringLiteral(" · ") + q(saatSuresi(v->netDakika())) +
                       QStringLiteral(" çalışma");
        if (vardiyaSinirlari(*v).gece) yazi += QStringLiteral(" · gece çalışması");
        ozet_->setText(yazi);
        // Clearing "rol" drops the error look that an earlier failed state may have set.
        ozet_->setProperty("rol", QVariant());
    } else {
        ozet_->setText(QStringLiteral("Mola, vardiya süresinden kısa olmalı."));
        ozet_->setProperty("rol", QStringLiteral("hata"));
    }
    kutuYeri_->setVisible(v.has_value());
    // The row stays visible when both times read but the break is too long, so it can show the
    // break message. For 08.00–08.30 with a 30-minute break, the length is 30, 30 ≥ 30 fails, and
    // the message appears. When a time is unreadable, the whole row is hidden.
    onizleme_->setVisible(v || (basOkundu && sonOkundu));
    stiliYenile(ozet_);

    QStringList uyarilar;
    if (v) {
        const VardiyaSinirlari sinir = vardiyaSinirlari(*v);
        if (sinir.gunlukAsiyor) uyarilar << QStringLiteral("Günlük çalışma 11 saati aşıyor.");
        if (sinir.geceAsiyor)
            uyarilar << (istisna(tur_) ? QStringLiteral("Gece çalışması 7,5 saati aşıyor: yalnızca yazılı onayı olan "
                                                        "personele yazılabilir.")
                                       : QStringLiteral("Gece çalışması 7,5 saati aşıyor; bu işletme türünde kanun "
                                                        "buna izin vermez."));
    }
    // The clash warning names the other shift and suggests a code from kisaOnerisi, which skips
    // every code in digerleri_.
    if (cakisan)
        uyarilar << QStringLiteral("\"%1\" kısaltmasını %2 vardiyası da kullanıyor; çizelgede ve çıktılarda ikisi "
                                   "ayırt edilemez. Başka bir kısa ad yazın (ör. %3).")
                        .arg(q(kisa), q(cakisan->ad), q(kisaOnerisi(a, digerleri_)));
    // Old warning boxes are hidden at once so they leave the layout now, and are deleted later
    // through the event loop.
    for (UyariKutusu* k : uyariKutulari_) {
        k->hide();
        k->deleteLater();
    }
    uyariKutulari_.clear();
    for (const QString& u : uyarilar) {
        auto* k = new UyariKutusu(u, Simge::uyari, UyariKutusu::Tur::uyari, this);
        icerik()->addWidget(k);
        uyariKutulari_ << k;
    }

    // Legal-limit warnings don't block saving. Only an invalid shift or a code clash does.
    kaydet_->setEnabled(v && !cakisan);
    // Resizing is queued so that it runs after the widgets added and removed above are laid out.
    // It is skipped while the window is not yet visible, as during construction.
    if (isVisible()) QMetaObject::invokeMethod(this, [this] { boyutla(); }, Qt::QueuedConnection);
}
