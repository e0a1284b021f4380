/*
 * Lists the chapter profiles in chapter order for callers that go over every chapter, such as the
 * seed writer.
 */
#include "engine/common/profile.h"

namespace quiz {

std::vector<const ChapterProfile*> allChapterProfiles() {
    // There is no chapter 19, so the list holds 26 profiles: 01 to 18, then 20 to 27.
    return {&chapterProfile01(), &chapterProfile02(), &chapterProfile03(), &chapterProfile04(),
            &chapterProfile05(), &chapterProfile06(), &chapterProfile07(), &chapterProfile08(),
            &chapterProfile09(), &chapterProfile10(), &chapterProfile11(), &chapterProfile12(),
            &chapterProfile13(), &chapterProfile14(), &chapterProfile15(), &chapterProfile16(),
            &chapterProfile17(), &chapterProfile18(), &chapterProfile20(), &chapterProfile21(),
            &chapterProfile22(), &chapterProfile23(), &chapterProfile24(), &chapterProfile25(),
            &chapterProfile26(), &chapterProfile27()};
}

}  // namespace quiz
