// Chapter 09: Harmonic Oscillations.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile09() {
    using namespace chapters;
    // Built once on the first call and shared by every later call.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(9, "Harmonic Oscillations");
        p.topicNames = topicList({" Restoring Force", " Oscillations", " Simple Harmonic Motion",
                                  " Circular Motion Reference", " Position/Speed/accel.", " Elastic Energy",
                                  " Mass/Spring Oscillations", " Simple Pendulum",
                                  " Physical/Torsion Pendulum"});
        p.bankSize = 151;
        p.questionImageMax = 26;
        p.helpImageMax = 18;
        p.conceptPageCount = 13;
        p.conceptImageMax = 12;
        // Overrides chapterBase's family line, indenting it four spaces instead of three.
        p.reportFamilyLine = "    Torvale";
        // Carries no leading spaces.
        p.reportTitleLine = "Harmonic Oscillations";
        p.questionPictures = pictureSet(PictureWindow::Question, 26, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 18, {0});
        // Concept entry 1, for example: 2205 x 1465 twips at left 9240 - 2205 - 120 = 6915, top
        // 1200 + 23 x 15 = 1545.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 12, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
