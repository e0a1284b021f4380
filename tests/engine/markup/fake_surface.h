// A drawing surface with fixed font measurements, for display-list tests.
// Every byte is size*10 twips wide (120 at 12 points, 150 at 15), a tab
// column is as wide as one byte, and an output line is size*20 twips high
// (240 at 12 points).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/surface.h"

namespace quiz::testing {

class FixedMetrics final : public FontMetrics {
public:
    double averageCharWidth(const FontSpec& font) const override { return font.size * 10.0; }
    double lineHeight(const FontSpec& font) const override { return font.size * 20.0; }
    double textWidth(const FontSpec& font, std::string_view text) const override {
        return font.size * 10.0 * static_cast<double>(text.size());
    }
};

// The base font of the page windows: "Times New Roman" 12 bold.
inline FontSpec pageBaseFont() { return FontSpec{}; }

// Column 5 of an output line in a 12-point font.
inline constexpr double Column5 = 4 * 120.0;
inline constexpr double Line12 = 240.0;

// All printed text of a display list, concatenated.
inline std::string allText(const DrawingSurface& surface) {
    std::string s;
    for (const auto& run : surface.runs()) s += run.text;
    return s;
}

// The run that holds the given text (fails the test when there is none).
inline const TextRun* findRun(const DrawingSurface& surface, std::string_view text) {
    for (const auto& run : surface.runs())
        if (run.text == text) return &run;
    return nullptr;
}

}  // namespace quiz::testing
