#include "chapter_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "metafile_writer.h"

namespace quiz::pictures {

namespace {

constexpr PictureWindow allWindows[] = {PictureWindow::Question, PictureWindow::Help, PictureWindow::Concept};

std::string windowTitle(PictureWindow window) {
    std::string s = windowStem(window);
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(path.string() + ": cannot be read");
    return bytes;
}

// "<stem>-<index>.wmf" -> window and index; false for any other name.
bool parsePictureName(const std::string& name, PictureWindow& window, int& index) {
    for (PictureWindow w : allWindows) {
        const std::string prefix = std::string(windowStem(w)) + "-";
        const std::string suffix = ".wmf";
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.empty() || digits.size() > 4 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        window = w;
        index = std::stoi(digits);
        return true;
    }
    return false;
}

}  // namespace

const char* windowStem(PictureWindow window) {
    switch (window) {
        case PictureWindow::Question: return "question";
        case PictureWindow::Help: return "help";
        case PictureWindow::Concept: break;
    }
    return "concept";
}

std::vector<unsigned char> placeholderPicture(PictureWindow window, int index, int w, int h) {
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767)
        throw std::invalid_argument(windowTitle(window) + " picture " + std::to_string(index) + ": size " +
                                    std::to_string(w) + " x " + std::to_string(h) + " twips cannot be a picture");
    using namespace wmf;
    MetafileWriter mf(0, 0, w, h, 1440);
    mf.setMapMode(MapAnisotropic);
    mf.setWindowOrg(0, 0);
    mf.setWindowExt(w, h);
    mf.setBkMode(BkTransparent);

    // A light frame.
    const int frameWidth = std::clamp(std::min(w, h) / 60, 1, 20);
    const int pen = mf.createPen(PenSolid, frameWidth, {150, 162, 185});
    const int fill = mf.createBrush(BrushSolid, {244, 246, 250});
    mf.selectObject(pen);
    mf.selectObject(fill);
    const int inset = frameWidth / 2;
    mf.rectangle(inset, inset, w - inset, h - inset);

    // The label, as large as fits.
    const std::string label = windowTitle(window) + " picture " + std::to_string(index);
    const int margin = std::max(frameWidth * 2, std::min({w, h, 1200}) / 12);
    const double byWidth = (w - 2.0 * margin) / (0.56 * static_cast<double>(label.size()));
    const int textHeight = std::max(1, static_cast<int>(std::min({240.0, h * 0.4, byWidth})));
    Font font;
    font.height = -textHeight;
    font.face = "Arial";
    const int fontIndex = mf.createFont(font);
    mf.selectObject(fontIndex);
    mf.setTextColor({88, 98, 120});

    // Room above the label for a small diagram: axes and a rising curve.
    const int diagramBottom = h - margin - textHeight - margin;
    const int diagramHeight = diagramBottom - margin;
    const int diagramWidth = std::min(w - 2 * margin, diagramHeight * 2);
    if (diagramHeight >= 300 && diagramWidth >= 300) {
        const int left = (w - diagramWidth) / 2;
        const int right = left + diagramWidth;
        const int top = margin;
        const int axisPen = mf.createPen(PenSolid, std::max(1, frameWidth), {170, 180, 200});
        mf.selectObject(axisPen);
        mf.polyline({{left, top}, {left, diagramBottom}, {right, diagramBottom}});
        const int curvePen = mf.createPen(PenSolid, std::max(1, frameWidth + frameWidth / 2), {112, 146, 200});
        mf.selectObject(curvePen);
        std::vector<Point> curve;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            curve.push_back({left + static_cast<int>(t * diagramWidth),
                             diagramBottom - static_cast<int>(t * t * diagramHeight * 0.9)});
        }
        mf.polyline(curve);
        const int dot = mf.createBrush(BrushSolid, {112, 146, 200});
        mf.selectObject(dot);
        const int r = std::max(10, diagramHeight / 16);
        const Point mid = curve[4];
        mf.ellipse(mid.x - r, mid.y - r, mid.x + r, mid.y + r);
        mf.selectObject(pen);
        mf.selectObject(fill);
        mf.deleteObject(dot);
        mf.deleteObject(curvePen);
        mf.deleteObject(axisPen);
        mf.setTextAlign(AlignCenter | AlignBottom);
        mf.textOut(w / 2, h - margin, label);
    } else {
        mf.setTextAlign(AlignCenter | AlignBaseline);
        mf.textOut(w / 2, h / 2 + textHeight * 3 / 10, label);
    }
    return mf.finish();
}

std::vector<unsigned char> noticePictureBytes() {
    using namespace wmf;
    MetafileWriter mf(0, 0, 1560, 1320, 1440);
    mf.setMapMode(MapAnisotropic);
    mf.setWindowOrg(0, 0);
    mf.setWindowExt(1560, 1320);
    mf.setPolyFillMode(FillWinding);
    const int outline = mf.createPen(PenSolid, 20, {60, 20, 20});
    mf.selectObject(outline);
    const int red = mf.createBrush(BrushSolid, {220, 30, 30});
    mf.selectObject(red);
    mf.ellipse(90, 120, 870, 900);
    const int yellow = mf.createBrush(BrushSolid, {250, 215, 40});
    mf.selectObject(yellow);
    mf.polygon({{1140, 360}, {1500, 1230}, {700, 1230}});
    return mf.finish();
}

std::vector<ChapterPicture> chapterPictures(const ChapterProfile& profile, const std::filesystem::path& folder) {
    // The real metafiles in the folder, by window and index.
    std::map<std::pair<int, int>, std::filesystem::path> real;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            const std::string name = item.path().filename().string();
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".wmf") != 0) continue;
            PictureWindow window{};
            int index = 0;
            if (!parsePictureName(lower, window, index))
                throw std::runtime_error(item.path().string() +
                                         ": not a picture name (question-N.wmf, help-N.wmf or concept-N.wmf)");
            const PictureSet& set = profile.pictures(window);
            if (!set.has(index) || !set.entries[static_cast<std::size_t>(index)]->hasPicture)
                throw std::runtime_error(item.path().string() + ": chapter " + profile.chapterNumber + " has no " +
                                         windowStem(window) + " picture entry " + std::to_string(index));
            real[{static_cast<int>(window), index}] = item.path();
        }
    }

    std::vector<ChapterPicture> out;
    for (PictureWindow window : allWindows) {
        const PictureSet& set = profile.pictures(window);
        for (int index = 0; index <= set.topIndex(); ++index) {
            if (!set.has(index) || !set.entries[static_cast<std::size_t>(index)]->hasPicture) continue;
            const TwipRect& place = set.entries[static_cast<std::size_t>(index)]->place;
            ChapterPicture pic;
            pic.window = window;
            pic.index = index;
            const auto found = real.find({static_cast<int>(window), index});
            if (found != real.end()) {
                pic.bytes = readFile(found->second);
                try {
                    wmf::readPlaceableInfo(pic.bytes);
                } catch (const std::exception& e) {
                    throw std::runtime_error(found->second.string() + ": " + e.what());
                }
                pic.source = found->second;
            } else {
                try {
                    pic.bytes = placeholderPicture(window, index, place.width, place.height);
                } catch (const std::invalid_argument& e) {
                    throw std::runtime_error("chapter " + profile.chapterNumber + ": " + e.what());
                }
            }
            out.push_back(std::move(pic));
        }
    }
    return out;
}

namespace {

void writeArray(std::ostringstream& os, const std::string& name, const std::vector<unsigned char>& bytes) {
    os << "const unsigned char " << name << "[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) os << "\n    ";
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%02x,", bytes[i]);
        os << buf;
    }
    os << "\n};\n";
}

}  // namespace

std::string pictureSource(const ChapterProfile& profile, const std::vector<ChapterPicture>& pictures,
                          const std::vector<unsigned char>& notice) {
    std::ostringstream os;
    os << "// Generated by quiz-pictures for chapter " << profile.chapterNumber << ": do not edit.\n"
       << "#include \"engine/pictures/picture_bytes.h\"\n\nnamespace quiz {\nnamespace {\n\n";
    for (const auto& pic : pictures) {
        if (!pic.source.empty()) os << "// From " << pic.source.filename().string() << "\n";
        writeArray(os, std::string(windowStem(pic.window)) + "_" + std::to_string(pic.index), pic.bytes);
    }
    writeArray(os, "notice", notice);
    os << "\n}  // namespace\n\nPictureBytes chapterPicture(PictureWindow window, int index) {\n"
       << "    switch (window) {\n";
    for (PictureWindow window : allWindows) {
        os << "        case PictureWindow::" << windowTitle(window) << ":\n            switch (index) {\n";
        for (const auto& pic : pictures) {
            if (pic.window != window) continue;
            const std::string name = std::string(windowStem(window)) + "_" + std::to_string(pic.index);
            os << "                case " << pic.index << ": return {" << name << ", sizeof " << name << "};\n";
        }
        os << "                default: break;\n            }\n            break;\n";
    }
    os << "    }\n    return {};\n}\n\n"
       << "PictureBytes noticePicture() { return {notice, sizeof notice}; }\n\n}  // namespace quiz\n";
    return os.str();
}

}  // namespace quiz::pictures
