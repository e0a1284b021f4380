/*
 * Turns a chapter profile into generated question and concept sources, packs them with
 * content::writeChapterFiles into a QTemporaryDir, and makes that folder current while a
 * ContentFolder lives. The destructor body restores the previous folder before dir_ is destroyed,
 * so the temporary folder is removed only after it has stopped being the current one.
 */
#include "support/windows/content_fixture.h"

#include <QFile>

#include "content/packer.h"

namespace quiz::testing {

// Keeps every other field of chapterProfile03 and only narrows the bank size to std::int16_t.
ChapterProfile smallChapter(int bankSize) {
    ChapterProfile p = chapterProfile03();
    p.bankSize = static_cast<std::int16_t>(bankSize);
    return p;
}

namespace {

content::ChapterSource makeSource(const ChapterProfile& profile) {
    content::ChapterSource src;
    for (int i = 1; i <= profile.bankSize; ++i) {
        content::QuestionSource q;
        q.topic = (i - 1) % 9 + 1;
        q.text = {"Question " + std::to_string(i) + " asks about v\\0 and a = #Dv/#Dt.", "Second line of " + std::to_string(i)};
        // Multiples of 4 get 2 choices, other multiples of 5 get 5, and the rest get 4: question
        // 20 has 2, question 15 has 5 and question 7 has 4.
        const int choices = i % 4 == 0 ? 2 : i % 5 == 0 ? 5 : 4;
        for (int c = 0; c < choices; ++c) q.choices.push_back("answer " + std::to_string(i) + "." + std::to_string(c + 1));
        q.help = {"Help for question " + std::to_string(i), "x^2 + y^2"};
        if (i % 3 == 0) {
            q.pictures = {1, 0, 0};
            q.helpPictures = {2, 0, 0};
        }
        src.questions.push_back(q);
    }
    for (int k = 1; k <= profile.conceptPageCount; ++k) {
        content::ConceptSource c;
        c.text = {"@Concept page " + std::to_string(k) + "&", "Some [underlined] words."};
        if (k == 1) c.pictures = {1, 0, 0, 0, 0, 0, 0};
        src.concepts.push_back(c);
    }
    return src;
}

}  // namespace

ContentFolder::ContentFolder(const ChapterProfile& profile) {
    content::writeChapterFiles(makeSource(profile), profile, dir_.path().toStdString());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

ContentFolder::~ContentFolder() { QDir::setCurrent(previous_); }

void ContentFolder::removeFile(const std::string& name) const { QFile::remove(QDir(dir_.path()).filePath(QString::fromStdString(name))); }

}  // namespace quiz::testing
