// Chapter 12 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile12() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 12;
        p.chapterNumber = "12";
        return p;
    }();
    return profile;
}
}  // namespace quiz
