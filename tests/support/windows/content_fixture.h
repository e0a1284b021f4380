// A small chapter's content in a temporary folder that is the current
// folder while the fixture lives (the programs open content files by bare
// name).
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <string>

#include "engine/common/profile.h"

namespace quiz::testing {

// Chapter 03 with a bank of `bankSize` generated questions.
ChapterProfile smallChapter(int bankSize = 30);

class ContentFolder {
public:
    explicit ContentFolder(const ChapterProfile& profile);
    ~ContentFolder();
    QString path() const { return dir_.path(); }
    void removeFile(const std::string& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace quiz::testing
