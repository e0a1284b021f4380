/*
 * Fills rows of a concept table, shows one page through showConceptPage, and checks the panel
 * text, the picture calls, the runs drawn and the line index stored in the run state. The run
 * state and the surface stay alive across show calls within a test, so fonts set on one page carry
 * over to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "engine/pages/page_fixture.h"
#include "engine/pages/pages.h"

namespace quiz {
namespace {

using namespace quiz::testing;

class ConceptPageTest : public ::testing::Test {
protected:
    ConceptPageTest() : run(profile), surface(metrics, pageBaseFont()), pictures(12) {}

    // The row is blanked first so no lines from an earlier fill remain. The header goes in row 0
    // and the text starts at row 1.
    void putPage(int page, std::string headerLine, const std::vector<std::string>& lines) {
        auto& row = (*pages)[static_cast<std::size_t>(page)];
        row.fill({});
        row[0] = std::move(headerLine);
        for (std::size_t i = 0; i < lines.size(); ++i) row[i + 1] = lines[i];
    }
    void show(int page) {
        showConceptPage(run, *pages, page, surface, pictures, [this](const std::string& t) { panel = t; });
    }

    ChapterProfile profile = pageProfile();
    RunState run;
    FixedMetrics metrics;
    DrawingSurface surface;
    RecordingPictures pictures;
    std::unique_ptr<ConceptTable> pages = std::make_unique<ConceptTable>();
    std::string panel;
};

TEST_F(ConceptPageTest, DrawsThePageWithItsPanelAndPictures) {
    //                  columns 10, 13, 16, 19, 22, 25, 28
    putPage(3, "C0003     1  2  3  4  5  6 12", {"@Title&", "", "text ^2", "END", "after"});
    // Clearing the log leaves only the calls made by show(3): four hides, then the header's seven
    // pictures in column order.
    pictures.show(2);
    pictures.calls.clear();
    show(3);
    EXPECT_EQ(panel, "3 of 13");
    EXPECT_EQ(pictures.calls,
              (std::vector<std::string>{"hide 0", "hide 1", "hide 2", "hide 3", "show 1", "show 2", "show 3", "show 4",
                                        "show 5", "show 6", "show 12"}));
    ASSERT_EQ(surface.runs().size(), 3u);
    EXPECT_EQ(surface.runs()[0].text, "Title");
    EXPECT_EQ(surface.runs()[0].y, ConceptPageTop);
    EXPECT_EQ(surface.runs()[0].font.size, 15.0);
    EXPECT_EQ(surface.runs()[2].text, "2");
    EXPECT_EQ(surface.runs()[2].y, ConceptPageTop + Line12 - 75);  // back at 12 points, then raised
    // END is in row 4, after the header, the title, the blank line and the text, so "after" is
    // never drawn.
    EXPECT_EQ(run.lineIndex, 4);
}

TEST_F(ConceptPageTest, PanelTextHasNoLeadingBlank) {
    EXPECT_EQ(conceptPanelText(1, 13), "1 of 13");
    EXPECT_EQ(conceptPanelText(10, 13), "10 of 13");
}

// Page 2 starts at the page top even after page 1's upward moves, while size and underline carry
// over.
TEST_F(ConceptPageTest, FontsCarryOverAndEveryPageStartsAt1200) {
    putPage(1, "C0001", {"@[x}}}", "END"});
    putPage(2, "C0002", {"y", "END"});
    show(1);
    show(2);
    ASSERT_EQ(surface.runs().size(), 1u);
    EXPECT_EQ(surface.runs()[0].y, ConceptPageTop);
    EXPECT_EQ(surface.runs()[0].font.size, 15.0);
    EXPECT_TRUE(surface.runs()[0].font.underline);
}

// A page with no END or a picture number of 40 breaks the content rules. Pages 0 and 14 fall
// outside the range the run accepts.
TEST_F(ConceptPageTest, BadPagesAreRefused) {
    putPage(1, "C0001", std::vector<std::string>(30, "text"));
    EXPECT_THROW(show(1), ContentError);
    putPage(2, "C0002    40", {"END"});  // picture 40 at columns 10-11
    EXPECT_THROW(show(2), ContentError);
    EXPECT_THROW(show(0), RunError);
    EXPECT_THROW(show(14), RunError);
}

}  // namespace
}  // namespace quiz
