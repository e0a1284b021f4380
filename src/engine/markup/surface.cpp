/*
 * Keeps a display list of text runs and a print position in twips. printText appends a run and
 * moves x by its measured width, while printTab and newLine only move the position, so only clear
 * and printText call the change hook.
 */
#include "engine/markup/surface.h"

namespace quiz {

DrawingSurface::DrawingSurface(const FontMetrics& metrics, FontSpec baseFont)
    : metrics_(metrics), font_(std::move(baseFont)) {}

void DrawingSurface::clear() {
    runs_.clear();
    currentX_ = 0;
    currentY_ = 0;
    changed();
}

void DrawingSurface::printTab(int column) {
    if (column < 1) column = 1;
    // Column 5 at an average width of 100 twips gives x = 400; column 0 or below counts as column
    // 1.
    const double columnX = (column - 1) * metrics_.averageCharWidth(font_);
    if (currentX_ > columnX) newLine();
    currentX_ = columnX;
}

void DrawingSurface::printText(std::string_view cp1252) {
    if (cp1252.empty()) return;
    runs_.push_back(TextRun{currentX_, currentY_, font_, std::string(cp1252)});
    currentX_ += metrics_.textWidth(font_, cp1252);
    changed();
}

void DrawingSurface::newLine() {
    currentY_ += static_cast<float>(metrics_.lineHeight(font_));
    currentX_ = 0;
}

}  // namespace quiz
