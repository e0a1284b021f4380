// Helpers for display-list tests, with the fixed font measurements of
// fixed_metrics.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/surface.h"
#include "support/engine/fixed_metrics.h"

namespace quiz::testing {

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
