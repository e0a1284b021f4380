// Chapter 26 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile26() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 26;
        p.chapterNumber = "26";
        return p;
    }();
    return profile;
}
}  // namespace quiz
