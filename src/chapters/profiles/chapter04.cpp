// Chapter 04: Force and Motion.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile04() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(4, "Force and Motion");
        p.topicNames = topicList({" Force and Mass", " Weight", " Newton's First Law", " Newton's Second Law",
                                  " Newton's Third Law", " Appl. of Newton's Laws", " Static Friction",
                                  " Kinetic Friction", " Incline Plane"});
        p.bankSize = 145;
        p.questionImageMax = 37;
        p.helpImageMax = 33;
        p.conceptPageCount = 8;
        p.conceptImageMax = 5;
        p.reportTitleLine = "  Force and Motion";
        // Placeholders 5 to 8 take lefts 60 to 600; entry 37, the top entry, is the fifth
        // placeholder, at 780.
        p.questionPictures = pictureSet(PictureWindow::Question, 37, {0, {5, 8}, 37});
        // Nineteen help placeholders: entry 2 is first at left 60, entry 6 second at 210.
        p.helpPictures = pictureSet(PictureWindow::Help, 37, {0, 2, 6, {8, 16}, {26, 28}, {33, 37}});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 5, {0});
        // One space between the words, where chapterBase uses two.
        p.menuQuizDescription = "Scored Practice Exercise";
        // Moves concept entry 0 from its default near the lower right to the top right corner.
        placeEntry(p.conceptPictures, 0, {9060, 60, 375, 315});
        return p;
    }();
    return profile;
}

}  // namespace quiz
