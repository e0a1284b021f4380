// Chapter 05: Motion in a Plane.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile05() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(5, "Motion in a Plane");
        p.topicNames = topicList({" Uniform Circular Motion", " Centripetal Acceleration", " Centripetal Force",
                                  " Vert. Motion of a Projectile", " Horz. Motion of a Projectile",
                                  " Projectile Motion", " Newton's Law of Gravitation", " Kepler's Laws",
                                  " Motion of Satellites"});
        p.bankSize = 141;
        p.questionImageMax = 18;
        p.helpImageMax = 41;
        p.conceptPageCount = 10;
        p.conceptImageMax = 15;
        p.reportTitleLine = " Motion in a Plane";
        // The range from 0 covers entry 0, which keeps its fixed place; entries 1 to 4 and 7 to 10
        // are eight placeholders, entry 10 at left 1320, leaving pictures at 5, 6 and 11 to 18.
        p.questionPictures = pictureSet(PictureWindow::Question, 18, {{0, 4}, {7, 10}});
        // Help pictures remain only at 1 to 4, 11, 30 and 34 to 40; entry 41 is the 28th
        // placeholder, at left 4110.
        p.helpPictures = pictureSet(PictureWindow::Help, 41, {0, {5, 10}, {12, 29}, {31, 33}, 41});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 15, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
