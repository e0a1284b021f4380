// The shape records: lines, polylines, polygons, rectangles, ellipses and
// arcs, drawn with the selected pen and brush.
#include "platform/metafile_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace quiz::wmf {

namespace {

// Smoothing (antialiasing) makes the raster engine sort, on every pixel
// row, the edges that cross it, and walk each edge cell by cell, outside the
// visible area too: time that grows with the square of the crossings per row
// and with how far the edges run.  The outlines of real pictures cross a row
// a few dozen times at most and stay near the picture; a self-crossing
// tangle of random points crosses a row hundreds of times, and a shape can
// reach thousands of times the picture's size outside it.  Such shapes take
// the smoothing rasterizer seconds and the plain one about a millisecond, so
// they are drawn plain:
// - a fill or a wide outline whose edges cross a row of the picture this
//   many times on average;
constexpr double kSmoothCrossingsPerRow = 100;
// - a curve, or a pen's stroke, that reaches more than this many times the
//   picture's size beyond the picture.  (Figures of points are cut instead,
//   and stay smooth: a fill to the visible area, a wide outline to the
//   stretches near it.)
constexpr double kSmoothReach = 8;
// - and, however light each shape, whatever a picture of thousands of them
//   draws after its drawing has taken this long.
constexpr qint64 kSmoothingMilliseconds = 250;

// Pixels around the visible area that a fill keeps when it is cut to it:
// the smoothing of its edges.
constexpr double kCutMargin = 2;

// The part of a closed ring inside a rectangle, the rest moved onto the
// rectangle's edges (Sutherland and Hodgman).  Every point inside keeps the
// winding number it had, so either fill rule fills the same pixels there.
QPolygonF cutRing(const QPolygonF& ring, const QRectF& r) {
    QPolygonF out = ring;
    auto cut = [&out](auto inside, auto cross) {
        if (out.isEmpty()) return;
        const QPolygonF in = out;
        out.clear();
        QPointF prev = in.last();
        bool prevIn = inside(prev);
        for (const QPointF& at : in) {
            const bool atIn = inside(at);
            if (atIn != prevIn) out << cross(prev, at);
            if (atIn) out << at;
            prev = at;
            prevIn = atIn;
        }
    };
    auto atX = [](double x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    cut([&](QPointF q) { return q.x() >= r.left(); }, atX(r.left()));
    cut([&](QPointF q) { return q.x() <= r.right(); }, atX(r.right()));
    cut([&](QPointF q) { return q.y() >= r.top(); }, atY(r.top()));
    cut([&](QPointF q) { return q.y() <= r.bottom(); }, atY(r.bottom()));
    return out;
}

// How many edges cross the centres of the pixel rows from `top` to
// `bottom`, on average over those rows.
double crossingsPerRow(const std::vector<QPolygonF>& rings, bool closed, double top, double bottom) {
    const double rows = std::floor(bottom) - std::ceil(top);
    if (rows < 1) return 0;
    double crossings = 0;
    for (const QPolygonF& ring : rings) {
        const qsizetype n = ring.size();
        for (qsizetype i = closed ? 0 : 1; i < n; ++i) {
            const QPointF a = ring[i == 0 ? n - 1 : i - 1], b = ring[i];
            const double from = std::max(std::min(a.y(), b.y()), top), to = std::min(std::max(a.y(), b.y()), bottom);
            if (to > from) crossings += std::max(0.0, std::ceil(to - 0.5) - std::ceil(from - 0.5));
        }
    }
    return crossings / rows;
}

// The part of the segment from a to b inside a rectangle, as the fractions
// of the way where it enters and leaves (Liang and Barsky); false when none.
bool segmentInside(QPointF a, QPointF b, const QRectF& r, double& enter, double& leave) {
    enter = 0;
    leave = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double from[2] = {a.x(), a.y()}, low[2] = {r.left(), r.top()}, high[2] = {r.right(), r.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        double t0 = (low[axis] - from[axis]) / d[axis], t1 = (high[axis] - from[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter < leave;
}

// A stretch of a stroked ring: its points in logical units, and the length
// of the ring before it, where a dashed pen stands in its pattern there.
struct Stretch {
    QPolygonF points;
    double lengthBefore = 0;
};

// The stretches of a ring (logical units; `device`, the same points on the
// device) that lie inside a rectangle of the device.
std::vector<Stretch> stretchesInside(const QPolygonF& logical, const QPolygonF& device, bool closed, const QRectF& keep) {
    std::vector<Stretch> stretches;
    const qsizetype n = logical.size();
    double length = 0;  // of the ring up to the segment's start
    bool open = false;  // the last stretch goes on
    for (qsizetype i = 1; i < n + (closed ? 1 : 0); ++i) {
        const QPointF a = logical[i - 1], b = logical[i % n];
        const double segment = std::hypot(b.x() - a.x(), b.y() - a.y());
        double enter, leave;
        if (segmentInside(device[i - 1], device[i % n], keep, enter, leave)) {
            if (!open || enter > 0) {
                stretches.push_back({QPolygonF{a + (b - a) * enter}, length + segment * enter});
            }
            stretches.back().points << a + (b - a) * leave;
            open = leave >= 1;
        } else {
            open = false;
        }
        length += segment;
    }
    return stretches;
}

QRectF boundsOf(const std::vector<QPolygonF>& rings) {
    QRectF bounds;
    for (const QPolygonF& ring : rings) bounds |= ring.boundingRect();
    return bounds;
}

}  // namespace

// Stored as bottom, right, top, left.
QRectF Player::rectOf(const Params& p, std::size_t bottomWord) {
    return QRectF(QPointF(p.s(bottomWord + 3), p.s(bottomWord + 2)), QPointF(p.s(bottomWord + 1), p.s(bottomWord)))
        .normalized();
}

// Points are stored x first.
QPolygonF Player::points(const Params& p, std::size_t first, int count) {
    QPolygonF poly;
    poly.reserve(count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) poly << QPointF(p.s(first + 2 * i), p.s(first + 2 * i + 1));
    return poly;
}

// From the current position to the point, which becomes the current position.
bool Player::lineTo(const Params& p) {
    if (!need(p, 2)) return false;
    const QPointF to(p.s(1), p.s(0));
    if (drawing()) drawFigure({QPolygonF{state_.position, to}}, Figure::Line);
    state_.position = to;
    return true;
}

bool Player::polygon(const Params& p) { return pointList(p, true); }
bool Player::polyline(const Params& p) { return pointList(p, false); }

// A point count, then the points.
bool Player::pointList(const Params& p, bool closed) {
    if (!need(p, 1)) return false;
    const int count = p.s(0);
    if (count < 0 || !p.has(1, 2 * static_cast<std::size_t>(count)))
        return refuse("point count " + std::to_string(count) + " does not fit the record");
    if (drawing() && count > 0) drawFigure({points(p, 1, count)}, closed ? Figure::Polygon : Figure::Polyline);
    return true;
}

// A polygon count, the point count of each, then all their points.
bool Player::polyPolygon(const Params& p) {
    if (!need(p, 1)) return false;
    const int polys = p.s(0);
    if (polys < 0 || !p.has(1, static_cast<std::size_t>(polys)))
        return refuse("polygon count " + std::to_string(polys) + " does not fit the record");
    std::size_t total = 0;
    for (int i = 0; i < polys; ++i) {
        const int c = p.s(1 + static_cast<std::size_t>(i));
        if (c < 0) return refuse("negative point count");
        total += static_cast<std::size_t>(c);
    }
    const std::size_t first = 1 + static_cast<std::size_t>(polys);
    if (!p.has(first, 2 * total)) return refuse(std::to_string(total) + " points do not fit the record");
    if (drawing() && total > 0) {
        std::vector<QPolygonF> rings;
        std::size_t at = first;
        for (int i = 0; i < polys; ++i) {
            const int c = p.s(1 + static_cast<std::size_t>(i));
            if (c > 0) rings.push_back(points(p, at, c));
            at += 2 * static_cast<std::size_t>(c);
        }
        drawFigure(rings, Figure::PolyPolygon);
    }
    return true;
}

// Lines, polylines, polygons and poly-polygons.  On a raster device a fill that
// reaches outside the visible area is cut to it, and a tangled fill or
// outline is drawn plain; the fill and the outline are then drawn apart.
// Every other figure is drawn in one call, as the records give it.
void Player::drawFigure(const std::vector<QPolygonF>& rings, Figure figure) {
    const bool closed = figure == Figure::Polygon || figure == Figure::PolyPolygon;
    prepare(closed);
    const Qt::FillRule rule = state_.fillMode == FillWinding ? Qt::WindingFill : Qt::OddEvenFill;
    auto draw = [&](const std::vector<QPolygonF>& figureRings) {
        switch (figure) {
            case Figure::Line: painter_->drawLine(figureRings.front().front(), figureRings.front().back()); break;
            case Figure::Polyline: painter_->drawPolyline(figureRings.front()); break;
            case Figure::Polygon: painter_->drawPolygon(figureRings.front(), rule); break;
            case Figure::PolyPolygon: {
                QPainterPath path;
                path.setFillRule(rule);
                for (QPolygonF ring : figureRings) {
                    ring << ring.first();
                    path.addPolygon(ring);
                    path.closeSubpath();
                }
                painter_->drawPath(path);
                break;
            }
        }
    };
    const QTransform toDevice = painter_->deviceTransform();
    if (!smoothing_ || !rasterDevice_ || !toDevice.isInvertible() || toDevice.isRotating()) {
        draw(rings);
        return;
    }

    std::vector<QPolygonF> onDevice;
    onDevice.reserve(rings.size());
    for (const QPolygonF& ring : rings) onDevice.push_back(toDevice.map(ring));
    const QRectF bounds = boundsOf(onDevice);
    const QPen pen = painter_->pen();
    const QBrush brush = painter_->brush();
    const bool filled = closed && brush.style() != Qt::NoBrush;
    const bool outlined = pen.style() != Qt::NoPen;
    const double top = pictureDevice_.top(), bottom = pictureDevice_.bottom();

    const QRectF keep = visibleDevice_.adjusted(-kCutMargin, -kCutMargin, kCutMargin, kCutMargin);
    const bool cut = filled && !keep.contains(bounds);
    std::vector<QPolygonF> fill;
    if (cut) {
        for (const QPolygonF& ring : onDevice)
            if (QPolygonF inside = cutRing(ring, keep); inside.size() >= 3) fill.push_back(inside);
    }
    const bool roughFill = filled && crossingsPerRow(cut ? fill : onDevice, true, top, bottom) >= kSmoothCrossingsPerRow;
    // A pen a pixel wide or less is drawn by the engine's thin-line stroker,
    // quick whatever the figure.  A wider one is stroked into a fill of its
    // two sides, a dashed one into a piece for every dash along the whole
    // length.  Reaching far outside the picture, such an outline is cut to
    // the stretches near the visible area, each starting where the pen's
    // pattern stands there; its joins and caps farther out cannot show.
    const double pen2 = penPixels() / 2;
    const bool wide = outlined && penPixels() > 1;
    const double reach = 2 * pen2 * std::max(2.0, pen.miterLimit()) + kCutMargin;
    const QRectF keepOutline = visibleDevice_.adjusted(-reach, -reach, reach, reach);
    const bool cutOutline = wide && reachesFarOnDevice(bounds.adjusted(-pen2, -pen2, pen2, pen2));
    std::vector<Stretch> stretches;
    std::vector<QPolygonF> outline;  // on the device
    if (cutOutline) {
        for (std::size_t i = 0; i < rings.size(); ++i)
            for (Stretch& stretch : stretchesInside(rings[i], onDevice[i], closed, keepOutline)) {
                outline.push_back(toDevice.map(stretch.points));
                stretches.push_back(std::move(stretch));
            }
    }
    const std::vector<QPolygonF>& outlineOnDevice = cutOutline ? outline : onDevice;
    const QRectF outlineBounds = cutOutline ? boundsOf(outline) : bounds;
    const bool roughOutline =
        wide && (2 * crossingsPerRow(outlineOnDevice, closed && !cutOutline, top, bottom) >= kSmoothCrossingsPerRow ||
                 reachesFarOnDevice(outlineBounds.adjusted(-pen2, -pen2, pen2, pen2)));
    if (!cut && !roughFill && !cutOutline && !roughOutline) {
        drawPlainIf(false, [&] { draw(rings); });
        return;
    }

    if (filled && (!cut || !fill.empty())) {
        if (cut) {
            const QTransform back = toDevice.inverted();
            for (QPolygonF& ring : fill) ring = back.map(ring);
        }
        painter_->setPen(Qt::NoPen);
        drawPlainIf(roughFill, [&] { draw(cut ? fill : rings); });
    }
    if (outlined) {
        painter_->setBrush(Qt::NoBrush);
        drawPlainIf(roughOutline, [&] {
            if (!cutOutline) {
                painter_->setPen(pen);
                draw(rings);
                return;
            }
            for (const Stretch& stretch : stretches) {
                QPen from = pen;
                from.setDashOffset(pen.dashOffset() + stretch.lengthBefore / pen.widthF());
                painter_->setPen(from);
                painter_->drawPolyline(stretch.points);
            }
        });
    }
    painter_->setPen(pen);
    painter_->setBrush(brush);
}

bool Player::smoothingSpent() const { return rasterDevice_ && clock_.elapsed() > kSmoothingMilliseconds; }

// Draws a shape prepared by prepare(), plain when `plain` or when the
// picture has spent its time for smoothing.
void Player::drawPlainIf(bool plain, const std::function<void()>& draw) {
    plain = plain || smoothingSpent();
    if (plain) painter_->setRenderHint(QPainter::Antialiasing, false);
    draw();
    if (plain) painter_->setRenderHint(QPainter::Antialiasing, smoothing_);
}

// The pen's width on the device, in pixels (a cosmetic pen: at least one).
double Player::penPixels() const {
    const QPen pen = painter_->pen();
    if (pen.style() == Qt::NoPen) return 0;
    if (pen.isCosmetic()) return std::max(1.0, pen.widthF());
    return pen.widthF() * std::sqrt(std::abs(painter_->deviceTransform().determinant()));
}

// Whether a shape prepared by prepare(), within `logical` (in logical
// units) and drawn with the pen, reaches too far beyond the picture to be
// smoothed.
bool Player::reachesFar(const QRectF& logical) const {
    const double pen2 = penPixels() / 2;
    return reachesFarOnDevice(painter_->deviceTransform().mapRect(logical).adjusted(-pen2, -pen2, pen2, pen2));
}

bool Player::reachesFarOnDevice(const QRectF& device) const {
    if (!rasterDevice_) return false;
    const double w = pictureDevice_.width() * kSmoothReach, h = pictureDevice_.height() * kSmoothReach;
    return !pictureDevice_.adjusted(-w, -h, w, h).contains(device);
}

bool Player::rectangle(const Params& p) { return boxShape(p, false); }
bool Player::ellipse(const Params& p) { return boxShape(p, true); }

bool Player::boxShape(const Params& p, bool ellipse) {
    if (!need(p, 4)) return false;
    if (drawing()) {
        prepare(true);
        const QRectF box = rectOf(p, 0);
        drawPlainIf(reachesFar(box), [&] {
            if (ellipse)
                painter_->drawEllipse(box);
            else
                painter_->drawRect(box);
        });
    }
    return true;
}

// The corner's height and width, then the rectangle.
bool Player::roundRect(const Params& p) {
    if (!need(p, 6)) return false;
    if (drawing()) {
        prepare(true);
        const QRectF box = rectOf(p, 2);
        drawPlainIf(reachesFar(box),
                    [&] { painter_->drawRoundedRect(box, std::abs(p.s(1)) / 2.0, std::abs(p.s(0)) / 2.0); });
    }
    return true;
}

bool Player::arc(const Params& p) { return arcShape(p, ArcKind::Open); }
bool Player::pie(const Params& p) { return arcShape(p, ArcKind::Pie); }
bool Player::chord(const Params& p) { return arcShape(p, ArcKind::Chord); }

// The end point, the start point, then the ellipse's rectangle.  The arc runs
// counter-clockwise from the start to the end, as the drawing is seen.
bool Player::arcShape(const Params& p, ArcKind kind) {
    if (!need(p, 8)) return false;
    const QRectF box = rectOf(p, 4);
    if (!drawing() || box.width() <= 0 || box.height() <= 0) return true;
    const QPointF start(p.s(3), p.s(2)), end(p.s(1), p.s(0));
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    auto angle = [&](QPointF at) {
        return std::atan2(-(at.y() - c.y()) / ry, (at.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
    };
    const double a0 = angle(start), a1 = angle(end);
    const bool flipped = logicalToTarget().determinant() < 0;
    double span = flipped ? a0 - a1 : a1 - a0;
    while (span <= 0) span += 360;
    while (span > 360) span -= 360;
    if (flipped) span = -span;
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(box, a0, span);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, span);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    prepare(kind != ArcKind::Open);
    drawPlainIf(reachesFar(box), [&] { painter_->drawPath(path); });
    return true;
}

}  // namespace quiz::wmf
