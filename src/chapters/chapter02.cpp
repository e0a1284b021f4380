// Chapter 02 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile02() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 2;
        p.chapterNumber = "02";
        return p;
    }();
    return profile;
}
}  // namespace quiz
