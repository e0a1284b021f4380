// Chapter 13: Wave Motion.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile13() {
    using namespace chapters;
    // The lambda fills the static once, on the first call; every call returns a reference to it.
    static const ChapterProfile profile = [] {
        // The number 13 becomes "13" in QGraf_13.bin, QMark_13.dat, Cgraf_13.bin and Cmark_13.dat.
        ChapterProfile p = chapterBase(13, "Wave Motion");
        p.topicNames = topicList({" Types of Waves", " Frequency and Wavelength", " Wave speed",
                                  " Wave Reflection", " Wave Refraction", " Interference of Waves",
                                  " Standing Waves", " Resonance", " Wave Energy"});
        p.bankSize = 154;
        p.questionImageMax = 13;
        p.helpImageMax = 23;
        p.conceptPageCount = 11;
        p.conceptImageMax = 7;
        p.reportTitleLine = "    Wave Motion";
        // Entries 0 to 13; all but entry 0 carry pictures.
        p.questionPictures = pictureSet(PictureWindow::Question, 13, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 23, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 7, {0});
        // A single space replaces the "Whoops!" caption chapterBase sets.
        p.noticeCaption = " ";
        return p;
    }();
    return profile;
}

}  // namespace quiz
