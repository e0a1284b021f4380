// The program menu's launcher: the launch text on the clipboard, the chapter
// program started in its content folder, and the refusals.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "launcher.h"

using namespace quiz;

namespace {

// A stand-in chapter program: writes the folder it runs in, ends with 7.
void writeFakeProgram(const QString& path, const QString& marker) {
    // The script writes the directory it runs in to the marker and exits with 7, so the test can
    // see both the working folder and the exit code.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\npwd > '%1'\nexit 7\n").arg(marker).toUtf8());
    f.close();
    // Owner read, write and execute permission is enough for the launcher to run the script.
    QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void findsChaptersByNumber() {
        // findChapter accepts both "03" and "3", and returns null for 19, 28 and a non-number.
        QCOMPARE(findChapter("03")->chapterTitle, std::string("Kinematics"));
        QCOMPARE(findChapter("3")->number, 3);
        QVERIFY(findChapter("19") == nullptr);
        QVERIFY(findChapter("28") == nullptr);
        QVERIFY(findChapter("x") == nullptr);
        QCOMPARE(launchTitleFor(*findChapter("17")), QStringLiteral("Physics Quiz - Chapter 17"));
    }

    void startsTheChapterInItsContentFolder() {
        QTemporaryDir bin, content;
        QVERIFY(QDir(content.path()).mkpath("ch03"));
        const QString marker = bin.filePath("ran-in");
        writeFakeProgram(bin.filePath("chapter03"), marker);
        Launcher launcher(bin.path(), content.path());
        QSignalSpy finished(&launcher, &Launcher::finished);
        QString error;
        // The arguments are chapter, first name and last name. An @ is accepted in the last name;
        // only the first name is refused for containing one.
        QVERIFY2(launcher.start({findChapter("03"), "Ada", "Love@lace"}, &error), qPrintable(error));
        // The clipboard text is PQM, then the launch title, then the first and last names, each
        // after an @.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("PQMPhysics Quiz - Chapter 03@Ada@Love@lace"));
        QVERIFY(finished.wait(10000));  // the stand-in ends at once
        // The finished signal's first argument carries the program's exit code.
        QCOMPARE(finished.at(0).at(0).toInt(), 7);
        QFile ranIn(marker);
        QVERIFY(ranIn.open(QIODevice::ReadOnly));
        // Both paths are made canonical so that symbolic links in the temporary folder's path do
        // not make equal folders compare unequal.
        QCOMPARE(QDir(QString::fromUtf8(ranIn.readAll()).trimmed()).canonicalPath(),
                 QDir(content.filePath("ch03")).canonicalPath());
    }

    // Each row removes one prerequisite: the program, the content folder, or a valid first name.
    // The reason must appear within the error text.
    void refusals_data() {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no program") << false << true << "Ada" << "was not found; build it first";
        QTest::newRow("no content folder") << true << false << "Ada" << "build the sample content first";
        QTest::newRow("@ in the first name") << true << true << "A@da" << "A first name cannot contain \"@\".";
    }
    void refusals() {
        QFETCH(bool, program);
        QFETCH(bool, folder);
        QFETCH(QString, first);
        QFETCH(QString, reason);
        QTemporaryDir bin, content;
        if (program) writeFakeProgram(bin.filePath("chapter03"), bin.filePath("ran-in"));
        if (folder) QVERIFY(QDir(content.path()).mkpath("ch03"));
        // The clipboard is preset so the test can show that a refusal leaves it untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Launcher launcher(bin.path(), content.path());
        QString error;
        QVERIFY(!launcher.start({findChapter("03"), first, "Lovelace"}, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));  // nothing written
        // If the marker file is absent, the program never ran.
        QVERIFY(!QFile::exists(bin.filePath("ran-in")));
    }
};

QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
