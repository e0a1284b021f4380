// Chapter 08: Rotation.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile08() {
    using namespace chapters;
    // The lambda runs once, on the first call; later calls get the same profile.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(8, "Rotation");
        p.topicNames = topicList({" Angular Measurement", " Angular Velocity", " Angular Acceleration",
                                  " Rotational Kinematics", " Torque", " Moment of Inertia",
                                  " Rotational Kinetic Energy", " Angular Momentum",
                                  " Cons. of Angular Momentum"});
        p.bankSize = 131;
        p.questionImageMax = 13;
        p.helpImageMax = 2;
        p.conceptPageCount = 17;
        p.conceptImageMax = 6;
        p.reportTitleLine = "     Rotation";
        p.questionPictures = pictureSet(PictureWindow::Question, 13, {0});
        // Entries 0 to 2 with pictures at 1 and 2; entry 2 works out to 2910 x 1930 twips at left
        // 7770 - 2910 - 2 x 60 = 4740, top 810.
        p.helpPictures = pictureSet(PictureWindow::Help, 2, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 6, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
