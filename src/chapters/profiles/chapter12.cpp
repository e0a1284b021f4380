// Chapter 12: Thermodynamics.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile12() {
    using namespace chapters;
    // Built once, on the first call; later calls share it.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(12, "Thermodynamics");
        p.topicNames = topicList({" Heat/Energy/Work", " 1st Law of Thermodynamics", " Heat Engines",
                                  " Carnot Cycle", " Adiabatic Process", " Isothermal Process",
                                  " PV Relationships", " 2nd Law of Thermodynamics", " Entropy"});
        p.bankSize = 157;
        p.questionImageMax = 15;
        p.helpImageMax = 11;
        p.conceptPageCount = 14;
        p.conceptImageMax = 12;
        p.reportTitleLine = "  Thermodynamics";
        p.questionPictures = pictureSet(PictureWindow::Question, 15, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 11, {0});
        // Concept entry 12 gets 2445 x 2035 twips at left 9240 - 2445 = 6795 (12 % 3 gives no
        // stagger), top 1200 + 71 x 15 = 2265.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 12, {0});
        // Overrides chapterBase, which leaves concept windows non-resizable.
        p.conceptResizable = true;
        return p;
    }();
    return profile;
}

}  // namespace quiz
