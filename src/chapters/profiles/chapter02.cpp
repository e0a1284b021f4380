// Chapter 02: Vectors.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

// The lambda runs once, on the first call; every call returns the same static profile.
const ChapterProfile& chapterProfile02() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(2, "Vectors");
        p.topicNames = topicList({" Scalars", " Vectors", " Vector Addition", " Vector Components",
                                  " Displacement Vectors", " Force Vectors", " Dot Product", " Cross Product",
                                  " Unit Vectors"});
        p.bankSize = 145;
        p.questionImageMax = 28;
        p.helpImageMax = 14;
        p.conceptPageCount = 8;
        p.conceptImageMax = 9;
        p.reportTitleLine = "      Vectors";
        // Entries 0 to 28, with only entry 0 a placeholder; entry 1, for example, is placed at
        // left 7035, top 1845, 2205 x 1465 twips.
        p.questionPictures = pictureSet(PictureWindow::Question, 28, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 14, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 9, {0});
        p.reportTopicRows = 8;
        // Replaces only the place; chapterBase's font size of 20.25 stays.
        p.menuTitlePanel.place = {180, 360, 9135, 975};
        p.conceptFontSize = 9.75;
        return p;
    }();
    return profile;
}

}  // namespace quiz
