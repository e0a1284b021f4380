// Chapter 13 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile13() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 13;
        p.chapterNumber = "13";
        return p;
    }();
    return profile;
}
}  // namespace quiz
