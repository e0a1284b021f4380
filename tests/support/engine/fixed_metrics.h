// Font measurements that tests can count on: every byte is size*10 twips
// wide (120 at 12 points, 150 at 15), a tab column is as wide as one byte,
// and an output line is size*20 twips high (240 at 12 points).
#pragma once

#include <string_view>

#include "engine/markup/surface.h"

namespace quiz::testing {

class FixedMetrics final : public FontMetrics {
public:
    double averageCharWidth(const FontSpec& font) const override { return font.size * 10.0; }
    double lineHeight(const FontSpec& font) const override { return font.size * 20.0; }
    double textWidth(const FontSpec& font, std::string_view text) const override {
        return font.size * 10.0 * static_cast<double>(text.size());
    }
};

}  // namespace quiz::testing
