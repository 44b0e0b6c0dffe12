// One pass from the text to the model, for files this program wrote. The pass reads only
// what it can read exactly as the general reader would (dosya.cpp: a JSON document first,
// then the records); at anything else it gives up and the general reader takes the text.
// Giving up is always allowed, taking a text the general reader refuses never is: every
// string is checked (UTF-8, control characters, escapes), every number, every bracket.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "motor/bicim_kurallari.h"
#include "motor/isletme_okuma.h"
#include "motor/metin.h"
#include "motor/utf8.h"

namespace {

// Carries nothing: vazgec throws it to unwind the whole pass from any depth, and only hizliOku
// catches it and turns it into an empty result.
struct Vazgec {};

// Far below the general reader's limit; the format itself nests six levels.
constexpr int enDerin = 64;

// A recursive-descent reader over the bytes from p_ to son_. Each model method reads one whole
// object and leaves the cursor just after it. nesne and dizi count nesting in derinlik_.
class Okuyucu {
public:
    // The text must outlive the reader, because the views returned by anahtar point into it and
    // Anahtarlar stores them.
    Okuyucu(std::string_view metin, HizliOkuma kip)
        : p_(reinterpret_cast<const unsigned char*>(metin.data())), son_(p_ + metin.size()), kip_(kip) {}

    // The order matters: the byte-order mark check comes first, then one whole document, then only
    // white space may remain. A second value after the first makes the pass give up.
    Isletme oku() {
        // A byte-order mark is left to the general reader.
        if (son_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) vazgec();
        // In dosya mode both the envelope and a bare workplace object are accepted; in the other
        // mode only a bare workplace object is.
        Isletme i = kip_ == HizliOkuma::dosya ? dosya() : isletme(true);
        bosluk();
        if (p_ != son_) vazgec();
        return i;
    }

private:
    [[noreturn]] static void vazgec() { throw Vazgec{}; }

    // ---- JSON ----

    void bosluk() {
        while (p_ < son_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Skips white space and peeks without consuming. Reaching the end gives up, because every
    // caller needs one more byte.
    unsigned char bak() {
        bosluk();
        if (p_ == son_) vazgec();
        return *p_;
    }
    void bekle(unsigned char c) {
        if (bak() != c) vazgec();
        ++p_;
    }
    bool varsa(unsigned char c) {
        if (bak() != c) return false;
        ++p_;
        return true;
    }

    // Calls uye(key) for each member, positioned before its value.
    template <class F>
    void nesne(F&& uye) {
        // Depth is counted only after the opening brace. An empty object skips the member loop. A
        // trailing comma such as {"a":1,} gives up, because anahtar then expects a quote and finds
        // a brace.
        bekle('{');
        if (++derinlik_ > enDerin) vazgec();
        if (!varsa('}')) {
            do {
                const std::string_view a = anahtar();
                bekle(':');
                uye(a);
            } while (varsa(','));
            bekle('}');
        }
        --derinlik_;
    }

    template <class F>
    void dizi(F&& oge) {
        // In a trailing comma such as [1,], the element reader meets ']' and gives up: tamsayi,
        // metin and nesne all refuse that byte.
        bekle('[');
        if (++derinlik_ > enDerin) vazgec();
        if (!varsa(']')) {
            do oge();
            while (varsa(','));
            bekle(']');
        }
        --derinlik_;
    }

    // A key without escapes, as a view into the text.
    std::string_view anahtar() {
        // Any backslash gives up, so a key written with escapes goes to the general reader and the
        // view can be returned unchanged. A non-ASCII byte must start a sequence that utf8Dizisi
        // accepts, where 0 means refused.
        bekle('"');
        const unsigned char* bas = p_;
        for (;;) {
            if (p_ == son_) vazgec();
            const unsigned c = *p_;
            if (c == '"') break;
            if (c == '\\' || c < 0x20) vazgec();
            if (c >= 0x80) {
                const int n = utf8Dizisi(p_, son_);
                if (n == 0) vazgec();
                p_ += n;
            } else {
                ++p_;
            }
        }
        // The view excludes both quotes; the closing quote is stepped over after the view is made.
        const std::string_view a(reinterpret_cast<const char*>(bas), static_cast<std::size_t>(p_ - bas));
        ++p_;
        return a;
    }

    void metin(std::string& h) {
        bekle('"');
        const unsigned char* bas = p_;
        while (p_ < son_ && *p_ != '"' && *p_ != '\\' && *p_ >= 0x20 && *p_ < 0x80) ++p_;
        h.assign(reinterpret_cast<const char*>(bas), static_cast<std::size_t>(p_ - bas));
        for (;;) {
            if (p_ == son_) vazgec();
            const unsigned c = *p_;
            if (c == '"') {
                ++p_;
                return;
            }
            // A raw byte below 0x20 inside a string is refused; only its escaped form is read.
            if (c < 0x20) vazgec();
            if (c == '\\') {
                kacis(h);
            } else if (c >= 0x80) {
                const int n = utf8Dizisi(p_, son_);
                if (n == 0) vazgec();
                h.append(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(n));
                p_ += n;
            } else {
                h += static_cast<char>(c);
                ++p_;
            }
        }
    }

    std::string metin() {
        std::string s;
        metin(s);
        return s;
    }

    // Reads exactly four hex digits in either case, so "00E7" gives 0xE7. Fewer than four bytes
    // left, or any other byte, gives up.
    unsigned dortHane() {
        if (son_ - p_ < 4) vazgec();
        unsigned x = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const unsigned c = *p_;
            x <<= 4;
            if (c >= '0' && c <= '9') x |= c - '0';
            else if (c >= 'a' && c <= 'f') x |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') x |= c - 'A' + 10;
            else vazgec();
        }
        return x;
    }

    // Entered at the backslash; the cursor ends just after the whole escape.
    void kacis(std::string& h) {
        ++p_;
        if (p_ == son_) vazgec();
        const unsigned c = *p_++;
        switch (c) {
            case '"': h += '"'; return;
            case '\\': h += '\\'; return;
            case '/': h += '/'; return;
            case 'b': h += '\b'; return;
            case 'f': h += '\f'; return;
            case 'n': h += '\n'; return;
            case 'r': h += '\r'; return;
            case 't': h += '\t'; return;
            case 'u': break;
            default: vazgec();
        }
        char32_t k = dortHane();
        if (k >= 0xDC00 && k <= 0xDFFF) vazgec();
        if (k >= 0xD800 && k <= 0xDBFF) {
            if (son_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') vazgec();
            p_ += 2;
            const char32_t alt = dortHane();
            if (alt < 0xDC00 || alt > 0xDFFF) vazgec();
            k = 0x10000 + ((k - 0xD800) << 10) + (alt - 0xDC00);
        }
        utf8Ekle(h, k);
    }

    // An integer without fraction or exponent that fits in 64 bits; any other number is
    // left to the general reader.
    std::int64_t tamsayi() {
        // A lone "-" gives up at the digit check. "-0" gives 0.
        bosluk();
        const bool eksi = p_ < son_ && *p_ == '-';
        if (eksi) ++p_;
        if (p_ == son_ || *p_ < '0' || *p_ > '9') vazgec();
        std::uint64_t x = 0;
        // A leading zero is taken alone, so the digit check after the loop refuses "01".
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < son_ && *p_ >= '0' && *p_ <= '9') {
                const unsigned d = *p_++ - '0';
                // Guarantees x * 10 + d stays within 64 bits unsigned, so the loop itself never
                // wraps.
                if (x > (UINT64_MAX - d) / 10) vazgec();
                x = x * 10 + d;
            }
        }
        if (p_ < son_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9'))) vazgec();
        if (eksi) {
            // A negative magnitude may be one more than INT64_MAX. That case returns INT64_MIN
            // directly, because negating it as a signed value would overflow.
            if (x > static_cast<std::uint64_t>(INT64_MAX) + 1) vazgec();
            return x == static_cast<std::uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<std::int64_t>(x);
        }
        if (x > static_cast<std::uint64_t>(INT64_MAX)) vazgec();
        return static_cast<std::int64_t>(x);
    }

    // Compares the exact bytes. A word cut off at the end of the text gives up. A word followed by
    // stray letters passes here, but the next bekle then gives up.
    void kelime(const char* k) {
        const std::size_t n = std::strlen(k);
        if (static_cast<std::size_t>(son_ - p_) < n || std::memcmp(p_, k, n) != 0) vazgec();
        p_ += n;
    }

    // Exactly true or false; anything else (the general reader ignores it) is left to it.
    bool mantik() {
        // Any byte other than 't' goes to the "false" check, so null or a number gives up there.
        if (bak() == 't') {
            kelime("true");
            return true;
        }
        kelime("false");
        return false;
    }

    // A value of a key the model does not read: only checked.
    void atla() {
        // The value is still read in full, so brackets, strings and numbers are checked as
        // strictly as known keys. A fraction anywhere in an unknown key's value gives up through
        // tamsayi.
        switch (bak()) {
            case '"': {
                std::string s;
                metin(s);
                break;
            }
            case '{': nesne([this](std::string_view) { atla(); }); break;
            case '[': dizi([this] { atla(); }); break;
            case 't': kelime("true"); break;
            case 'f': kelime("false"); break;
            case 'n': kelime("null"); break;
            default: tamsayi();
        }
    }

    // ---- model ----

    // Known keys of one object, each allowed once (a repeated key would leave only its
    // last value in the document: the general reader knows that case).
    class Gorulen {
    public:
        // The second sighting of the same bit gives up. Each caller uses one distinct power of two
        // per key.
        void ekle(unsigned bit) {
            if (bitler_ & bit) vazgec();
            bitler_ |= bit;
        }
        bool var(unsigned bit) const { return bitler_ & bit; }

    private:
        unsigned bitler_ = 0;
    };

    // The keys of a map-like object are all distinct.
    class Anahtarlar {
    public:
        // The first 16 keys are checked by a linear scan. At the 17th key those 16 are copied into
        // the hash set once, and later keys are checked only there.
        void ekle(std::string_view a) {
            if (kucuk_.size() < 16) {
                for (std::string_view k : kucuk_)
                    if (k == a) vazgec();
                kucuk_.push_back(a);
                return;
            }
            if (buyuk_.empty()) buyuk_.insert(kucuk_.begin(), kucuk_.end());
            if (!buyuk_.insert(a).second) vazgec();
        }

    private:
        std::vector<std::string_view> kucuk_;
        std::unordered_set<std::string_view> buyuk_;
    };

    // An out-of-range value becomes absent rather than giving up. A weekday 9 in gunler is
    // dropped, and a tatilGunu of 7 leaves it empty.
    static std::optional<int> aralikta(std::int64_t x, int alt, int ust) {
        if (x < alt || x > ust) return std::nullopt;
        return static_cast<int>(x);
    }

    GunKumesi gunler() {
        GunKumesi k;
        dizi([&] {
            if (const auto g = aralikta(tamsayi(), 0, 6)) k.ekle(*g);
        });
        return k;
    }

    // Entries of at least one, as the needs of a post are read.
    SayiTablosu ihtiyac() {
        SayiTablosu t;
        Anahtarlar a;
        nesne([&](std::string_view k) {
            a.ekle(k);
            const std::int64_t x = tamsayi();
            if (x >= 1) t.ogeler.emplace_back(std::string(k), bicim::intAraligina(x));
        });
        return t;
    }

    template <class T, class F>
    void kayitlar(std::vector<T>& l, F oku) {
        dizi([&] { l.push_back((this->*oku)()); });
    }

    TarihSaat zaman() {
        const auto z = bicim::tarihSaatOku(metin());
        // An unreadable date becomes the time of reading there: not a result to repeat.
        if (!z) vazgec();
        return *z;
    }

    // Missing keys take 480, 480 and 0. The bounds are applied after the whole object, so key
    // order in the file does not matter. The break is bounded by the final duration: sure 60 with
    // mola 90 gives mola 59.
    Vardiya vardiya() {
        Vardiya v;
        Gorulen g;
        std::optional<std::int64_t> bas, sure, mola;
        nesne([&](std::string_view a) {
            if (a == "id") { g.ekle(1); metin(v.id); }
            else if (a == "ad") { g.ekle(2); metin(v.ad); }
            else if (a == "kisa") { g.ekle(4); metin(v.kisa); }
            else if (a == "baslangic") { g.ekle(8); bas = tamsayi(); }
            else if (a == "sure") { g.ekle(16); sure = tamsayi(); }
            else if (a == "mola") { g.ekle(32); mola = tamsayi(); }
            else atla();
        });
        // Only the id is required.
        if (!g.var(1)) vazgec();
        v.baslangic = bicim::baslangicOku(bas.value_or(480));
        v.sure = bicim::sinirla(sure.value_or(480), 1, gunDakikasi);
        v.mola = bicim::sinirla(mola.value_or(0), 0, v.sure - 1);
        return v;
    }

    Nokta nokta() {
        Nokta n;
        Gorulen g;
        nesne([&](std::string_view a) {
            if (a == "id") { g.ekle(1); metin(n.id); }
            else if (a == "ad") { g.ekle(2); metin(n.ad); }
            else if (a == "gunler") { g.ekle(4); n.gunler = gunler(); }
            else if (a == "ihtiyac") { g.ekle(8); n.ihtiyac = ihtiyac(); }
            else if (a == "haftaSonu") { g.ekle(16); n.haftaSonu = ihtiyac(); }
            else if (a == "tatil") { g.ekle(32); n.tatil = tatilDurumuCoz(metin()); }
            else if (a == "kisa") { g.ekle(64); metin(n.kisa); }
            else atla();
        });
        // Only the id is required. Absent fields keep the Nokta defaults, which are every day,
        // open on holidays and no needs.
        if (!g.var(1)) vazgec();
        return n;
    }

    // Duplicate post ids are dropped, keeping the first. A start date that tarihCoz refuses is
    // left absent, and out-of-range weekly hours or days become absent.
    Personel personel() {
        Personel p;
        Gorulen g;
        std::optional<std::string> ayrilis;
        nesne([&](std::string_view a) {
            if (a == "id") { g.ekle(1); metin(p.id); }
            else if (a == "ad") { g.ekle(2); metin(p.ad); }
            else if (a == "noktalar") {
                g.ekle(4);
                dizi([&] {
                    std::string n = metin();
                    if (std::find(p.noktalar.begin(), p.noktalar.end(), n) == p.noktalar.end())
                        p.noktalar.push_back(std::move(n));
                });
            } else if (a == "geceCalisamaz") { g.ekle(8); p.geceCalisamaz = mantik(); }
            else if (a == "geceOnayi") { g.ekle(16); p.geceOnayi = mantik(); }
            else if (a == "bosGunler") { g.ekle(32); p.bosGunler = gunler(); }
            else if (a == "ayrildi") { g.ekle(64); p.ayrildi = mantik(); }
            else if (a == "not") { g.ekle(128); metin(p.not_); }
            else if (a == "tercihVardiya") { g.ekle(256); p.tercihVardiya = metin(); }
            else if (a == "tatilGunu") { g.ekle(512); p.tatilGunu = aralikta(tamsayi(), 0, 6); }
            else if (a == "sicil") { g.ekle(1024); metin(p.sicil); }
            else if (a == "ayrilis") { g.ekle(2048); ayrilis = metin(); }
            else if (a == "baslangic") {
                g.ekle(4096);
                std::string b = metin();
                if (tarihCoz(b)) p.baslangic = std::move(b);
            } else if (a == "haftalikSaat") { g.ekle(8192); p.haftalikSaat = aralikta(tamsayi(), 1, 45); }
            else if (a == "haftalikGun") { g.ekle(16384); p.haftalikGun = aralikta(tamsayi(), 1, 6); }
            else if (a == "telefon") { g.ekle(32768); metin(p.telefon); }
            else atla();
        });
        if (!g.var(1)) vazgec();
        // The leaving date counts only for someone marked as left.
        if (p.ayrildi) p.ayrilis = std::move(ayrilis);
        return p;
    }

    Izin izin() {
        Izin i;
        Gorulen g;
        nesne([&](std::string_view a) {
            if (a == "id") { g.ekle(1); metin(i.id); }
            else if (a == "personel") { g.ekle(2); metin(i.personel); }
            else if (a == "baslangic") { g.ekle(4); metin(i.baslangic); }
            else if (a == "bitis") { g.ekle(8); metin(i.bitis); }
            else if (a == "tur") { g.ekle(16); i.tur = izinTuruCoz(metin()); }
            else if (a == "not") { g.ekle(32); metin(i.not_); }
            else atla();
        });
        if (!g.var(1)) vazgec();
        // With no end date, the leave covers only its first day. This runs after the object, so it
        // uses whatever baslangic the object held.
        if (!g.var(8)) i.bitis = i.baslangic;
        return i;
    }

    // Only one-letter keys are recognised; longer keys such as "gg" are skipped through atla.
    Atama atama() {
        Atama t;
        Gorulen g;
        nesne([&](std::string_view a) {
            if (a.size() == 1) {
                switch (a[0]) {
                    case 'g': g.ekle(1); metin(t.g); return;
                    case 'n': g.ekle(2); metin(t.n); return;
                    case 'v': g.ekle(4); metin(t.v); return;
                    case 'p': g.ekle(8); metin(t.p); return;
                    case 'e': g.ekle(16); t.e = mantik(); return;
                    default: break;
                }
            }
            atla();
        });
        // All four of g, n, v and p are required; e defaults to false.
        if (!g.var(1) || !g.var(2) || !g.var(4) || !g.var(8)) vazgec();
        return t;
    }

    Cizelge cizelge() {
        Cizelge c;
        Gorulen g;
        nesne([&](std::string_view a) {
            if (a == "ay") { g.ekle(1); metin(c.ay); }
            else if (a == "atamalar") { g.ekle(2); kayitlar(c.atamalar, &Okuyucu::atama); }
            else if (a == "dagitim") { g.ekle(4); c.dagitim = bicim::tarihSaatOku(metin()); }
            else atla();
        });
        if (!g.var(1)) vazgec();
        return c;
    }

    // enUstte is false only for the object inside the envelope. The surum value is checked and
    // dropped.
    Isletme isletme(bool enUstte) {
        Isletme i;
        Gorulen g;
        nesne([&](std::string_view a) {
            if (a == "surum") { g.ekle(1); atla(); }
            else if (a == "id") { g.ekle(2); metin(i.id); }
            else if (a == "ad") { g.ekle(4); metin(i.ad); }
            else if (a == "tur") { g.ekle(8); i.tur = isletmeTuruCoz(metin()); }
            else if (a == "duzen") { g.ekle(16); metin(i.duzen); }
            else if (a == "vardiyalar") { g.ekle(32); kayitlar(i.vardiyalar, &Okuyucu::vardiya); }
            else if (a == "noktalar") { g.ekle(64); kayitlar(i.noktalar, &Okuyucu::nokta); }
            else if (a == "personel") { g.ekle(128); kayitlar(i.personel, &Okuyucu::personel); }
            else if (a == "izinler") { g.ekle(256); kayitlar(i.izinler, &Okuyucu::izin); }
            else if (a == "cizelgeler") {
                g.ekle(512);
                Anahtarlar aylar;
                // Month keys must be distinct. The map is keyed by the object key, not by the
                // schedule's own ay field.
                nesne([&](std::string_view ay) {
                    aylar.ekle(ay);
                    std::string anahtar(ay);
                    i.cizelgeler.insert_or_assign(std::move(anahtar), cizelge());
                });
            } else if (a == "desenSirasi") {
                g.ekle(1024);
                Anahtarlar kisiler;
                nesne([&](std::string_view k) {
                    kisiler.ekle(k);
                    // Every value is kept, even zero or negative, unlike the needs of a post.
                    i.desenSirasi.ogeler.emplace_back(std::string(k), bicim::intAraligina(tamsayi()));
                });
            } else if (a == "olusturma") { g.ekle(2048); i.olusturma = zaman(); }
            else if (a == "guncelleme") { g.ekle(4096); i.guncelleme = zaman(); }
            // A file's reader takes an object with this key for the envelope.
            else if (a == "belvan" && enUstte && kip_ == HizliOkuma::dosya) vazgec();
            else atla();
        });
        // id, olusturma and guncelleme are required. In dosya mode the shift list is required too.
        if (!g.var(2) || !g.var(2048) || !g.var(4096)) vazgec();
        if (kip_ == HizliOkuma::dosya && !g.var(32)) vazgec();
        return i;
    }

    // {"belvan": "isletme", "surum": 1, "isletme": {...}} in this order, or a bare object.
    Isletme dosya() {
        // The envelope keys must come in exactly this order. If the first key is not "belvan", the
        // cursor rewinds to the brace and the object is read as a bare workplace. An empty object,
        // or a first key with escapes, gives up inside anahtar.
        const unsigned char* bas = p_;
        bekle('{');
        if (anahtar() != "belvan") {
            p_ = bas;
            return isletme(true);
        }
        bekle(':');
        if (metin() != "isletme") vazgec();
        bekle(',');
        if (anahtar() != "surum") vazgec();
        bekle(':');
        atla();
        bekle(',');
        if (anahtar() != "isletme") vazgec();
        bekle(':');
        // The envelope is read by hand rather than through nesne, so its level is counted here.
        ++derinlik_;
        Isletme i = isletme(false);
        --derinlik_;
        // Only these three members are allowed; a fourth gives up at this brace.
        bekle('}');
        return i;
    }

    // The cursor. It only moves forward, except for the rewind in dosya.
    const unsigned char* p_;
    // One past the last byte of the text.
    const unsigned char* son_;
    HizliOkuma kip_;
    int derinlik_ = 0;
};

}  // namespace

// A fresh reader for each call. Only Vazgec is caught, and it becomes nothing.
std::optional<Isletme> hizliOku(std::string_view metin, HizliOkuma kip) {
    try {
        return Okuyucu(metin, kip).oku();
    } catch (const Vazgec&) {
        return std::nullopt;
    }
}
