/*
 * Counts pixels in grabbed widget images. Each function first clips its rectangle to the image, so
 * pixel() reads stay inside it. An empty clip gives 255 from darkestGrey and 0 from the two
 * counters.
 */
#include "support/windows/screen_pixels.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace quiz::testing {

QImage grabbed(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int darkestGrey(const QImage& image, QRect area) {
    area &= image.rect();
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

int pixelsNear(const QImage& image, QRect area, QColor colour, int tolerance) {
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only when each of its three channels is within tolerance on its own;
            // their differences are not summed.
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

int focusFrameDots(QWidget& button) {
    const QImage image = grabbed(button);
    return focusFrameDots(image, image.rect());
}

int focusFrameDots(const QImage& image, QRect button) {
    // A band from a little below the edge to a fifth of the height, clear of
    // the edge's shading at either end.
    const int w = button.width(), h = button.height();
    // For an 80×30 button the band starts 10 px in and 2 px down, and is 60 wide and 4 high, since
    // 30/5-2 is 4. Short buttons still get 3 rows.
    const QRect band = QRect(button.left() + w / 8, button.top() + 2, w - w / 4, std::max(3, h / 5 - 2)) & image.rect();
    int dots = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ++dots;
    return dots;
}

}  // namespace quiz::testing
