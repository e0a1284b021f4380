// Chapter 17: Electric Current.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile17() {
    using namespace chapters;
    // The lambda runs on the first call only.
    static const ChapterProfile profile = [] {
        // Number 17 yields "17", giving QGraf_17.bin, QMark_17.dat, Cgraf_17.bin and Cmark_17.dat.
        ChapterProfile p = chapterBase(17, "Electric Current");
        p.topicNames = topicList({" Electric Current", " Electric Charge and Field", " Electric Conductors",
                                  " Resistivity", " Resistance", " Ohm's Law", " Electric Battery",
                                  " DC/AC Current", " Electric Power"});
        p.bankSize = 148;
        p.questionImageMax = 11;
        p.helpImageMax = 3;
        p.conceptPageCount = 12;
        p.conceptImageMax = 5;
        p.reportTitleLine = " Electric Current";
        // Entries 0 to 11, every one after 0 a picture.
        p.questionPictures = pictureSet(PictureWindow::Question, 11, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 3, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 5, {0});
        // Only the menu title changes; chapterBase already built questionTitle as "Electric
        // Current Quiz".
        p.menuTitle = "Electric Currents";
        return p;
    }();
    return profile;
}

}  // namespace quiz
