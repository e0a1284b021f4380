// No picture covers text on any page of any chapter's sample content: every
// question page (each choice in each row it can be shuffled to), every help
// page and every concept page, drawn by the program's own page draws from
// the files the generator wrote, with the pictures the page shows at the
// place and natural size the window gives them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chapter_pictures.h"
#include "engine/common/profile.h"
#include "engine/pages/page_fixture.h"
#include "engine/pages/pages.h"
#include "engine/pictures/metafile_header.h"
#include "page_face.h"
#include "read_back.h"

namespace {

using quiz::ChapterProfile;
using quiz::PictureWindow;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::string describe(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", b.left, b.top, b.right, b.bottom);
    return buf;
}

// Where each picture of a window shows: the entry's place, at the natural
// size of the metafile that the program embeds for it (the bounding box of
// its placeable header, as the window sizes the picture control).
std::map<int, Box> pictureBoxes(const ChapterProfile& p, PictureWindow window,
                                const std::vector<quiz::pictures::ChapterPicture>& pictures) {
    std::map<int, Box> boxes;
    for (const auto& pic : pictures) {
        if (pic.window != window) continue;
        std::string why;
        const auto header = quiz::wmf::readMetafileHeader(pic.bytes, why);
        if (!header) {
            ADD_FAILURE() << "chapter " << p.chapterNumber << " picture " << pic.index << ": " << why;
            continue;
        }
        const auto& place = p.pictures(window).entries[static_cast<size_t>(pic.index)]->place;
        const double width = std::lround((header->right - header->left) * 1440.0 / header->unitsPerInch);
        const double height = std::lround((header->bottom - header->top) * 1440.0 / header->unitsPerInch);
        boxes[pic.index] = Box{double(place.left), double(place.top), place.left + width, place.top + height};
    }
    return boxes;
}

// Checks what a page draw left: the pictures shown against the ink of every
// run of text (a run's blanks at either end print nothing).
class PageCheck {
public:
    PageCheck(const quiz::FontMetrics& metrics, const std::map<int, Box>& pictures)
        : metrics_(metrics), pictures_(pictures) {}

    // Faults of the page, one line each.
    std::string faults(const quiz::DrawingSurface& surface, const std::set<int>& shown) const {
        std::ostringstream out;
        for (const quiz::TextRun& run : surface.runs()) {
            const size_t first = run.text.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            const size_t last = run.text.find_last_not_of(' ');
            const double left = run.x + metrics_.textWidth(run.font, run.text.substr(0, first));
            const Box ink{left, run.y, left + metrics_.textWidth(run.font, run.text.substr(first, last + 1 - first)),
                          run.y + metrics_.lineHeight(run.font)};
            for (int index : shown) {
                const auto pic = pictures_.find(index);
                if (pic == pictures_.end() || !pic->second.meets(ink)) continue;
                out << "picture " << index << " " << describe(pic->second) << " covers \"" << run.text << "\" "
                    << describe(ink) << "\n";
            }
        }
        return out.str();
    }

private:
    const quiz::FontMetrics& metrics_;
    const std::map<int, Box>& pictures_;
};

// The random numbers that make the question page show stored choice
// ((k - 1 + turn) mod n) + 1 at display position k.
std::vector<double> rotation(int n, int turn) {
    std::vector<double> r;
    for (int k = 0; k < n; ++k) r.push_back(((k + turn) % n + 0.5) / n);
    return r;
}

class SamplePages : public ::testing::TestWithParam<const ChapterProfile*> {};

TEST_P(SamplePages, NoPictureCoversText) {
    const ChapterProfile& p = *GetParam();
    quiz::testing::TempFolder folder;
    const auto ch = quiz::testing::writeAndReadBack(p, folder);
    const auto pictures = quiz::pictures::chapterPictures(
        p, std::filesystem::path(QUIZ_CHAPTER_PICTURES_DIR) / p.chapterNumber);
    const quiz::sample::PageFaceMetrics metrics;
    const auto questionBoxes = pictureBoxes(p, PictureWindow::Question, pictures);
    const auto helpBoxes = pictureBoxes(p, PictureWindow::Help, pictures);
    const auto conceptBoxes = pictureBoxes(p, PictureWindow::Concept, pictures);
    const PageCheck questionPage(metrics, questionBoxes), helpPage(metrics, helpBoxes),
        conceptPage(metrics, conceptBoxes);
    int picturesShown = 0;

    for (size_t k = 0; k < ch.questions.size(); ++k) {
        const auto& q = ch.questions[k];
        const int n = static_cast<int>(q.choices.size());
        for (int turn = 0; turn < n; ++turn) {
            quiz::RunState run(p);
            run.questionLines[1] = q.questionRow;
            run.helpLines[1] = q.helpRow;
            quiz::DrawingSurface surface(metrics, quiz::FontSpec{});
            quiz::testing::RecordingPictures shown(p.questionPictures.topIndex());
            quiz::testing::ScriptedRandom random(rotation(n, turn));
            quiz::showNextQuestion(run, surface, shown, {}, random);
            picturesShown += turn == 0 ? static_cast<int>(shown.shown.size()) : 0;
            EXPECT_EQ(questionPage.faults(surface, shown.shown), "")
                << "chapter " << p.chapterNumber << " question " << k + 1 << ", choices turned " << turn;
            if (turn > 0) continue;

            quiz::DrawingSurface help(metrics, quiz::FontSpec{});
            quiz::testing::RecordingPictures helpShown(p.helpPictures.topIndex());
            quiz::showHelpPage(run, help, helpShown);
            picturesShown += static_cast<int>(helpShown.shown.size());
            EXPECT_EQ(helpPage.faults(help, helpShown.shown), "")
                << "chapter " << p.chapterNumber << " help page of question " << k + 1;
        }
    }
    for (int page = 1; page <= p.conceptPageCount; ++page) {
        quiz::RunState run(p);
        quiz::FontSpec font;
        font.size = p.conceptFontSize;
        quiz::DrawingSurface surface(metrics, font);
        quiz::testing::RecordingPictures shown(p.conceptPictures.topIndex());
        quiz::showConceptPage(run, ch.pages, page, surface, shown, {});
        picturesShown += static_cast<int>(shown.shown.size());
        EXPECT_EQ(conceptPage.faults(surface, shown.shown), "")
            << "chapter " << p.chapterNumber << " concept page " << page;
    }
    EXPECT_GT(picturesShown, 0) << "the pages show pictures";
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, SamplePages, ::testing::ValuesIn(quiz::allChapterProfiles()),
                         [](const auto& info) { return "Chapter" + info.param->chapterNumber; });

}  // namespace
