// The program menu: it leaves the launch text on the clipboard and starts a
// chapter program in the chapter's content folder.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include "engine/common/profile.h"

namespace quiz {

struct LaunchRequest {
    const ChapterProfile* profile = nullptr;
    QString firstName;
    QString lastName;
};

// The title the menu writes into the launch text.
QString launchTitleFor(const ChapterProfile& profile);

// Finds a chapter's profile by its two digits ("03") or number ("3").
const ChapterProfile* findChapter(const QString& chapter);

class Launcher : public QObject {
    Q_OBJECT
public:
    Launcher(QString binDir, QString contentRoot, QObject* parent = nullptr);

    // Puts the launch text on the clipboard and starts the program; false
    // (with a reason) when it cannot be started.
    bool start(const LaunchRequest& request, QString* error);

    QString programPath(const ChapterProfile& profile) const;
    QString contentFolder(const ChapterProfile& profile) const;

signals:
    void finished(int status);

private:
    QString binDir_;
    QString contentRoot_;
};

}  // namespace quiz
