// Fonts of the designs on the real font system, measured in twips, and the
// painting of a retained drawing surface.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>

#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/surface.h"

namespace quiz {

// A design font at a scale (pixels per twip): a point is 20 twips.  The
// font "symbol" draws in the serif face; its bytes are mapped to Unicode.
QFont designQFont(std::string_view name, double points, bool bold, bool underline, double pxPerTwip);

// A design font at one pixel per twip, so that its measurements come out in
// twips, and without its underline (a surface painter draws that).  Made
// once per font and kept for the run.
struct TwipFont {
    QFont font;
    QFontMetricsF metrics;
};
const TwipFont& twipFont(const FontSpec& spec);

// Measures the real fonts in twips, for the drawing surfaces.
class QtFontMetrics final : public FontMetrics {
public:
    double averageCharWidth(const FontSpec& font) const override;
    double lineHeight(const FontSpec& font) const override;
    double textWidth(const FontSpec& font, std::string_view cp1252) const override;
};

// Text of a surface's run as Unicode, through the font's character map.
QString runText(const TextRun& run);

// Paints a surface's display list, twips scaled to pixels.  Each run of
// text is laid out once, when it joins the list, and painted from that
// layout at every repaint.
class SurfacePainter {
public:
    // Takes in the surface's runs as they now stand: runs added since the
    // last call are laid out for painting at `pxPerTwip`, and a list that was
    // cleared or redrawn lets go of the old ones.  Returns the area, in
    // twips, whose painting changed.
    QRectF sync(const DrawingSurface& surface, double pxPerTwip);
    // Paints the runs that meet `area` (pixels of the painter's device,
    // which stands at one pixel a pixel: no transformation), or all of them.
    void paint(QPainter& painter, double pxPerTwip, const QRect& area) const;
    void paint(QPainter& painter, double pxPerTwip) const;
    // The area, in pixels, that the runs' text covers at a scale: the box
    // to repaint when it changes.
    static QRect pixelArea(const QRectF& twips, double pxPerTwip);

private:
    void paintRuns(QPainter& painter, double pxPerTwip, const QRect* area) const;

    struct Run {
        TextRun source;
        const TwipFont* font;
        QStaticText text;
        QRectF box;  // twips
    };
    std::vector<Run> runs_;
    QRectF bounds_;  // twips: the union of the runs' boxes
};

// Paints a surface's display list once, twips scaled to pixels.
void paintSurface(QPainter& painter, const DrawingSurface& surface, double pxPerTwip);

}  // namespace quiz
