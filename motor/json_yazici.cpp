/*
 * Writes JSON token by token into the caller's string without building a document. Each value call
 * first runs degerOncesi, which either takes up the pending key flag or writes the comma and, in
 * pretty mode, a line break with one blank per open container. yigin_ holds one element count per
 * open container: opening pushes zero, each element raises the top count, and closing pops it.
 * Calls must nest: a key only inside an open object, then exactly one value for it.
 */
#include "motor/json_yazici.h"

#include <charconv>

#include "motor/json_bicim.h"
#include "motor/utf8.h"

void JsonYazici::ogeOncesi() {
    if (yigin_.empty()) return;
    // Post-increment: the first element sees 0 and gets no comma, while the third element of an
    // array sees 2 and gets one.
    if (yigin_.back()++ > 0) s_ += ',';
    if (guzel_) {
        s_ += '\n';
        s_.append(yigin_.size(), ' ');
    }
}

void JsonYazici::degerOncesi() {
    if (anahtardan_) {
        anahtardan_ = false;
        return;
    }
    ogeOncesi();
}

void JsonYazici::kapat(char c) {
    // An empty container closes right after its opening bracket, giving [] or {}; otherwise the
    // bracket goes on its own line, indented to the depth after popping.
    const bool dolu = yigin_.back() > 0;
    yigin_.pop_back();
    if (guzel_ && dolu) {
        s_ += '\n';
        s_.append(yigin_.size(), ' ');
    }
    s_ += c;
}

void JsonYazici::nesneAc() {
    degerOncesi();
    s_ += '{';
    yigin_.push_back(0);
}

void JsonYazici::nesneKapat() { kapat('}'); }

void JsonYazici::diziAc() {
    degerOncesi();
    s_ += '[';
    yigin_.push_back(0);
}

void JsonYazici::diziKapat() { kapat(']'); }

void JsonYazici::anahtar(std::string_view a) {
    ogeOncesi();
    metinYaz(a);
    s_ += guzel_ ? ": " : ":";
    anahtardan_ = true;
}

void JsonYazici::metin(std::string_view m) {
    degerOncesi();
    metinYaz(m);
}

void JsonYazici::sayi(std::int64_t x) {
    degerOncesi();
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, x);
    s_.append(b, r.ptr);
}

void JsonYazici::mantik(bool b) {
    degerOncesi();
    s_ += b ? "true" : "false";
}

void JsonYazici::metinYaz(std::string_view m) {
    const std::size_t bas = s_.size();
    s_ += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(m.data());
    const auto* son = p + m.size();
    while (p < son) {
        const auto* calisma = p;
        while (p < son && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        s_.append(reinterpret_cast<const char*>(calisma), static_cast<std::size_t>(p - calisma));
        if (p == son) break;
        const unsigned c = *p;
        if (c >= 0x80) {
            const int n = utf8Dizisi(p, son);
            if (n == 0) {
                // Not UTF-8: the library's writer puts replacement characters in, in its
                // own way; it writes this text exactly as before.
                s_.resize(bas);
                s_ += jsonSikisik(Json(std::string(m)));
                return;
            }
            s_.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
            p += n;
            continue;
        }
        switch (c) {
            case '"': s_ += "\\\""; break;
            case '\\': s_ += "\\\\"; break;
            case '\b': s_ += "\\b"; break;
            case '\t': s_ += "\\t"; break;
            case '\n': s_ += "\\n"; break;
            case '\f': s_ += "\\f"; break;
            case '\r': s_ += "\\r"; break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                const char kacis[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                s_.append(kacis, sizeof kacis);
            }
        }
        ++p;
    }
    s_ += '"';
}
