// Chapter 18: Electric Circuits.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile18() {
    using namespace chapters;
    // Initialized once, on the first call; later calls return the same object.
    static const ChapterProfile profile = [] {
        // chapterBase makes "18" from 18 / 10 = 1 and 18 % 10 = 8, so the files are QGraf_18.bin,
        // QMark_18.dat, Cgraf_18.bin and Cmark_18.dat.
        ChapterProfile p = chapterBase(18, "Electric Circuits");
        p.topicNames = topicList({" Closed Circuits", " Series Circuits", " Parallel Circuits",
                                  " Electromotive Force", " Kirchhoff's Rules", " Electric Meters and Motors",
                                  " Electric Power", " Series/Parallel Circuits", " RC Circuits"});
        // The bank index of this chapter holds 150 positions.
        p.bankSize = 150;
        p.questionImageMax = 23;
        p.helpImageMax = 26;
        p.conceptPageCount = 15;
        p.conceptImageMax = 13;
        p.reportTitleLine = " Electric Circuits";
        p.questionPictures = pictureSet(PictureWindow::Question, 23, {0});
        // Entries 0 to 26, with pictures from 1 to 26.
        p.helpPictures = pictureSet(PictureWindow::Help, 26, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 13, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
