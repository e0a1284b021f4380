#include "program/program.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>

#include <chrono>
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
namespace {

// The start-up phases on standard error, in milliseconds since main began
// (test builds, QUIZ_TRACE_START=1): where a start's time goes.
class StartTrace final : public QObject {
public:
    StartTrace() {
        const char* on = std::getenv("QUIZ_TRACE_START");
        on_ = config::TestHooks && on && *on && std::string_view(on) != "0";
    }
    void phase(const char* name) const {
        if (on_)
            std::fprintf(stderr, "quiz: start %-18s %7.1f ms\n", name,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_).count());
    }
    // Notes the first paint of a window and, once the event that painted it
    // is done, the window standing painted.
    void watchFirstPaint() {
        if (on_) qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            qApp->removeEventFilter(this);
            phase("first paint");
            QTimer::singleShot(0, this, [this] { phase("painted"); });
        }
        return false;
    }

private:
    std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
    bool on_ = false;
};

}  // namespace

int runChapterProgram(const ChapterProfile& profile, int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "No display found: start this program on a desktop, or under a virtual one "
                     "(for example: xvfb-run -a %s).\n",
                     argc > 0 ? argv[0] : "chapter");
        return 1;
    }
    StartTrace startTrace;
    QApplication application(argc, argv);
    startTrace.phase("application");
    QApplication::setApplicationName(QString::fromStdString("chapter" + profile.chapterNumber));
    // No application display name: Qt would append it to every window's
    // caption, and the captions are the windows' own.
    QApplication::setQuitOnLastWindowClosed(false);
    // The style would keep every button face it draws, for each size and
    // state, some hundred kilobytes a window that stay for the whole run.  A
    // face draws anew in microseconds, the same pixels, so none is kept.
    QPixmapCache::setCacheLimit(0);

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
    startTrace.phase("services");
    App app(profile, services);
    ChapterWindows windows(app);
    startTrace.phase("windows");
    startTrace.watchFirstPaint();
    if (!app.start()) return control->status();
    startTrace.phase("topics shown");
    const int status = QApplication::exec();
    return control->ended() ? control->status() : status;
}

}  // namespace quiz
