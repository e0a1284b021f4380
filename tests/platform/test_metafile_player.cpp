// The metafile player: pictures written by our writer render at their
// natural size with what their records say; damaged files are refused and
// never read out of bounds.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pictures/metafile_writer.h"
#include "engine/pictures/picture_bytes.h"
#include "engine/common/profile.h"
#include "engine/markup/surface.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/metafile.h"
#include "support/engine/fixed_metrics.h"

using namespace quiz;
using namespace quiz::wmf;
using Bytes = std::vector<unsigned char>;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// Plays the file into a white image of the given pixel size, one inch being
// `dpi` pixels, with the bounding box at `target` (twips).
QImage render(const Metafile& mf, QSize pixels, double dpi, const QRectF& target) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.scale(dpi / 1440.0, dpi / 1440.0);
    mf.draw(painter, target);
    return image;
}

QImage renderNatural(const Bytes& bytes, double dpi = 96) {
    std::string why;
    const auto mf = Metafile::parse(bytes, &why);
    if (!mf) qFatal("picture refused: %s", why.c_str());
    const QSizeF size = mf->naturalSizeTwips();
    return render(*mf, QSize(qRound(size.width() * dpi / 1440), qRound(size.height() * dpi / 1440)), dpi,
                  QRectF(QPointF(0, 0), size));
}

QRgb rgb(Color c) { return qRgb(c.r, c.g, c.b); }

// A filled shape without an outline.
void solidBrush(MetafileWriter& w, Color c) {
    w.selectObject(w.createPen(PenNull, 0, {}));
    w.selectObject(w.createBrush(BrushSolid, c));
}

std::vector<std::uint16_t> wordsOf(const Bytes& bytes) {
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        words.push_back(static_cast<std::uint16_t>(bytes[i] | ((i + 1 < bytes.size() ? bytes[i + 1] : 0) << 8)));
    return words;
}

// The parameters of a StretchDIB record that draws `dib` into the
// destination rectangle.
std::vector<std::uint16_t> stretchDibParams(int x, int y, int w, int h, int srcW, int srcH, const Bytes& dib) {
    std::vector<std::uint16_t> p{0x0020, 0x00CC, 0, static_cast<std::uint16_t>(srcH), static_cast<std::uint16_t>(srcW),
                                 0, 0, static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w),
                                 static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x)};
    const auto words = wordsOf(dib);
    p.insert(p.end(), words.begin(), words.end());
    return p;
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// A bitmap header with a colour table; the rows follow.
Bytes dibHeader(int width, int height, int bitCount, const std::vector<QRgb>& palette) {
    Bytes b(40, 0);
    put32(b, 0, 40);
    put32(b, 4, static_cast<std::uint32_t>(width));
    put32(b, 8, static_cast<std::uint32_t>(height));
    b[12] = 1;
    b[14] = static_cast<unsigned char>(bitCount);
    put32(b, 32, static_cast<std::uint32_t>(palette.size()));
    for (QRgb c : palette) {
        b.push_back(static_cast<unsigned char>(qBlue(c)));
        b.push_back(static_cast<unsigned char>(qGreen(c)));
        b.push_back(static_cast<unsigned char>(qRed(c)));
        b.push_back(0);
    }
    return b;
}

// A good file with every kind of record the damage tests aim at.
Bytes richFile() {
    MetafileWriter w(0, 0, 1440, 1440);
    w.setMapMode(MapAnisotropic);
    w.setWindowOrg(0, 0);
    w.setWindowExt(1440, 1440);
    solidBrush(w, kRed);
    w.rectangle(0, 0, 720, 720);
    w.polygon({{0, 0}, {100, 0}, {50, 80}});
    w.polyPolygon({{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}, {30, 30}}});
    Font f;
    f.height = -200;
    w.selectObject(w.createFont(f));
    w.textOut(10, 10, "Hi");
    w.extTextOut(10, 300, "abc", {100, 100, 100});
    w.stretchDib(720, 720, 720, 720, 2, 2, {kRed, kBlue, kBlue, kRed});
    return w.finish();
}

void setRecordSize(Bytes& b, std::size_t recordOffset, std::uint32_t words) {
    put32(b, recordOffset, words);
}

void setRecordWord(Bytes& b, std::size_t recordOffset, std::size_t paramWord, std::uint16_t v) {
    b[recordOffset + 6 + 2 * paramWord] = static_cast<unsigned char>(v & 0xFF);
    b[recordOffset + 7 + 2 * paramWord] = static_cast<unsigned char>(v >> 8);
}

// Offset of the first record with this function.
std::size_t findRecord(const Bytes& b, std::uint16_t function) {
    std::size_t pos = PlaceableHeaderSize + MetaHeaderSize;
    while (pos + 6 <= b.size()) {
        const std::uint32_t words = b[pos] | (b[pos + 1] << 8) | (b[pos + 2] << 16) | (static_cast<std::uint32_t>(b[pos + 3]) << 24);
        if ((b[pos + 4] | (b[pos + 5] << 8)) == function) return pos;
        if (words < 3) break;
        pos += words * 2;
    }
    qFatal("record not found");
}


// A paint device that keeps what reaches its paint engine: the text as
// characters with the face it is drawn in, and how many bitmaps and how many
// outlines were drawn.
class PaintRecorder final : public QPaintDevice {
public:
    QStringList texts;
    QStringList faces;
    int images = 0;
    int outlines = 0;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: case PdmHeight: return 2000;
            case PdmWidthMM: case PdmHeightMM: return 500;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            owner_.texts << item.text();
            owner_.faces << QFontInfo(item.font()).family();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++owner_.images; }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++owner_.images; }
        void drawPath(const QPainterPath&) override { ++owner_.outlines; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++owner_.outlines; }
        void drawRects(const QRectF*, int) override { ++owner_.outlines; }
        void drawLines(const QLineF*, int) override { ++owner_.outlines; }
        void drawEllipse(const QRectF&) override { ++owner_.outlines; }

    private:
        PaintRecorder& owner_;
    };
    mutable Engine engine_{*this};
};

// A picture control holding the file, placed at (20, 20) in a plain 400 x
// 300 window at its natural size, grabbed as the screen would show `area`
// of the window (the whole window when empty).
QImage grabInWindow(const Bytes& bytes, const QRect& area = QRect()) {
    QWidget window;
    window.resize(400, 300);
    auto* control = new PictureControl(&window, PictureBytes{bytes.data(), bytes.size()});
    const QSizeF natural = control->naturalSizeTwips();
    control->setGeometry(20, 20, qRound(natural.width() / 15), qRound(natural.height() / 15));
    return window.grab(area.isEmpty() ? QRect(QPoint(0, 0), QSize(-1, -1)) : area).toImage();
}

// A 2 x 2 bitmap drawn into a strip 12 twips (under a pixel) high around
// logical y = middle, with y growing upwards: by a negative window extent,
// or by the twips mapping.
Bytes thinBitmapStrip(bool twipsMapping, int middle) {
    MetafileWriter w(0, 0, 1440, 1440);
    if (twipsMapping)
        w.setMapMode(MapTwips);
    else
        w.setWindowExt(1440, -1440);
    w.stretchDib(0, middle - 6, 600, 12, 2, 2, {kRed, kBlue, kBlue, kRed});
    return w.finish();
}

// A picture that once crashed the player, as coverage-guided fuzzing found
// it: among many other records, a bitmap under a y-up mapping.
const Bytes kFuzzerFoundFile{
    0xd7, 0xcd, 0xc6, 0x9a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x0b,
    0xa0, 0x05, 0xa0, 0x05, 0x00, 0x00, 0x00, 0x00, 0x51, 0x5c, 0x01, 0x00,
    0x09, 0x00, 0x00, 0x03, 0x51, 0x01, 0x00, 0x00, 0x03, 0x00, 0x2a, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xfa, 0x26, 0x01, 0x00,
    0x14, 0x00, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,
    0xfc, 0x02, 0x02, 0x00, 0x00, 0x00, 0xc8, 0x00, 0x04, 0x00, 0x10, 0x00,
    0x00, 0x00, 0xfb, 0x02, 0x10, 0xff, 0x00, 0x00, 0xc2, 0x01, 0xc2, 0x01,
    0x90, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x53, 0x79,
    0x6d, 0x62, 0x6f, 0x6c, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x2d, 0x01,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x2d, 0x03, 0x01, 0x00, 0x04, 0x00,
    0x00, 0x00, 0x2d, 0x01, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x1e, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x03, 0x01, 0x08, 0x00, 0x05, 0x00, 0x00, 0x00,
    0x0b, 0x02, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0c, 0x02,
    0xa0, 0x9b, 0x40, 0x0b, 0x05, 0x00, 0x00, 0x00, 0x0d, 0x02, 0x0a, 0x00,
    0x0a, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0e, 0x02, 0xe8, 0x03, 0xd0, 0x07,
    0x04, 0x00, 0x00, 0x00, 0x02, 0x01, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00,
    0x01, 0x02, 0xff, 0xff, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09, 0x02,
    0x00, 0x80, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x2e, 0x01, 0x1f, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x06, 0x01, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00,
    0x14, 0x02, 0x0a, 0x00, 0x0a, 0x00, 0x05, 0x00, 0x00, 0x00, 0x13, 0x02,
    0xbc, 0x02, 0xf4, 0x01, 0x07, 0x00, 0x00, 0x00, 0x1b, 0x04, 0x2c, 0x01,
    0x90, 0x01, 0x0a, 0x00, 0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x1c, 0x06,
    0x3c, 0x00, 0x28, 0x00, 0xf4, 0x01, 0x58, 0x02, 0x14, 0x00, 0x14, 0x00,
    0x07, 0x00, 0x00, 0x00, 0x18, 0x04, 0xbc, 0x02, 0x84, 0x03, 0x64, 0x00,
    0x64, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x17, 0x08, 0x2c, 0x01, 0x00, 0x00,
    0x2c, 0x01, 0x20, 0x03, 0x58, 0x02, 0x20, 0x03, 0x00, 0x40, 0x00, 0x00,
    0x0b, 0x00, 0x00, 0x00, 0x1a, 0x08, 0x2c, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x90, 0x01, 0x58, 0x02, 0x20, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0b, 0x00,
    0x00, 0x00, 0x30, 0x08, 0x58, 0x02, 0x90, 0x01, 0x2c, 0x01, 0x00, 0x00,
    0x58, 0x02, 0x20, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00,
    0x24, 0x03, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00,
    0x32, 0x00, 0x50, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x25, 0x03, 0x04, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x64, 0x00, 0xc8, 0x00, 0x00, 0x00,
    0x2c, 0x01, 0x64, 0x00, 0x14, 0x00, 0x00, 0x00, 0x27, 0x05, 0x02, 0x00,
    0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00,
    0x32, 0x00, 0x50, 0x00, 0xc8, 0x00, 0xc8, 0x00, 0x2c, 0x01, 0xc8, 0x00,
    0xfa, 0x00, 0x2c, 0x01, 0xdc, 0x00, 0x04, 0x01, 0x09, 0x00, 0x00, 0x00,
    0x21, 0x05, 0x06, 0x00, 0x61, 0x62, 0x67, 0x20, 0x44, 0xb4, 0x64, 0x00,
    0x64, 0x00, 0x10, 0x00, 0x00, 0x00, 0x32, 0x0a, 0x90, 0x01, 0x64, 0x00,
    0x06, 0x00, 0x00, 0x00, 0x76, 0x20, 0x3d, 0x20, 0x61, 0x74, 0x3c, 0x00,
    0x3c, 0x00, 0x3c, 0x00, 0x3c, 0x00, 0x3c, 0x00, 0x3c, 0x00, 0x2a, 0x00,
    0x00, 0x00, 0x43, 0x0f, 0x20, 0x00, 0xcc, 0x00, 0x00, 0x00, 0x02, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x01, 0x90, 0x01, 0x64, 0x00,
    0xe8, 0x03, 0x28, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x09, 0x09, 0x09,
    0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x00, 0x00, 0x27, 0x01, 0xff, 0xff, 0x07, 0x00, 0x00, 0x00, 0x10, 0x04,
    0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x07, 0x00, 0x00, 0x00,
    0x12, 0x04, 0x02, 0x00, 0x01, 0x00, 0x04, 0x00, 0x03, 0x00, 0x05, 0x00,
    0x00, 0x00, 0x0f, 0x02, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x00, 0x00,
    0x11, 0x02, 0x07, 0x00, 0x07, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x01,
    0x06, 0x00, 0x07, 0x00, 0x00, 0x00, 0x1b, 0x04, 0x2c, 0x01, 0x90, 0x01,
    0x0a, 0x00, 0x0a, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x01, 0x07, 0x00,
    0x07, 0x00, 0x00, 0x00, 0x18, 0x04, 0x2c, 0x01, 0x90, 0x01, 0x0a, 0x00,
    0x0a, 0x00, 0x04, 0x00, 0x00, 0x00, 0xf0, 0x01, 0x01, 0x00, 0x04, 0x00,
    0x00, 0x00, 0x27, 0x01, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00
};

// Points spread at random over the whole 16-bit range, far outside the
// picture's box.
std::vector<Point> tangle(int count) {
    std::mt19937 random(2024);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<int>(random() % 65536) - 32768, static_cast<int>(random() % 65536) - 32768});
    return points;
}

// Pictures no drawing program makes, which once held the window for seconds
// at every repaint: a winding fill of 500 points crossing each other, and a
// dashed line 2000 units wide through 100 points.
Bytes tangledPolygon() {
    MetafileWriter w(0, 0, 1440, 1440);
    w.setPolyFillMode(FillWinding);
    w.polygon(tangle(500));
    return w.finish();
}

Bytes wideDashedTangle() {
    MetafileWriter w(0, 0, 1440, 1440);
    w.selectObject(w.createPen(PenDash, 2000, {}));
    w.polyline(tangle(100));
    return w.finish();
}

// A closed outline of 16000 points as a drawing program saves a smooth
// shape, filled, in a thin or a dashed pen.
Bytes outline16000(PenStyle style, int width) {
    MetafileWriter w(0, 0, 4320, 2880);
    w.selectObject(w.createPen(style, width, {}));
    w.selectObject(w.createBrush(BrushSolid, {180, 200, 255}));
    std::vector<Point> points;
    for (int i = 0; i < 16000; ++i) {
        const double a = 2 * 3.14159265358979 * i / 16000;
        const double r = 1200 * (1 + 0.15 * std::sin(7 * a) + 0.05 * std::sin(41 * a));
        points.push_back({static_cast<int>(2160 + r * std::cos(a)), static_cast<int>(1440 + 0.9 * r * std::sin(a))});
    }
    w.polygon(points);
    return w.finish();
}

// Shapes reaching thousands of times the picture's size outside it, through
// a window extent of 10 units: a dashed line, an ellipse, a line in a pen as
// wide as the range, a dashed wide outline.
Bytes farReaching(int kind) {
    MetafileWriter w(0, 0, 1440, 1440);
    w.setWindowExt(10, 10);
    w.selectObject(w.createBrush(BrushSolid, kRed));
    switch (kind) {
        case 0:
            w.selectObject(w.createPen(PenDash, 1, {}));
            w.moveTo(-32768, -32768);
            w.lineTo(32767, 32767);
            break;
        case 1: w.ellipse(-32768, -32768, 32767, 32767); break;
        case 2:
            w.selectObject(w.createPen(PenSolid, 32767, {}));
            w.moveTo(0, 0);
            w.lineTo(5, 5);
            break;
        default:
            w.selectObject(w.createPen(PenDash, 1, {}));
            w.selectObject(w.createBrush(BrushNull, {}));
            w.polygon({{-32768, -32768}, {32767, 32767}, {-32768, 32767}});
            break;
    }
    return w.finish();
}

// Milliseconds to draw the picture at `pixelsPerTwip` into an image.
double drawMilliseconds(const Bytes& bytes, double pixelsPerTwip, QImage* drawn = nullptr) {
    const auto mf = Metafile::parse(bytes);
    const QSizeF size = mf->naturalSizeTwips() * pixelsPerTwip;
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        mf->draw(painter, QRectF(QPointF(0, 0), mf->naturalSizeTwips()));
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (drawn) *drawn = image;
    return ms;
}

// Whether some pixel is a blend of two colours: the mark of smoothing.
bool hasBlendedPixels(const QImage& image, QRgb a, QRgb b) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb c = image.pixel(x, y); c != a && c != b) return true;
    return false;
}

// The picture drawn straight into an image, and drawn as a recorded picture
// first: the record keeps every figure whole, as a printer receives it.
std::pair<QImage, QImage> drawnDirectAndRecorded(const Bytes& bytes) {
    const auto mf = Metafile::parse(bytes);
    const QRectF box(QPointF(0, 0), mf->naturalSizeTwips());
    QPicture recorded;
    {
        QPainter painter(&recorded);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1 / 15.0, 1 / 15.0);
        mf->draw(painter, box);
    }
    QImage direct(96, 96, QImage::Format_RGB32), replayed(96, 96, QImage::Format_RGB32);
    direct.fill(Qt::white);
    replayed.fill(Qt::white);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1 / 15.0, 1 / 15.0);
        mf->draw(painter, box);
    }
    {
        QPainter painter(&replayed);
        painter.setRenderHint(QPainter::Antialiasing);
        recorded.play(&painter);
    }
    return {direct, replayed};
}

}  // namespace

class MetafilePlayerTest : public QObject {
    Q_OBJECT

private slots:
    void naturalSizeIsTheBoundingBoxInTwips() {
        MetafileWriter a(100, 200, 820, 560, 720);  // half an inch by a quarter at 720 a inch
        const auto mf = Metafile::parse(a.finish());
        QVERIFY(mf);
        QCOMPARE(mf->naturalSizeTwips(), QSizeF(1440, 720));
    }

    void filledShapesLandWhereTheirRecordsSay() {
        MetafileWriter w(0, 0, 1440, 960);
        solidBrush(w, kRed);
        w.rectangle(0, 0, 720, 480);
        w.selectObject(w.createBrush(BrushSolid, kBlue));
        w.ellipse(720, 480, 1440, 960);
        const Bytes bytes = w.finish();

        const QImage img = renderNatural(bytes);  // 96 x 64 pixels
        QCOMPARE(img.size(), QSize(96, 64));
        QCOMPARE(img.pixel(2, 2), rgb(kRed));
        QCOMPARE(img.pixel(45, 29), rgb(kRed));
        QCOMPARE(img.pixel(50, 2), kWhite);
        QCOMPARE(img.pixel(2, 40), kWhite);
        QCOMPARE(img.pixel(72, 48), rgb(kBlue));  // the ellipse's centre
        QCOMPARE(img.pixel(94, 34), kWhite);       // its bounding box's corner
        QCOMPARE(img.pixel(94, 48), rgb(kBlue));   // its right edge, halfway down

        // The target rectangle maps the bounding box: moved and doubled.
        const auto mf = Metafile::parse(bytes);
        const QImage big = render(*mf, QSize(300, 200), 96, QRectF(720, 240, 2880, 1920));
        QCOMPARE(big.pixel(46, 14), kWhite);
        QCOMPARE(big.pixel(52, 20), rgb(kRed));
        QCOMPARE(big.pixel(48 + 90, 16 + 60), rgb(kRed));
        QCOMPARE(big.pixel(48 + 144, 16 + 96), rgb(kBlue));
        QCOMPARE(big.pixel(48 + 190, 16 + 68), kWhite);
    }

    void windowExtentMapsOntoTheBoundingBox() {
        MetafileWriter w(0, 0, 1440, 1440);
        w.setMapMode(MapAnisotropic);
        w.setWindowOrg(1000, 1000);
        w.setWindowExt(100, -100);  // y grows upwards
        solidBrush(w, kRed);
        w.rectangle(1000, 1000, 1050, 950);  // the top-left quarter
        const QImage img = renderNatural(w.finish());
        QCOMPARE(img.pixel(10, 10), rgb(kRed));
        QCOMPARE(img.pixel(46, 46), rgb(kRed));
        QCOMPARE(img.pixel(50, 10), kWhite);
        QCOMPARE(img.pixel(10, 50), kWhite);
    }

    void saveAndRestoreBringBackTheSelectedObjects() {
        MetafileWriter w(0, 0, 1440, 1440);
        solidBrush(w, kRed);
        const int blue = w.createBrush(BrushSolid, kBlue);
        w.saveDC();
        w.selectObject(blue);
        w.rectangle(0, 0, 720, 1440);
        w.restoreDC(-1);
        w.rectangle(720, 0, 1440, 1440);
        const QImage img = renderNatural(w.finish());
        QCOMPARE(img.pixel(20, 48), rgb(kBlue));
        QCOMPARE(img.pixel(70, 48), rgb(kRed));
    }

    void polyFillModeDecidesTheHole() {
        for (const auto mode : {FillAlternate, FillWinding}) {
            MetafileWriter w(0, 0, 1440, 1440);
            w.setPolyFillMode(mode);
            solidBrush(w, kRed);
            w.polyPolygon({{{0, 0}, {1440, 0}, {1440, 1440}, {0, 1440}}, {{480, 480}, {960, 480}, {960, 960}, {480, 960}}});
            const QImage img = renderNatural(w.finish());
            QCOMPARE(img.pixel(10, 10), rgb(kRed));
            QCOMPARE(img.pixel(48, 48), mode == FillAlternate ? kWhite : rgb(kRed));
        }
    }

    void pieRunsCounterClockwiseFromStartToEnd() {
        MetafileWriter w(0, 0, 1440, 1440);
        solidBrush(w, kRed);
        // From the right (3 o'clock) to the top (12 o'clock): the top-right quarter.
        w.arc(Pie, 0, 0, 1440, 1440, {1440, 720}, {720, 0});
        const QImage img = renderNatural(w.finish());
        QCOMPARE(img.pixel(65, 30), rgb(kRed));
        QCOMPARE(img.pixel(30, 30), kWhite);
        QCOMPARE(img.pixel(30, 65), kWhite);
        QCOMPARE(img.pixel(65, 65), kWhite);
    }

    void polylineAndLinesUseThePen() {
        MetafileWriter w(0, 0, 1440, 1440);
        w.selectObject(w.createPen(PenSolid, 60, kBlue));
        w.polyline({{0, 720}, {1440, 720}});
        w.moveTo(720, 0);
        w.lineTo(720, 300);
        const QImage img = renderNatural(w.finish());
        QCOMPARE(img.pixel(10, 48), rgb(kBlue));
        QCOMPARE(img.pixel(48, 10), rgb(kBlue));
        QCOMPARE(img.pixel(10, 30), kWhite);
        QCOMPARE(img.pixel(48, 30), kWhite);
    }

    void bitmapsShowTheirPixels() {
        // 24 bits, written by our writer: 3 x 2 pixels over 96 x 64.
        MetafileWriter w(0, 0, 1440, 960);
        const std::vector<Color> px{kRed, {0, 255, 0}, kBlue, {1, 2, 3}, {250, 250, 0}, {0, 128, 128}};
        w.stretchDib(0, 0, 1440, 960, 3, 2, px);
        QImage img = renderNatural(w.finish());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(img.pixel(16 + 32 * x, 16 + 32 * y), rgb(px[static_cast<std::size_t>(y * 3 + x)]));

        // 1, 4 and 8 bits with colour tables, bottom-up rows padded to 4 bytes.
        struct Case {
            int bits;
            Bytes rows;  // bottom row first
        };
        const std::vector<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 0, 255)};
        const Case cases[] = {{1, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},  // bottom: 0 1, top: 1 0
                              {4, {0x01, 0, 0, 0, 0x10, 0, 0, 0}},
                              {8, {0, 1, 0, 0, 1, 0, 0, 0}}};
        for (const auto& c : cases) {
            Bytes dib = dibHeader(2, 2, c.bits, palette);
            dib.insert(dib.end(), c.rows.begin(), c.rows.end());
            MetafileWriter m(0, 0, 1440, 1440);
            m.record(StretchDib, stretchDibParams(0, 0, 1440, 1440, 2, 2, dib));
            img = renderNatural(m.finish());
            QCOMPARE(img.pixel(24, 24), qRgb(0, 0, 255));
            QCOMPARE(img.pixel(72, 24), qRgb(255, 0, 0));
            QCOMPARE(img.pixel(24, 72), qRgb(255, 0, 0));
            QCOMPARE(img.pixel(72, 72), qRgb(0, 0, 255));
        }

        // DIBStretchBlt with the same 8-bit bitmap, into the right half.
        Bytes dib = dibHeader(2, 2, 8, palette);
        dib.insert(dib.end(), {0, 1, 0, 0, 1, 0, 0, 0});
        std::vector<std::uint16_t> p{0x0020, 0x00CC, 2, 2, 0, 0, 1440, 720, 0, 720};
        const auto words = wordsOf(dib);
        p.insert(p.end(), words.begin(), words.end());
        MetafileWriter m(0, 0, 1440, 1440);
        m.record(DibStretchBlt, p);
        img = renderNatural(m.finish());
        QCOMPARE(img.pixel(60, 24), qRgb(0, 0, 255));
        QCOMPARE(img.pixel(84, 24), qRgb(255, 0, 0));
        QCOMPARE(img.pixel(24, 24), kWhite);
    }

    void bitmapsFollowTheSignOfTheirDeviceExtent() {
        // A bitmap whose extent runs against the device's is mirrored: with
        // y growing upwards, a positive height turns the bitmap upside down.
        for (const bool upsideDown : {false, true}) {
            MetafileWriter w(0, 0, 1440, 1440);
            w.setWindowExt(1440, -1440);
            if (upsideDown)
                w.stretchDib(0, -1440, 1440, 1440, 1, 2, {kRed, kBlue});
            else
                w.stretchDib(0, 0, 1440, -1440, 1, 2, {kRed, kBlue});
            const QImage img = renderNatural(w.finish());
            QCOMPARE(img.pixel(48, 20), rgb(upsideDown ? kBlue : kRed));
            QCOMPARE(img.pixel(48, 76), rgb(upsideDown ? kRed : kBlue));
        }
    }

    void thinMirroredBitmapsAtAClipEdgeAreSafe_data() {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<QRect>("area");
        QTest::newRow("negative window extent, strip across the control's top")
            << thinBitmapStrip(false, 0) << QRect();
        QTest::newRow("twips mapping, strip across the control's top") << thinBitmapStrip(true, 0) << QRect();
        // The strip crosses the window's row 68, where the repainted area begins.
        QTest::newRow("negative window extent, strip across a repaint's top")
            << thinBitmapStrip(false, -720) << QRect(0, 68, 400, 100);
        QTest::newRow("twips mapping, strip across a repaint's top")
            << thinBitmapStrip(true, -720) << QRect(0, 68, 400, 100);
        QTest::newRow("as fuzzing found it") << kFuzzerFoundFile << QRect();
    }

    void thinMirroredBitmapsAtAClipEdgeAreSafe() {
        // Under the sanitizers a read outside the bitmap ends the test.  A
        // strip covering no whole pixel shows nothing.
        QFETCH(Bytes, file);
        QFETCH(QRect, area);
        QVERIFY(Metafile::parse(file));
        const QImage shown = grabInWindow(file, area);
        QVERIFY(!shown.isNull());
        if (file != kFuzzerFoundFile) {
            const QImage plain = grabInWindow(MetafileWriter(0, 0, 1440, 1440).finish(), area);
            QCOMPARE(shown, plain);
        }
    }

    void bitmapsAnywhereUnderAnyMappingAreSafe() {
        // Small and mirrored destinations around the edges of the control and
        // of repainted areas, under y-up and y-down mappings.
        std::mt19937 random(99);
        auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
        for (int round = 0; round < 200; ++round) {
            MetafileWriter w(0, 0, 1440, 1440);
            switch (pick(0, 2)) {
                case 0: w.setMapMode(MapTwips); break;
                case 1: w.setMapMode(MapLoMetric); break;
                default: w.setWindowExt(pick(0, 1) ? 1440 : -1440, pick(0, 1) ? 1440 : -1440); break;
            }
            // Around the control's top or the middle, where the repaint starts.
            const bool middle = pick(0, 1);
            const int edge = middle ? 720 : 0;
            const int y = (pick(0, 1) ? edge : -edge) + pick(-20, 20), h = pick(-20, 20);
            const int x = pick(-100, 1400), wide = pick(-900, 900);
            w.stretchDib(x, y, wide == 0 ? 1 : wide, h == 0 ? 1 : h, 2, 3, {kRed, kBlue, kBlue, kRed, kRed, kBlue});
            const QRect area = middle ? QRect(0, 68, 400, 100) : QRect();
            QVERIFY(!grabInWindow(w.finish(), area).isNull());
        }
    }

    void tangledFiguresDrawQuickly_data() {
        QTest::addColumn<Bytes>("file");
        QTest::newRow("winding fill of 500 crossing points") << tangledPolygon();
        QTest::newRow("dashed line 2000 wide through 100 points") << wideDashedTangle();
        QTest::newRow("dashed line far outside") << farReaching(0);
        QTest::newRow("ellipse far outside") << farReaching(1);
        QTest::newRow("pen as wide as the range") << farReaching(2);
        QTest::newRow("dashed outline far outside") << farReaching(3);
    }

    void tangledFiguresDrawQuickly() {
        // Four times the natural size, about what a large screen shows: the
        // smoothing rasterizer took seconds on these.
        QFETCH(Bytes, file);
        QImage drawn;
        const double ms = drawMilliseconds(file, 4 / 15.0, &drawn);
        QVERIFY2(ms < 250, qPrintable(QString("drawn in %1 ms").arg(ms)));  // a few milliseconds
        QVERIFY(hasBlendedPixels(drawn, qRgb(255, 255, 255), qRgb(255, 255, 255)));  // something other than paper
    }

    void onlyTangledFiguresLoseTheirSmoothing() {
        // A tangle crossing every row of the picture hundreds of times is
        // filled without smoothing: nothing but the fill's colour and the
        // paper.  (Cut to the picture, the tangle of the whole range crosses
        // a row a few dozen times, and keeps it.)
        MetafileWriter w(0, 0, 1440, 1440);
        solidBrush(w, kRed);
        std::vector<Point> inside = tangle(500);
        for (Point& p : inside) p = {(p.x + 32768) / 46, (p.y + 32768) / 46};
        w.polygon(inside);
        QImage drawn;
        drawMilliseconds(w.finish(), 1 / 15.0, &drawn);
        QVERIFY(!hasBlendedPixels(drawn, qRgb(255, 255, 255), rgb(kRed)));
        // So is a curve reaching far outside the picture.
        drawMilliseconds(farReaching(1), 1 / 15.0, &drawn);
        QVERIFY(!hasBlendedPixels(drawn, qRgb(255, 255, 255), rgb(kRed)));
        // A real outline of 16000 points keeps it, in a thin and in a dashed pen.
        for (const PenStyle style : {PenSolid, PenDash}) {
            drawMilliseconds(outline16000(style, 0), 1 / 15.0, &drawn);
            QVERIFY(hasBlendedPixels(drawn, qRgb(255, 255, 255), qRgb(180, 200, 255)));
        }
    }

    void fillsReachingFarOutsideDrawTheSamePixels_data() {
        QTest::addColumn<Bytes>("file");
        for (const FillMode mode : {FillAlternate, FillWinding}) {
            // A ring with a hole, both reaching outside on several sides; and
            // a star whose points cross, with a dashed wide outline.
            MetafileWriter w(0, 0, 1440, 1440);
            w.setPolyFillMode(mode);
            w.selectObject(w.createPen(PenSolid, 40, kBlue));
            w.selectObject(w.createBrush(BrushSolid, kRed));
            w.polyPolygon({{{-6000, -5000}, {6000, 500}, {1000, 6000}},
                           {{200, 200}, {1200, 300}, {900, 1300}, {-5000, 700}}});
            w.selectObject(w.createPen(PenDash, 30, {0, 128, 0}));
            w.polygon({{720, -6000}, {900, 2000}, {-6000, 500}, {6000, 500}, {500, 2000}});
            QTest::newRow(mode == FillWinding ? "winding" : "alternate") << w.finish();
        }
    }

    void fillsReachingFarOutsideDrawTheSamePixels() {
        // The screen cuts such fills to what it shows; a recorded picture
        // keeps them whole.  Both look the same.
        QFETCH(Bytes, file);
        const auto [direct, recorded] = drawnDirectAndRecorded(file);
        QCOMPARE(direct, recorded);
    }

    void dashedLinesReachingFarOutsideKeepTheirDashes() {
        // Cut to what the screen shows, each stretch starting where the
        // pattern stands there: the same dashes as the line drawn whole.
        MetafileWriter w(0, 0, 1440, 1440);
        w.setWindowExt(100, 100);
        w.selectObject(w.createPen(PenDash, 3, {}));
        w.moveTo(-30000, -29000);
        w.lineTo(30000, 31000);
        w.polyline({{-30000, 40}, {30000, 60}, {-30000, 90}});
        const auto [direct, recorded] = drawnDirectAndRecorded(w.finish());
        QCOMPARE(direct, recorded);
    }

    void aRepaintOfPartOfThePictureShowsItAsDrawn() {
        // What reaches the screen after a repaint of a strip across the
        // picture is the picture drawn whole; after a new size, the picture
        // as that size shows it.
        QWidget window;
        window.resize(400, 300);
        const Bytes file = outline16000(PenSolid, 15);
        auto* control = new PictureControl(&window, PictureBytes{file.data(), file.size()});
        control->setGeometry(20, 20, 288, 192);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto onScreen = [&] {
            return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto fresh = [&] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage whole = onScreen();
        QCOMPARE(whole, fresh());
        control->repaint(QRect(40, 60, 200, 30));
        QCOMPARE(onScreen(), whole);
        control->resize(150, 100);  // a smaller control cuts the picture
        QApplication::processEvents();
        QCOMPARE(onScreen(), fresh());
        QVERIFY(onScreen() != whole);
    }

    void aPictureLargerThanItsWindowCostsNoMoreThanTheWindow() {
        // A sound file whose box is 200 inches square: the control is 19200
        // pixels square, but the screen only ever shows the window's part.
        MetafileWriter w(0, 0, 14400, 14400, 72);
        solidBrush(w, kRed);
        w.rectangle(0, 0, 14400, 14400);
        const Bytes file = w.finish();
        QWidget window;
        window.resize(400, 300);
        auto* control = new PictureControl(&window, PictureBytes{file.data(), file.size()});
        const QSizeF natural = control->naturalSizeTwips();
        control->setGeometry(20, 20, qRound(natural.width() / 15), qRound(natural.height() / 15));
        QCOMPARE(control->width(), 19200);
        const QImage shown = window.grab().toImage();
        QCOMPARE(shown.pixel(200, 150), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(10, 10), window.grab().toImage().pixel(10, 10));  // left of the picture: the window
    }

    void theScreenShowsThePictureAsDrawn() {
        // The window shows the picture exactly as it draws on the window's
        // pixels directly.
        const Bytes file = outline16000(PenDash, 0);
        const QImage shown = grabInWindow(file);
        QWidget window;
        window.resize(400, 300);
        QImage expected = window.grab().toImage();
        {
            QPainter painter(&expected);
            painter.translate(20, 20);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(1 / 15.0, 1 / 15.0);
            const auto mf = Metafile::parse(file);
            mf->draw(painter, QRectF(QPointF(0, 0), mf->naturalSizeTwips()));
        }
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    void aRecordedWindowKeepsThePictureAsVectors() {
        // Rendering the window into a recorded picture (as a screen print
        // does) draws the records, not the screen's image: shapes stay
        // shapes, and the bitmap lands where the screen shows it.
        QWidget window;
        window.resize(400, 300);
        MetafileWriter w(0, 0, 1440, 1440);
        solidBrush(w, kRed);
        w.rectangle(0, 0, 727, 727);
        w.polygon({{800, 800}, {1400, 900}, {900, 1400}});
        w.setWindowExt(1440, -1440);
        w.stretchDib(0, -720, 720, -720, 1, 1, {kBlue});
        const Bytes file = w.finish();
        auto* control = new PictureControl(&window, PictureBytes{file.data(), file.size()});
        control->setGeometry(50, 40, 96, 96);
        QPicture recorded;
        {
            QPainter painter(&recorded);
            window.render(&painter);
        }
        PaintRecorder played;
        {
            QPainter painter(&played);
            recorded.play(&painter);
        }
        QCOMPARE(played.images, 1);  // the bitmap
        QVERIFY(played.outlines >= 2);

        const QImage screen = window.grab().toImage();
        QImage printed(800, 600, QImage::Format_RGB32);
        printed.fill(Qt::white);
        {
            QPainter painter(&printed);
            painter.scale(2, 2);
            recorded.play(&painter);
        }
        for (const QPoint at : {QPoint(74, 64), QPoint(74, 112), QPoint(120, 120)})
            QCOMPARE(QColor(printed.pixel(at * 2)), QColor(screen.pixel(at)));
    }

    void textIsDrawnAtItsAlignment() {
        // Right-aligned on the middle: every inked pixel lies left of it.
        MetafileWriter w(0, 0, 2880, 1440);
        w.setBkMode(BkTransparent);
        Font f;
        f.height = -480;
        f.face = "Arial";
        w.selectObject(w.createFont(f));
        w.setTextColor(kBlue);
        w.setTextAlign(AlignRight | AlignBaseline);
        w.textOut(1440, 960, "Wave");
        // Symbol letters become Greek; spacing values place each letter.
        Font s = f;
        s.face = "Symbol";
        s.charset = CharsetSymbol;
        w.selectObject(w.createFont(s));
        w.setTextAlign(AlignLeft | AlignBaseline);
        w.extTextOut(1500, 960, "abg", {300, 300, 300});
        const QImage img = renderNatural(w.finish());
        int leftInk = 0, rightInk = 0, above = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) == kWhite) continue;
                (x < 96 ? leftInk : rightInk)++;
                if (y < 64 - 34) ++above;  // higher than the font's height over the baseline
            }
        QVERIFY(leftInk > 50);
        QVERIFY(rightInk > 50);
        QCOMPARE(above, 0);
    }

    void pictureTextReadsAsPageText_data() {
        QTest::addColumn<QString>("pageFont");
        QTest::addColumn<QString>("pictureFace");
        QTest::addColumn<int>("pictureCharset");
        QTest::addColumn<QByteArray>("bytes");
        // Greek, the relations and set signs, the arrows, the bytes the
        // code pages leave undefined.
        const QByteArray symbolBytes("abgDWm \x27\xC7\xC8\xCC\xDB\xB3\xA5\x5C\xD6\xF2\x60\xF0");
        const QByteArray cp1252Bytes("caf\xE9 \x96 \x80 \x81\x8D\x8F\x90\x9D \x99\xB5");
        QTest::newRow("symbol font by name") << "symbol" << "Symbol" << int(CharsetAnsi) << symbolBytes;
        QTest::newRow("symbol font by character set") << "symbol" << "" << int(CharsetSymbol) << symbolBytes;
        QTest::newRow("serif") << "Times New Roman" << "Times New Roman" << int(CharsetAnsi) << cp1252Bytes;
        QTest::newRow("sans-serif") << "MS Sans Serif" << "MS Sans Serif" << int(CharsetAnsi) << cp1252Bytes;
        QTest::newRow("monospace") << "Courier New" << "Courier New" << int(CharsetAnsi) << cp1252Bytes;
    }

    void pictureTextReadsAsPageText() {
        // The same bytes in the same font give the same characters in the
        // same face on a page and in a picture.
        QFETCH(QString, pageFont);
        QFETCH(QString, pictureFace);
        QFETCH(int, pictureCharset);
        QFETCH(QByteArray, bytes);
        const std::string text = bytes.toStdString();

        testing::FixedMetrics metrics;
        DrawingSurface page(metrics, FontSpec{});
        page.setFontName(pageFont.toStdString());
        page.printText(text);
        PaintRecorder onPage;
        {
            QPainter painter(&onPage);
            paintSurface(painter, page, 1.0 / 15);
        }

        MetafileWriter w(0, 0, 2880, 1440);
        w.setBkMode(BkTransparent);
        Font f;
        f.face = pictureFace.toStdString();
        f.charset = static_cast<std::uint8_t>(pictureCharset);
        w.selectObject(w.createFont(f));
        w.textOut(0, 0, text);
        PaintRecorder inPicture;
        {
            QPainter painter(&inPicture);
            Metafile::parse(w.finish())->draw(painter, QRectF(0, 0, 192, 96));
        }

        QVERIFY(!onPage.texts.isEmpty());
        QCOMPARE(onPage.texts.join(QString()).size(), bytes.size());
        QCOMPARE(inPicture.texts, onPage.texts);
        QCOMPARE(inPicture.faces, onPage.faces);
    }

    void unknownRecordsAreSkipped() {
        MetafileWriter w(0, 0, 1440, 1440);
        w.record(Escape, {1, 2, 3, 4, 5});
        w.record(SetMapperFlags, {0, 0});
        solidBrush(w, kRed);
        w.rectangle(0, 0, 1440, 1440);
        QCOMPARE(renderNatural(w.finish()).pixel(48, 48), rgb(kRed));
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("wrong key") << 0;
        QTest::newRow("bad checksum") << 1;
        QTest::newRow("units per inch 0") << 2;
        QTest::newRow("record size past the end") << 3;
        QTest::newRow("metafile size past the end") << 4;
        QTest::newRow("huge polygon count") << 5;
        QTest::newRow("huge poly-polygon count") << 6;
        QTest::newRow("text longer than its record") << 7;
        QTest::newRow("bitmap larger than its record") << 8;
        QTest::newRow("full object table") << 9;
        QTest::newRow("no end of file") << 10;
        QTest::newRow("zero record size") << 11;
    }

    void damagedFilesAreRefused() {
        QFETCH(int, kind);
        Bytes b = richFile();
        auto fixChecksum = [&] {
            const std::uint16_t sum = placeableChecksum(b.data());
            b[20] = static_cast<unsigned char>(sum & 0xFF);
            b[21] = static_cast<unsigned char>(sum >> 8);
        };
        switch (kind) {
            case 0: b[0] = 0xD8; break;
            case 1: b[21] ^= 0x10; break;
            case 2: b[14] = b[15] = 0; fixChecksum(); break;
            case 3: setRecordSize(b, findRecord(b, Rectangle), 0x7FFF); break;
            case 4: b[28] = 0xFF; b[29] = 0xFF; break;
            case 5: setRecordWord(b, findRecord(b, Polygon), 0, 0x7FFF); break;
            case 6: setRecordWord(b, findRecord(b, PolyPolygon), 1, 0x7FFF); break;
            case 7: setRecordWord(b, findRecord(b, TextOut), 0, 0x7FFF); break;
            case 8: setRecordWord(b, findRecord(b, StretchDib), 11 + 4, 0x7FFF); break;  // bitmap height
            case 9: b[PlaceableHeaderSize + 10] = 1; b[PlaceableHeaderSize + 11] = 0; break;
            case 10: b[b.size() - 2] = 0x1E; break;
            case 11: setRecordSize(b, findRecord(b, Rectangle), 0); break;
        }
        std::string why;
        QVERIFY(!Metafile::parse(b, &why));
        QVERIFY2(!why.empty(), "a refusal names its reason");
    }

    void everyTruncationIsRefused() {
        const Bytes good = richFile();
        QVERIFY(Metafile::parse(good));
        for (std::size_t n = 0; n < good.size(); ++n) {
            // A copy of exactly n bytes, so that a read past it is caught.
            const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
            std::string why;
            QVERIFY2(!Metafile::parse(cut, &why), qPrintable(QString("accepted %1 bytes").arg(n)));
        }
    }

    void corruptedFilesNeverCrash() {
        // Random byte damage after the placeable header; whatever still
        // parses must draw without fault.
        const Bytes good = richFile();
        std::mt19937 random(1234);
        QImage image(64, 64, QImage::Format_RGB32);
        int parsed = 0;
        for (int round = 0; round < 3000; ++round) {
            Bytes b = good;
            const int hits = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < hits; ++i) {
                const std::size_t at = PlaceableHeaderSize + random() % (b.size() - PlaceableHeaderSize);
                b[at] = static_cast<unsigned char>(random());
            }
            if (const auto mf = Metafile::parse(b)) {
                ++parsed;
                QPainter painter(&image);
                painter.scale(64.0 / 1440, 64.0 / 1440);
                mf->draw(painter, QRectF(0, 0, 1440, 1440));
            }
        }
        QVERIFY(parsed > 0);
    }

    void chapterPicturesAndTheNoticePlay() {
        // The pictures linked into this program (chapter 03's): one for each
        // entry that carries a picture, at the entry's size, and each draws.
        const ChapterProfile& profile = chapterProfile03();
        int shown = 0;
        for (const auto window : {PictureWindow::Question, PictureWindow::Help, PictureWindow::Concept}) {
            const PictureSet& set = profile.pictures(window);
            for (int i = 0; i <= set.topIndex() + 1; ++i) {
                const PictureBytes bytes = chapterPicture(window, i);
                const bool carries = set.has(i) && set.entries[static_cast<std::size_t>(i)]->hasPicture;
                QCOMPARE(!bytes.empty(), carries);
                if (!carries) continue;
                std::string why;
                const auto mf = Metafile::parse(std::span<const unsigned char>(bytes.data, bytes.size), &why);
                QVERIFY2(mf, why.c_str());
                const TwipRect& place = set.entries[static_cast<std::size_t>(i)]->place;
                QCOMPARE(mf->naturalSizeTwips(), QSizeF(place.width, place.height));
                const QImage img = render(*mf, QSize(place.width / 15 + 1, place.height / 15 + 1), 96,
                                          QRectF(0, 0, place.width, place.height));
                QVERIFY(img.pixel(img.width() / 2, 1) != kWhite);  // the frame
                ++shown;
            }
        }
        QCOMPARE(shown, profile.questionPictures.pictureCount() + profile.helpPictures.pictureCount() +
                            profile.conceptPictures.pictureCount());

        const PictureBytes notice = noticePicture();
        const auto mf = Metafile::parse(std::span<const unsigned char>(notice.data, notice.size));
        QVERIFY(mf);
        QCOMPARE(mf->naturalSizeTwips(), QSizeF(1560, 1320));
        const QImage img = render(*mf, QSize(104, 88), 96, QRectF(0, 0, 1560, 1320));
        const QColor circle(img.pixel(32, 34)), triangle(img.pixel(76, 70));
        QVERIFY(circle.red() > 200 && circle.green() < 80);
        QVERIFY(triangle.red() > 200 && triangle.green() > 180 && triangle.blue() < 100);
    }
};

QTEST_MAIN(MetafilePlayerTest)
#include "test_metafile_player.moc"
