// Chapter 16: Electric Potential.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile16() {
    using namespace chapters;
    // Built once, on the first call; every call returns the same profile.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(16, "Electric Potential");
        // topicList stores these nine names at indexes 1 to 9 and leaves index 0 empty.
        p.topicNames = topicList({" Electric Potential", " Electric Potential and Field",
                                  " Electric Potential and Energy", " Potential of Conductors",
                                  " Potential of a Point Charge", " Potential between plates", " Capacitance",
                                  " Capacitors", " Energy Stored in Capacitors"});
        p.bankSize = 152;
        p.questionImageMax = 12;
        p.helpImageMax = 1;
        p.conceptPageCount = 11;
        p.conceptImageMax = 6;
        p.reportTitleLine = " Electric Potential";
        p.questionPictures = pictureSet(PictureWindow::Question, 12, {0});
        // Entries 0 and 1 only; entry 1 is 2205 x 1465 twips at left 5505, top 465 in the help
        // window.
        p.helpPictures = pictureSet(PictureWindow::Help, 1, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 6, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
