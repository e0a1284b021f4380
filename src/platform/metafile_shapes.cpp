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

// What a shape costs the raster engine, in work units of about one pixel
// written or one edge crossing one pixel row.  Smoothing (antialiasing)
// sorts, on every pixel row, the cells of the edges that cross it, one at a
// time into a list: a row that c edges cross costs about c times the cells
// on the row (measured: 0.4 to 3 ns each).  The plain rasterizer here sorts
// the crossings once, about c log c (see fillRows()).  Both write the
// pixels that the shape covers, and walk every edge row by row.  A thin
// pen is drawn by the engine's line stroker, a pixel or two per pixel of
// length; a wider one is stroked into a fill of its two sides.  The real
// pictures' outlines cross a row a few dozen times at most; a tangle of
// random points crosses it hundreds of times on every row it covers.
//
// A curve, or a pen's stroke, that reaches more than this many times the
// picture's size beyond the picture is drawn plain: the smoothing
// rasterizer walks it cell by cell outside the visible area too.  (Figures
// of points are cut instead, and stay smooth: a fill to the visible area, a
// wide outline to the stretches near it.)
constexpr double kSmoothReach = 8;

// The work of one step of sorting a row's crossings: one crossing takes
// about as long as this many pixels written.
constexpr double kSortWork = 24;

// The work of each piece of a dashed wide pen (a small path of its own,
// stroked and filled).
constexpr double kPieceWork = 200;

// The most pixel rows that the weighing of a shape looks at.
constexpr int kMostRows = 1 << 16;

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

// Calls visit(a, b) for each edge of `rings`: from each point to the next,
// and, when `closed`, from the last back to the first.
template <typename Visit>
void forEachEdge(const std::vector<QPolygonF>& rings, bool closed, Visit visit) {
    for (const QPolygonF& ring : rings) {
        const qsizetype n = ring.size();
        for (qsizetype i = closed ? 0 : 1; i < n; ++i) visit(ring[i == 0 ? n - 1 : i - 1], ring[i]);
    }
}

// The work of rasterizing the edges of `rings` (device pixels) on the rows
// of `shown`: each edge counts on the rows it crosses, `sides` times (2 for
// the two sides of a pen's stroke), widened by `widen` pixels above and
// below.  The crossings are counted per row, over the rows that the shape
// really covers.  Returns false, without counting, when the rows crossed
// alone pass `most`.
bool rowWork(const std::vector<QPolygonF>& rings, bool closed, const QRectF& shown, int sides, double widen, double most,
             double& smooth, double& plain) {
    const double top = std::floor(shown.top());
    const int rows = static_cast<int>(std::clamp(std::ceil(shown.bottom()) - top, 0.0, double(kMostRows)));
    if (rows == 0) return true;
    // The rows an edge crosses: those whose centres lie within its height.
    auto span = [&](QPointF a, QPointF b, int& first, int& end) {
        const double low = std::min(a.y(), b.y()) - widen - top, high = std::max(a.y(), b.y()) + widen - top;
        first = static_cast<int>(std::clamp(std::ceil(low - 0.5), 0.0, double(rows)));
        end = static_cast<int>(std::clamp(std::ceil(high - 0.5), 0.0, double(rows)));
    };
    // First the rows crossed and the cells along the rows, then the
    // crossings per row, from their changes at each edge's ends.
    double crossed = 0, cells = 0;
    int lowest = rows, highest = 0;
    forEachEdge(rings, closed, [&](QPointF a, QPointF b) {
        int first, end;
        span(a, b, first, end);
        if (end <= first) return;
        crossed += sides * double(end - first);
        cells += sides * std::min(std::abs(b.x() - a.x()) + 2 * widen, shown.width());
        lowest = std::min(lowest, first);
        highest = std::max(highest, end);
    });
    if (crossed > most) return false;
    smooth = plain = crossed + cells;
    if (highest <= lowest) return true;
    // The smoothing rasterizer keeps a cell for every pixel that an edge
    // passes on a row, more than one for a shallow edge, and finds the place
    // of each in the row's list: measured, about a nanosecond for each
    // crossing of the row for each cell.
    const std::size_t count = static_cast<std::size_t>(highest - lowest) + 1;
    std::vector<double> crossingsChange(count, 0), cellsChange(count, 0);
    forEachEdge(rings, closed, [&](QPointF a, QPointF b) {
        int first, end;
        span(a, b, first, end);
        if (end <= first) return;
        const double dy = std::abs(b.y() - a.y());
        const double along = 1 + std::min(std::abs(b.x() - a.x()) / std::max(dy, 1.0) + 2 * widen, shown.width());
        crossingsChange[static_cast<std::size_t>(first - lowest)] += sides;
        crossingsChange[static_cast<std::size_t>(end - lowest)] -= sides;
        cellsChange[static_cast<std::size_t>(first - lowest)] += sides * along;
        cellsChange[static_cast<std::size_t>(end - lowest)] -= sides * along;
    });
    double crossings = 0, rowCells = 0;
    for (std::size_t row = 0; row + 1 < count; ++row) {
        crossings += crossingsChange[row];
        rowCells += cellsChange[row];
        smooth += crossings * rowCells;
        plain += kSortWork * crossings * std::log2(crossings + 2);
    }
    return true;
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

// The pixel length of a thin pen's line through the points (device pixels)
// where it can show, and one for each segment.
double strokeLength(const std::vector<QPolygonF>& rings, bool closed, const QRectF& shown) {
    double length = 0;
    forEachEdge(rings, closed, [&](QPointF a, QPointF b) {
        double enter, leave;
        length += 1;
        if (segmentInside(a, b, shown, enter, leave))
            length += (leave - enter) * std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    });
    return length;
}

// The edges of a wide pen's stroke through the points (device pixels), as
// the stroker makes them: its two sides along each segment (each segment
// once, counted twice), the outer side of each join, across the rows that
// the pen's turn there spans, and the caps at an open line's ends, across
// the pen's breadth.  A smooth curve of many short segments crosses each
// row a few times; a tangle of sharp turns, with every join, many times.
std::vector<QPolygonF> strokeEdges(const std::vector<QPolygonF>& rings, bool closed, double pen2) {
    std::vector<QPolygonF> edges;
    auto across = [&](QPointF at, double half) {
        if (half > 0) edges.push_back(QPolygonF{QPointF(at.x(), at.y() - half), QPointF(at.x(), at.y() + half)});
    };
    for (const QPolygonF& ring : rings) {
        const qsizetype n = ring.size();
        if (n == 0) continue;
        for (qsizetype i = 1; i < n + (closed ? 1 : 0); ++i) edges.push_back(QPolygonF{ring[i - 1], ring[i % n]});
        for (qsizetype i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
            const QPointF u = ring[i] - ring[(i + n - 1) % n], v = ring[(i + 1) % n] - ring[i];
            const double lengths = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
            if (lengths <= 0) continue;
            const double cosTurn = (u.x() * v.x() + u.y() * v.y()) / lengths;
            across(ring[i], pen2 * std::sqrt(std::max(0.0, (1 - cosTurn) / 2)));
        }
        if (!closed) {
            across(ring.first(), pen2);
            across(ring.last(), pen2);
        }
    }
    return edges;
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

// Lines, polylines, polygons and poly-polygons.  On a raster device each
// figure is weighed first (see afford()), a fill that reaches outside the
// visible area is cut to it, and a wide outline reaching far outside to the
// stretches near it; the fill and the outline are then drawn apart.  A pen
// of a pixel or less is made cosmetic at its width on the device, so that
// the engine's line stroker draws it under any mapping (Qt takes that path
// for a thin pen only under equal x and y scales; under others it strokes
// the line into a fill of its two sides, which a tangle makes slow).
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
    if (!rasterDevice_ || !toDevice.isInvertible() || toDevice.isRotating()) {
        draw(rings);
        return;
    }

    QPen pen = painter_->pen();
    const bool outlined = pen.style() != Qt::NoPen;
    const bool wide = outlined && penPixels() > 1;
    if (outlined && !wide && pen.widthF() > 0) {
        pen.setWidthF(penPixels());
        pen.setCosmetic(true);
        painter_->setPen(pen);
    }
    std::vector<QPolygonF> onDevice;
    onDevice.reserve(rings.size());
    for (const QPolygonF& ring : rings) onDevice.push_back(toDevice.map(ring));
    const QRectF bounds = boundsOf(onDevice);
    const QBrush brush = painter_->brush();
    const bool filled = closed && brush.style() != Qt::NoBrush;

    const QRectF keep = visibleDevice_.adjusted(-kCutMargin, -kCutMargin, kCutMargin, kCutMargin);
    const bool cut = filled && !keep.contains(bounds);
    std::vector<QPolygonF> fill;
    if (cut) {
        for (const QPolygonF& ring : onDevice)
            if (QPolygonF inside = cutRing(ring, keep); inside.size() >= 3) fill.push_back(inside);
    }
    Manner fillManner = Manner::Smooth;
    if (filled) {
        Work work;
        if (rowWork(cut ? fill : onDevice, true, keep, 1, 0, workLeft_, work.smooth, work.plain)) {
            const Work area = areaWork(bounds);
            work.smooth += area.smooth;
            work.plain += area.plain;
        } else {
            work = {HUGE_VAL, HUGE_VAL};
        }
        fillManner = afford(work);
    }

    // A wider pen's stroke reaching far outside the picture is cut to the
    // stretches near the visible area, each starting where the pen's
    // pattern stands there; its joins and caps farther out cannot show.
    const double pen2 = penPixels() / 2;
    const double reach = 2 * pen2 * std::max(2.0, pen.miterLimit()) + kCutMargin;
    const QRectF keepOutline = visibleDevice_.adjusted(-reach, -reach, reach, reach);
    bool cutOutline = wide && reachesFarOnDevice(bounds.adjusted(-pen2, -pen2, pen2, pen2));
    std::vector<Stretch> stretches;
    std::vector<QPolygonF> outline;  // on the device
    if (cutOutline) {
        for (std::size_t i = 0; i < rings.size(); ++i)
            for (Stretch& stretch : stretchesInside(rings[i], onDevice[i], closed, keepOutline)) {
                outline.push_back(toDevice.map(stretch.points));
                stretches.push_back(std::move(stretch));
            }
    }
    Manner outlineManner = Manner::Smooth;
    if (outlined && !wide) {
        const double length = strokeLength(onDevice, closed, visibleDevice_.adjusted(-1, -1, 1, 1));
        outlineManner = afford({3 * length, length});
    } else if (outlined) {
        const std::vector<QPolygonF>& stroked = cutOutline ? outline : onDevice;
        const bool strokedClosed = closed && !cutOutline;
        // The stroke's two sides on the rows, the pixels it covers where it
        // shows, and for a dashed pen a piece for every dash along the whole
        // length, visible or not.
        Work work;
        if (rowWork(strokeEdges(stroked, strokedClosed, pen2), false, keepOutline, 2, 0, workLeft_, work.smooth,
                    work.plain)) {
            const QRectF near = visibleDevice_.adjusted(-pen2, -pen2, pen2, pen2);
            const double pixels = std::min(strokeLength(stroked, strokedClosed, near) * 2 * pen2,
                                           visibleDevice_.width() * visibleDevice_.height());
            // The pattern runs in pen widths along the logical line.
            double dashes = 0;
            if (pen.style() != Qt::SolidLine) {
                const QRectF everywhere(QPointF(-1e12, -1e12), QPointF(1e12, 1e12));
                if (cutOutline)
                    for (const Stretch& stretch : stretches) dashes += strokeLength({stretch.points}, false, everywhere);
                else
                    dashes = strokeLength(rings, closed, everywhere);
                dashes /= std::max(pen.widthF(), 1e-3);
            }
            const double pieces = kPieceWork * dashes;
            work.smooth += pixels + pieces;
            work.plain += pixels + pieces;
            if (reachesFarOnDevice(boundsOf(stroked).adjusted(-pen2, -pen2, pen2, pen2))) work.smooth = HUGE_VAL;
        } else {
            work = {HUGE_VAL, HUGE_VAL};
        }
        outlineManner = afford(work);
        // Too much even plain: its middle line, a pixel wide, plain.
        if (outlineManner == Manner::Skip) {
            const double length = strokeLength(onDevice, closed, visibleDevice_.adjusted(-1, -1, 1, 1));
            if (afford({HUGE_VAL, length}) == Manner::Plain) {
                outlineManner = Manner::Plain;
                pen.setWidthF(1);
                pen.setCosmetic(true);
                pen.setStyle(Qt::SolidLine);
                cutOutline = false;
            }
        }
    }
    if (!cut && !cutOutline && fillManner == Manner::Smooth && outlineManner == Manner::Smooth) {
        draw(rings);
        return;
    }

    if (filled && (!cut || !fill.empty())) {
        if (cut && fillManner == Manner::Smooth) {
            const QTransform back = toDevice.inverted();
            for (QPolygonF& ring : fill) ring = back.map(ring);
        }
        painter_->setPen(Qt::NoPen);
        if (fillManner == Manner::Plain)
            fillRows(cut ? fill : onDevice, rule);
        else
            drawIn(fillManner, [&] { draw(cut ? fill : rings); });
    }
    if (outlined) {
        painter_->setBrush(Qt::NoBrush);
        drawIn(outlineManner, [&] {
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

// Fills rings (device pixels) plain, a pixel row at a time: the crossings
// of the edges with the row's centre sorted, and the runs between them that
// the rule fills drawn as rectangles a pixel high.  It costs the crossings
// sorted and the pixels written, however tangled the figure: the engine's
// own plain filler takes time that grows with the square of the crossings
// on a row.
void Player::fillRows(const std::vector<QPolygonF>& rings, Qt::FillRule rule) {
    const QRectF shown = visibleDevice_;
    const double top = std::floor(shown.top());
    const double rows = std::clamp(std::ceil(shown.bottom()) - top, 0.0, double(kMostRows));
    const int left = static_cast<int>(std::floor(std::max(shown.left(), -1e9)));
    const int right = static_cast<int>(std::ceil(std::min(shown.right(), 1e9)));
    struct Edge {
        double x, slope;  // x at the first row's centre, and its change a row
        int first, end, dir;
    };
    std::vector<Edge> edges;
    forEachEdge(rings, true, [&](QPointF a, QPointF b) {
        if (a.y() == b.y()) return;
        const QPointF low = a.y() < b.y() ? a : b, high = a.y() < b.y() ? b : a;
        const int first = static_cast<int>(std::clamp(std::ceil(low.y() - top - 0.5), 0.0, rows));
        const int end = static_cast<int>(std::clamp(std::ceil(high.y() - top - 0.5), 0.0, rows));
        if (end <= first) return;
        const double slope = (high.x() - low.x()) / (high.y() - low.y());
        edges.push_back({low.x() + (top + first + 0.5 - low.y()) * slope, slope, first, end, b.y() > a.y() ? 1 : -1});
    });
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.first < b.first; });
    // The active edges in the order of their crossings, kept from row to
    // row: the order changes little from one row to the next, so that an
    // insertion sort mostly finds it in place; where it would take long, a
    // full sort.
    struct Crossing {
        double x;
        const Edge* edge;
    };
    std::vector<Crossing> active;
    std::vector<QRect> runs;
    std::size_t next = 0;
    for (int row = edges.empty() ? 0 : edges.front().first; next < edges.size() || !active.empty(); ++row) {
        if (active.empty()) row = std::max(row, edges[next].first);
        std::erase_if(active, [row](const Crossing& c) { return c.edge->end <= row; });
        for (Crossing& c : active) c.x = c.edge->x + (row - c.edge->first) * c.edge->slope;
        while (next < edges.size() && edges[next].first <= row) {
            active.push_back({edges[next].x, &edges[next]});
            ++next;
        }
        const std::size_t most = 8 * active.size() + 64;
        std::size_t moves = 0;
        for (std::size_t i = 1; i < active.size() && moves <= most; ++i)
            for (std::size_t j = i; j > 0 && active[j].x < active[j - 1].x && moves <= most; --j, ++moves)
                std::swap(active[j], active[j - 1]);
        if (moves > most)
            std::sort(active.begin(), active.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < active.size(); ++i) {
            winding += rule == Qt::WindingFill ? active[i].edge->dir : 1;
            if (rule == Qt::WindingFill ? winding == 0 : winding % 2 == 0) continue;
            const double from = std::ceil(std::clamp(active[i].x - 0.5, double(left), double(right)));
            const double to = std::ceil(std::clamp(active[i + 1].x - 0.5, double(left), double(right)));
            if (to > from) runs.emplace_back(static_cast<int>(from), static_cast<int>(top) + row, static_cast<int>(to - from), 1);
        }
    }
    if (runs.empty()) return;
    const QTransform logical = painter_->worldTransform();
    painter_->setWorldTransform(baseToDevice_.inverted());
    painter_->setPen(Qt::NoPen);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->drawRects(runs.data(), static_cast<int>(runs.size()));
    painter_->setRenderHint(QPainter::Antialiasing, smoothing_);
    painter_->setWorldTransform(logical);
}

// Whether the drawing can afford a shape of this work: smoothed while its
// budget for smoothing lasts, else plain while its whole budget lasts, else
// not at all.  A device without pixels (a printer, a recorded picture) takes
// every shape as it is.
Player::Manner Player::afford(Work work) {
    if (!rasterDevice_) return Manner::Smooth;
    if (smoothing_ && work.smooth <= smoothingLeft_ && work.smooth <= workLeft_) {
        smoothingLeft_ -= work.smooth;
        workLeft_ -= work.smooth;
        return Manner::Smooth;
    }
    if (work.plain <= workLeft_) {
        workLeft_ -= work.plain;
        return Manner::Plain;
    }
    return Manner::Skip;
}

// Draws a shape prepared by prepare() in the manner afford() chose.
void Player::drawIn(Manner manner, const std::function<void()>& draw) {
    if (manner == Manner::Skip) return;
    const bool plain = manner == Manner::Plain && smoothing_;
    if (plain) painter_->setRenderHint(QPainter::Antialiasing, false);
    draw();
    if (plain) painter_->setRenderHint(QPainter::Antialiasing, smoothing_);
}

// The work of writing the pixels of a rectangle of the device, where they
// can show: smoothed, the edges' coverage too.
Player::Work Player::areaWork(const QRectF& device) const {
    const QRectF shown = device & visibleDevice_;
    if (shown.isEmpty()) return {};
    const double pixels = (shown.width() + 1) * (shown.height() + 1);
    return {pixels + 2 * (shown.width() + shown.height()), pixels};
}

// The pen's breadth on the device, in pixels: for a cosmetic pen its width
// (at least one), else its width under the larger scale of the mapping.
double Player::penPixels() const {
    const QPen pen = painter_->pen();
    if (pen.style() == Qt::NoPen) return 0;
    if (pen.isCosmetic()) return std::max(1.0, pen.widthF());
    const QTransform t = painter_->deviceTransform();
    // The largest stretch of the linear part: its largest singular value.
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double s = a * a + b * b + c * c + d * d, det = a * d - b * c;
    const double largest = std::sqrt(std::max(0.0, (s + std::sqrt(std::max(0.0, s * s - 4 * det * det))) / 2));
    return pen.widthF() * largest;
}

// Weighs a rectangle, ellipse or arc within `logical` (logical units),
// prepared by prepare(): its pixels where they show, and its few edges on
// the rows it spans.  Reaching far outside the picture, it is drawn plain.
Player::Manner Player::affordBox(const QRectF& logical) {
    const double pen2 = penPixels() / 2;
    const QRectF device = painter_->deviceTransform().mapRect(logical).adjusted(-pen2, -pen2, pen2, pen2);
    Work work = areaWork(device);
    const double rows = 4 * std::clamp((device & visibleDevice_).height() + 1, 1.0, double(kMostRows));
    work.smooth += rows;
    work.plain += rows;
    if (reachesFarOnDevice(device)) work.smooth = HUGE_VAL;
    return afford(work);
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
        drawIn(affordBox(box), [&] {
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
        drawIn(affordBox(box), [&] { painter_->drawRoundedRect(box, std::abs(p.s(1)) / 2.0, std::abs(p.s(0)) / 2.0); });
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
    drawIn(affordBox(box), [&] { painter_->drawPath(path); });
    return true;
}

}  // namespace quiz::wmf
