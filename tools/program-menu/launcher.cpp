/*
 * Turns a chapter profile into the paths of its program and its content folder, checks that both
 * exist, puts the launch text on the clipboard and starts the program as a child process in that
 * folder. findChapter maps the user's chapter text to a profile, and launchTitleFor supplies the
 * title written into the launch text. Launcher::start combines them and reports the child's end
 * through the finished signal.
 */
#include "launcher.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "engine/common/launch.h"

namespace quiz {

QString launchTitleFor(const ChapterProfile& profile) {
    return QStringLiteral("Physics Quiz - Chapter %1").arg(QString::fromStdString(profile.chapterNumber));
}

const ChapterProfile* findChapter(const QString& chapter) {
    bool ok = false;
    // Trimming and integer parsing let "03", "3" and " 3" all find chapter 3; non-numeric text, or
    // a number with no profile, gives nullptr.
    const int number = chapter.trimmed().toInt(&ok);
    if (!ok) return nullptr;
    for (const ChapterProfile* p : allChapterProfiles())
        if (p->number == number) return p;
    return nullptr;
}

Launcher::Launcher(QString binDir, QString contentRoot, QObject* parent)
    : QObject(parent), binDir_(std::move(binDir)), contentRoot_(std::move(contentRoot)) {}

QString Launcher::programPath(const ChapterProfile& profile) const {
    // With chapterNumber "03" the program is binDir/chapter03, and contentFolder gives
    // contentRoot/ch03.
    return QDir(binDir_).filePath(QStringLiteral("chapter") + QString::fromStdString(profile.chapterNumber));
}

QString Launcher::contentFolder(const ChapterProfile& profile) const {
    return QDir(contentRoot_).filePath(QStringLiteral("ch") + QString::fromStdString(profile.chapterNumber));
}

bool Launcher::start(const LaunchRequest& request, QString* error) {
    // request.profile must be non-null. Every check runs before the clipboard is touched, so a
    // refused start leaves the clipboard as it was.
    const ChapterProfile& profile = *request.profile;
    const QString program = programPath(profile);
    const QString folder = contentFolder(profile);
    // The launch text separates its fields with "@": only the last name may
    // hold one.
    if (request.firstName.contains(QLatin1Char('@'))) {
        *error = QStringLiteral("A first name cannot contain \"@\".");
        return false;
    }
    if (!QFileInfo(program).isExecutable()) {
        *error = QStringLiteral("The chapter program %1 was not found; build it first.").arg(program);
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        *error = QStringLiteral("The content folder %1 was not found; build the sample content first.").arg(folder);
        return false;
    }
    const std::string text = makeLaunchText(launchTitleFor(profile).toStdString(), request.firstName.toStdString(),
                                            request.lastName.toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));

    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The child is parented to the Launcher and deletes itself once it ends; a crash reports 3,
    // and a normal exit passes on the program's own exit code.
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        emit finished(status == QProcess::NormalExit ? code : 3);
    });
    process->start();
    // Blocks for up to 10 seconds. On failure the error carries Qt's reason and the process object
    // is released, but the clipboard already holds the launch text.
    if (!process->waitForStarted(10000)) {
        *error = QStringLiteral("The chapter program %1 could not be started: %2").arg(program, process->errorString());
        process->deleteLater();
        return false;
    }
    return true;
}

}  // namespace quiz
