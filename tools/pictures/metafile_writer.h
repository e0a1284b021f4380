// A small builder of placeable Windows metafiles: the placeable header with
// its checksum, the metafile header, and the few records our generated
// pictures and tests need.  Plain C++; produces bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/metafile_header.h"

namespace quiz::wmf {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Font {
    int height = -240;  // negative: character height; positive: cell height
    int weight = 400;
    bool italic = false;
    bool underline = false;
    std::uint8_t charset = CharsetAnsi;
    int escapement = 0;  // tenths of a degree
    std::string face = "Arial";
};

// Builds one metafile.  Coordinates must fit 16 bits; a value that does not
// fit throws std::invalid_argument.  Object indices are allocated as the
// player allocates them (lowest free slot).
class MetafileWriter {
public:
    // Bounding box in metafile units; unitsPerInch 1440 makes them twips.
    MetafileWriter(int left, int top, int right, int bottom, int unitsPerInch = 1440);

    // Objects; each returns its index in the object table.
    int createPen(PenStyle style, int width, Color color);
    int createBrush(BrushStyle style, Color color, Hatch hatch = HatchHorizontal);
    int createFont(const Font& font);
    void selectObject(int index);
    void deleteObject(int index);

    // State.
    void saveDC();
    void restoreDC(int which = -1);
    void setMapMode(MapMode mode);
    void setWindowOrg(int x, int y);
    void setWindowExt(int width, int height);
    void setViewportOrg(int x, int y);
    void setViewportExt(int width, int height);
    void setBkMode(BkMode mode);
    void setBkColor(Color color);
    void setTextColor(Color color);
    void setTextAlign(std::uint16_t align);
    void setPolyFillMode(FillMode mode);

    // Drawing.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int left, int top, int right, int bottom);
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ellipse(int left, int top, int right, int bottom);
    void arc(Function kind, int left, int top, int right, int bottom, Point start, Point end);  // Arc, Pie or Chord
    void polygon(const std::vector<Point>& points);
    void polyline(const std::vector<Point>& points);
    void polyPolygon(const std::vector<std::vector<Point>>& polygons);
    // Text as single bytes (Windows-1252, or Symbol codes with a Symbol font).
    void textOut(int x, int y, std::string_view text);
    void extTextOut(int x, int y, std::string_view text, const std::vector<int>& dx = {});
    // A 24-bit picture, rows top to bottom, RGB triples; drawn into the
    // destination rectangle with StretchDIB.
    void stretchDib(int x, int y, int width, int height, int pixelsWide, int pixelsHigh,
                    const std::vector<Color>& pixels);

    // Any record, with its parameter words as they are stored.
    void record(std::uint16_t function, const std::vector<std::uint16_t>& params);

    // Adds the end-of-file record and returns the whole file.  The writer
    // cannot be used afterwards.
    std::vector<unsigned char> finish();

private:
    int allocateObject();

    std::vector<std::uint16_t> words_;  // records, after both headers
    std::vector<bool> usedSlots_;
    std::uint32_t maxRecordWords_ = 3;
    int left_, top_, right_, bottom_, unitsPerInch_;
    bool finished_ = false;
};

// What a placeable header and metafile header say, as far as a tool that does
// not draw needs to know: both headers read as the player reads them, and
// every record's size checked up to the end-of-file record.  Throws
// std::runtime_error naming what is wrong.
struct PlaceableInfo {
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;
    // Natural size in twips.
    double widthTwips() const { return (right - left) * 1440.0 / unitsPerInch; }
    double heightTwips() const { return (bottom - top) * 1440.0 / unitsPerInch; }
};
PlaceableInfo readPlaceableInfo(const std::vector<unsigned char>& bytes);

}  // namespace quiz::wmf
