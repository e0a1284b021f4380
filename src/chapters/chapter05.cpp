// Chapter 05 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile05() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 5;
        p.chapterNumber = "05";
        return p;
    }();
    return profile;
}
}  // namespace quiz
