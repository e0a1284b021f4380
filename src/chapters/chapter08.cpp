// Chapter 08 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile08() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 8;
        p.chapterNumber = "08";
        return p;
    }();
    return profile;
}
}  // namespace quiz
