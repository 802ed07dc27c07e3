#pragma once

#include <QColor>

// How well text of one colour reads on another: the ratio of their relative luminances, as the
// Web Content Accessibility Guidelines reckon it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &text, const QColor &background);

// Whether a background is dark, so that text on it should be light.
bool isDark(const QColor &background);

// The colour, of the same hue, made lighter on a dark background or darker on a light one just as
// far as it must be to read on it: a contrast of at least 4.5, or as close to it as the colour
// can come.
QColor readableOn(const QColor &colour, const QColor &background);
