// Chapter 14: Sound.
#include "chapters/profiles/profile_builder.h"

namespace quiz {

const ChapterProfile& chapterProfile14() {
    using namespace chapters;
    // Initialized once, on the first call; all calls share the result.
    static const ChapterProfile profile = [] {
        ChapterProfile p = chapterBase(14, "Sound");
        p.topicNames = topicList({" Sound Waves", " Propagation of Sound", " Sound Intensity Level",
                                  " Sound Energy", " Interference of Waves", " Resonance of Sound",
                                  " Sound in Air Columns", " Doppler Effect", " Shock Waves"});
        p.bankSize = 145;
        p.questionImageMax = 10;
        p.helpImageMax = 17;
        p.conceptPageCount = 18;
        p.conceptImageMax = 18;
        p.reportTitleLine = "       Sound";
        // Entries 0 to 10, with pictures at 1 to 10.
        p.questionPictures = pictureSet(PictureWindow::Question, 10, {0});
        p.helpPictures = pictureSet(PictureWindow::Help, 17, {0});
        // Eighteen concept pictures; entry 3, for example, is 3615 x 2395 twips at left 5625, top
        // 1200 + 69 x 15 = 2235.
        p.conceptPictures = pictureSet(PictureWindow::Concept, 18, {0});
        return p;
    }();
    return profile;
}

}  // namespace quiz
