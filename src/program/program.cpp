#include "program/program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/app.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "program/chapter_windows.h"
#include "test_hooks.h"

namespace quiz {

int runChapterProgram(const ChapterProfile& profile, int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "No display found: start this program on a desktop, or under a virtual one "
                     "(for example: xvfb-run -a %s).\n",
                     argc > 0 ? argv[0] : "chapter");
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromStdString("chapter" + profile.chapterNumber));
    // No application display name: Qt would append it to every window's
    // caption, and the captions are the windows' own.
    QApplication::setQuitOnLastWindowClosed(false);

    auto clipboard = makeQtClipboard();
    auto messages = makeQtMessageBox();
    auto timers = makeQtTimerFactory();
    auto control = makeQtProgramControl();
    auto random = makeClockRandom();
    auto clock = makeSystemClock();
    auto printer = makeQtPrinter();
    QtFontMetrics metrics;
    PlatformServices services(*messages, *clipboard, *timers, *control, *random, *clock, metrics, *printer);
    if constexpr (config::TestHooks) {
        const char* trace = std::getenv("QUIZ_TRACE");
        if (trace && *trace && std::string_view(trace) != "0")
            services.trace = [](const std::string& line) { std::fprintf(stderr, "quiz: %s\n", line.c_str()); };
    }
    App app(profile, services);
    ChapterWindows windows(app);
    if (!app.start()) return control->status();
    const int status = QApplication::exec();
    return control->ended() ? control->status() : status;
}

}  // namespace quiz
