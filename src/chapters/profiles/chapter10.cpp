// Chapter 10: Temperature.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

// Every call returns the single static profile the lambda builds on the first call.
const ChapterProfile& chapterProfile10() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        // Number 10 gives the two-digit string "10" in the file names, such as QGraf_10.bin.
        ChapterProfile p = chapterBase(10, "Temperature");
        p.topicNames = topicList({" Temperature", " Thermal Expansion", " Thermal Stress", " Thermometers",
                                  " Ideal Gasses", " Ideal Gas Law", " Kinetic Theory of Gasses",
                                  " Molecular Speed", " Molecular Energy"});
        p.bankSize = 142;
        p.questionImageMax = 10;
        p.helpImageMax = 4;
        p.conceptPageCount = 10;
        p.conceptImageMax = 4;
        p.reportTitleLine = "    Temperature";
        // Entry 10, the top one, gets width 1500 + 136 x 15 = 3540, height 1105, left 9360 - 3540
        // - 120 = 5700 and top 1545.
        p.questionPictures = pictureSet(PictureWindow::Question, 10, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 4, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 4, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
