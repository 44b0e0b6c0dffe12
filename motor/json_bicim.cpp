#include "motor/json_bicim.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "motor/metin.h"

namespace {

// Builds the value from the parser's events. Differs from the library's own builder in two
// ways that matter for hostile input: nesting is limited (the value is later copied and
// written recursively), and a key is found in a large object through a hash index rather
// than a linear scan of the ordered object (which made reading quadratic).
class Kurucu final : public nlohmann::json_sax<Json> {
public:
    explicit Kurucu(Json& kok) : kok_(kok) {}

    bool null() override { return ekle(Json(nullptr)) != nullptr; }
    bool boolean(bool d) override { return ekle(Json(d)) != nullptr; }
    bool number_integer(number_integer_t d) override { return ekle(Json(d)) != nullptr; }
    bool number_unsigned(number_unsigned_t d) override { return ekle(Json(d)) != nullptr; }
    bool number_float(number_float_t d, const string_t&) override { return ekle(Json(d)) != nullptr; }
    bool string(string_t& d) override { return ekle(Json(std::move(d))) != nullptr; }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return ac(Json::object()); }
    bool start_array(std::size_t) override { return ac(Json::array()); }
    bool end_object() override { return kapat(); }
    bool end_array() override { return kapat(); }

    bool key(string_t& anahtar) override {
        Seviye& s = yigin_.back();
        auto& nesne = s.deger->get_ref<Json::object_t&>();
        constexpr std::size_t dizinEsigi = 16;
        if (s.dizin.empty() && nesne.size() >= dizinEsigi)
            for (std::size_t i = 0; i < nesne.size(); ++i) s.dizin.emplace(nesne.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
        if (s.dizin.empty()) {
            for (auto& [k, d] : nesne)
                if (k == anahtar) {
                    yuva_ = &d;
                    return true;
                }
        } else if (const auto it = s.dizin.find(anahtar); it != s.dizin.end()) {
            yuva_ = &nesne.begin()[static_cast<std::ptrdiff_t>(it->second)].second;
            return true;
        }
        nesne.emplace_back(anahtar, nullptr);
        if (!s.dizin.empty()) s.dizin.emplace(std::move(anahtar), nesne.size() - 1);
        yuva_ = &nesne.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Seviye {
        Json* deger;
        std::unordered_map<std::string, std::size_t> dizin;  // built once an object grows
    };

    // Places a finished value where it belongs; the pointer stays valid while the value is
    // open, since nothing is added to its parent meanwhile.
    Json* ekle(Json&& d) {
        if (yigin_.empty()) {
            kok_ = std::move(d);
            return &kok_;
        }
        Json& ust = *yigin_.back().deger;
        if (ust.is_array()) {
            auto& dizi = ust.get_ref<Json::array_t&>();
            dizi.push_back(std::move(d));
            return &dizi.back();
        }
        *yuva_ = std::move(d);
        return yuva_;
    }

    bool ac(Json&& bos) {
        if (yigin_.size() >= jsonEnDerin) return false;
        Json* p = ekle(std::move(bos));
        yigin_.push_back(Seviye{p, {}});
        return true;
    }

    bool kapat() {
        yigin_.pop_back();
        return true;
    }

    Json& kok_;
    std::vector<Seviye> yigin_;
    Json* yuva_ = nullptr;  // the value slot of the object key just read
};

}  // namespace

std::string jsonSikisik(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string jsonGuzel(const Json& j) { return j.dump(1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> jsonOku(std::string_view metin) {
    if (metin.starts_with("\xEF\xBB\xBF")) metin.remove_prefix(3);
    if (!gecerliUtf8(metin)) return std::nullopt;
    Json sonuc;
    Kurucu kurucu(sonuc);
    try {
        if (!Json::sax_parse(metin.begin(), metin.end(), &kurucu)) return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return sonuc;
}

void nesneyeEkle(Json& nesne, std::string anahtar, Json deger) {
    nesne.get_ref<Json::object_t&>().emplace_back(std::move(anahtar), std::move(deger));
}
