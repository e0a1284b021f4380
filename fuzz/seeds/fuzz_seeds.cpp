// fuzz-seeds: writes the seed corpora of the fuzz targets from the build's
// sample content and the chapter pictures.
//
//   fuzz-seeds <content folder> <picture folder> <output folder>
//
// <content folder> holds chNN/ as the build writes them; <picture folder>
// holds NN/ with real metafiles, if any (src/chapters/pictures).  Each
// target's seeds go into <output folder>/<target>/, written afresh:
//   bank      bank index, NUL, question bank: every chapter cut after its
//             first three questions, chapter 03 whole as well
//   concepts  concept index, NUL, concept pages file: likewise, two pages
//   pages     "Qnn" or "Cnn", then the plain lines of a record, one a line
//   launch    launch texts, sound and broken
//   metafile  every picture of a few chapters, the notice's picture, and
//             pictures that use every record the player knows
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chapter_pictures.h"
#include "engine/common/launch.h"
#include "engine/common/profile.h"
#include "engine/content/content.h"
#include "metafile_writer.h"

namespace fs = std::filesystem;
using namespace quiz;

namespace {

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SeedFolder {
public:
    SeedFolder(const fs::path& root, const std::string& target) : path_(root / target) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    void write(const std::string& name, std::string_view bytes) {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + (path_ / name).string());
        ++count_;
    }
    void write(const std::string& name, const std::vector<unsigned char>& bytes) {
        write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    int count() const { return count_; }

private:
    fs::path path_;
    int count_ = 0;
};

// The first `count` numbers of an index as text, one a line.
std::string indexText(const std::vector<std::int32_t>& positions, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < positions.size(); ++i) text += std::to_string(positions[i]) + "\r\n";
    return text;
}

// An index and its binary file cut after the first `keep` records (the
// records follow each other in the file), and whole when `whole` is set:
// small inputs fuzz many times faster than a whole bank.
void writeIndexedSeeds(SeedFolder& out, const std::string& name, const fs::path& indexFile, const fs::path& dataFile,
                       const std::vector<std::int32_t>& positions, std::size_t keep, bool whole) {
    const std::string data = readWhole(dataFile);
    if (whole) out.write(name, readWhole(indexFile) + '\0' + data);
    if (positions.size() > keep && positions[keep] > 1 && static_cast<std::size_t>(positions[keep]) <= data.size() + 1)
        out.write(name + "-first" + std::to_string(keep),
                  indexText(positions, keep) + '\0' + data.substr(0, static_cast<std::size_t>(positions[keep] - 1)));
}

// Entries first.. of a row, one a line, up to the marker line that ends it.
std::string rowLines(std::span<const std::string> row, std::size_t first, std::string_view marker) {
    std::string text;
    for (std::size_t i = first; i < row.size(); ++i) {
        if (i > first) text += '\n';
        text += row[i];
        if (i > 0 && row[i] == marker) break;
    }
    return text;
}

void contentSeeds(const fs::path& contentRoot, const fs::path& seedRoot) {
    SeedFolder bank(seedRoot, "bank"), concepts(seedRoot, "concepts"), pages(seedRoot, "pages");
    for (const ChapterProfile* profile : allChapterProfiles()) {
        const fs::path folder = contentRoot / ("ch" + profile->chapterNumber);
        const std::string nn = profile->chapterNumber;
        const bool whole = profile == &chapterProfile03();

        const auto questions = readIndexFile(folder / profile->bankIndexFile, "Bank index", profile->bankSize);
        writeIndexedSeeds(bank, "ch" + nn, folder / profile->bankIndexFile, folder / profile->questionBankFile,
                          questions, 3, whole);
        ContentFile bankFile(folder / profile->questionBankFile, "Question bank");
        const std::size_t step = std::max<std::size_t>(1, questions.size() / 8);
        for (std::size_t k = 0; k < questions.size(); k += step) {
            SlotLines question, help;
            readQuestionHeader(bankFile, questions[k], static_cast<int>(k + 1), question);
            readQuestionParts(bankFile, question, help);
            pages.write("q" + nn + "-" + std::to_string(k + 1),
                        "Q" + nn + "\n" + rowLines(question, 0, HelpMarker) + "\n" + rowLines(help, 1, EndMarker));
        }

        const auto pagePositions =
            readIndexFile(folder / profile->conceptIndexFile, "Concept index", profile->conceptPageCount);
        writeIndexedSeeds(concepts, "ch" + nn, folder / profile->conceptIndexFile, folder / profile->conceptPagesFile,
                          pagePositions, 2, whole);
        ContentFile pagesFile(folder / profile->conceptPagesFile, "Concept pages file");
        for (std::size_t p = 0; p < pagePositions.size(); ++p) {
            ConceptPageLines row;
            readConceptRecord(pagesFile, pagePositions[p], static_cast<int>(p + 1), row);
            pages.write("c" + nn + "-" + std::to_string(p + 1),
                        "C" + nn + "\n" + rowLines(row, 0, EndMarker));
        }
    }
    std::cout << "fuzz-seeds: " << bank.count() << " bank, " << concepts.count() << " concept, " << pages.count()
              << " page seeds\n";
}

void launchSeeds(const fs::path& seedRoot) {
    SeedFolder launch(seedRoot, "launch");
    const std::vector<std::string> texts = {
        makeLaunchText("Physics Quiz - Chapter 03", "Ada", "Lovelace"),
        makeLaunchText("Physics Quiz - Chapter 17", "Zo\xC3\xAB", "Br\xC3\xB8nsted-M\xC3\xBCller"),
        makeLaunchText("", "", ""),
        makeLaunchText("Physics Quiz - Chapter 01", "Ada", "Love@lace"),
        "PQMPhysics Quiz - Chapter 03@Ada",
        "pqmPhysics Quiz - Chapter 03@Ada@Lovelace",
        "Program modules must be run from program menu.",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) launch.write("launch-" + std::to_string(i + 1), texts[i]);
}

// Every drawing record and object the writer knows, in twips.
std::vector<unsigned char> everyRecordPicture() {
    using namespace quiz::wmf;
    MetafileWriter w(0, 0, 2880, 2160);
    w.setBkMode(BkOpaque);
    w.setBkColor({255, 255, 200});
    w.setPolyFillMode(FillWinding);
    for (int style = PenSolid; style <= PenNull; ++style) {
        const int pen = w.createPen(static_cast<PenStyle>(style), style == PenSolid ? 30 : 0, {0, 0, 128});
        w.selectObject(pen);
        w.moveTo(100, 100 + 60 * style);
        w.lineTo(1300, 100 + 60 * style);
        w.deleteObject(pen);
    }
    w.selectObject(w.createPen(PenSolid, 15, {0, 0, 0}));
    for (int hatch = HatchHorizontal; hatch <= HatchDiagCross; ++hatch) {
        const int brush = w.createBrush(BrushHatched, {200, 0, 0}, static_cast<Hatch>(hatch));
        w.selectObject(brush);
        w.rectangle(100 + 200 * hatch, 500, 280 + 200 * hatch, 680);
        w.deleteObject(brush);
    }
    w.saveDC();
    w.selectObject(w.createBrush(BrushSolid, {0, 160, 0}));
    w.roundRect(100, 750, 700, 1050, 120, 80);
    w.ellipse(800, 750, 1300, 1050);
    w.arc(Arc, 1400, 100, 1900, 500, {1900, 300}, {1400, 300});
    w.arc(Pie, 2000, 100, 2500, 500, {2500, 300}, {2250, 100});
    w.arc(Chord, 1400, 600, 1900, 1000, {1900, 800}, {1650, 600});
    w.restoreDC();
    w.selectObject(w.createBrush(BrushNull, {}));
    w.polygon({{2000, 600}, {2700, 1000}, {2000, 1000}, {2700, 600}});
    w.polyline({{100, 1100}, {400, 1300}, {700, 1100}, {1000, 1300}});
    w.polyPolygon({{{1100, 1100}, {1500, 1100}, {1500, 1400}}, {{1600, 1100}, {1900, 1400}, {1600, 1400}}});

    Font text;
    text.face = "Times New Roman";
    text.italic = true;
    text.underline = true;
    w.selectObject(w.createFont(text));
    w.setTextColor({0, 0, 160});
    w.setTextAlign(AlignLeft | AlignTop);
    w.textOut(100, 1500, "v = 3.0 \xB5m/s \x96 fast");
    Font symbol;
    symbol.face = "Symbol";
    symbol.charset = CharsetSymbol;
    symbol.height = 300;
    symbol.weight = 700;
    w.selectObject(w.createFont(symbol));
    w.setTextAlign(AlignCenter | AlignBaseline);
    w.extTextOut(1440, 1800, "abgDW\xB0\xB1\xA5", {150, 150, 150, 150, 150, 150, 150, 150});
    Font turned;
    turned.escapement = 900;
    w.selectObject(w.createFont(turned));
    w.setTextAlign(AlignRight | AlignBottom | AlignUpdateCp);
    w.extTextOut(2700, 2000, "up");
    w.stretchDib(2200, 1500, 600, 400, 3, 2,
                 {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}});
    return w.finish();
}

// A picture in its own units with an anisotropic mapping, as drawing
// programs write them: window and viewport origins and extents.
std::vector<unsigned char> mappedPicture() {
    using namespace quiz::wmf;
    MetafileWriter w(0, 0, 1000, 800, 1000);
    w.setMapMode(MapAnisotropic);
    w.setWindowOrg(-500, -400);
    w.setWindowExt(1000, 800);
    w.setViewportOrg(0, 0);
    w.setViewportExt(1000, 800);
    w.selectObject(w.createPen(PenDashDot, 0, {0, 0, 0}));
    w.selectObject(w.createBrush(BrushSolid, {120, 120, 255}));
    w.ellipse(-300, -200, 300, 200);
    w.rectangle(-450, -350, -350, -250);
    w.stretchDib(100, 100, 200, 150, 2, 2, {{0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}});
    return w.finish();
}

void metafileSeeds(const fs::path& pictureRoot, const fs::path& seedRoot) {
    SeedFolder metafile(seedRoot, "metafile");
    metafile.write("notice.wmf", pictures::noticePictureBytes());
    metafile.write("every-record.wmf", everyRecordPicture());
    metafile.write("mapped.wmf", mappedPicture());
    for (const ChapterProfile* profile : {&chapterProfile03(), &chapterProfile15()}) {
        for (const auto& picture : pictures::chapterPictures(*profile, pictureRoot / profile->chapterNumber)) {
            metafile.write("ch" + profile->chapterNumber + "-" + pictures::windowStem(picture.window) + "-" +
                               std::to_string(picture.index) + ".wmf",
                           picture.bytes);
        }
    }
    std::cout << "fuzz-seeds: " << metafile.count() << " metafile seeds\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: fuzz-seeds <content folder> <picture folder> <output folder>\n";
        return 2;
    }
    try {
        const fs::path seedRoot = argv[3];
        contentSeeds(argv[1], seedRoot);
        launchSeeds(seedRoot);
        metafileSeeds(argv[2], seedRoot);
    } catch (const std::exception& e) {
        std::cerr << "fuzz-seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
