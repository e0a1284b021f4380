// The bitmap records: device-independent bitmaps stretched into a
// destination rectangle.
#include "platform/metafile_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QPainter>

namespace quiz::wmf {

namespace {

constexpr std::int64_t kMaxDibPixels = 16 * 1024 * 1024;

}  // namespace

// The raster operation, the colour usage, the source's height, width, y and
// x, the destination's height, width, y and x, then the bitmap.
bool Player::stretchDib(const Params& p) {
    if (!need(p, 11)) return false;
    DibInfo d;
    if (!readDib(p.at(11), p.bytes() - 22, p.u(2) == ColorsPaletteIndices, d)) return false;
    drawDib(d, p.s(6), p.s(5), p.s(4), p.s(3), p.s(10), p.s(9), p.s(8), p.s(7), true);
    return true;
}

// The raster operation, the source's height, width, y and x, the
// destination's height, width, y and x, then the bitmap.
bool Player::dibStretchBlt(const Params& p) {
    if (p.words() == 11) return true;  // without a bitmap: nothing we draw
    if (!need(p, 10)) return false;
    DibInfo d;
    if (!readDib(p.at(10), p.bytes() - 20, false, d)) return false;
    drawDib(d, p.s(5), p.s(4), p.s(3), p.s(2), p.s(9), p.s(8), p.s(7), p.s(6), false);
    return true;
}

// The raster operation, the source's y and x, the height and width of both,
// the destination's y and x, then the bitmap.
bool Player::dibBitBlt(const Params& p) {
    if (p.words() == 9) return true;  // without a bitmap: nothing we draw
    if (!need(p, 8)) return false;
    DibInfo d;
    if (!readDib(p.at(8), p.bytes() - 16, false, d)) return false;
    drawDib(d, p.s(3), p.s(2), p.s(5), p.s(4), p.s(7), p.s(6), p.s(5), p.s(4), false);
    return true;
}

// Checks a packed bitmap (header, colour table, rows) against the bytes the
// record holds.  Kinds the player does not draw (old headers, compressed
// rows, palette indices) pass with info.supported false.
bool Player::readDib(const unsigned char* data, std::size_t bytes, bool paletteIndices, DibInfo& info) {
    if (bytes < 4) return refuse("bitmap header passes the end of the record");
    const std::uint32_t headerSize = rd32(data);
    if (headerSize < 40) return true;  // old-style header: not drawn
    if (headerSize > bytes) return refuse("bitmap header passes the end of the record");
    const auto width = static_cast<std::int32_t>(rd32(data + 4));
    const auto height = static_cast<std::int32_t>(rd32(data + 8));  // negative: rows top to bottom
    const std::uint16_t planes = rd16(data + 12);
    const std::uint16_t bitCount = rd16(data + 14);
    const std::uint32_t compression = rd32(data + 16);
    const std::uint32_t colorsUsed = rd32(data + 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1)
        return refuse("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is not possible");
    const std::int64_t absHeight = std::abs(static_cast<std::int64_t>(height));
    if (static_cast<std::int64_t>(width) * absHeight > kMaxDibPixels)
        return refuse("bitmap of " + std::to_string(width) + " x " + std::to_string(absHeight) + " pixels is too large");
    if (compression != 0 || (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
        return true;  // a kind we do not draw
    std::uint64_t colorCount = 0;
    if (bitCount <= 8) {
        const std::uint32_t full = 1u << bitCount;
        colorCount = colorsUsed == 0 ? full : colorsUsed;
        if (colorCount > full)
            return refuse("bitmap colour table of " + std::to_string(colorsUsed) + " entries is too long");
    } else {
        colorCount = colorsUsed;
        if (colorCount > 256) return refuse("bitmap colour table of " + std::to_string(colorsUsed) + " entries is too long");
    }
    const std::uint64_t entrySize = paletteIndices ? 2 : 4;
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    const std::uint64_t needed = headerSize + colorCount * entrySize + stride * static_cast<std::uint64_t>(absHeight);
    if (needed > bytes)
        return refuse("bitmap needs " + std::to_string(needed) + " bytes, the record holds " + std::to_string(bytes));
    info.supported = !paletteIndices;
    info.width = width;
    info.height = static_cast<int>(absHeight);
    info.topDown = height < 0;
    info.bitCount = bitCount;
    info.colors = data + headerSize;
    info.colorCount = static_cast<int>(colorCount);
    info.bits = data + headerSize + colorCount * entrySize;
    info.stride = static_cast<std::size_t>(stride);
    return true;
}

QImage Player::decodeDib(const DibInfo& d) {
    QImage image(d.width, d.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    auto paletteColor = [&](unsigned index) -> QRgb {
        if (index >= static_cast<unsigned>(d.colorCount)) return qRgb(0, 0, 0);
        const unsigned char* c = d.colors + 4 * index;
        return qRgb(c[2], c[1], c[0]);
    };
    for (int y = 0; y < d.height; ++y) {
        const int fileRow = d.topDown ? y : d.height - 1 - y;
        const unsigned char* row = d.bits + static_cast<std::size_t>(fileRow) * d.stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < d.width; ++x) {
            switch (d.bitCount) {
                case 1: out[x] = paletteColor((row[x / 8] >> (7 - x % 8)) & 1); break;
                case 4: out[x] = paletteColor((row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F); break;
                case 8: out[x] = paletteColor(row[x]); break;
                case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
                default: out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            }
        }
    }
    return image;
}

// Draws the part (sx, sy, sw, sh) of a DIB into the logical rectangle
// (dx, dy, dw, dh).  bottomUpSource: sy counts from the bitmap's bottom.
//
// The destination is taken to device pixels here rather than by the painter:
// normalised, any mirroring (a negative extent, a y-up mapping) done on the
// image itself, snapped to whole pixels (a pixel is covered when its centre
// is) and cut to where drawing can show.  The image then goes to the device
// unscaled by any transform: the raster engine reads outside the source when
// a mirrored image lands on a sliver of less than a pixel across the clip's
// edge.
void Player::drawDib(const DibInfo& d, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                     bool bottomUpSource) {
    if (!drawing() || !d.supported || sw == 0 || sh == 0 || dw == 0 || dh == 0) return;
    if (sw < 0) {
        sx += sw;
        sw = -sw;
    }
    if (sh < 0) {
        sy += sh;
        sh = -sh;
    }
    const int top = bottomUpSource && !d.topDown ? d.height - sy - sh : sy;
    const QRect wanted(sx, top, sw, sh);
    const QRect part = wanted & QRect(0, 0, d.width, d.height);
    if (part.isEmpty()) return;

    // Source pixel column u lands at dx + (u - sx) * dw / sw, row v at
    // dy + (v - top) * dh / sh: the corners of the part in logical units,
    // then in device pixels.
    const double kx = static_cast<double>(dw) / sw, ky = static_cast<double>(dh) / sh;
    const QPointF first(dx + (part.left() - wanted.left()) * kx, dy + (part.top() - wanted.top()) * ky);
    const QPointF last(dx + (part.left() + part.width() - wanted.left()) * kx,
                       dy + (part.top() + part.height() - wanted.top()) * ky);
    const QTransform toDevice = logicalToTarget() * outer_ * baseToDevice_;
    if (toDevice.isRotating() || baseToDevice_.isRotating() || baseToDevice_.m11() <= 0 || baseToDevice_.m22() <= 0)
        return;  // pictures are never drawn turned or mirrored as a whole
    const QPointF a = toDevice.map(first), b = toDevice.map(last);
    const bool mirrorX = b.x() < a.x(), mirrorY = b.y() < a.y();
    const QRect snapped = wholePixels(QRectF(a, b).normalized());
    const QRect shown = snapped & wholePixels(visibleDevice_);
    if (shown.isEmpty() || afford(areaWork(QRectF(shown))) == Manner::Skip) return;

    QImage image = decodeDib(d).copy(part);
    if (image.isNull()) return;
    if (mirrorX || mirrorY) image = image.mirrored(mirrorX, mirrorY);
    // The shown pixels' share of the (mirrored) part.
    const double fx = image.width() / static_cast<double>(snapped.width());
    const double fy = image.height() / static_cast<double>(snapped.height());
    const QRectF source((shown.left() - snapped.left()) * fx, (shown.top() - snapped.top()) * fy, shown.width() * fx,
                        shown.height() * fy);
    painter_->setWorldTransform(baseToDevice_.inverted());
    painter_->drawImage(QRectF(shown), image, source);
}

// The device pixels whose centres lie inside a rectangle of device
// coordinates, kept within a range that whole numbers carry.
QRect Player::wholePixels(const QRectF& r) {
    static constexpr double limit = 1 << 24;
    auto edge = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -limit, limit))); };
    const int left = edge(r.left()), right = edge(r.right()), top = edge(r.top()), bottom = edge(r.bottom());
    if (right <= left || bottom <= top) return QRect();
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace quiz::wmf
