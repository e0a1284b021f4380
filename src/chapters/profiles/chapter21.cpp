// Chapter 21: Alternating Currents.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile21() {
    using namespace chapters;
    // The lambda runs once; the static holds its result.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(21, "Alternating Currents");
        // Nine names for topic indexes 1 to 9; index 0 stays empty.
        p.topicNames = topicList({" Effective Current and Voltage", " Phase Relationships",
                                  " Inductive Reactance", " Capactive Reactance", " Impedance", " Resonance",
                                  " Energy in AC Circuits", " Transformers", " AC Circuits"});
        p.bankSize = 141;
        p.questionImageMax = 11;
        p.helpImageMax = 13;
        p.conceptPageCount = 16;
        p.conceptImageMax = 9;
        // Differs from the chapter title; the menu and question titles still come from the chapter
        // title.
        p.reportTitleLine = "Alternating Current";
        p.questionPictures = pictureSet(PictureWindow::Question, 11, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 13, {0});
        // Entries 0 to 9, with pictures at 1 to 9.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 9, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
