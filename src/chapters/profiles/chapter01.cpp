// Chapter 01: Measurement.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile01() {
    using namespace chapters;
    // The lambda builds the profile once, on the first call; later calls return the same object,
    // so callers such as allChapterProfiles may keep its address.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(1, "Measurement");
        // Nine topics, each name kept with the leading space it has here.
        p.topicNames = topicList({" Fundamental Units", " Derived Units", " Equations", " Geometry",
                                  " Trigonometry", " Significant Figures", " Scientific Notation", " Graphs",
                                  " Metric Prefixes"});
        p.bankSize = 153;
        p.questionImageMax = 15;
        p.helpImageMax = 17;
        p.conceptPageCount = 14;
        p.conceptImageMax = 11;
        p.reportTitleLine = "    Measurement";
        // Each picture set takes the same count as the image maximum above it (15, 17, 11) and the
        // list {0}.
        p.questionPictures = pictureSet(PictureWindow::Question, 15, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 17, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 11, {0});
        // Concept files in lower case; the menu's texts, topic window and concept window differ.
        p.conceptPagesFile = "cgraf_01.bin";
        // Index of record positions in cgraf_01.bin; the seed writer reads each concept page at
        // these positions.
        p.conceptIndexFile = "cmark_01.dat";
        p.menuQuizDescription = "Scored Practice Exercise";
        p.menuExitDescription = "&Exit Program";
        p.pickPlaceholderVisible = false;
        p.conceptHasControlBox = true;
        p.questionTitlePanel.fontSize = 18.0;
        return p;
    }();
    return profile;
}

}  // namespace quiz
