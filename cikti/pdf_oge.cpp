/*
 * Provides one shared paint device that reports 1200 dpi on an A3-sized surface, so Qt can shape
 * and measure text with the same metrics the pages are drawn with. It has no paint engine and is
 * used only for metrics. The base split returns nothing, so an element that does not override it
 * moves to the next page whole.
 */
#include "cikti/pdf_oge.h"

#include <QPaintDevice>
#include <QPaintEngine>

namespace pdf {

namespace {

// Has no surface; it only answers the metrics Qt asks for when it shapes text.
class OlcuAygiti final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Logical and physical dpi both report kCozunurluk, so a point size turns into the
            // same device units whether text is measured here or drawn.
            return static_cast<int>(kCozunurluk);
        case PdmWidth:
            // 842 × 1191 points is an A3 sheet, scaled to device units to match the 297 × 420 mm
            // below.
            return static_cast<int>(842 * kOlcek);
        case PdmHeight:
            return static_cast<int>(1191 * kOlcek);
        case PdmWidthMM:
            return 297;
        case PdmHeightMM:
            return 420;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0xffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

}  // namespace

QPaintDevice* olcuAygiti() {
    // A function-local static, built once on first call and shared by every caller.
    static OlcuAygiti aygit;
    return &aygit;
}

std::optional<Bolum> Oge::bol(double, double, bool) const { return std::nullopt; }

}  // namespace pdf
