// Chapter 11: Heat.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

// Returns the one static profile, built on the first call.
const ChapterProfile& chapterProfile11() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        // chapterBase turns 11 into "11", giving QGraf_11.bin and the other file names.
        ChapterProfile p = chapterBase(11, "Heat");
        p.topicNames = topicList({" Heat Energy", " Specific Heat", " Calorimetry",
                                  " Mechanical Equiv. of Heat", " Heat of Fusion", " Heat of Vaporization",
                                  " Change of State", " Conduction", " Radiation"});
        p.bankSize = 145;
        p.questionImageMax = 7;
        p.helpImageMax = 1;
        p.conceptPageCount = 11;
        p.conceptImageMax = 3;
        p.reportTitleLine = "       Heat";
        // Entries 0 to 7, every one after 0 a picture.
        p.questionPictures = pictureSet(PictureWindow::Question, 7, {0});
        // One help picture, entry 1, placed 2205 x 1465 twips at left 7770 - 2205 - 60 = 5505, top
        // 120 + 345 = 465.
        p.helpPictures = pictureSet(PictureWindow::Help, 1, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 3, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
