// Chapter 23: Lenses and Mirrors.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile23() {
    using namespace chapters;
    // Runs once, on the first call.
    static const ChapterProfile profile = [] {
        // From these arguments chapterBase derives "23", the menu title and "Lenses and Mirrors
        // Quiz".
        ChapterProfile p = chapterBase(23, "Lenses and Mirrors");
        p.topicNames = topicList({" Convex Lenses", " Concave Lenses", " Convex Mirrors", " Concave Mirrors",
                                  " Lensmaker's Equation", " Real Images", " Virtual Images", " Magnification",
                                  " Optical Instruments"});
        p.bankSize = 142;
        p.questionImageMax = 27;
        p.helpImageMax = 29;
        p.conceptPageCount = 15;
        p.conceptImageMax = 13;
        p.reportTitleLine = "Lenses and Mirrors";
        // Entries 0 to 27; each one after entry 0 carries a picture placed by picturePlace.
        p.questionPictures = pictureSet(PictureWindow::Question, 27, {0});
        // Help entry 1 lands at left 5505, top 465, 2205 x 1465 twips.
        p.helpPictures = pictureSet(PictureWindow::Help, 29, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 13, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
