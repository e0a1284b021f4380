// Chapter 25 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile25() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 25;
        p.chapterNumber = "25";
        return p;
    }();
    return profile;
}
}  // namespace quiz
