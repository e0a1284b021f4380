// Chapter 18 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile18() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 18;
        p.chapterNumber = "18";
        return p;
    }();
    return profile;
}
}  // namespace quiz
