// Chapter 10 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile10() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 10;
        p.chapterNumber = "10";
        return p;
    }();
    return profile;
}
}  // namespace quiz
