// Chapter 07: Momentum.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile07() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(7, "Momentum");
        p.topicNames = topicList({" Momentum", " Change in Momentum", " Impulse", " Conservation of Momentum",
                                  " Collisions", " Elastic Collisions", " Inelastic Collisions",
                                  " Energy and Momentum", " Center of Mass"});
        p.bankSize = 159;
        p.questionImageMax = 26;
        p.helpImageMax = 28;
        p.conceptPageCount = 7;
        p.conceptImageMax = 6;
        p.reportTitleLine = "     Momentum";
        // Placeholders are 1 to 6, 11, 12 and 21, nine in all, so entry 21 sits at left 60 + 180 x
        // 8 = 1500; pictures fill 7 to 10, 13 to 20 and 22 to 26.
        p.questionPictures = pictureSet(PictureWindow::Question, 26, {{0, 6}, {11, 12}, 21});
        // Twenty-one help placeholders; only 7, 22 and 24 to 28 carry pictures.
        p.helpPictures = pictureSet(PictureWindow::Help, 28, {{0, 6}, {8, 21}, 23});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 6, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
