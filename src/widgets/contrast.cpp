/*
 * Colours are compared by relative luminance, and readableOn() moves a colour's HSL lightness step
 * by step until the ratio is high enough.
 */
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

static constexpr double ReadableContrast = 4.5;

static double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

static double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &text, const QColor &background)
{
    // The braces make minmax() return values; two bare temporaries would leave dangling
    // references.
    const auto [darker, lighter] = std::minmax({luminance(text), luminance(background)});
    return (lighter + 0.05) / (darker + 0.05);
}

bool isDark(const QColor &background)
{
    // Near 0.18 white and black text read about equally well: 1.05 / 0.23 is 4.57, and 0.23 / 0.05
    // is 4.6.
    return luminance(background) < 0.18;
}

QColor readableOn(const QColor &colour, const QColor &background)
{
    const int step = isDark(background) ? 1 : -1;
    const QColor hsl = colour.toHsl();
    QColor readable = colour;
    // A colour that already reads well comes back untouched, without a round trip through HSL.
    for (int lightness = hsl.lightness(); contrastRatio(readable, background) < ReadableContrast;) {
        lightness += step;
        if (lightness < 0 || lightness > 255)
            break;
        readable = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    }
    return readable;
}
