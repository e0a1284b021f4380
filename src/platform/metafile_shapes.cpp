// The shape records: lines, polylines, polygons, rectangles, ellipses and
// arcs, drawn with the selected pen and brush.
#include "platform/metafile_player.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

namespace quiz::wmf {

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
    if (drawing()) {
        prepare(false);
        painter_->drawLine(state_.position, to);
    }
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
    if (drawing() && count > 0) {
        const QPolygonF poly = points(p, 1, count);
        prepare(closed);
        if (closed)
            painter_->drawPolygon(poly, state_.fillMode == FillWinding ? Qt::WindingFill : Qt::OddEvenFill);
        else
            painter_->drawPolyline(poly);
    }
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
        QPainterPath path;
        path.setFillRule(state_.fillMode == FillWinding ? Qt::WindingFill : Qt::OddEvenFill);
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

bool Player::rectangle(const Params& p) { return boxShape(p, false); }
bool Player::ellipse(const Params& p) { return boxShape(p, true); }

bool Player::boxShape(const Params& p, bool ellipse) {
    if (!need(p, 4)) return false;
    if (drawing()) {
        prepare(true);
        if (ellipse)
            painter_->drawEllipse(rectOf(p, 0));
        else
            painter_->drawRect(rectOf(p, 0));
    }
    return true;
}

// The corner's height and width, then the rectangle.
bool Player::roundRect(const Params& p) {
    if (!need(p, 6)) return false;
    if (drawing()) {
        prepare(true);
        painter_->drawRoundedRect(rectOf(p, 2), std::abs(p.s(1)) / 2.0, std::abs(p.s(0)) / 2.0);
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
    painter_->drawPath(path);
    return true;
}

}  // namespace quiz::wmf
