// Chapter 06: Work and Energy.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

// Each call returns the one static profile the lambda builds on the first call.
const ChapterProfile& chapterProfile06() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(6, "Work and Energy");
        p.topicNames = topicList({" Work", " Energy", " Kinetic Energy", " Potential Energy",
                                  " Gravitational Energy", " Spring Potential Energy", " Work Energy Theorem",
                                  " Conservation of Energy", " Power"});
        p.bankSize = 144;
        p.questionImageMax = 18;
        p.helpImageMax = 40;
        p.conceptPageCount = 10;
        p.conceptImageMax = 9;
        p.reportTitleLine = "  Work and Energy";
        // Every entry from 1 to 18 carries a picture.
        p.questionPictures = pictureSet(PictureWindow::Question, 18, {0});
        // Only entries 7, 16, 21, 28, 31, 33, 34, 37 and 39 carry pictures; the other 31 entries
        // after 0 form a placeholder row 150 twips apart, ending with entry 40 at left 4560.
        p.helpPictures = pictureSet(PictureWindow::Help, 40,
                                    {{0, 6}, {8, 15}, {17, 20}, {22, 27}, {29, 30}, 32, {35, 36}, 38, 40});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 9, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
