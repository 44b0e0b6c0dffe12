/*
 * Wraps zlib's deflate and inflate for single gzip members. Sikistirici and Acici each own one
 * z_stream: the constructor initialises it and the destructor ends it, so an exception thrown from
 * the loops still frees zlib's state. Both loops feed input in pieces of at most UINT_MAX bytes,
 * because the stream counters are uInt. Bytes consumed and produced are counted from how much
 * avail_in and avail_out drop in each round.
 */
#include "veri/gzip.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <zlib.h>

namespace {

// windowBits 15 + 16 selects the gzip wrapper instead of zlib's own.
constexpr int gzipPencere = 15 + 16;

class Sikistirici {
public:
    explicit Sikistirici(int seviye) {
        if (deflateInit2(&z, seviye, Z_DEFLATED, gzipPencere, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("gzip başlatılamadı");
    }
    Sikistirici(const Sikistirici&) = delete;
    Sikistirici& operator=(const Sikistirici&) = delete;
    ~Sikistirici() { deflateEnd(&z); }
    z_stream z{};
};

class Acici {
public:
    Acici() {
        if (inflateInit2(&z, gzipPencere) != Z_OK) throw std::runtime_error("gzip başlatılamadı");
    }
    Acici(const Acici&) = delete;
    Acici& operator=(const Acici&) = delete;
    ~Acici() { inflateEnd(&z); }
    z_stream z{};
};

}  // namespace

std::string gzipSikistir(std::string_view veri, int seviye) {
    Sikistirici s(seviye);
    std::string cikti;
    // deflateBound is the worst-case output for this input size, plus 32 bytes; if the buffer
    // still fills, the loop doubles it.
    cikti.resize(deflateBound(&s.z, static_cast<uLong>(veri.size())) + 32);
    s.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    std::size_t kalanGirdi = veri.size();
    std::size_t yazilan = 0;
    int durum = Z_OK;
    while (durum != Z_STREAM_END) {
        if (yazilan == cikti.size()) cikti.resize(cikti.size() * 2);
        const uInt parca = static_cast<uInt>(std::min<std::size_t>(kalanGirdi, UINT_MAX));
        s.z.avail_in = parca;
        const uInt bos = static_cast<uInt>(std::min<std::size_t>(cikti.size() - yazilan, UINT_MAX));
        s.z.next_out = reinterpret_cast<Bytef*>(cikti.data() + yazilan);
        s.z.avail_out = bos;
        // Z_FINISH is passed only once the whole remaining input fits in this call's piece, and
        // Z_NO_FLUSH before that. Example: 10 bytes of input give a piece of 10, so the first call
        // already finishes. Z_BUF_ERROR means no progress this round and leads to another turn.
        durum = deflate(&s.z, parca == kalanGirdi ? Z_FINISH : Z_NO_FLUSH);
        if (durum != Z_OK && durum != Z_STREAM_END && durum != Z_BUF_ERROR)
            throw std::runtime_error("gzip sıkıştırılamadı");
        kalanGirdi -= parca - s.z.avail_in;
        yazilan += bos - s.z.avail_out;
    }
    cikti.resize(yazilan);
    return cikti;
}

std::string gzipAc(std::string_view veri, std::size_t enBuyuk) {
    // A gzip header and trailer alone take 18 bytes, and the first two bytes must be the gzip
    // magic, so shorter or foreign input is refused before zlib is started.
    if (veri.size() < 18 || static_cast<unsigned char>(veri[0]) != 0x1f ||
        static_cast<unsigned char>(veri[1]) != 0x8b)
        throw std::runtime_error("gzip dosyası değil");
    Acici a;
    std::string cikti;
    a.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    std::size_t kalanGirdi = veri.size();
    char tampon[65536];
    int durum = Z_OK;
    // Each turn inflates into the 64 KiB buffer and appends what came out. Z_STREAM_END, which
    // ends the loop, comes only after zlib has checked the trailer's checksum and length.
    while (durum != Z_STREAM_END) {
        const uInt parca = static_cast<uInt>(std::min<std::size_t>(kalanGirdi, UINT_MAX));
        a.z.avail_in = parca;
        a.z.next_out = reinterpret_cast<Bytef*>(tampon);
        a.z.avail_out = sizeof tampon;
        durum = inflate(&a.z, Z_NO_FLUSH);
        const std::size_t tuketilen = parca - a.z.avail_in;
        kalanGirdi -= tuketilen;
        const std::size_t cikan = sizeof tampon - a.z.avail_out;
        // No progress at all: the input ended before the member did.
        if (durum == Z_BUF_ERROR && cikan == 0 && tuketilen == 0)
            throw std::runtime_error("gzip verisi eksik");
        if (durum != Z_OK && durum != Z_STREAM_END && durum != Z_BUF_ERROR)
            throw std::runtime_error("gzip verisi bozuk");
        // The cap is checked before appending, so the output never exceeds enBuyuk: with the
        // default 64 MiB, exactly 64 MiB is accepted and one byte more is refused.
        if (cikti.size() + cikan > enBuyuk) throw std::runtime_error("gzip verisi çok büyük");
        cikti.append(tampon, cikan);
    }
    // Bytes left after the member's end, such as a second concatenated member, are refused rather
    // than ignored.
    if (kalanGirdi != 0) throw std::runtime_error("gzip verisinden sonra fazla bayt var");
    return cikti;
}
