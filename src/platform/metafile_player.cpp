// The record loop, the dispatch by record function, and the handlers of the
// drawing state and of the objects.
#include "platform/metafile_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace quiz::wmf {

namespace {

// saveDC refuses any SaveDC record beyond this depth, so a file of endless saves stops the run
// instead of growing saved_ without limit.
constexpr std::size_t kMaxSavedStates = 1024;

// The budget of a drawing on a raster device, in work units (about one
// pixel written, or one edge crossing a pixel row, see metafile_shapes.cpp)
// per pixel where it can show, counted as no fewer than kLeastPixels: a
// picture may paint what it shows this many times over, smoothed, and this
// many times over in all.  Real pictures use a small part of it; a
// picture that spends it is noise on the screen.  At about a nanosecond a
// unit (a few where the engine is slow), a drawing of a 1280 x 1024 screen
// takes at most some 0.1 s.
constexpr double kSmoothWorkPerPixel = 20;
constexpr double kWorkPerPixel = 40;
// For example, a 1280 x 1024 visible area is 1310720 pixels, giving 52428800 work units, 26214400
// of them for smoothed drawing; an area under 512 x 512 still counts as 262144 pixels.
constexpr double kLeastPixels = 512 * 512;
// The pixel count is capped at 4096 x 4096 = 16777216, so a huge clip cannot raise the budget
// without limit.
constexpr double kMostPixels = 4096 * 4096;

// A colour reference spans two words: the low word holds red in its low byte and green in its high
// byte, and the high word's low byte holds blue; words 0x00FF and 0x0080 give qRgb(255, 0, 128).
QRgb colorRef(const Params& p, std::size_t i) {
    const std::uint16_t lo = p.u(i), hi = p.u(i + 1);
    return qRgb(lo & 0xFF, lo >> 8, hi & 0xFF);
}

// Where on the device drawing can show, in device pixels: the painter's clip
// and the system clip of a widget's paint, within the pixels of an image.  A
// device without pixels of its own (a recorded picture, a printer) is
// bounded by the painter's clip alone.
QRectF visibleDeviceArea(QPainter& painter) {
    // The unbounded area is the same 2^24 limit that wholePixels clamps to, so later rounding
    // stays within int range.
    constexpr double limit = 1 << 24;
    QRectF area(-limit, -limit, 2 * limit, 2 * limit);
    QPaintEngine* engine = painter.paintEngine();
    // Only the raster engine's system clip and image or pixmap size are consulted; other engines
    // keep the unbounded area until the painter's clip narrows it.
    if (engine && engine->type() == QPaintEngine::Raster) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty())
            area = QRectF(system.boundingRect());
        else if (const QPaintDevice* device = painter.device();
                 device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap)
            area = QRectF(0, 0, device->width(), device->height());
    }
    // The clip bounding rectangle is in the painter's logical coordinates, so it is mapped through
    // the device transform before it narrows the area.
    if (painter.hasClipping()) area &= painter.deviceTransform().mapRect(painter.clipBoundingRect());
    return area;
}

// The byte offset counts from the start of the file: records_ begins after the placeable and
// metafile headers, so both header sizes are added to pos.
std::string fault(std::size_t n, std::size_t pos, std::uint16_t function, const std::string& why) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "record %zu (function 0x%04X) at byte %zu: ", n, static_cast<unsigned>(function),
                  pos + PlaceableHeaderSize + MetaHeaderSize);
    return buf + why;
}

}  // namespace

Player::Player(const std::vector<unsigned char>& records, const QRectF& box, int unitsPerInch, int objectCount,
               QPainter* painter, const QRectF& target)
    : records_(records), box_(box), objectCount_(objectCount), painter_(painter), target_(target),
      unitsPerInch_(unitsPerInch) {
    // With equal window and viewport, the ratio-based mapping in logicalToTarget starts as the
    // identity onto the bounding box until records change it.
    state_.winOrg = state_.vpOrg = box.topLeft();
    state_.winExt = state_.vpExt = QPointF(box.width(), box.height());
    if (painter_) {
        // The world transform is cleared for a moment so that baseToDevice_ holds the device's own
        // mapping without the caller's transform, which is kept in outer_ and put back at once.
        outer_ = painter_->worldTransform();
        painter_->setWorldTransform(QTransform());
        baseToDevice_ = painter_->deviceTransform();
        painter_->setWorldTransform(outer_);
        visibleDevice_ = visibleDeviceArea(*painter_);
        // pictureDevice_ is the target rectangle in device pixels, after the caller's transform.
        pictureDevice_ = (outer_ * baseToDevice_).mapRect(target_);
        rasterDevice_ = painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
        smoothing_ = painter_->testRenderHint(QPainter::Antialiasing);
        if (rasterDevice_) {
            // A negative height from an empty clip intersection counts as zero, and the clamp
            // lifts it to kLeastPixels; an 800 x 600 area gives 480000 pixels, so workLeft_ is
            // 19200000 and smoothingLeft_ is 9600000.
            const double pixels = std::clamp(visibleDevice_.width() * std::max(0.0, visibleDevice_.height()),
                                             kLeastPixels, kMostPixels);
            smoothingLeft_ = kSmoothWorkPerPixel * pixels;
            workLeft_ = kWorkPerPixel * pixels;
        }
    }
}

// Each record starts with a 32-bit size in 16-bit words and a 16-bit function. The loop returns
// true only at an end-of-file record, and returns false at the first header that overruns the data
// or the first handler that refuses. n counts records from 1 for the message.
bool Player::run(std::string& error) {
    std::size_t pos = 0;
    for (std::size_t n = 1;; ++n) {
        const std::size_t left = records_.size() - pos;
        // Six bytes hold the size and function fields; fewer than six left means the data ended
        // before an end-of-file record.
        if (left < 6) {
            error = fault(n, pos, 0, left == 0 ? "missing end-of-file record" : "record header passes the end");
            return false;
        }
        // The word count is doubled in 64 bits so it cannot overflow before the comparison with
        // left; a size field of 3 is a 6-byte record with no parameters.
        const std::uint64_t size = static_cast<std::uint64_t>(rd32(&records_[pos])) * 2;
        const std::uint16_t function = rd16(&records_[pos + 4]);
        // A size below 6 would be shorter than its own header, and a size of 0 would never advance
        // pos.
        if (size < 6 || size > left) {
            error = fault(n, pos, function, "record size " + std::to_string(size) + " bytes passes the end of the data");
            return false;
        }
        if (function == EndOfFile) return true;
        // Cleared so that a fault reports only this record's reason.
        why_.clear();
        // Params sees only the bytes after the six-byte header, so each handler's need check is
        // against this record alone.
        if (!play(function, Params(&records_[pos + 6], static_cast<std::size_t>(size) - 6))) {
            error = fault(n, pos, function, why_);
            return false;
        }
        pos += static_cast<std::size_t>(size);
    }
}

bool Player::play(std::uint16_t function, const Params& p) {
    switch (function) {
        // The drawing state.
        case SaveDC: return saveDC(p);
        case RestoreDC: return restoreDC(p);
        case SetBkMode: return setBkMode(p);
        case SetMapMode: return setMapMode(p);
        case SetPolyFillMode: return setPolyFillMode(p);
        case SetTextAlign: return setTextAlign(p);
        case SetBkColor: return setBkColor(p);
        case SetTextColor: return setTextColor(p);
        case SetWindowOrg: return setWindowOrg(p);
        case SetViewportOrg: return setViewportOrg(p);
        case OffsetWindowOrg: return offsetWindowOrg(p);
        case OffsetViewportOrg: return offsetViewportOrg(p);
        case SetWindowExt: return setWindowExt(p);
        case SetViewportExt: return setViewportExt(p);
        case ScaleWindowExt: return scaleWindowExt(p);
        case ScaleViewportExt: return scaleViewportExt(p);
        case MoveTo: return moveTo(p);
        // Objects.
        case CreatePenIndirect: return createPenIndirect(p);
        case CreateBrushIndirect: return createBrushIndirect(p);
        case CreateFontIndirect: return createFontIndirect(p);
        case DibCreatePatternBrush: return dibCreatePatternBrush(p);
        // These records still take a slot in the object table, so later SelectObject and
        // DeleteObject indices keep the file's numbering.
        case CreatePalette:
        case CreatePatternBrush:
        case CreateRegion: return createUnusedObject(p);
        case SelectObject: return selectObject(p);
        case DeleteObject: return deleteObject(p);
        // Shapes.
        case LineTo: return lineTo(p);
        case Polygon: return polygon(p);
        case Polyline: return polyline(p);
        case PolyPolygon: return polyPolygon(p);
        case Rectangle: return rectangle(p);
        case RoundRect: return roundRect(p);
        case Ellipse: return ellipse(p);
        case Arc: return arc(p);
        case Pie: return pie(p);
        case Chord: return chord(p);
        // Text.
        case TextOut: return textOut(p);
        case ExtTextOut: return extTextOut(p);
        // Bitmaps.
        case StretchDib: return stretchDib(p);
        case DibStretchBlt: return dibStretchBlt(p);
        case DibBitBlt: return dibBitBlt(p);
        // Unlisted functions are skipped rather than refused.
        default: return true;  // not drawn
    }
}

// Handlers call need before reading parameters at the indices it covers; a shorter record is
// refused with the count it held.
bool Player::need(const Params& p, std::size_t words) {
    if (p.words() >= words) return true;
    return refuse("record holds " + std::to_string(p.words()) + " parameter words, needs " + std::to_string(words));
}

// Always returns false, so a handler can write return refuse(...) and run picks the reason up from
// why_.
bool Player::refuse(std::string why) {
    why_ = std::move(why);
    return false;
}

// --- The drawing state ---------------------------------------------------

bool Player::saveDC(const Params&) {
    if (saved_.size() >= kMaxSavedStates) return refuse("more than " + std::to_string(kMaxSavedStates) + " saved states");
    saved_.push_back(state_);
    return true;
}

// A positive n restores the nth saved state counting from the first; a negative n counts back from
// the last. With three saved, -1 restores saved_[2] and leaves two, while 1 restores saved_[0] and
// leaves none.
bool Player::restoreDC(const Params& p) {
    if (!need(p, 1)) return false;
    const int n = p.s(0);  // negative: counted back from the last saved state
    std::size_t keep;
    if (n < 0) {
        // A count past the stack, or zero, makes the record do nothing instead of stopping the
        // run.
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

bool Player::setBkMode(const Params& p) {
    if (!need(p, 1)) return false;
    state_.bkMode = p.u(0);
    return true;
}

bool Player::setMapMode(const Params& p) {
    if (!need(p, 1)) return false;
    const int mode = p.u(0);
    // A mode outside the known range leaves the current mode unchanged.
    if (mode >= MapText && mode <= MapAnisotropic) state_.mapMode = mode;
    return true;
}

bool Player::setPolyFillMode(const Params& p) {
    if (!need(p, 1)) return false;
    state_.fillMode = p.u(0);
    return true;
}

bool Player::setTextAlign(const Params& p) {
    if (!need(p, 1)) return false;
    state_.textAlign = p.u(0);
    return true;
}

bool Player::setBkColor(const Params& p) {
    if (!need(p, 2)) return false;
    state_.bkColor = colorRef(p, 0);
    return true;
}

bool Player::setTextColor(const Params& p) {
    if (!need(p, 2)) return false;
    state_.textColor = colorRef(p, 0);
    return true;
}

// Points are stored y first.
bool Player::setWindowOrg(const Params& p) {
    if (!need(p, 2)) return false;
    state_.winOrg = QPointF(p.s(1), p.s(0));
    return true;
}

bool Player::setViewportOrg(const Params& p) {
    if (!need(p, 2)) return false;
    state_.vpOrg = QPointF(p.s(1), p.s(0));
    return true;
}

bool Player::offsetWindowOrg(const Params& p) {
    if (!need(p, 2)) return false;
    state_.winOrg += QPointF(p.s(1), p.s(0));
    return true;
}

bool Player::offsetViewportOrg(const Params& p) {
    if (!need(p, 2)) return false;
    state_.vpOrg += QPointF(p.s(1), p.s(0));
    return true;
}

bool Player::setWindowExt(const Params& p) { return setExtent(p, state_.winExt); }
bool Player::setViewportExt(const Params& p) { return setExtent(p, state_.vpExt); }

bool Player::setExtent(const Params& p, QPointF& extent) {
    if (!need(p, 2)) return false;
    // winExt is a divisor in logicalToTarget, so a zero window extent would divide by zero there.
    if (p.s(0) == 0 || p.s(1) == 0) return true;  // refused, as a zero extent would be
    extent = QPointF(p.s(1), p.s(0));
    return true;
}

bool Player::scaleWindowExt(const Params& p) { return scaleExtent(p, state_.winExt); }
bool Player::scaleViewportExt(const Params& p) { return scaleExtent(p, state_.vpExt); }

// Stored as y denominator, y numerator, x denominator, x numerator.
bool Player::scaleExtent(const Params& p, QPointF& extent) {
    if (!need(p, 4)) return false;
    if (p.s(0) == 0 || p.s(2) == 0 || p.s(1) == 0 || p.s(3) == 0) return true;
    // An extent of (1000, 800) with x scaled by 3 over 2 and y by 1 over 2 becomes (1500, 400).
    extent = QPointF(extent.x() * p.s(3) / p.s(2), extent.y() * p.s(1) / p.s(0));
    return true;
}

bool Player::moveTo(const Params& p) {
    if (!need(p, 2)) return false;
    state_.position = QPointF(p.s(1), p.s(0));
    return true;
}

// Works in two steps: the map mode's scale from logical units to box units, then the box stretched
// onto target. The fixed modes use unitsPerInch_ and flip y so that y grows upward; MapTwips at
// 1440 units per inch gives sx 1 and sy -1.
QTransform Player::logicalToTarget() const {
    const DcState& s = state_;
    double sx = 1, sy = 1;
    switch (s.mapMode) {
        case MapText: break;
        case MapLoMetric: sx = unitsPerInch_ / 254.0; sy = -sx; break;
        case MapHiMetric: sx = unitsPerInch_ / 2540.0; sy = -sx; break;
        case MapLoEnglish: sx = unitsPerInch_ / 100.0; sy = -sx; break;
        case MapHiEnglish: sx = unitsPerInch_ / 1000.0; sy = -sx; break;
        case MapTwips: sx = unitsPerInch_ / 1440.0; sy = -sx; break;
        // Both axes take the smaller magnitude of the two ratios and keep their own signs; ratios
        // 2 and -0.5 become 0.5 and -0.5.
        case MapIsotropic: {
            sx = s.vpExt.x() / s.winExt.x();
            sy = s.vpExt.y() / s.winExt.y();
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
            break;
        }
        // Anisotropic mode scales each axis by its own viewport-over-window ratio.
        default:
            sx = s.vpExt.x() / s.winExt.x();
            sy = s.vpExt.y() / s.winExt.y();
            break;
    }
    const QTransform toBox(sx, 0, 0, sy, s.vpOrg.x() - s.winOrg.x() * sx, s.vpOrg.y() - s.winOrg.y() * sy);
    // A box 1000 wide starting at 0, stretched onto a target 2000 wide at x 100, gives kx 2, and
    // box x 0 lands at 100.
    const double kx = target_.width() / box_.width();
    const double ky = target_.height() / box_.height();
    const QTransform toTarget(kx, 0, 0, ky, target_.x() - box_.x() * kx, target_.y() - box_.y() * ky);
    return toBox * toTarget;
}

QPen Player::qtPen() const {
    const LogPen& lp = state_.pen;
    QPen pen(QColor(lp.color));
    // The low style bits choose the dash pattern; a null pen returns before width, cap and join
    // are set.
    switch (lp.style & PenStyleMask) {
        case PenDash: pen.setStyle(Qt::DashLine); break;
        case PenDot:
        case PenAlternate: pen.setStyle(Qt::DotLine); break;
        case PenDashDot: pen.setStyle(Qt::DashDotLine); break;
        case PenDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        case PenNull: return QPen(Qt::NoPen);
        default: pen.setStyle(Qt::SolidLine); break;
    }
    // A negative width becomes 0, which QPainter draws as a cosmetic one-pixel line.
    pen.setWidthF(std::max(0, lp.width));
    switch (lp.style & PenCapMask) {
        case PenCapSquare: pen.setCapStyle(Qt::SquareCap); break;
        case PenCapFlat: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (lp.style & PenJoinMask) {
        case PenJoinBevel: pen.setJoinStyle(Qt::BevelJoin); break;
        case PenJoinMiter: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QBrush Player::qtBrush() const {
    const LogBrush& lb = state_.brush;
    // A pattern brush's image overrides its style and colour.
    if (lb.pattern) return QBrush(*lb.pattern);
    switch (lb.style) {
        case BrushNull: return QBrush(Qt::NoBrush);
        case BrushHatched: {
            static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            // The hatch index picks from the table in order; an index past HatchDiagCross falls
            // back to a solid fill in the brush colour.
            return QBrush(QColor(lb.color), lb.hatch <= HatchDiagCross ? hatches[lb.hatch] : Qt::SolidPattern);
        }
        default: return QBrush(QColor(lb.color));
    }
}

// Runs before each shape because records between shapes may change the mapping, pen, brush or
// background. The transform applies the logical mapping first and the caller's transform after it.
void Player::prepare(bool withBrush) {
    painter_->setWorldTransform(logicalToTarget() * outer_);
    painter_->setPen(qtPen());
    painter_->setBrush(withBrush ? qtBrush() : QBrush(Qt::NoBrush));
    painter_->setBackgroundMode(state_.bkMode == BkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_->setBackground(QBrush(QColor(state_.bkColor)));
}

// --- Objects ---------------------------------------------------------------

bool Player::createPenIndirect(const Params& p) {
    if (!need(p, 5)) return false;
    GdiObject o;
    o.kind = GdiObject::Pen;
    // Words 1 and 2 hold the width as a point, of which only x is used; the colour comes from
    // words 3 and 4.
    o.pen = {p.u(0), p.s(1), colorRef(p, 3)};  // style, width (the second word is unused), colour
    return createObject(std::move(o));
}

bool Player::createBrushIndirect(const Params& p) {
    if (!need(p, 4)) return false;
    GdiObject o;
    o.kind = GdiObject::Brush;
    o.brush.style = p.u(0);
    o.brush.color = colorRef(p, 1);
    o.brush.hatch = p.u(3);
    return createObject(std::move(o));
}

bool Player::createFontIndirect(const Params& p) {
    if (!need(p, 9)) return false;
    GdiObject o;
    o.kind = GdiObject::Font;
    o.font.height = p.s(0);
    o.font.escapement = p.s(2);
    o.font.weight = p.s(4);
    // Italic and underline share word 5, one byte each; strike-out and charset share word 6.
    o.font.italic = (p.u(5) & 0xFF) != 0;
    o.font.underline = (p.u(5) >> 8) != 0;
    o.font.strikeOut = (p.u(6) & 0xFF) != 0;
    o.font.charset = static_cast<std::uint8_t>(p.u(6) >> 8);
    // The face name starts at word 9 and runs up to a NUL or 32 bytes, whichever comes first;
    // need(p, 9) guarantees the 18 bytes, so the subtraction cannot wrap.
    const unsigned char* face = p.at(9);
    const std::size_t room = std::min<std::size_t>(p.bytes() - 18, 32);
    for (std::size_t i = 0; i < room && face[i] != 0; ++i) o.font.face.push_back(static_cast<char>(face[i]));
    return createObject(std::move(o));
}

// Style, colour usage, then the bitmap.
bool Player::dibCreatePatternBrush(const Params& p) {
    if (!need(p, 2)) return false;
    GdiObject o;
    o.kind = GdiObject::Brush;
    o.brush.color = qRgb(0, 0, 0);
    DibInfo d;
    if (p.u(0) != BrushPattern) {  // a packed DIB (not an old device bitmap)
        if (!readDib(p.at(2), p.bytes() - 4, p.u(1) == ColorsPaletteIndices, d)) return false;
        // The image is decoded only when drawing; the checking run still validates the bitmap and
        // fills the table slot.
        if (drawing() && d.supported) o.brush.pattern = std::make_shared<QImage>(decodeDib(d));
    }
    return createObject(std::move(o));
}

// Takes its place in the object table; selecting it changes nothing.
bool Player::createUnusedObject(const Params&) { return createObject(GdiObject{}); }

bool Player::selectObject(const Params& p) {
    if (!need(p, 1)) return false;
    const int index = p.u(0);
    // A freed or never-created index is ignored rather than refused.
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

bool Player::deleteObject(const Params& p) {
    if (!need(p, 1)) return false;
    const int index = p.u(0);
    if (liveObject(index)) {
        // The slot is emptied and its index kept for reuse. A pen, brush or font already selected
        // stays in state_, because selectObject copied it.
        objects_[static_cast<std::size_t>(index)] = GdiObject{};
        freed_.insert(index);
    }
    return true;
}

// A new object takes the lowest free slot of the table.
bool Player::createObject(GdiObject obj) {
    int index;
    // The first element of freed_ is taken as the lowest free index. With slots 0 to 2 made and 1
    // deleted, the next object takes 1 and the one after takes 3.
    if (!freed_.empty() && *freed_.begin() < fresh_) {
        index = *freed_.begin();
        freed_.erase(freed_.begin());
    } else if (fresh_ < objectCount_) {
        index = fresh_++;
        objects_.resize(static_cast<std::size_t>(fresh_));
    } else {
        return refuse("object table of " + std::to_string(objectCount_) + " entries is full");
    }
    objects_[static_cast<std::size_t>(index)] = std::move(obj);
    return true;
}

// An index is live once it has been created (below fresh_) and until it is deleted.
bool Player::liveObject(int index) const { return index >= 0 && index < fresh_ && !freed_.count(index); }

}  // namespace quiz::wmf
