// Chapter 20: Electromagnetic Induction.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile20() {
    using namespace chapters;
    // Built once, on the first call.
    static const ChapterProfile profile = [] {
        // Number 20 becomes "20"; the title also serves as the menu title and, with " Quiz" added,
        // as the question title.
        ChapterProfile p = chapterBase(20, "Electromagnetic Induction");
        p.topicNames = topicList({" Induced Electric Field", " Motional EMF", " Magnetic Flux",
                                  " Changing Magnetic Flux", " Faraday's Law", " Lenz's Law", " Generators",
                                  " Transformers", " Inductors"});
        p.bankSize = 137;
        p.questionImageMax = 26;
        p.helpImageMax = 26;
        p.conceptPageCount = 7;
        p.conceptImageMax = 5;
        // Family line indented eight spaces instead of chapterBase's three.
        p.reportFamilyLine = "        Torvale";
        p.reportTitleLine = "  Electromagnetic Induction";
        // 25 instead of chapterBase's 30.
        p.reportTitleTab = 25;
        p.questionPictures = pictureSet(PictureWindow::Question, 26, {0});
        // Help entries 1 to 26 all carry pictures.
        p.helpPictures = pictureSet(PictureWindow::Help, 26, {0});
        p.conceptPictures = pictureSet(PictureWindow::Concept, 5, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
