// The records of a placeable Windows metafile as this program writes and
// plays them: the record functions, the values their parameters carry, and
// the sizes of the two headers.  One list for the picture player and the
// picture writer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quiz::wmf {

// Record functions.  The low byte names the call; the high byte is the
// parameter count of the short form.
enum Function : std::uint16_t {
    EndOfFile = 0x0000,
    // The drawing state.
    SaveDC = 0x001E,
    RestoreDC = 0x0127,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    MoveTo = 0x0214,
    // Objects.
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    DibCreatePatternBrush = 0x0142,
    CreatePatternBrush = 0x01F9,
    CreatePalette = 0x00F7,
    CreateRegion = 0x06FF,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    // Shapes.
    LineTo = 0x0213,
    Polygon = 0x0324,
    Polyline = 0x0325,
    PolyPolygon = 0x0538,
    Rectangle = 0x041B,
    RoundRect = 0x061C,
    Ellipse = 0x0418,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    // Text.
    TextOut = 0x0521,
    ExtTextOut = 0x0A32,
    // Bitmaps.
    StretchDib = 0x0F43,
    DibStretchBlt = 0x0B41,
    DibBitBlt = 0x0940,
    // Read and passed over.
    SetMapperFlags = 0x0231,
    Escape = 0x0626,
};

// A pen's style word: the line style in the low bits, then the end caps and
// the joins.
enum PenStyle : std::uint16_t {
    PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5, PenAlternate = 8,
};
constexpr std::uint16_t PenStyleMask = 0x000F;
constexpr std::uint16_t PenCapMask = 0x0F00, PenCapSquare = 0x0100, PenCapFlat = 0x0200;
constexpr std::uint16_t PenJoinMask = 0xF000, PenJoinBevel = 0x1000, PenJoinMiter = 0x2000;

enum BrushStyle : std::uint16_t { BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3 };
enum Hatch : std::uint16_t {
    HatchHorizontal = 0, HatchVertical = 1, HatchForward = 2, HatchBackward = 3, HatchCross = 4, HatchDiagCross = 5,
};

// How logical units become device units.  Text: one pixel; the metric and
// English modes and twips have y growing upwards; the last two follow the
// window and viewport extents.
enum MapMode : std::uint16_t {
    MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5, MapTwips = 6,
    MapIsotropic = 7, MapAnisotropic = 8,
};

enum BkMode : std::uint16_t { BkTransparent = 1, BkOpaque = 2 };
enum FillMode : std::uint16_t { FillAlternate = 1, FillWinding = 2 };
enum TextAlign : std::uint16_t {
    AlignLeft = 0, AlignRight = 2, AlignCenter = 6,
    AlignTop = 0, AlignBottom = 8, AlignBaseline = 24,
    AlignUpdateCp = 1,
};
constexpr std::uint16_t AlignHorizontalMask = 6, AlignVerticalMask = 24;
enum Charset : std::uint8_t { CharsetAnsi = 0, CharsetDefault = 1, CharsetSymbol = 2 };

// ExtTextOut's options: fill the rectangle with the background colour, clip
// the text to it.
constexpr std::uint16_t TextOpaque = 0x0002, TextClipped = 0x0004;

// How a bitmap's colour table is given: as colours, or as indices into the
// selected palette.
enum ColorUsage : std::uint16_t { ColorsRgb = 0, ColorsPaletteIndices = 1 };

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t PlaceableHeaderSize = 22;  // bytes
constexpr std::size_t MetaHeaderSize = 18;       // bytes (9 words)
constexpr std::uint32_t SrcCopy = 0x00CC0020u;   // the raster operation that copies a bitmap

}  // namespace quiz::wmf
