// Chapter 15: Electric Charge and Field.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile15() {
    using namespace chapters;
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(15, "Electric Charge and Field");
        p.topicNames = topicList({" Electric Charges", " Insulators and Conductors", " Charging by Contact",
                                  " Electroscope", " Electric Force", " Coulomb's Law", " Electric Field",
                                  " Parallel Plates", " Charged Conductors"});
        p.bankSize = 162;
        p.questionImageMax = 33;
        p.helpImageMax = 4;
        p.conceptPageCount = 14;
        p.conceptImageMax = 9;
        // Indents the family line six spaces, where chapterBase uses three.
        p.reportFamilyLine = "      Torvale";
        p.reportTitleLine = "Electric Charge and Field";
        // 25 instead of chapterBase's 30.
        p.reportTitleTab = 25;
        p.questionPictures = pictureSet(PictureWindow::Question, 33, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 4, {0});
        // Entries 0 to 11: 1 to 10 get pictures, and entry 11 becomes the first placeholder, at
        // left 60, top 6540.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 11, {0, 11});
        // Resets entry 10, so the set keeps 12 entries with no entry at index 10.
        dropEntry(p.conceptPictures, 10);
        return p;
    }();
    return profile;
}

}  // namespace quiz
