// Chapter 24: Light Waves.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile24() {
    using namespace chapters;
    // The static is filled once, on the first call; every call returns it.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(24, "Light Waves");
        p.topicNames = topicList({" Light Waves", " Interference", " Constructive Interference",
                                  " Destructive Interference", " Diffraction", " Double Slit Interference",
                                  " Thin Film Interference", " Air Wedge", " Diffraction Grating"});
        p.bankSize = 145;
        p.questionImageMax = 6;
        p.helpImageMax = 6;
        p.conceptPageCount = 12;
        p.conceptImageMax = 10;
        p.reportTitleLine = "    Light Waves";
        // Entry 7 is named empty, so pictures fill 1 to 6 and entry 7 becomes a placeholder at
        // {60, 6300, 195, 255}.
        p.questionPictures = pictureSet(PictureWindow::Question, 7, {0, 7});
        // Entries 0 to 6, with pictures at 1 to 6.
        p.helpPictures = pictureSet(PictureWindow::Help, 6, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 10, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
