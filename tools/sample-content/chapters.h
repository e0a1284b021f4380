// The material of each chapter; one function per chapter, gathered by
// chapterData().
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "generator.h"

namespace quiz::sample {

ChapterData chapter01();
ChapterData chapter02();
ChapterData chapter03();
ChapterData chapter04();
ChapterData chapter05();
ChapterData chapter06();
ChapterData chapter07();
ChapterData chapter08();
ChapterData chapter09();
ChapterData chapter10();
ChapterData chapter11();
ChapterData chapter12();
ChapterData chapter13();
ChapterData chapter14();
ChapterData chapter15();
ChapterData chapter16();
ChapterData chapter17();
ChapterData chapter18();
ChapterData chapter20();
ChapterData chapter21();
ChapterData chapter22();
ChapterData chapter23();
ChapterData chapter24();
ChapterData chapter25();
ChapterData chapter26();
ChapterData chapter27();

// One topic in one call: key ideas, facts, myths and numeric templates.
inline TopicData topic(std::vector<std::string> ideas, std::vector<Statement> facts, std::vector<Statement> myths,
                       std::vector<Maker> makers = {}) {
    TopicData t;
    t.ideas = std::move(ideas);
    t.facts = std::move(facts);
    t.myths = std::move(myths);
    t.makers = std::move(makers);
    return t;
}

}  // namespace quiz::sample
