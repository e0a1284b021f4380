// Chapter 03: Kinematics.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile03() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(3, "Kinematics");
        p.topicNames = topicList({" Speed", " Velocity", " Acceleration", " Constant Acceleration",
                                  " Acceleration of Gravity", " Free Fall", " Kinematic Equations",
                                  " Inst. Velocity/Acceleration", " Motion Graphs"});
        p.bankSize = 151;
        p.questionImageMax = 34;
        p.helpImageMax = 53;
        p.conceptPageCount = 13;
        p.conceptImageMax = 13;
        p.reportTitleLine = "    Kinematics";
        // Entries 6 to 10, 22 to 25 and 29 become a placeholder row at top 6300, 180 twips apart
        // from left 60: entry 22 at 960, entry 29 at 1680.
        p.questionPictures = pictureSet(PictureWindow::Question, 34, {0, {6, 10}, {22, 25}, 29});
        // Fifteen help placeholders, 150 twips apart from left 60; the last, entry 39, lands at
        // 2160.
        p.helpPictures = pictureSet(PictureWindow::Help, 53, {0, {12, 16}, {21, 22}, {30, 36}, 39});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 13, {0});
        // Replaces both the place and the font size chapterBase set.
        p.pickTitlePanel = {{0, 0, 9615, 1215}, 18.0};
        placeEntry(p.questionPictures, 0, {7500, 6420, 195, 255});
        placeEntry(p.questionPictures, 1, {360, 3240, 6645, 900});
        placeEntry(p.questionPictures, 2, {5460, 3480, 2565, 2145});
        // Lefts 60, 240, 420, 600 and 780: the same row pictureSet already gave these
        // placeholders.
        for (int i = 6; i <= 10; ++i) placeEntry(p.questionPictures, i, {60 + 180 * (i - 6), 6300, 195, 255});
        placeEntry(p.helpPictures, 0, {6360, 4140, 135, 255});
        placeEntry(p.helpPictures, 1, {3390, 0, 4620, 2895});
        // Help entries 1 and 2 share one place and keep their pictures.
        placeEntry(p.helpPictures, 2, {3390, 0, 4620, 2895});
        placeEntry(p.conceptPictures, 0, {8940, 6540, 195, 255});
        placeEntry(p.conceptPictures, 1, {1140, 2880, 3720, 675});
        return p;
    }();
    return profile;
}

}  // namespace quiz
