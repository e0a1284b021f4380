// One question advance as a student's key leads to it: the real question
// screen of chapter 03 on the sample content draws the next page with the
// real fonts and repaints the window, up to the pixels in the window's
// buffer (and, under X, sent to the display).  Budget: under 1.5 ms on the
// densest sample page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWindow>

#include <memory>
#include <string>

#include "app/app.h"
#include "engine/content/content.h"
#include "engine/pages/pages.h"
#include "platform/fonts.h"
#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "program/chapter_windows.h"
#include "support/windows/window_support.h"

namespace {

using namespace quiz;

// Counts the pixels that the question screen's own painting covers.
class PaintCounter final : public QObject {
public:
    double pixels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
        return false;
    }
};

// The run and its windows, put together as the chapter program does, with
// the test doubles of the services but the real fonts.
struct Program {
    Program(const ChapterProfile& profile, testing::FakeServices& fakes, Random& random, Clock& clock,
            const FontMetrics& metrics)
        : services(fakes.messages, fakes.clipboard, fakes.timers, fakes.control, random, clock, metrics, fakes.printer),
          app(profile, services),
          windows(app) {}
    PlatformServices services;
    App app;
    ChapterWindows windows;
};

void readQuestion(ContentFile& file, std::int32_t position, int number, SlotLines& row) {
    SlotLines help;
    readQuestionHeader(file, position, number, row);
    readQuestionParts(file, row, help);
}

// Chapter 03 from the topic window to the first question of a quiz, with
// the real fonts, in the sample content's folder.
struct QuestionScreen {
    QuestionScreen() : profile(chapterProfile03()) {
        QDir::setCurrent(QStringLiteral(QUIZ_SAMPLE_CONTENT_DIR "/ch03"));
        fakes.clipboard.content = "PQMPhysics Quiz - Chapter 03@Ada@Lovelace";
        program = std::make_unique<Program>(profile, fakes, *random, *clock, metrics);
        program->app.start();
        program->windows.pick->Command3D1->click();      // Continue
        program->windows.menu->Command3D2->click();      // Quiz
        FrmQuestion& q = *program->windows.question;
        q.Command3D1->click();                    // Start
        form = q.form();
        for (QElapsedTimer t; !form->windowHandle() || !form->windowHandle()->isExposed();) {
            if (!t.isValid()) t.start();
            if (t.elapsed() > 5000) break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        repaintNow();
        form->installEventFilter(&counter);
        findDensestQuestion();
        for (const std::string& text : fakes.messages.shown) std::fprintf(stderr, "message: %s\n", text.c_str());
    }

    // The window's repaint of what changed, at once rather than at the
    // window system's next frame.
    void repaintNow() {
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(form, &update);
    }

    // The bank question whose page holds the most text, into slot 16.
    void findDensestQuestion() {
        const auto positions = readIndexFile(profile.bankIndexFile, "Bank index", profile.bankSize);
        ContentFile file(profile.questionBankFile, "Question bank");
        RunState scratch(profile);
        DrawingSurface surface(metrics, FontSpec{});
        struct AllPictures final : PictureArray {
            bool exists(int) const override { return true; }
            void show(int) override {}
            void hide(int) override {}
            bool isShown(int) const override { return false; }
        } pictures;
        std::size_t most = 0;
        for (int k = 1; k <= profile.bankSize; ++k) {
            readQuestion(file, positions[static_cast<std::size_t>(k - 1)], k, scratch.questionLines[1]);
            scratch.questionNumber = 0;
            showNextQuestion(scratch, surface, pictures, [](const std::string&) {}, *random);
            std::size_t chars = 0;
            for (const TextRun& run : surface.runs()) chars += run.text.size();
            if (chars > most) {
                most = chars;
                densestChars = static_cast<double>(chars);
                densestRuns = static_cast<double>(surface.runs().size());
                program->app.run().questionLines[16] = scratch.questionLines[1];
            }
        }
    }

    ChapterProfile profile;
    testing::FakeServices fakes;  // the fonts, the random numbers and the clock are real
    std::unique_ptr<Random> random = makeClockRandom();
    std::unique_ptr<Clock> clock = makeSystemClock();
    QtFontMetrics metrics;
    std::unique_ptr<Program> program;
    QWidget* form = nullptr;
    PaintCounter counter;
    double densestChars = 0;
    double densestRuns = 0;
};

// Made once; left to the end of the process, since its windows must not
// outlive the application object.
QuestionScreen& screen() {
    static auto* s = new QuestionScreen;
    return *s;
}

// quiz = 0: the questions of the drawn quiz in turn; 1: the densest page of
// the bank after itself.
void BM_QuestionAdvance(benchmark::State& st) {
    QuestionScreen& s = screen();
    FrmQuestion& q = *s.program->windows.question;
    const bool densest = st.range(0) != 0;
    int slot = 0;
    s.counter.pixels = 0;
    for (auto _ : st) {
        s.program->app.run().questionNumber = static_cast<std::int16_t>(densest ? 15 : slot);
        slot = (slot + 1) % s.profile.quizLength;
        q.ShowNextQuestion();
        s.repaintNow();
    }
    st.counters["painted_px"] = benchmark::Counter(s.counter.pixels, benchmark::Counter::kAvgIterations);
    if (densest) {
        st.counters["chars"] = s.densestChars;
        st.counters["runs"] = s.densestRuns;
    }
}
BENCHMARK(BM_QuestionAdvance)->ArgName("densest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
