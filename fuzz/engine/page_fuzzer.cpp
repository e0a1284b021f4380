// The page draws and the markup interpreter on untrusted record lines, into
// the display list, with the fixed font metrics of the tests.
//
// Input: a first line naming the page and the chapter whose profile (picture
// sets, slot counts) applies, then the record's lines, one per line:
//   "Q03": a question record of chapter 03 -- header, question lines and
//          choice rows up to the line "HELP", then the help lines.  The
//          question page is drawn, then its help page.
//   "C15": a concept page of chapter 15 -- header, text lines, "END".
// An unknown chapter means chapter 03.  Lines past a table's end are dropped:
// the readers never hand the pages more.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/profile.h"
#include "engine/pages/pages.h"
#include "fuzz_input.h"
#include "support/engine/fixed_metrics.h"

using namespace quiz;
using namespace quiz::fuzzing;

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "quiz fuzz: %s\n", what);
    std::abort();
}

// The picture controls of a page window: one for every entry of the
// chapter's picture set, as the windows make them.  A page that shows or
// hides a picture without a control has skipped its checks.
class ProfilePictures final : public PictureArray {
public:
    explicit ProfilePictures(const PictureSet& set) : set_(set) {}
    bool exists(int index) const override { return set_.has(index); }
    void show(int index) override { shown_.at(checked(index)) = true; }
    void hide(int index) override { shown_.at(checked(index)) = false; }
    bool isShown(int index) const override { return exists(index) && shown_.at(static_cast<std::size_t>(index)); }

private:
    std::size_t checked(int index) const {
        if (!exists(index)) broken("a page showed or hid a picture that has no control");
        return static_cast<std::size_t>(index);
    }
    const PictureSet& set_;
    std::vector<bool> shown_ = std::vector<bool>(set_.entries.size());
};

const ChapterProfile& profileNamed(std::string_view chapter) {
    for (const ChapterProfile* p : allChapterProfiles())
        if (p->chapterNumber == chapter) return *p;
    return chapterProfile03();
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

void checkDisplayList(const DrawingSurface& surface) {
    for (const TextRun& run : surface.runs()) {
        if (!std::isfinite(run.x) || !std::isfinite(run.y)) broken("a text run at a position that is not finite");
        if (!(run.font.size > 0)) broken("a text run in a font without a size");
    }
}

void drawQuestion(const ChapterProfile& profile, const std::vector<std::string_view>& lines) {
    RunState run(profile);
    // The question part into lines 0..20 of slot 1, up to "HELP"; the help
    // part into lines 1..20 of the same slot.
    std::size_t next = 0;
    auto& question = run.questionLines[1];
    for (std::size_t i = 0; i < question.size() && next < lines.size(); ++i) {
        question[i] = lines[next++];
        if (i > 0 && question[i] == HelpMarker) break;
    }
    auto& help = run.helpLines[1];
    for (std::size_t i = 1; i < help.size() && next < lines.size(); ++i) help[i] = lines[next++];
    run.quizOrder[1] = 1;

    const FontSpec baseFont;
    testing::FixedMetrics metrics;
    DrawingSurface surface(metrics, baseFont);
    ProfilePictures questionPictures(profile.questionPictures);
    FixedRandom random;
    std::string panel;
    const bool shown = endsCleanly([&] {
        showNextQuestion(run, surface, questionPictures, [&](const std::string& text) { panel = text; }, random);
    });
    checkDisplayList(surface);
    if (!shown) return;
    if (run.choiceCount < 1 || run.choiceCount > 5 || run.correctChoice < 1 || run.correctChoice > run.choiceCount)
        broken("a question page left no sound answer key");

    DrawingSurface helpSurface(metrics, baseFont);
    ProfilePictures helpPictures(profile.helpPictures);
    endsCleanly([&] { showHelpPage(run, helpSurface, helpPictures); });
    checkDisplayList(helpSurface);
}

void drawConcept(const ChapterProfile& profile, const std::vector<std::string_view>& lines) {
    RunState run(profile);
    static ConceptTable pages;  // large: kept out of the stack, cleared per input
    pages = ConceptTable{};
    auto& page = pages[1];
    for (std::size_t i = 0; i < page.size() && i < lines.size(); ++i) page[i] = lines[i];

    const FontSpec baseFont{std::string(NormalFontName), profile.conceptFontSize};
    testing::FixedMetrics metrics;
    DrawingSurface surface(metrics, baseFont);
    ProfilePictures pictures(profile.conceptPictures);
    std::string panel;
    endsCleanly([&] { showConceptPage(run, pages, 1, surface, pictures, [&](const std::string& text) { panel = text; }); });
    checkDisplayList(surface);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = asText(data, size);
    const auto firstEnd = input.find('\n');
    if (firstEnd == std::string_view::npos) return 0;
    const std::string_view kind = input.substr(0, firstEnd);
    const auto lines = splitLines(input.substr(firstEnd + 1));
    const ChapterProfile& profile = profileNamed(kind.substr(std::min<std::size_t>(1, kind.size())));
    if (kind.starts_with('C'))
        drawConcept(profile, lines);
    else
        drawQuestion(profile, lines);
    return 0;
}
