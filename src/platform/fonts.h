// Fonts of the designs on the real font system, measured in twips, and the
// painting of a retained drawing surface.
#pragma once

#include <QFont>
#include <QPainter>

#include <string>
#include <string_view>

#include "engine/markup/surface.h"

namespace quiz {

// A design font at a scale (pixels per twip): a point is 20 twips.  The
// font "symbol" draws in the serif face; its bytes are mapped to Unicode.
QFont designQFont(std::string_view name, double points, bool bold, bool underline, double pxPerTwip);

// Measures the real fonts in twips, for the drawing surfaces.
class QtFontMetrics final : public FontMetrics {
public:
    double averageCharWidth(const FontSpec& font) const override;
    double lineHeight(const FontSpec& font) const override;
    double textWidth(const FontSpec& font, std::string_view cp1252) const override;
};

// Text of a surface's run as Unicode, through the font's character map.
QString runText(const TextRun& run);

// Paints a surface's display list, twips scaled to pixels.
void paintSurface(QPainter& painter, const DrawingSurface& surface, double pxPerTwip);

}  // namespace quiz
