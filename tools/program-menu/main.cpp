// The program menu: pick a chapter, give the student's names, Start.
//
//   program-menu                                  the menu window
//   program-menu --chapter 03 --first Ada --last Lovelace
//                                                 starts chapter 03 at once and
//                                                 ends when it ends
// Options: --bin DIR (the chapter programs; default: this program's folder),
//          --content DIR (the content folders chNN; default: ../content).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#include "launcher.h"
#include "platform/display.h"

using namespace quiz;

namespace {

// Menu window with a list of every chapter profile, two name fields, and Start and Quit buttons.
// Start, or activating a row, hands the current chapter and the names to the shared Launcher.
class MenuWindow : public QWidget {
public:
    explicit MenuWindow(Launcher& launcher) : launcher_(launcher) {
        setWindowTitle(QStringLiteral("Physics Quiz - Program Menu"));
        auto* layout = new QVBoxLayout(this);
        auto* heading = new QLabel(QStringLiteral("Choose a chapter"));
        QFont f = heading->font();
        // The heading is bold and 1.4 times the default point size; for example, 9 pt becomes 12.6
        // pt.
        f.setPointSizeF(f.pointSizeF() * 1.4);
        f.setBold(true);
        heading->setFont(f);
        layout->addWidget(heading);
        list_ = new QListWidget;
        for (const ChapterProfile* p : allChapterProfiles()) {
            auto* item = new QListWidgetItem(QStringLiteral("Chapter %1   %2").arg(QString::fromStdString(p->chapterNumber),
                                                                                  QString::fromStdString(p->chapterTitle)));
            // Each row stores the chapter's number rather than a pointer, and startChapter looks
            // the profile up again from that number.
            item->setData(Qt::UserRole, p->number);
            list_->addItem(item);
        }
        // Preselects the third row so that Start works without a click.
        list_->setCurrentRow(2);
        layout->addWidget(list_, 1);
        auto* form = new QFormLayout;
        first_ = new QLineEdit;
        last_ = new QLineEdit;
        form->addRow(QStringLiteral("&First name:"), first_);
        form->addRow(QStringLiteral("&Last name:"), last_);
        layout->addLayout(form);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        auto* start = new QPushButton(QStringLiteral("&Start"));
        start->setDefault(true);
        auto* quit = new QPushButton(QStringLiteral("&Quit"));
        buttons->addWidget(start);
        buttons->addWidget(quit);
        layout->addLayout(buttons);
        connect(start, &QPushButton::clicked, this, [this] { startChapter(); });
        // Activating a row starts its chapter just as the Start button does.
        connect(list_, &QListWidget::itemActivated, this, [this] { startChapter(); });
        connect(quit, &QPushButton::clicked, qApp, &QApplication::quit);
        resize(520, 640);
    }

private:
    // Does nothing when no row is current. On failure the reason appears in a warning box; on
    // success the menu stays open for another start.
    void startChapter() {
        QListWidgetItem* item = list_->currentItem();
        if (!item) return;
        // The stored number becomes text such as "3", which findChapter matches by value, so the
        // profile found is the one shown in the row.
        LaunchRequest request{findChapter(QString::number(item->data(Qt::UserRole).toInt())), first_->text(), last_->text()};
        QString error;
        if (!launcher_.start(request, &error)) {
            QMessageBox box(QMessageBox::Warning, windowTitle(), error, QMessageBox::Ok, this);
            // Plain text format keeps paths or names in the error from being read as rich text.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }

    // Refers to the Launcher made in main, which is declared before the window and so outlives it.
    Launcher& launcher_;
    QListWidget* list_;
    QLineEdit* first_;
    QLineEdit* last_;
};

}  // namespace

// Exits with 1 when there is no display, and with 2 for an unknown chapter or a start that fails
// at once. Otherwise it exits with the event loop's result, which in --chapter mode is the chapter
// program's status.
int main(int argc, char** argv) {
    // Tested before QApplication is built, so a missing display is reported with this hint rather
    // than as a toolkit failure.
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "No display found: run the program menu on a desktop, or under a virtual one "
                     "(for example: xvfb-run -a %s ...).\n",
                     argc > 0 ? argv[0] : "program-menu");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("program-menu"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starts the chapter quiz programs."));
    parser.addHelpOption();
    QCommandLineOption chapterOpt(QStringLiteral("chapter"), QStringLiteral("Start this chapter at once (01 to 27, no 19)."), QStringLiteral("NN"));
    QCommandLineOption firstOpt(QStringLiteral("first"), QStringLiteral("The student's first name."), QStringLiteral("name"));
    QCommandLineOption lastOpt(QStringLiteral("last"), QStringLiteral("The student's last name."), QStringLiteral("name"));
    QCommandLineOption binOpt(QStringLiteral("bin"), QStringLiteral("Folder of the chapter programs."), QStringLiteral("dir"));
    QCommandLineOption contentOpt(QStringLiteral("content"), QStringLiteral("Folder of the content folders chNN."), QStringLiteral("dir"));
    parser.addOptions({chapterOpt, firstOpt, lastOpt, binOpt, contentOpt});
    // process() handles --help itself and ends the program on an unknown option.
    parser.process(app);

    const QString binDir = parser.isSet(binOpt) ? parser.value(binOpt) : QCoreApplication::applicationDirPath();
    // Both defaults are relative to the executable's folder, not the working directory; for
    // example, a menu in bin/ looks for bin/../content.
    const QString contentRoot = parser.isSet(contentOpt) ? parser.value(contentOpt)
                                                         : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../content"));
    Launcher launcher(binDir, contentRoot);

    // Direct mode shows no window and stays in the event loop until the chapter program ends.
    if (parser.isSet(chapterOpt)) {
        const ChapterProfile* profile = findChapter(parser.value(chapterOpt));
        if (!profile) {
            std::fprintf(stderr, "There is no chapter %s: choose 01 to 27 (there is no 19).\n",
                         qPrintable(parser.value(chapterOpt)));
            return 2;
        }
        QString error;
        // The clipboard lives only as long as its owner: stay in the event
        // loop until the chapter program ends.
        QObject::connect(&launcher, &Launcher::finished, &app, [](int status) { QCoreApplication::exit(status); });
        // An unset --first or --last gives an empty name.
        if (!launcher.start({profile, parser.value(firstOpt), parser.value(lastOpt)}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        return QApplication::exec();
    }

    // In menu mode the window and the launcher live on main's stack until exec() returns.
    MenuWindow window(launcher);
    window.show();
    return QApplication::exec();
}
