// quiz-picture-grab: draws pictures through the real picture control, as the
// screen shows them, to compare the player's output between two builds and
// to time it.
//
//   quiz-picture-grab grab <picture folder root> <output folder>
//       every picture of every chapter (the real ones of <root>/NN, else the
//       generated ones) and the notice's picture, each at 1x, 2x and 4x its
//       natural size, as NN-<window>-<index>-<scale>x.png
//   quiz-picture-grab compare <folder A> <folder B>
//       the images of the same name: how many are identical, how many
//       differ, and the largest difference of a colour channel
//   quiz-picture-grab time <file.wmf>...
//       the thread CPU time of the first screen draw of each file at 1x, 2x
//       and 4x, in a 1280 x 1024 window
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "chapter_pictures.h"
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

int timeFiles(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const Bytes bytes = readFile(argv[i]);
        std::printf("%-60s", fs::path(argv[i]).filename().string().c_str());
        for (const int scale : kScales) {
            double ms = 0;
            grabPicture(bytes, scale, &ms);
            std::printf("  %dx %9.1f ms", scale, ms);
            std::fflush(stdout);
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
        if (mode == "time" && argc > 2) return timeFiles(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "quiz-picture-grab: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: quiz-picture-grab grab <picture folder root> <output folder>\n"
                 "       quiz-picture-grab compare <folder A> <folder B>\n"
                 "       quiz-picture-grab time <file.wmf>...\n";
    return 2;
}
