#include "platform/metafile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <set>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

namespace quiz {

namespace {

constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderSize = 18;
constexpr std::uint32_t kKey = 0x9AC6CDD7u;
constexpr std::size_t kMaxSavedStates = 1024;
constexpr std::int64_t kMaxDibPixels = 16 * 1024 * 1024;

std::uint16_t rd16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t rd32(const unsigned char* p) { return rd16(p) | (static_cast<std::uint32_t>(rd16(p + 2)) << 16); }

// The parameter words of one record; every access is checked by the caller
// through has().
class Params {
public:
    Params(const unsigned char* data, std::size_t bytes) : data_(data), bytes_(bytes) {}
    std::size_t words() const { return bytes_ / 2; }
    std::size_t bytes() const { return bytes_; }
    bool has(std::size_t firstWord, std::size_t count) const {
        return firstWord <= words() && count <= words() - firstWord;
    }
    std::uint16_t u(std::size_t i) const { return rd16(data_ + 2 * i); }
    int s(std::size_t i) const { return static_cast<std::int16_t>(u(i)); }
    std::uint32_t u32(std::size_t i) const { return rd32(data_ + 2 * i); }
    const unsigned char* at(std::size_t word) const { return data_ + 2 * word; }

private:
    const unsigned char* data_;
    std::size_t bytes_;
};

QRgb colorRef(const Params& p, std::size_t i) {
    const std::uint16_t lo = p.u(i), hi = p.u(i + 1);
    return qRgb(lo & 0xFF, lo >> 8, hi & 0xFF);
}

// Windows-1252 bytes 0x80 to 0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The Symbol font's letters A-Z and a-z.
constexpr char16_t kSymbolUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                       0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                       0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kSymbolLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                       0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                       0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

struct SymbolCode {
    unsigned char code;
    char16_t unicode;
};
// The Symbol font's other signs that physics text uses.
constexpr SymbolCode kSymbolOther[] = {
    {0x22, 0x2200}, {0x24, 0x2203}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245}, {0x5C, 0x2234},
    {0x5E, 0x22A5}, {0x7E, 0x223C}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA5, 0x221E}, {0xA6, 0x0192},
    {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0},
    {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202},
    {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026},
    {0xC6, 0x2205}, {0xCE, 0x2208}, {0xD0, 0x2220}, {0xD1, 0x2207}, {0xD5, 0x220F}, {0xD6, 0x221A},
    {0xD7, 0x22C5}, {0xDE, 0x21D2}, {0xE5, 0x2211}, {0xF2, 0x222B}};

QChar decodeByte(unsigned char c, bool symbol) {
    if (symbol) {
        if (c >= 'A' && c <= 'Z') return QChar(kSymbolUpper[c - 'A']);
        if (c >= 'a' && c <= 'z') return QChar(kSymbolLower[c - 'a']);
        for (const auto& s : kSymbolOther)
            if (s.code == c) return QChar(s.unicode);
        return c < 0x80 ? QChar(c) : QChar(0xFFFD);
    }
    if (c >= 0x80 && c < 0xA0) return QChar(kCp1252High[c - 0x80]);
    return QChar(c);
}

// --- Objects and the drawing state -------------------------------------

struct LogPen {
    std::uint16_t style = 0;
    int width = 0;
    QRgb color = qRgb(0, 0, 0);
};

struct LogBrush {
    std::uint16_t style = 0;  // 0 solid, 1 null, 2 hatched, other: pattern
    QRgb color = qRgb(255, 255, 255);
    std::uint16_t hatch = 0;
    std::shared_ptr<QImage> pattern;
};

struct LogFont {
    int height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    std::uint8_t charset = 0;
    std::string face;
};

struct GdiObject {
    enum Kind { Pen, Brush, Font, Other } kind = Other;
    LogPen pen;
    LogBrush brush;
    LogFont font;
};

enum : int { MapText = 1, MapLoMetric, MapHiMetric, MapLoEnglish, MapHiEnglish, MapTwips, MapIsotropic, MapAnisotropic };

struct DcState {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    QRgb textColor = qRgb(0, 0, 0);
    QRgb bkColor = qRgb(255, 255, 255);
    int bkMode = 2;  // opaque
    std::uint16_t textAlign = 0;
    int fillMode = 1;  // alternate
    int mapMode = MapAnisotropic;
    QPointF winOrg, winExt, vpOrg, vpExt;
    QPointF position;
};

// What a DIB in a record holds, checked against the record's bytes.
struct DibInfo {
    bool supported = false;
    int width = 0, height = 0;
    bool topDown = false;
    int bitCount = 0;
    const unsigned char* colors = nullptr;
    int colorCount = 0;
    const unsigned char* bits = nullptr;
    std::size_t stride = 0;
};

// --- The player ----------------------------------------------------------

class Player {
public:
    Player(const std::vector<unsigned char>& records, const QRectF& box, int unitsPerInch, int objectCount,
           QPainter* painter, const QRectF& target)
        : records_(records), box_(box), objectCount_(objectCount), painter_(painter), target_(target),
          unitsPerInch_(unitsPerInch) {
        state_.winOrg = state_.vpOrg = box.topLeft();
        state_.winExt = state_.vpExt = QPointF(box.width(), box.height());
        if (painter_) {
            outer_ = painter_->worldTransform();
            // The painter's own coordinates to device pixels, and where on
            // the device drawing can show.
            painter_->setWorldTransform(QTransform());
            baseToDevice_ = painter_->deviceTransform();
            painter_->setWorldTransform(outer_);
            visibleDevice_ = visibleDeviceArea(*painter_);
        }
    }

    // Plays (or, without a painter, only checks) every record up to the
    // end-of-file record.  False with a reason for the first bad record.
    bool run(std::string& error) {
        std::size_t pos = 0;
        for (std::size_t n = 1;; ++n) {
            const std::size_t left = records_.size() - pos;
            if (left < 6) {
                error = fault(n, pos, 0, left == 0 ? "missing end-of-file record" : "record header passes the end");
                return false;
            }
            const std::uint64_t size = static_cast<std::uint64_t>(rd32(&records_[pos])) * 2;
            const std::uint16_t fn = rd16(&records_[pos + 4]);
            if (size < 6 || size > left) {
                error = fault(n, pos, fn, "record size " + std::to_string(size) + " bytes passes the end of the data");
                return false;
            }
            if (fn == 0x0000) return true;
            std::string why;
            if (!play(fn, Params(&records_[pos + 6], static_cast<std::size_t>(size) - 6), why)) {
                error = fault(n, pos, fn, why);
                return false;
            }
            pos += static_cast<std::size_t>(size);
        }
    }

private:
    static std::string fault(std::size_t n, std::size_t pos, std::uint16_t fn, const std::string& why) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "record %zu (function 0x%04X) at byte %zu: ", n, static_cast<unsigned>(fn),
                      pos + kPlaceableSize + kHeaderSize);
        return buf + why;
    }

    bool drawing() const { return painter_ != nullptr; }

    // Logical units to the painter's own coordinates.
    QTransform logicalToTarget() const {
        const DcState& s = state_;
        double sx = 1, sy = 1;
        switch (s.mapMode) {
            case MapText: break;
            case MapLoMetric: sx = unitsPerInch() / 254.0; sy = -sx; break;
            case MapHiMetric: sx = unitsPerInch() / 2540.0; sy = -sx; break;
            case MapLoEnglish: sx = unitsPerInch() / 100.0; sy = -sx; break;
            case MapHiEnglish: sx = unitsPerInch() / 1000.0; sy = -sx; break;
            case MapTwips: sx = unitsPerInch() / 1440.0; sy = -sx; break;
            case MapIsotropic: {
                sx = s.vpExt.x() / s.winExt.x();
                sy = s.vpExt.y() / s.winExt.y();
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
                break;
            }
            default:
                sx = s.vpExt.x() / s.winExt.x();
                sy = s.vpExt.y() / s.winExt.y();
                break;
        }
        const QTransform toBox(sx, 0, 0, sy, s.vpOrg.x() - s.winOrg.x() * sx, s.vpOrg.y() - s.winOrg.y() * sy);
        const double kx = target_.width() / box_.width();
        const double ky = target_.height() / box_.height();
        const QTransform toTarget(kx, 0, 0, ky, target_.x() - box_.x() * kx, target_.y() - box_.y() * ky);
        return toBox * toTarget;
    }
    int unitsPerInch() const { return unitsPerInch_; }

    QPen qtPen() const {
        const LogPen& lp = state_.pen;
        QPen pen(QColor(lp.color));
        switch (lp.style & 0x0F) {
            case 1: pen.setStyle(Qt::DashLine); break;
            case 2: case 8: pen.setStyle(Qt::DotLine); break;
            case 3: pen.setStyle(Qt::DashDotLine); break;
            case 4: pen.setStyle(Qt::DashDotDotLine); break;
            case 5: return QPen(Qt::NoPen);
            default: pen.setStyle(Qt::SolidLine); break;
        }
        pen.setWidthF(std::max(0, lp.width));
        switch (lp.style & 0x0F00) {
            case 0x100: pen.setCapStyle(Qt::SquareCap); break;
            case 0x200: pen.setCapStyle(Qt::FlatCap); break;
            default: pen.setCapStyle(Qt::RoundCap); break;
        }
        switch (lp.style & 0xF000) {
            case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
            case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
            default: pen.setJoinStyle(Qt::RoundJoin); break;
        }
        return pen;
    }

    QBrush qtBrush() const {
        const LogBrush& lb = state_.brush;
        if (lb.pattern) return QBrush(*lb.pattern);
        switch (lb.style) {
            case 1: return QBrush(Qt::NoBrush);
            case 2: {
                static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
                return QBrush(QColor(lb.color), lb.hatch < 6 ? hatches[lb.hatch] : Qt::SolidPattern);
            }
            default: return QBrush(QColor(lb.color));
        }
    }

    // Sets the painter up for a shape in logical units.
    void prepare(bool withBrush) {
        painter_->setWorldTransform(logicalToTarget() * outer_);
        painter_->setPen(qtPen());
        painter_->setBrush(withBrush ? qtBrush() : QBrush(Qt::NoBrush));
        painter_->setBackgroundMode(state_.bkMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
        painter_->setBackground(QBrush(QColor(state_.bkColor)));
    }

    static QRectF rectOf(const Params& p, std::size_t bottomWord) {
        // Stored as bottom, right, top, left.
        return QRectF(QPointF(p.s(bottomWord + 3), p.s(bottomWord + 2)), QPointF(p.s(bottomWord + 1), p.s(bottomWord)))
            .normalized();
    }

    QPolygonF points(const Params& p, std::size_t first, int count) const {
        QPolygonF poly;
        poly.reserve(count);
        for (int i = 0; i < count; ++i)
            poly << QPointF(p.s(first + 2 * static_cast<std::size_t>(i)), p.s(first + 2 * static_cast<std::size_t>(i) + 1));
        return poly;
    }

    // --- objects ---
    bool createObject(GdiObject obj, std::string& why) {
        int index;
        if (!freed_.empty() && *freed_.begin() < fresh_) {
            index = *freed_.begin();
            freed_.erase(freed_.begin());
        } else if (fresh_ < objectCount_) {
            index = fresh_++;
            objects_.resize(static_cast<std::size_t>(fresh_));
        } else {
            why = "object table of " + std::to_string(objectCount_) + " entries is full";
            return false;
        }
        objects_[static_cast<std::size_t>(index)] = std::move(obj);
        return true;
    }

    bool liveObject(int index) const {
        return index >= 0 && index < fresh_ && !freed_.count(index);
    }

    // --- DIBs ---
    static bool readDib(const unsigned char* data, std::size_t bytes, bool paletteIndices, DibInfo& info,
                        std::string& why) {
        if (bytes < 4) {
            why = "bitmap header passes the end of the record";
            return false;
        }
        const std::uint32_t headerSize = rd32(data);
        if (headerSize < 40) return true;  // old-style header: not drawn
        if (headerSize > bytes) {
            why = "bitmap header passes the end of the record";
            return false;
        }
        const auto width = static_cast<std::int32_t>(rd32(data + 4));
        const auto height = static_cast<std::int32_t>(rd32(data + 8));
        const std::uint16_t planes = rd16(data + 12);
        const std::uint16_t bitCount = rd16(data + 14);
        const std::uint32_t compression = rd32(data + 16);
        const std::uint32_t colorsUsed = rd32(data + 32);
        if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) {
            why = "bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is not possible";
            return false;
        }
        const std::int64_t absHeight = std::abs(static_cast<std::int64_t>(height));
        if (static_cast<std::int64_t>(width) * absHeight > kMaxDibPixels) {
            why = "bitmap of " + std::to_string(width) + " x " + std::to_string(absHeight) + " pixels is too large";
            return false;
        }
        if (compression != 0 || (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
            return true;  // a kind we do not draw
        std::uint64_t colorCount = 0;
        if (bitCount <= 8) {
            const std::uint32_t full = 1u << bitCount;
            colorCount = colorsUsed == 0 ? full : colorsUsed;
            if (colorCount > full) {
                why = "bitmap colour table of " + std::to_string(colorsUsed) + " entries is too long";
                return false;
            }
        } else {
            colorCount = colorsUsed;
            if (colorCount > 256) {
                why = "bitmap colour table of " + std::to_string(colorsUsed) + " entries is too long";
                return false;
            }
        }
        const std::uint64_t entrySize = paletteIndices ? 2 : 4;
        const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        const std::uint64_t needed = headerSize + colorCount * entrySize + stride * static_cast<std::uint64_t>(absHeight);
        if (needed > bytes) {
            why = "bitmap needs " + std::to_string(needed) + " bytes, the record holds " + std::to_string(bytes);
            return false;
        }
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

    static QImage decodeDib(const DibInfo& d) {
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
    // The destination is taken to device pixels here rather than by the
    // painter: normalised, any mirroring (a negative extent, a y-up mapping)
    // done on the image itself, snapped to whole pixels (a pixel is covered
    // when its centre is) and cut to where drawing can show.  The image then
    // goes to the device unscaled by any transform: the raster engine reads
    // outside the source when a mirrored image lands on a sliver of less than
    // a pixel across the clip's edge.
    void drawDib(const DibInfo& d, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                 bool bottomUpSource) {
        if (!drawing() || !d.supported || sw == 0 || sh == 0 || dw == 0 || dh == 0) return;
        if (sw < 0) { sx += sw; sw = -sw; }
        if (sh < 0) { sy += sh; sh = -sh; }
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
        if (toDevice.isRotating() || baseToDevice_.isRotating() || baseToDevice_.m11() <= 0 ||
            baseToDevice_.m22() <= 0)
            return;  // pictures are never drawn turned or mirrored as a whole
        const QPointF a = toDevice.map(first), b = toDevice.map(last);
        const bool mirrorX = b.x() < a.x(), mirrorY = b.y() < a.y();
        const QRectF exact = QRectF(a, b).normalized();
        const QRect snapped = wholePixels(exact);
        const QRect shown = snapped & wholePixels(visibleDevice_);
        if (shown.isEmpty()) return;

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
    static QRect wholePixels(const QRectF& r) {
        static constexpr double limit = 1 << 24;
        auto edge = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -limit, limit))); };
        const int left = edge(r.left()), right = edge(r.right()), top = edge(r.top()), bottom = edge(r.bottom());
        if (right <= left || bottom <= top) return QRect();
        return QRect(left, top, right - left, bottom - top);
    }

    // Where on the device drawing can show, in device pixels: the painter's
    // clip and the system clip of a widget's paint, within the device's own
    // pixels.  A device without pixels (a recorded picture, a printer) is
    // bounded by the painter's clip alone.
    static QRectF visibleDeviceArea(QPainter& painter) {
        constexpr double limit = 1 << 24;
        QRectF area(-limit, -limit, 2 * limit, 2 * limit);
        QPaintEngine* engine = painter.paintEngine();
        if (engine && engine->type() == QPaintEngine::Raster) {
            const QRegion system = engine->systemClip();
            if (!system.isEmpty())
                area = QRectF(system.boundingRect());
            else if (const QPaintDevice* device = painter.device();
                     device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap)
                area = QRectF(0, 0, device->width(), device->height());
        }
        if (painter.hasClipping()) area &= painter.deviceTransform().mapRect(painter.clipBoundingRect());
        return area;
    }

    // --- text ---
    void drawText(int x, int y, const unsigned char* bytes, int length, const Params* dxParams, std::size_t dxFirst) {
        if (!drawing() || length <= 0) return;
        const LogFont& lf = state_.font;
        const bool symbol = lf.charset == 2 || QString::fromLatin1(lf.face.c_str()).compare("Symbol", Qt::CaseInsensitive) == 0;
        QString text;
        text.reserve(length);
        for (int i = 0; i < length; ++i) text.append(decodeByte(bytes[i], symbol));

        const QTransform t = logicalToTarget();
        const bool updateCp = state_.textAlign & 1;
        const QPointF logicalAt = updateCp ? state_.position : QPointF(x, y);
        const QPointF at = t.map(logicalAt);

        constexpr int base = 200;  // pixel size the font is laid out at, then scaled
        QFont font;
        QString face = QString::fromLatin1(lf.face.c_str());
        if (face.isEmpty() || symbol) face = QStringLiteral("Times New Roman");
        font.setFamily(face);
        font.setPixelSize(base);
        if (lf.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
        font.setItalic(lf.italic);
        font.setUnderline(lf.underline);
        font.setStrikeOut(lf.strikeOut);
        QFontMetricsF fm(font);
        double em;  // in the painter's units
        if (lf.height == 0) {
            em = 240.0 * std::abs(target_.height() / box_.height()) * unitsPerInch() / 1440.0;
        } else if (lf.height < 0) {
            em = -lf.height * std::abs(t.m22());
        } else {
            const double cell = fm.ascent() + fm.descent();
            em = lf.height * std::abs(t.m22()) * (cell > 0 ? base / cell : 1.0);
        }
        if (!(em > 0) || !std::isfinite(em)) return;
        const double k = em / base;

        // Advances in base units, from the spacing values when given.
        std::vector<double> advance(static_cast<std::size_t>(length));
        double total = 0;
        for (int i = 0; i < length; ++i) {
            advance[static_cast<std::size_t>(i)] =
                dxParams ? dxParams->s(dxFirst + static_cast<std::size_t>(i)) * std::abs(t.m11()) / k
                         : fm.horizontalAdvance(text.at(i));
            total += advance[static_cast<std::size_t>(i)];
        }
        if (!dxParams) total = fm.horizontalAdvance(text);
        double x0 = 0;
        switch (state_.textAlign & 6) {
            case 2: x0 = -total; break;
            case 6: x0 = -total / 2; break;
            default: break;
        }
        double baseline = fm.ascent();  // top
        switch (state_.textAlign & 24) {
            case 8: baseline = -fm.descent(); break;
            case 24: baseline = 0; break;
            default: break;
        }

        QTransform place;
        place.translate(at.x(), at.y());
        place.rotate(-lf.escapement / 10.0);
        place.scale(k, k);
        painter_->setWorldTransform(place * outer_);
        painter_->setFont(font);
        painter_->setBackgroundMode(Qt::TransparentMode);
        if (state_.bkMode == 2)
            painter_->fillRect(QRectF(x0, baseline - fm.ascent(), total, fm.ascent() + fm.descent()),
                               QColor(state_.bkColor));
        painter_->setPen(QColor(state_.textColor));
        if (dxParams) {
            double cx = x0;
            for (int i = 0; i < length; ++i) {
                painter_->drawText(QPointF(cx, baseline), QString(text.at(i)));
                cx += advance[static_cast<std::size_t>(i)];
            }
        } else {
            painter_->drawText(QPointF(x0, baseline), text);
        }
        if (updateCp && std::abs(t.m11()) > 0)
            state_.position.rx() += total * k / std::abs(t.m11()) * (t.m11() < 0 ? -1 : 1);
    }

    // --- arcs ---
    void drawArc(int kind, const QRectF& box, QPointF start, QPointF end) {
        if (!drawing() || box.width() <= 0 || box.height() <= 0) return;
        const QPointF c = box.center();
        const double rx = box.width() / 2, ry = box.height() / 2;
        auto angle = [&](QPointF p) {
            return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
        };
        const double a0 = angle(start), a1 = angle(end);
        const QTransform t = logicalToTarget();
        const bool flipped = t.determinant() < 0;
        // Counter-clockwise on the target, as the drawing is seen.
        double span = flipped ? a0 - a1 : a1 - a0;
        while (span <= 0) span += 360;
        while (span > 360) span -= 360;
        if (flipped) span = -span;
        QPainterPath path;
        if (kind == 0x081A) {
            path.moveTo(c);
            path.arcTo(box, a0, span);
            path.closeSubpath();
        } else {
            path.arcMoveTo(box, a0);
            path.arcTo(box, a0, span);
            if (kind == 0x0830) path.closeSubpath();
        }
        prepare(kind != 0x0817);
        painter_->drawPath(path);
    }

    // --- one record ---
    bool play(std::uint16_t fn, const Params& p, std::string& why) {
        auto need = [&](std::size_t words) {
            if (p.words() >= words) return true;
            why = "record holds " + std::to_string(p.words()) + " parameter words, needs " + std::to_string(words);
            return false;
        };
        switch (fn) {
            case 0x001E:  // SaveDC
                if (saved_.size() >= kMaxSavedStates) {
                    why = "more than " + std::to_string(kMaxSavedStates) + " saved states";
                    return false;
                }
                saved_.push_back(state_);
                return true;
            case 0x0127: {  // RestoreDC
                if (!need(1)) return false;
                const int n = p.s(0);
                std::size_t keep;
                if (n < 0) {
                    if (static_cast<std::size_t>(-n) > saved_.size()) return true;
                    keep = saved_.size() - static_cast<std::size_t>(-n);
                } else {
                    if (n == 0 || static_cast<std::size_t>(n) > saved_.size()) return true;
                    keep = static_cast<std::size_t>(n) - 1;
                }
                state_ = saved_[keep];
                saved_.resize(keep);
                return true;
            }
            case 0x0102: if (!need(1)) return false; state_.bkMode = p.u(0); return true;
            case 0x0103: {
                if (!need(1)) return false;
                const int mode = p.u(0);
                if (mode >= MapText && mode <= MapAnisotropic) state_.mapMode = mode;
                return true;
            }
            case 0x0106: if (!need(1)) return false; state_.fillMode = p.u(0); return true;
            case 0x012E: if (!need(1)) return false; state_.textAlign = p.u(0); return true;
            case 0x0201: if (!need(2)) return false; state_.bkColor = colorRef(p, 0); return true;
            case 0x0209: if (!need(2)) return false; state_.textColor = colorRef(p, 0); return true;
            case 0x020B: if (!need(2)) return false; state_.winOrg = QPointF(p.s(1), p.s(0)); return true;
            case 0x020D: if (!need(2)) return false; state_.vpOrg = QPointF(p.s(1), p.s(0)); return true;
            case 0x020F:  // OffsetWindowOrg
                if (!need(2)) return false;
                state_.winOrg += QPointF(p.s(1), p.s(0));
                return true;
            case 0x0211:  // OffsetViewportOrg
                if (!need(2)) return false;
                state_.vpOrg += QPointF(p.s(1), p.s(0));
                return true;
            case 0x020C:
            case 0x020E: {
                if (!need(2)) return false;
                if (p.s(0) == 0 || p.s(1) == 0) return true;  // refused, as a zero extent would be
                (fn == 0x020C ? state_.winExt : state_.vpExt) = QPointF(p.s(1), p.s(0));
                return true;
            }
            case 0x0410:
            case 0x0412: {  // ScaleWindowExt, ScaleViewportExt: yDenom, yNum, xDenom, xNum
                if (!need(4)) return false;
                if (p.s(0) == 0 || p.s(2) == 0 || p.s(1) == 0 || p.s(3) == 0) return true;
                QPointF& ext = fn == 0x0410 ? state_.winExt : state_.vpExt;
                ext = QPointF(ext.x() * p.s(3) / p.s(2), ext.y() * p.s(1) / p.s(0));
                return true;
            }
            case 0x0214: if (!need(2)) return false; state_.position = QPointF(p.s(1), p.s(0)); return true;
            case 0x0213: {
                if (!need(2)) return false;
                const QPointF to(p.s(1), p.s(0));
                if (drawing()) {
                    prepare(false);
                    painter_->drawLine(state_.position, to);
                }
                state_.position = to;
                return true;
            }
            case 0x02FA: {  // CreatePenIndirect
                if (!need(5)) return false;
                GdiObject o;
                o.kind = GdiObject::Pen;
                o.pen = {p.u(0), p.s(1), colorRef(p, 3)};
                return createObject(std::move(o), why);
            }
            case 0x02FC: {  // CreateBrushIndirect
                if (!need(4)) return false;
                GdiObject o;
                o.kind = GdiObject::Brush;
                o.brush.style = p.u(0);
                o.brush.color = colorRef(p, 1);
                o.brush.hatch = p.u(3);
                return createObject(std::move(o), why);
            }
            case 0x02FB: {  // CreateFontIndirect
                if (!need(9)) return false;
                GdiObject o;
                o.kind = GdiObject::Font;
                o.font.height = p.s(0);
                o.font.escapement = p.s(2);
                o.font.weight = p.s(4);
                o.font.italic = (p.u(5) & 0xFF) != 0;
                o.font.underline = (p.u(5) >> 8) != 0;
                o.font.strikeOut = (p.u(6) & 0xFF) != 0;
                o.font.charset = static_cast<std::uint8_t>(p.u(6) >> 8);
                const unsigned char* face = p.at(9);
                const std::size_t room = std::min<std::size_t>(p.bytes() - 18, 32);
                for (std::size_t i = 0; i < room && face[i] != 0; ++i) o.font.face.push_back(static_cast<char>(face[i]));
                return createObject(std::move(o), why);
            }
            case 0x0142: {  // DIBCreatePatternBrush: style, colour usage, DIB
                if (!need(2)) return false;
                GdiObject o;
                o.kind = GdiObject::Brush;
                o.brush.color = qRgb(0, 0, 0);
                DibInfo d;
                if (p.u(0) != 3) {  // a packed DIB (not an old device bitmap)
                    if (!readDib(p.at(2), p.bytes() - 4, p.u(1) == 1, d, why)) return false;
                    if (drawing() && d.supported) o.brush.pattern = std::make_shared<QImage>(decodeDib(d));
                }
                return createObject(std::move(o), why);
            }
            case 0x00F7:  // CreatePalette
            case 0x01F9:  // CreatePatternBrush
            case 0x06FF:  // CreateRegion
                return createObject(GdiObject{}, why);
            case 0x012D: {  // SelectObject
                if (!need(1)) return false;
                const int index = p.u(0);
                if (!liveObject(index)) return true;  // nothing to select: ignored
                const GdiObject& o = objects_[static_cast<std::size_t>(index)];
                switch (o.kind) {
                    case GdiObject::Pen: state_.pen = o.pen; break;
                    case GdiObject::Brush: state_.brush = o.brush; break;
                    case GdiObject::Font: state_.font = o.font; break;
                    case GdiObject::Other: break;
                }
                return true;
            }
            case 0x01F0: {  // DeleteObject
                if (!need(1)) return false;
                const int index = p.u(0);
                if (liveObject(index)) {
                    objects_[static_cast<std::size_t>(index)] = GdiObject{};
                    freed_.insert(index);
                }
                return true;
            }
            case 0x0324:    // Polygon
            case 0x0325: {  // Polyline
                if (!need(1)) return false;
                const int count = p.s(0);
                if (count < 0 || !p.has(1, 2 * static_cast<std::size_t>(count))) {
                    why = "point count " + std::to_string(count) + " does not fit the record";
                    return false;
                }
                if (drawing() && count > 0) {
                    const QPolygonF poly = points(p, 1, count);
                    prepare(fn == 0x0324);
                    if (fn == 0x0324)
                        painter_->drawPolygon(poly, state_.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
                    else
                        painter_->drawPolyline(poly);
                }
                return true;
            }
            case 0x0538: {  // PolyPolygon
                if (!need(1)) return false;
                const int polys = p.s(0);
                if (polys < 0 || !p.has(1, static_cast<std::size_t>(polys))) {
                    why = "polygon count " + std::to_string(polys) + " does not fit the record";
                    return false;
                }
                std::size_t total = 0;
                for (int i = 0; i < polys; ++i) {
                    const int c = p.s(1 + static_cast<std::size_t>(i));
                    if (c < 0) {
                        why = "negative point count";
                        return false;
                    }
                    total += static_cast<std::size_t>(c);
                }
                const std::size_t first = 1 + static_cast<std::size_t>(polys);
                if (!p.has(first, 2 * total)) {
                    why = std::to_string(total) + " points do not fit the record";
                    return false;
                }
                if (drawing() && total > 0) {
                    QPainterPath path;
                    path.setFillRule(state_.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
                    std::size_t at = first;
                    for (int i = 0; i < polys; ++i) {
                        const int c = p.s(1 + static_cast<std::size_t>(i));
                        QPolygonF poly = points(p, at, c);
                        if (!poly.isEmpty()) {
                            poly << poly.first();
                            path.addPolygon(poly);
                            path.closeSubpath();
                        }
                        at += 2 * static_cast<std::size_t>(c);
                    }
                    prepare(true);
                    painter_->drawPath(path);
                }
                return true;
            }
            case 0x041B:  // Rectangle
            case 0x0418:  // Ellipse
                if (!need(4)) return false;
                if (drawing()) {
                    prepare(true);
                    if (fn == 0x041B)
                        painter_->drawRect(rectOf(p, 0));
                    else
                        painter_->drawEllipse(rectOf(p, 0));
                }
                return true;
            case 0x061C:  // RoundRect: corner height, corner width, then the rectangle
                if (!need(6)) return false;
                if (drawing()) {
                    prepare(true);
                    painter_->drawRoundedRect(rectOf(p, 2), std::abs(p.s(1)) / 2.0, std::abs(p.s(0)) / 2.0);
                }
                return true;
            case 0x0817:  // Arc
            case 0x081A:  // Pie
            case 0x0830:  // Chord
                if (!need(8)) return false;
                drawArc(fn, rectOf(p, 4), QPointF(p.s(3), p.s(2)), QPointF(p.s(1), p.s(0)));
                return true;
            case 0x0521: {  // TextOut: length, string, y, x
                if (!need(1)) return false;
                const int length = p.s(0);
                const std::size_t words = (static_cast<std::size_t>(std::max(length, 0)) + 1) / 2;
                if (length < 0 || !p.has(1, words + 2)) {
                    why = "text of " + std::to_string(length) + " bytes does not fit the record";
                    return false;
                }
                drawText(p.s(1 + words + 1), p.s(1 + words), p.at(1), length, nullptr, 0);
                return true;
            }
            case 0x0A32: {  // ExtTextOut: y, x, length, options, [rectangle], string, [spacing]
                if (!need(4)) return false;
                const int length = p.s(2);
                const std::uint16_t options = p.u(3);
                std::size_t at = 4;
                const bool hasRect = options & 0x0006;
                if (hasRect) {
                    if (!need(8)) return false;
                    at = 8;
                }
                const std::size_t words = (static_cast<std::size_t>(std::max(length, 0)) + 1) / 2;
                if (length < 0 || !p.has(at, words)) {
                    why = "text of " + std::to_string(length) + " bytes does not fit the record";
                    return false;
                }
                const bool hasDx = p.has(at + words, static_cast<std::size_t>(length)) && length > 0;
                if (drawing()) {
                    painter_->save();
                    if (hasRect) {
                        const QRectF r = QRectF(QPointF(p.s(4), p.s(5)), QPointF(p.s(6), p.s(7))).normalized();
                        painter_->setWorldTransform(logicalToTarget() * outer_);
                        if (options & 0x0002) painter_->fillRect(r, QColor(state_.bkColor));
                        if (options & 0x0004) painter_->setClipRect(r, Qt::IntersectClip);
                    }
                    drawText(p.s(1), p.s(0), p.at(at), length, hasDx ? &p : nullptr, at + words);
                    painter_->restore();
                }
                return true;
            }
            case 0x0F43: {  // StretchDIB
                if (!need(11)) return false;
                DibInfo d;
                if (!readDib(p.at(11), p.bytes() - 22, p.u(2) == 1, d, why)) return false;
                drawDib(d, p.s(6), p.s(5), p.s(4), p.s(3), p.s(10), p.s(9), p.s(8), p.s(7), true);
                return true;
            }
            case 0x0B41: {  // DIBStretchBlt
                if (p.words() == 11) return true;  // without a bitmap: nothing we draw
                if (!need(10)) return false;
                DibInfo d;
                if (!readDib(p.at(10), p.bytes() - 20, false, d, why)) return false;
                drawDib(d, p.s(5), p.s(4), p.s(3), p.s(2), p.s(9), p.s(8), p.s(7), p.s(6), false);
                return true;
            }
            case 0x0940: {  // DIBBitBlt
                if (p.words() == 9) return true;
                if (!need(8)) return false;
                DibInfo d;
                if (!readDib(p.at(8), p.bytes() - 16, false, d, why)) return false;
                drawDib(d, p.s(3), p.s(2), p.s(5), p.s(4), p.s(7), p.s(6), p.s(5), p.s(4), false);
                return true;
            }
            default:
                return true;  // not drawn
        }
    }

    const std::vector<unsigned char>& records_;
    QRectF box_;
    int objectCount_;
    QPainter* painter_;
    QRectF target_;
    QTransform outer_;          // the painter's transform when the drawing began
    QTransform baseToDevice_;   // the painter's own coordinates to device pixels
    QRectF visibleDevice_;      // where drawing can show, in device pixels
    int unitsPerInch_ = 1440;
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<GdiObject> objects_;
    std::set<int> freed_;
    int fresh_ = 0;
};

}  // namespace

std::optional<Metafile> Metafile::parse(std::span<const unsigned char> bytes, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::optional<Metafile> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < kPlaceableSize + kHeaderSize)
        return refuse("only " + std::to_string(bytes.size()) + " bytes: too short for a placeable metafile");
    const unsigned char* b = bytes.data();
    if (rd32(b) != kKey) return refuse("byte 0: not a placeable metafile (wrong key)");
    std::uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= rd16(b + 2 * i);
    if (sum != rd16(b + 20)) return refuse("byte 20: placeable header checksum does not match");
    Metafile mf;
    mf.left_ = static_cast<std::int16_t>(rd16(b + 6));
    mf.top_ = static_cast<std::int16_t>(rd16(b + 8));
    mf.right_ = static_cast<std::int16_t>(rd16(b + 10));
    mf.bottom_ = static_cast<std::int16_t>(rd16(b + 12));
    mf.unitsPerInch_ = rd16(b + 14);
    if (mf.right_ <= mf.left_ || mf.bottom_ <= mf.top_) return refuse("byte 6: bounding box is empty");
    if (mf.unitsPerInch_ == 0) return refuse("byte 14: units per inch is 0");

    const unsigned char* h = b + kPlaceableSize;
    const std::uint16_t type = rd16(h);
    if (type != 1 && type != 2) return refuse("byte 22: metafile type " + std::to_string(type) + " is unknown");
    if (rd16(h + 2) != 9) return refuse("byte 24: metafile header size is not 9 words");
    const std::uint16_t version = rd16(h + 4);
    if (version != 0x0100 && version != 0x0300) return refuse("byte 26: metafile version is unknown");
    const std::uint64_t sizeBytes = static_cast<std::uint64_t>(rd32(h + 6)) * 2;
    const std::size_t available = bytes.size() - kPlaceableSize;
    if (sizeBytes < kHeaderSize + 6 || sizeBytes > available)
        return refuse("byte 28: metafile size of " + std::to_string(sizeBytes) + " bytes does not match the " +
                      std::to_string(available) + " bytes present");
    const std::uint64_t maxRecord = static_cast<std::uint64_t>(rd32(h + 12)) * 2;
    if (maxRecord < 6 || maxRecord > sizeBytes - kHeaderSize)
        return refuse("byte 34: largest record size of " + std::to_string(maxRecord) + " bytes is not possible");
    mf.objectCount_ = rd16(h + 10);
    mf.records_.assign(h + kHeaderSize, h + sizeBytes);

    // Check every record without drawing.
    Player check(mf.records_, QRectF(mf.left_, mf.top_, mf.right_ - mf.left_, mf.bottom_ - mf.top_), mf.unitsPerInch_,
                 mf.objectCount_, nullptr, QRectF());
    std::string why;
    if (!check.run(why)) return refuse(why);
    return mf;
}

QSizeF Metafile::naturalSizeTwips() const {
    return QSizeF((right_ - left_) * 1440.0 / unitsPerInch_, (bottom_ - top_) * 1440.0 / unitsPerInch_);
}

void Metafile::draw(QPainter& painter, const QRectF& target) const {
    if (records_.empty() || !target.isValid()) return;
    painter.save();
    Player player(records_, QRectF(left_, top_, right_ - left_, bottom_ - top_), unitsPerInch_, objectCount_, &painter,
                  target);
    std::string why;
    player.run(why);  // a bad record stops the drawing; parse() has refused such files already
    painter.restore();
}

}  // namespace quiz
