#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Red on the light grey face gives 3.48:1, on a slightly darker light face a little less.
// Drawn text loses some of its colour's contrast at the soft edges of its thin strokes, so a
// colour much below this renders below 3:1.
constexpr double kKeptContrast = 3.4;

// A colour that has to change anyway is taken to the contrast asked of body text, so that the
// thin strokes of a small font still read.
constexpr double kComfortableContrast = 4.5;

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background)
{
    if (contrastRatio(text, background) >= kKeptContrast)
        return text;

    const bool lighten =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    const QColor hsl = text.toHsl();
    const float hue = std::max(hsl.hslHueF(), 0.0F); // a grey has no hue (-1)
    const float saturation = hsl.hslSaturationF();
    float kept = hsl.lightnessF();          // lightness known to be too close to the face
    float far = lighten ? 1.0F : 0.0F;      // lightness known to be far enough, or the limit
    const auto at = [&](float lightness) {
        return QColor::fromHslF(hue, saturation, lightness).toRgb();
    };
    if (contrastRatio(at(far), background) < kComfortableContrast)
        return at(far);
    // Halving the step 16 times gets within 1/65536 of the least change, well below one level
    // of an 8-bit channel.
    for (int step = 0; step < 16; ++step) {
        const float middle = (kept + far) / 2;
        (contrastRatio(at(middle), background) >= kComfortableContrast ? far : kept) = middle;
    }
    return at(far);
}

} // namespace ui
