// Text that stays readable on whatever face the desktop's colour scheme gives. The designed
// colours (navy, red, blue, grey) were chosen for a light button face; under a dark scheme
// they would sink into it, and a scheme colour laid on a fixed white face can vanish. A colour
// whose contrast with what it is drawn on is already at least kLeastContrast is kept exactly;
// any other keeps its hue and is lightened or darkened just far enough to read comfortably.
#pragma once

#include <QColor>

namespace ui {

// The lowest contrast the designed look itself gives a text (red on the light button face).
inline constexpr double kLeastContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), by their
// relative luminance as the accessibility guidelines for the web define it.
double contrastRatio(const QColor& a, const QColor& b);

QColor readableOn(const QColor& text, const QColor& background);

} // namespace ui
