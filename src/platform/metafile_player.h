// The player behind Metafile: it plays the records of a metafile onto a
// painter, or, without a painter, only checks them.  Its record handlers
// come in families, each named as its record and each family in a source of
// its own: the drawing state and the objects (metafile_player.cpp), shapes
// (metafile_shapes.cpp), text (metafile_text.cpp) and bitmaps
// (metafile_bitmaps.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include "engine/pictures/metafile_header.h"

class QPainter;

namespace quiz::wmf {

// The parameter words of one record; every access is checked by the caller
// through has().
class Params {
public:
    Params(const unsigned char* data, std::size_t bytes) : data_(data), bytes_(bytes) {}
    std::size_t words() const { return bytes_ / 2; }
    std::size_t bytes() const { return bytes_; }
    bool has(std::size_t firstWord, std::size_t count) const {
        return firstWord <= words() && count <= words() - firstWord;
    }
    std::uint16_t u(std::size_t i) const { return rd16(data_ + 2 * i); }
    int s(std::size_t i) const { return static_cast<std::int16_t>(u(i)); }
    const unsigned char* at(std::size_t word) const { return data_ + 2 * word; }

private:
    const unsigned char* data_;
    std::size_t bytes_;
};

// --- Objects and the drawing state -------------------------------------

struct LogPen {
    std::uint16_t style = PenSolid;
    int width = 0;
    QRgb color = qRgb(0, 0, 0);
};

struct LogBrush {
    std::uint16_t style = BrushSolid;
    QRgb color = qRgb(255, 255, 255);
    std::uint16_t hatch = HatchHorizontal;
    std::shared_ptr<QImage> pattern;
};

struct LogFont {
    int height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    std::uint8_t charset = CharsetAnsi;
    std::string face;
};

struct GdiObject {
    enum Kind { Pen, Brush, Font, Other } kind = Other;
    LogPen pen;
    LogBrush brush;
    LogFont font;
};

struct DcState {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    QRgb textColor = qRgb(0, 0, 0);
    QRgb bkColor = qRgb(255, 255, 255);
    int bkMode = BkOpaque;
    std::uint16_t textAlign = AlignLeft | AlignTop;
    int fillMode = FillAlternate;
    int mapMode = MapAnisotropic;
    QPointF winOrg, winExt, vpOrg, vpExt;
    QPointF position;
};

// What a DIB in a record holds, checked against the record's bytes.
struct DibInfo {
    bool supported = false;
    int width = 0, height = 0;
    bool topDown = false;
    int bitCount = 0;
    const unsigned char* colors = nullptr;
    int colorCount = 0;
    const unsigned char* bits = nullptr;
    std::size_t stride = 0;
};

// --- The player ----------------------------------------------------------

class Player {
public:
    // `box` is the picture's bounding box in metafile units; drawing maps it
    // onto `target`, in the painter's coordinates.
    Player(const std::vector<unsigned char>& records, const QRectF& box, int unitsPerInch, int objectCount,
           QPainter* painter, const QRectF& target);

    // Plays (or only checks) every record up to the end-of-file record.
    // False with a reason for the first bad record.
    bool run(std::string& error);

private:
    // One record, by its function; records of other functions draw nothing.
    bool play(std::uint16_t function, const Params& p);
    // False, with the reason, unless the record holds `words` parameters.
    bool need(const Params& p, std::size_t words);
    bool refuse(std::string why);
    bool drawing() const { return painter_ != nullptr; }

    // The drawing state (metafile_player.cpp).
    bool saveDC(const Params& p);
    bool restoreDC(const Params& p);
    bool setBkMode(const Params& p);
    bool setMapMode(const Params& p);
    bool setPolyFillMode(const Params& p);
    bool setTextAlign(const Params& p);
    bool setBkColor(const Params& p);
    bool setTextColor(const Params& p);
    bool setWindowOrg(const Params& p);
    bool setViewportOrg(const Params& p);
    bool offsetWindowOrg(const Params& p);
    bool offsetViewportOrg(const Params& p);
    bool setWindowExt(const Params& p);
    bool setViewportExt(const Params& p);
    bool scaleWindowExt(const Params& p);
    bool scaleViewportExt(const Params& p);
    bool moveTo(const Params& p);

    // Objects (metafile_player.cpp).
    bool createPenIndirect(const Params& p);
    bool createBrushIndirect(const Params& p);
    bool createFontIndirect(const Params& p);
    bool dibCreatePatternBrush(const Params& p);
    bool createUnusedObject(const Params& p);  // palettes, regions, old pattern brushes
    bool selectObject(const Params& p);
    bool deleteObject(const Params& p);

    // Shapes (metafile_shapes.cpp).
    bool lineTo(const Params& p);
    bool polygon(const Params& p);
    bool polyline(const Params& p);
    bool polyPolygon(const Params& p);
    bool rectangle(const Params& p);
    bool roundRect(const Params& p);
    bool ellipse(const Params& p);
    bool arc(const Params& p);
    bool pie(const Params& p);
    bool chord(const Params& p);

    // Text (metafile_text.cpp).
    bool textOut(const Params& p);
    bool extTextOut(const Params& p);

    // Bitmaps (metafile_bitmaps.cpp).
    bool stretchDib(const Params& p);
    bool dibStretchBlt(const Params& p);
    bool dibBitBlt(const Params& p);

    // Helpers of the drawing state and the objects.
    QTransform logicalToTarget() const;  // logical units to the painter's own coordinates
    QPen qtPen() const;
    QBrush qtBrush() const;
    void prepare(bool withBrush);  // the painter set up for a shape in logical units
    bool createObject(GdiObject obj);
    bool liveObject(int index) const;
    bool setExtent(const Params& p, QPointF& extent);
    bool scaleExtent(const Params& p, QPointF& extent);

    // Helpers of the shapes.
    enum class ArcKind { Open, Pie, Chord };
    enum class Figure { Line, Polyline, Polygon, PolyPolygon };
    bool pointList(const Params& p, bool closed);
    void drawFigure(const std::vector<QPolygonF>& rings, Figure figure);
    double penPixels() const;
    bool reachesFarOnDevice(const QRectF& device) const;
    bool boxShape(const Params& p, bool ellipse);
    bool arcShape(const Params& p, ArcKind kind);
    static QRectF rectOf(const Params& p, std::size_t bottomWord);
    static QPolygonF points(const Params& p, std::size_t first, int count);

    // The work budget of a drawing on a raster device (metafile_shapes.cpp).
    // Each shape, text and bitmap is weighed before it is drawn, in units of
    // about one pixel or one edge crossing a pixel row (see Work), smoothed
    // and plain; it is drawn smoothed while the drawing's budget for
    // smoothing lasts, plain while its whole budget lasts, and not at all
    // after that.
    enum class Manner { Smooth, Plain, Skip };
    struct Work {
        double smooth = 0;
        double plain = 0;
    };
    Manner afford(Work work);
    void drawIn(Manner manner, const std::function<void()>& draw);
    Work areaWork(const QRectF& device) const;
    Manner affordBox(const QRectF& logical);
    void fillRows(const std::vector<QPolygonF>& rings, Qt::FillRule rule);

    // Helpers of the text.
    void drawText(int x, int y, const unsigned char* bytes, int length, const Params* dxParams, std::size_t dxFirst);

    // Helpers of the bitmaps.
    bool readDib(const unsigned char* data, std::size_t bytes, bool paletteIndices, DibInfo& info);
    static QImage decodeDib(const DibInfo& d);
    static QRect wholePixels(const QRectF& r);
    void drawDib(const DibInfo& d, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                 bool bottomUpSource);

    const std::vector<unsigned char>& records_;
    QRectF box_;
    int objectCount_;
    QPainter* painter_;
    QRectF target_;
    int unitsPerInch_ = 1440;
    QTransform outer_;         // the painter's transform when the drawing began
    QTransform baseToDevice_;  // the painter's own coordinates to device pixels
    QRectF visibleDevice_;     // where drawing can show, in device pixels
    QRectF pictureDevice_;     // the picture's box on the device
    bool rasterDevice_ = false;
    bool smoothing_ = false;   // whether the painter smooths (antialiases)
    double smoothingLeft_ = 0; // work units the drawing may still spend smoothed
    double workLeft_ = 0;      // work units it may still spend at all
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<GdiObject> objects_;
    std::set<int> freed_;
    int fresh_ = 0;
    std::string why_;  // the reason of the record being refused
};

}  // namespace quiz::wmf
