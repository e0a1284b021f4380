/*
 * Turns a chapter number into that chapter's content by dispatching to one builder function per
 * chapter. Each call builds a fresh ChapterData. An unknown number raises an exception rather than
 * returning empty content.
 */
#include "chapters.h"

#include <stdexcept>

namespace quiz::sample {

// Numbers 1 to 18 and 20 to 27 each have a case. Any other value, including zero, negatives and
// 19, falls through to default and reaches the throw, whose message names the number.
ChapterData chapterData(int chapter) {
    switch (chapter) {
        case 1: return chapter01();
        case 2: return chapter02();
        case 3: return chapter03();
        case 4: return chapter04();
        case 5: return chapter05();
        case 6: return chapter06();
        case 7: return chapter07();
        case 8: return chapter08();
        case 9: return chapter09();
        case 10: return chapter10();
        case 11: return chapter11();
        case 12: return chapter12();
        case 13: return chapter13();
        case 14: return chapter14();
        case 15: return chapter15();
        case 16: return chapter16();
        case 17: return chapter17();
        case 18: return chapter18();
        case 20: return chapter20();
        case 21: return chapter21();
        case 22: return chapter22();
        case 23: return chapter23();
        case 24: return chapter24();
        case 25: return chapter25();
        case 26: return chapter26();
        case 27: return chapter27();
        default: break;
    }
    throw std::invalid_argument("no sample content for chapter " + std::to_string(chapter));
}

}  // namespace quiz::sample
