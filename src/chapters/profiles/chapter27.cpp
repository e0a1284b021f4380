// Chapter 27: Nuclear Physics.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile27() {
    using namespace chapters;
    // The lambda runs once; every call returns the same profile.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(27, "Nuclear Physics");
        // Nine names, stored at indexes 1 to 9.
        p.topicNames = topicList({" Binding Energy", " Radioactivity", " Alpha Decay", " Beta Decay",
                                  " Gamma Decay", " Half-Life", " Nuclear Reaction", " Fission  and Fusion",
                                  " Nuclear Reactors"});
        p.bankSize = 149;
        p.questionImageMax = 1;
        p.helpImageMax = 2;
        p.conceptPageCount = 15;
        p.conceptImageMax = 2;
        p.reportTitleLine = "  Nuclear Physics";
        // Entries 0 and 1; the one question picture, entry 1, sits at left 7035, top 1845, 2205 x
        // 1465 twips.
        p.questionPictures = pictureSet(PictureWindow::Question, 1, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 2, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 2, {0});
        // Replaces "Nuclear Physics Quiz" from chapterBase with the bare chapter title.
        p.questionTitle = p.chapterTitle;
        return p;
    }();
    return profile;
}

}  // namespace quiz
