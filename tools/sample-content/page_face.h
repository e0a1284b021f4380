// The measurements of the page face -- "Times New Roman" bold, which the
// windows draw with the metric-compatible Liberation Serif Bold where the
// original is not installed -- for laying out and checking pages that must
// know where their text lands on the screen.  They are the face's own:
// every character's advance, rounded up to a thousandth
// of an em and then to a whole twip at the size in force, so a run is never
// narrower than the screen's (kerning only narrows it); a line is the face's
// ascent and descent, and a tab column its average character width, as the
// font system reports them.  A character the face has no glyph for (the font
// system draws it from another face) counts 1.2 em.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "engine/content/charset.h"
#include "engine/markup/surface.h"

namespace quiz::sample {

class PageFaceMetrics final : public FontMetrics {
public:
    double averageCharWidth(const FontSpec& font) const override { return AverageWidth * em(font); }
    double lineHeight(const FontSpec& font) const override { return LineHeight * em(font); }
    double textWidth(const FontSpec& font, std::string_view cp1252) const override {
        const auto& widths = isSymbolFont(font.name) ? SymbolWidths : TextWidths;
        double width = 0;
        for (char c : cp1252) {
            const auto byte = static_cast<unsigned char>(c);
            const int thousandths = byte < 32 || widths[byte - 32u] < 0 ? NoGlyph : widths[byte - 32u];
            width += std::ceil(thousandths * em(font) / 1000.0);
        }
        return width;
    }

private:
    static double em(const FontSpec& font) { return font.size * 20.0; }  // twips

    static constexpr double AverageWidth = 0.5943;  // of an em
    static constexpr double LineHeight = 1.1075;
    static constexpr int NoGlyph = 1200;

    // Advances in thousandths of an em of the bytes 32 to 255, in the text
    // font and (through the Symbol character map) in the symbol font; -1:
    // no glyph in the face.
    static constexpr std::array<short, 224> TextWidths = {
         250,  334,  556,  500,  500, 1000,  834,  278,  334,  334,  500,  570,  250,  334,  250,  278,  // 0x20
         500,  500,  500,  500,  500,  500,  500,  500,  500,  500,  334,  334,  570,  570,  570,  500,  // 0x30
         931,  723,  667,  723,  723,  667,  611,  778,  778,  390,  500,  778,  667,  944,  723,  778,  // 0x40
         611,  778,  723,  557,  667,  723,  723, 1000,  723,  723,  667,  334,  278,  334,  582,  500,  // 0x50
         334,  500,  557,  444,  557,  444,  334,  500,  557,  278,  334,  557,  278,  834,  557,  500,  // 0x60
         557,  557,  444,  390,  334,  557,  500,  723,  500,  500,  444,  395,  221,  395,  521,   -1,  // 0x70
         500,   -1,  334,  500,  500, 1000,  500,  500,  334, 1000,  557,  334, 1000,   -1,  667,   -1,  // 0x80
          -1,  334,  334,  500,  500,  351,  500, 1000,  334, 1000,  390,  334,  723,   -1,  444,  723,  // 0x90
         250,  334,  500,  500,  500,  500,  221,  500,  334,  748,  300,  500,  570,    0,  748,  500,  // 0xa0
         400,  549,  300,  300,  334,  577,  541,  250,  334,  300,  331,  500,  750,  750,  750,  500,  // 0xb0
         723,  723,  723,  723,  723,  723, 1000,  723,  667,  667,  667,  667,  390,  390,  390,  390,  // 0xc0
         723,  723,  778,  778,  778,  778,  778,  570,  778,  723,  723,  723,  723,  723,  611,  557,  // 0xd0
         500,  500,  500,  500,  500,  500,  723,  444,  444,  444,  444,  444,  278,  278,  278,  278,  // 0xe0
         500,  557,  500,  500,  500,  500,  500,  549,  500,  557,  557,  557,  557,  500,  557,  500,  // 0xf0
    };
    static constexpr std::array<short, 224> SymbolWidths = {
         250,  334,  593,  500,  424, 1000,  834, 1000,  334,  334, 1000,  570,  250,  570,  250,  278,  // 0x20
         500,  500,  500,  500,  500,  500,  500,  500,  500,  500,  334,  334,  570,  570,  570,  500,  // 0x30
        1000,  723,  667,  723,  627,  667,  830,  637,  778,  390,  599,  778,  717,  944,  723,  778,  // 0x40
         778,  778,  611,  654,  667,  723,  422,  801,  678,  780,  667,  334,  996,  334, 1000,  500,  // 0x50
          -1,  559,  527,  462,  520,  428,  625,  468,  568,  311,  624,  556,  492,  567,  447,  500,  // 0x60
         548,  522,  536,  544,  461,  520,  731,  731,  446,  688,  414,  395,  221,  395,  838, 1114,  // 0x70
        1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114,  // 0x80
        1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114, 1114,  // 0x90
         500,  764,  282,  549,  167,  713,  500,  657,  511,  594,  532, 1000, 1000,  500, 1000,  500,  // 0xa0
         400,  549,  553,  549,  570, 1000,  495,  351,  549,  549,  570,  549, 1000,   -1,   -1, 1000,  // 0xb0
         500,  722,  778,  685, 1000, 1000, 1000,  719, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // 0xc0
        1000,  667,   -1,   -1,   -1,  824,  549,  398,  570, 1000, 1000,  722,  722,  722,  722,  722,  // 0xd0
         495,  333,   -1,   -1,   -1,  713,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,  // 0xe0
        1114,  333,  274,  605,   -1,  605,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1, 1114,  // 0xf0
    };
};

}  // namespace quiz::sample
