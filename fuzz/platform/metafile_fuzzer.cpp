// The metafile player on untrusted picture files: parse, then draw as a
// picture control paints in a full-screen page window -- at its natural size
// in pixels (twips / 15), antialiased, at (20, 20) in a 1280 x 1024 surface,
// clipped to the control.  The size of the surface matters: Qt rasterizes
// against the whole device, so a degenerate outline that is quick on a small
// image can take seconds on a screen.  A picture too large for the surface
// draws scaled down to fit.  Qt runs on the offscreen platform with the
// system's TrueType fonts, like the tests.
//
// A draw that takes more than a second of the thread's CPU time, twice in
// a row, stops the run as a finding: the window's thread would freeze for
// as long at every showing of the picture.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/draw_clock.h"
#include "platform/metafile.h"

namespace {

constexpr double TwipsPerPixel = 15.0;
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int ControlLeft = 20;
constexpr int ControlTop = 20;
// (Five times as long in an unoptimized build.)
constexpr double MostDrawMilliseconds = 1000 * quiz::testing::kDrawTimeAllowance;

// The window's surface, made once; what it holds between inputs does not
// matter.
QImage& screen() {
    static QImage image(ScreenWidth, ScreenHeight, QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype", 0);
    static QGuiApplication app(*argc, *argv);
    screen().fill(Qt::white);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = quiz::Metafile::parse(std::span<const unsigned char>(data, size));
    if (!picture) return 0;
    const QSizeF natural = picture->naturalSizeTwips();
    const double width = natural.width() / TwipsPerPixel;
    const double height = natural.height() / TwipsPerPixel;
    if (!(width > 0 && height > 0)) return 0;
    const double shrink = std::min({1.0, (ScreenWidth - 2 * ControlLeft) / width, (ScreenHeight - 2 * ControlTop) / height});
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * shrink)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * shrink)));

    auto draw = [&] {
        const double start = quiz::testing::threadCpuMilliseconds();
        QPainter painter(&screen());
        painter.translate(ControlLeft, ControlTop);
        painter.setClipRect(QRect(0, 0, pixelsWide, pixelsHigh));
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = shrink / TwipsPerPixel;
        painter.scale(s, s);
        picture->draw(painter, QRectF(QPointF(0, 0), natural));
        painter.end();
        return quiz::testing::threadCpuMilliseconds() - start;
    };
    // A slow picture is slow at every draw; a draw held up once (the
    // first use of a font face, the allocator) is drawn again to tell.
    if (const double first = draw(); first > MostDrawMilliseconds) {
        if (const double again = draw(); again > MostDrawMilliseconds) {
            std::fprintf(stderr, "quiz fuzz: one draw took %.0f ms of CPU, and %.0f ms again, over %.0f ms\n", first,
                         again, MostDrawMilliseconds);
            std::abort();
        }
    }
    return 0;
}
