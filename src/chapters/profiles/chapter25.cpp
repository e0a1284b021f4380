// Chapter 25: Relativity.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile25() {
    using namespace chapters;
    // Runs on the first call only, and the static keeps the result.
    static const ChapterProfile profile = [] {
        // Number 25 becomes "25"; the files are QGraf_25.bin, QMark_25.dat, Cgraf_25.bin and
        // Cmark_25.dat.
        ChapterProfile p = chapterBase(25, "Relativity");
        p.topicNames = topicList({" Speed of Light", " Michelson-Morley Experiment", " Special Relativity",
                                  " Relativistic Velocities", " Time Dilation", " Length Contraction",
                                  " Relativistic Mass", " Mass and Energy", " Doppler Effect"});
        p.bankSize = 140;
        p.questionImageMax = 10;
        p.helpImageMax = 10;
        p.conceptPageCount = 12;
        p.conceptImageMax = 8;
        p.reportTitleLine = "    Relativity";
        p.questionPictures = pictureSet(PictureWindow::Question, 10, {0});
        // Entries 0 to 10, with pictures at 1 to 10.
        p.helpPictures = pictureSet(PictureWindow::Help, 10, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 8, {0});
        // Changes only the font size; the place chapterBase set, {2300, 100, 5000, 1000}, stays.
        p.pickTitlePanel.fontSize = 21.0;
        return p;
    }();
    return profile;
}

}  // namespace quiz
