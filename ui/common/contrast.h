// Text that stays readable on whatever face the desktop's colour scheme gives. The designed
// colours (navy, red, blue, grey) were chosen for a light button face; under a dark scheme
// they would sink into it, and a scheme colour laid on a fixed white face can vanish. A colour
// that reads on its face at least as well as the designed look's weakest text does (red on the
// light button face, about 3.5:1) is kept exactly; any other keeps its hue and is lightened or
// darkened just far enough to read comfortably.
#pragma once

#include <QColor>

namespace ui {

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), by their
// relative luminance as the accessibility guidelines for the web define it.
double contrastRatio(const QColor& a, const QColor& b);

QColor readableOn(const QColor& text, const QColor& background);

} // namespace ui
