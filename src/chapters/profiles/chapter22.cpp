// Chapter 22: Light.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile22() {
    using namespace chapters;
    // Built on the first call only; every call returns it.
    static const ChapterProfile profile = [] {
        // Number 22 turns into "22" for the content file names.
        ChapterProfile p = chapterBase(22, "Light");
        p.topicNames = topicList({" Propagation of Light", " Illumination", " Color", " Reflection",
                                  " Plane Mirror", " Refraction", " Dispersion", " Index of Refraction",
                                  " Internal Reflection"});
        p.bankSize = 147;
        p.questionImageMax = 10;
        p.helpImageMax = 15;
        p.conceptPageCount = 15;
        p.conceptImageMax = 9;
        p.reportTitleLine = "       Light";
        // Entries 0 to 10, with pictures at 1 to 10.
        p.questionPictures = pictureSet(PictureWindow::Question, 10, {0});
        // Help entry 15, the top one, gets 2055 x 1915 twips at left 5715, top 120 + 87 x 15 =
        // 1425.
        p.helpPictures = pictureSet(PictureWindow::Help, 15, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 9, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
