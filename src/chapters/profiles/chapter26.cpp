// Chapter 26: Quantum Physics.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile26() {
    using namespace chapters;
    // Built once, on the first call; later calls share it.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(26, "Quantum Physics");
        // Stored at indexes 1 to 9 by topicList; index 0 stays empty.
        p.topicNames = topicList({" Quantum Physics", " Photoelectric Effect", " DeBroglie Wavelength",
                                  " Waves and Particles", " X-Rays", " Compton Effect", " Bohr Atom",
                                  " Hydrogen Atom", " Atomic Spectra"});
        p.bankSize = 143;
        p.questionImageMax = 4;
        p.helpImageMax = 7;
        p.conceptPageCount = 16;
        p.conceptImageMax = 2;
        p.reportTitleLine = "  Quantum Physics";
        p.questionPictures = pictureSet(PictureWindow::Question, 4, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 7, {0});
        // Entries 0 to 2, with pictures at 1 and 2.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 2, {0});
        // Drops the " Quiz" suffix chapterBase added, so the question title reads "Quantum
        // Physics".
        p.questionTitle = p.chapterTitle;
        return p;
    }();
    return profile;
}

}  // namespace quiz
