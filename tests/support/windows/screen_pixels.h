// What reached the screen: pixels of grabbed widgets, for the tests that
// look where the student looks rather than at the widgets' own state.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace quiz::testing {

// The widget as it is drawn now, its children included.
QImage grabbed(QWidget& w);

// The darkest grey in a rectangle of an image: 0 black .. 255 white.
int darkestGrey(const QImage& image, QRect area);

// The pixels in a rectangle within `tolerance` (per channel) of a colour.
int pixelsNear(const QImage& image, QRect area, QColor colour, int tolerance = 40);

// Dark dots of a focus frame along the top of a button's face, below its
// edge and above its caption: on the screen, or where the button stands in
// an image of its window.
int focusFrameDots(QWidget& button);
int focusFrameDots(const QImage& image, QRect button);

}  // namespace quiz::testing
