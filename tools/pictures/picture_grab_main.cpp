// quiz-picture-grab: draws pictures through the real picture control, as the
// screen shows them, to compare the player's output between two builds and
// to time it.
//
//   quiz-picture-grab grab <picture folder root> <output folder>
//       every picture of every chapter (the real ones of <root>/NN, else the
//       generated ones), the notice's picture, and drawings of the kinds
//       that real pictures hold (curves, grids, dashed and wide pens, fills,
//       arcs, text) under several mappings, each at 1x, 2x and 4x its
//       natural size, as <name>-<scale>x.png
//   quiz-picture-grab compare <folder A> <folder B>
//       the images of the same name: how many are identical, how many
//       differ, and the largest difference of a colour channel
//   quiz-picture-grab time [--save <folder>] <file.wmf>...
//       the thread CPU time of the first screen draw of each file at 1x, 2x
//       and 4x, in a 1280 x 1024 window (and what it showed, saved)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "chapter_pictures.h"
#include "metafile_writer.h"
#include "engine/common/profile.h"
#include "engine/pictures/picture_bytes.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

constexpr int kScales[] = {1, 2, 4};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The picture in a picture control at (20, 20) pixels of a 1280 x 1024
// window whose scale is `scale` times the natural one; the window grabbed.
// `cpuMs` gets the thread CPU time of the grab (the control's first draw).
QImage grabPicture(const Bytes& bytes, int scale, double* cpuMs = nullptr) {
    quiz::FormWidget form(quiz::WindowKind::Dialog, false, false);
    form.setFixedScale(scale / 15.0);
    form.resize(1280, 1024);
    auto* control = new quiz::PictureControl(&form, quiz::PictureBytes{bytes.data(), bytes.size()});
    const QSizeF natural = control->naturalSizeTwips();
    control->setGeometry(20, 20, std::max(1, qRound(natural.width() * scale / 15)),
                         std::max(1, qRound(natural.height() * scale / 15)));
    const double before = threadCpuMs();
    QImage shown = form.grab(control->geometry() & form.rect()).toImage();
    if (cpuMs) *cpuMs = threadCpuMs() - before;
    return shown;
}

// A drawing such as a chapter's picture holds: axes and a dashed grid in
// thin pens, a curve of many points, an arrow head, a filled and outlined
// ellipse, a pie, a wide rounded frame and a label, in a picture of
// 2880 x 1920 twips whose logical window is `window` (y up when negative)
// under `mode`.
Bytes ordinaryDrawing(quiz::wmf::MapMode mode, int windowWide, int windowHigh, int penWidth) {
    using namespace quiz::wmf;
    MetafileWriter w(0, 0, 2880, 1920);
    w.setMapMode(mode);
    if (mode == MapAnisotropic || mode == MapIsotropic) {
        w.setWindowExt(windowWide, windowHigh);
        w.setViewportExt(2880, 1920);
    }
    const int x0 = 0, y0 = 0, xs = windowWide, ys = windowHigh;  // the window's corner and extent
    auto at = [&](double fx, double fy) { return Point{x0 + static_cast<int>(fx * xs), y0 + static_cast<int>(fy * ys)}; };
    w.selectObject(w.createPen(PenDot, 0, {128, 128, 128}));
    for (int i = 1; i < 10; ++i) {
        w.moveTo(at(i / 10.0, 0.05).x, at(0, 0.05).y);
        w.lineTo(at(i / 10.0, 0.95).x, at(0, 0.95).y);
    }
    w.selectObject(w.createPen(PenSolid, penWidth, {0, 0, 0}));
    w.polyline({at(0.05, 0.5), at(0.95, 0.5)});
    w.polyline({at(0.1, 0.05), at(0.1, 0.95)});
    std::vector<Point> curve;
    for (int i = 0; i <= 2000; ++i) curve.push_back(at(0.1 + 0.85 * i / 2000, 0.5 + 0.4 * std::sin(i / 2000.0 * 4 * 3.14159265) * (1 - i / 2500.0)));
    w.selectObject(w.createPen(PenSolid, penWidth, {0, 0, 255}));
    w.polyline(curve);
    w.selectObject(w.createPen(PenDash, penWidth, {0, 128, 0}));
    w.polyline({at(0.1, 0.2), at(0.5, 0.8), at(0.9, 0.3)});
    w.selectObject(w.createBrush(BrushSolid, {255, 0, 0}));
    w.polygon({at(0.95, 0.5), at(0.92, 0.47), at(0.92, 0.53)});
    w.selectObject(w.createBrush(BrushSolid, {255, 255, 0}));
    const Point e1 = at(0.6, 0.1), e2 = at(0.8, 0.35);
    w.ellipse(e1.x, e1.y, e2.x, e2.y);
    w.selectObject(w.createBrush(BrushHatched, {0, 0, 128}, HatchDiagCross));
    const Point p1 = at(0.15, 0.6), p2 = at(0.35, 0.9);
    w.arc(Pie, p1.x, p1.y, p2.x, p2.y, at(0.35, 0.75), at(0.25, 0.6));
    w.selectObject(w.createPen(PenSolid, penWidth * 8 + 8, {128, 0, 128}));
    w.selectObject(w.createBrush(BrushNull, {}));
    const Point r1 = at(0.02, 0.02), r2 = at(0.98, 0.98);
    w.roundRect(r1.x, r1.y, r2.x, r2.y, std::abs(xs) / 10, std::abs(ys) / 10);
    Font font;
    font.height = -std::abs(ys) / 12;
    w.selectObject(w.createFont(font));
    w.setBkMode(BkTransparent);
    const Point label = at(0.12, 0.07);
    w.textOut(label.x, label.y, "v(t) in m/s");
    return w.finish();
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

int grabAll(const fs::path& root, const fs::path& out) {
    fs::create_directories(out);
    int count = 0;
    auto save = [&](const std::string& name, const Bytes& bytes) {
        for (const int scale : kScales) {
            const QString file = QString::fromStdString((out / (name + "-" + std::to_string(scale) + "x.png")).string());
            if (!grabPicture(bytes, scale).save(file)) {
                std::cerr << "cannot write " << file.toStdString() << "\n";
                std::exit(1);
            }
            ++count;
        }
    };
    save("notice", quiz::pictures::noticePictureBytes());
    using quiz::wmf::MapMode;
    const struct {
        const char* name;
        MapMode mode;
        int wide, high, pen;
    } drawings[] = {
        {"drawing-twips-thin", quiz::wmf::MapText, 2880, 1920, 0},
        {"drawing-twips-pen-1", quiz::wmf::MapText, 2880, 1920, 1},
        {"drawing-twips-pen-15", quiz::wmf::MapText, 2880, 1920, 15},
        {"drawing-twips-pen-40", quiz::wmf::MapText, 2880, 1920, 40},
        {"drawing-isotropic-y-up-pen-1", quiz::wmf::MapIsotropic, 1440, -960, 1},
        {"drawing-anisotropic-pen-1", quiz::wmf::MapAnisotropic, 1000, 400, 1},
        {"drawing-anisotropic-pen-2", quiz::wmf::MapAnisotropic, 2000, 1000, 2},
        {"drawing-anisotropic-y-up-pen-3", quiz::wmf::MapAnisotropic, 4000, -1000, 3},
        {"drawing-anisotropic-pen-0", quiz::wmf::MapAnisotropic, 1000, 400, 0},
    };
    for (const auto& d : drawings) save(d.name, ordinaryDrawing(d.mode, d.wide, d.high, d.pen));
    for (const auto* profile : quiz::allChapterProfiles())
        for (const auto& picture : quiz::pictures::chapterPictures(*profile, root / profile->chapterNumber))
            save(profile->chapterNumber + "-" + quiz::pictures::windowStem(picture.window) + "-" +
                     std::to_string(picture.index) + (picture.source.empty() ? "" : "-real"),
                 picture.bytes);
    std::cout << count << " images written to " << out.string() << "\n";
    return 0;
}

int compare(const QString& a, const QString& b) {
    const QStringList names = QDir(a).entryList({"*.png"}, QDir::Files, QDir::Name);
    int same = 0, differing = 0, missing = 0, largest = 0;
    for (const QString& name : names) {
        const QImage x = QImage(a + "/" + name).convertToFormat(QImage::Format_ARGB32);
        const QImage y = QImage(b + "/" + name).convertToFormat(QImage::Format_ARGB32);
        if (y.isNull() || x.size() != y.size()) {
            ++missing;
            std::cout << "missing or of another size: " << name.toStdString() << "\n";
            continue;
        }
        int worst = 0;
        long pixels = 0;
        for (int row = 0; row < x.height(); ++row)
            for (int col = 0; col < x.width(); ++col) {
                const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                worst = std::max(worst, d);
                pixels += d > 0;
            }
        if (worst == 0) {
            ++same;
        } else {
            ++differing;
            std::cout << "differs: " << name.toStdString() << " (" << pixels << " pixels, largest " << worst << ")\n";
        }
        largest = std::max(largest, worst);
    }
    std::cout << names.size() << " images: " << same << " identical, " << differing << " differing, " << missing
              << " missing; largest channel difference " << largest << "\n";
    return differing + missing == 0 ? 0 : 1;
}

// Times each file; with a folder to save into, also writes what each draw
// showed, as <file>-<scale>x.png.
int timeFiles(const std::vector<std::string>& files, const std::string& saveInto) {
    if (!saveInto.empty()) fs::create_directories(saveInto);
    for (const std::string& file : files) {
        const Bytes bytes = readFile(file);
        const std::string name = fs::path(file).filename().string();
        std::printf("%-60s", name.c_str());
        for (const int scale : kScales) {
            double ms = 0;
            const QImage shown = grabPicture(bytes, scale, &ms);
            std::printf("  %dx %9.1f ms", scale, ms);
            std::fflush(stdout);
            if (!saveInto.empty())
                shown.save(QString::fromStdString((fs::path(saveInto) / (name + "-" + std::to_string(scale) + "x.png")).string()));
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype", 0);
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "grab" && argc == 4) return grabAll(argv[2], argv[3]);
        if (mode == "compare" && argc == 4) return compare(argv[2], argv[3]);
        if (mode == "time" && argc > 2) {
            const bool save = std::string(argv[2]) == "--save";
            if (save && argc < 5) throw std::invalid_argument("time --save wants a folder and a file");
            return timeFiles(std::vector<std::string>(argv + (save ? 4 : 2), argv + argc), save ? argv[3] : "");
        }
    } catch (const std::exception& e) {
        std::cerr << "quiz-picture-grab: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: quiz-picture-grab grab <picture folder root> <output folder>\n"
                 "       quiz-picture-grab compare <folder A> <folder B>\n"
                 "       quiz-picture-grab time [--save <folder>] <file.wmf>...\n";
    return 2;
}
