// quiz-sample-content: writes the sample content files of one chapter.
//
//   quiz-sample-content <chapter> <folder>
//
// <chapter> is the two-digit chapter number ("03"); the four files take the
// chapter profile's names inside <folder>.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/common/profile.h"
#include "content/packer.h"
#include "generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quiz-sample-content <chapter> <folder>\n");
        return 2;
    }
    const std::string chapter = argv[1];
    try {
        for (const quiz::ChapterProfile* p : quiz::allChapterProfiles()) {
            if (p->chapterNumber != chapter) continue;
            quiz::content::writeChapterFiles(quiz::sample::makeChapterSource(*p), *p, argv[2]);
            return 0;
        }
        std::fprintf(stderr, "quiz-sample-content: no chapter %s\n", chapter.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quiz-sample-content: chapter %s: %s\n", chapter.c_str(), e.what());
    }
    return 1;
}
