// quiz-sample-dump: prints the sample content of chapters as plain text for
// proofreading: each question with its choices (the first is the correct
// one) and its worked solution, then each concept page.
//
//   quiz-sample-dump [<chapter> ...]     (all chapters when none is named)
#include <cstdio>
#include <string>
#include <vector>

#include "engine/common/profile.h"
#include "generator.h"

int main(int argc, char** argv) {
    std::vector<std::string> wanted(argv + 1, argv + argc);
    for (const quiz::ChapterProfile* p : quiz::allChapterProfiles()) {
        bool take = wanted.empty();
        for (const auto& w : wanted) take = take || w == p->chapterNumber;
        if (!take) continue;
        const auto src = quiz::sample::makeChapterSource(*p);
        std::printf("==== Chapter %s %s\n", p->chapterNumber.c_str(), p->chapterTitle.c_str());
        int n = 0;
        for (const auto& q : src.questions) {
            std::printf("\n-- Q%d topic %d (%s)\n", ++n, q.topic, p->topicNames[static_cast<size_t>(q.topic)].c_str());
            for (const auto& l : q.text) std::printf("   %s\n", l.c_str());
            for (size_t k = 0; k < q.choices.size(); ++k)
                std::printf("  %c%c %s\n", static_cast<char>('A' + k), k == 0 ? '*' : ' ', q.choices[k].c_str());
            for (const auto& l : q.help) std::printf("   | %s\n", l.c_str());
        }
        int pg = 0;
        for (const auto& c : src.concepts) {
            std::printf("\n== page %d\n", ++pg);
            for (const auto& l : c.text) std::printf("   %s\n", l.c_str());
        }
        std::printf("\n");
    }
    return 0;
}
