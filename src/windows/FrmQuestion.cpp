#include "windows/FrmQuestion.h"

#include "app/app.h"
#include "engine/common/numbers.h"
#include "engine/pages/pages.h"
#include "engine/quiz/scoring.h"
#include "windows/screen_print.h"

#include <chrono>

namespace quiz {
namespace {

// The moment of a trace line about the penalty timer: milliseconds of the
// system's monotonic clock, which scripts can read too.
std::string traceMoment() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

FrmQuestion::FrmQuestion(App& app) : Window(app.services()), app_(app) {}

FrmQuestion::~FrmQuestion() = default;

void FrmQuestion::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run().profile;
    form.setDesignFont({"Times New Roman", 12, true});
    form.setBackground(Qt::white);

    surface_ = std::make_unique<DrawingSurface>(services().metrics, FontSpec{"Times New Roman", 12, true, false});
    form.setSurface(surface_.get());

    pictures_ = std::make_unique<PictureArrayWidget>(form, profile.questionPictures, PictureWindow::Question);
    Image1 = pictures_.get();

    Frame3D3 = new Frame3D(&form, "");
    form.place(Frame3D3, {0, 0, 17000, 1395});
    auto panel = [&](QPointer<Panel3D>& p, TwipRect r, DesignFont f, const std::string& caption) {
        p = new Panel3D(Frame3D3);
        form.place(p, r, f);
        p->setCaption(caption);
    };
    panel(SSPanel1, profile.questionTitlePanel.place, {"Times New Roman", profile.questionTitlePanel.fontSize, true},
          profile.questionTitle);
    panel(Panel3D4, {600, 240, 1095, 345}, {"MS Sans Serif", 18, true}, "Question");
    panel(Panel3D1, {600, 600, 1095, 660}, {"MS Sans Serif", 13.5, true}, " ");
    panel(Panel3D2, {2580, 540, 4515, 735}, {"MS Sans Serif", 13.5, true}, "");
    panel(Panel3D9, {7920, 240, 795, 345}, {"MS Sans Serif", 18, true}, "Score");
    panel(Panel3D3, {7800, 600, 1095, 660}, {"MS Sans Serif", 13.5, true}, " ");

    // The answer box lies under the Exit button: never seen, still typed in.
    Text1 = new AnswerBox(&form);
    form.place(Text1, {8700, 6300, 210, 345}, {"Times New Roman", 8.25, true});
    Text1->setText(QStringLiteral("Text1"));
    Command3D2 = new Command3D(&form, "&Exit");
    form.place(Command3D2, {8400, 6240, 975, 435});
    Command3D2->raise();

    Command3D1 = new Command3D(&form, "&Start Quiz");
    form.place(Command3D1, {3500, 3000, 2600, 800}, {"MS Sans Serif", 13.5, true});

    timer_ = services().timers.create(PenaltyIntervalMs);
    Timer1 = timer_.get();
    connectHandler(Timer1->onTick, &FrmQuestion::TimePenalty);

    connectHandler(Command3D1, &QPushButton::clicked, &FrmQuestion::StartQuiz);
    connectHandler(Command3D1->onKeyPress, &FrmQuestion::Command3D1_KeyPress);
    connectHandler(Command3D2, &QPushButton::clicked, &FrmQuestion::Command3D2_Click);
    connectHandler(Text1->onKeyPress, &FrmQuestion::HandleAnswerKey);
    connectHandler(form.onKeyUp, &FrmQuestion::PrintQuestionPage);
}

void FrmQuestion::afterBuild() {
    QWidget::setTabOrder(Command3D1, Text1);
    QWidget::setTabOrder(Text1, Command3D2);
    Command3D1->setFocus();
}

void FrmQuestion::onLoad() { DrawQuiz(); }

void FrmQuestion::onUnload() {
    // The timer ends with the window.
    if (timer_) timer_->setEnabled(false);
    timer_.reset();
    Timer1 = nullptr;
    pictures_.reset();
    Image1 = nullptr;
    surface_.reset();
}

void FrmQuestion::DrawQuiz() {
    RunState& run = app_.run();
    setCaption(run.launchTitle);
    Panel3D2->setCaption(run.firstName + " " + run.lastName);
    drawQuiz(run, bank_, services().random);
}

double FrmQuestion::score() const { return leadingNumber(Panel3D3->caption()); }

void FrmQuestion::setScore(double value) { Panel3D3->setCaption(captionNumber(value)); }

void FrmQuestion::ShowNextQuestion() {
    RunState& run = app_.run();
    showNextQuestion(run, *surface_, *pictures_, [this](const std::string& text) { Panel3D1->setCaption(text); },
                     services().random);
    services().traceLine("question " + std::to_string(run.questionNumber) + " topic " + std::to_string(topicOnScreen(run)) +
                         " choices " + std::to_string(run.choiceCount) + " answer " + correctLetter(run) + " score " +
                         Panel3D3->caption());
}

void FrmQuestion::StartQuiz() {
    RunState& run = app_.run();
    Panel3D2->setCaption(run.firstName + " " + run.lastName);
    setScore(StartScore);
    startPenaltyPeriod();
    run.questionNumber = 0;
    ShowNextQuestion();
    Command3D1->hide();
    Text1->setFocus();
}

void FrmQuestion::Command3D1_KeyPress(int) { Command3D1->hide(); }

void FrmQuestion::Command3D2_Click() { endProgram(0); }

void FrmQuestion::HandleAnswerKey(int key) {
    // Before Start there is no question on screen: keys do nothing.
    if (Panel3D3->caption() == " " || app_.run().questionNumber < 1) return;
    const AnswerStep step = applyAnswerKey(app_.run(), key, score());
    switch (step.outcome) {
        case KeyOutcome::Right:
            setScore(step.score);
            AdvanceQuestion();
            break;
        case KeyOutcome::Wrong: {
            setScore(step.score);
            Timer1->setEnabled(false);
            Command3D2->setEnabled(false);
            app_.notice().showCorrectAnswer(correctLetter(app_.run()));
            setEnabled(false);
            break;
        }
        case KeyOutcome::Pass:
            AdvanceQuestion();
            break;
        case KeyOutcome::Ignored:
            break;
    }
}

bool FrmQuestion::hasNextQuestion() const { return app_.run().questionNumber < app_.run().profile.quizLength; }

void FrmQuestion::AdvanceQuestion() {
    if (hasNextQuestion()) {
        ShowNextQuestion();
        Timer1->setEnabled(true);  // running already: its period goes on
        Text1->setFocus();
    } else {
        FinishQuiz(NoticeAtEnd::Left);
    }
}

// Switches the stopped penalty timer on: a full period begins.  The trace's
// moment is taken just before, so that a period measured from it is never
// longer than the timer's own.
void FrmQuestion::startPenaltyPeriod() {
    const std::string on = traceMoment();
    Timer1->setEnabled(true);
    services().traceLine("timer on at " + on);
}

void FrmQuestion::enableAfterNotice() {
    setEnabled(true);
    Command3D2->setEnabled(true);
}

void FrmQuestion::nextQuestionAfterNotice() {
    ShowNextQuestion();
    startPenaltyPeriod();
    // The screen, active again, gives the focus back to the answer box that
    // last had it; disabling the window dropped it, so it is handed back.
    Text1->setFocus();
    form()->activateWindow();
}

// Every end of a quiz: after a right answer or a pass on the last question,
// and after the notice's or the help window's OK on it.  The notice's own OK
// hides the notice once the analysis shows and unloads it last; the help
// window's OK has hidden its window and enabled the screen before.
void FrmQuestion::FinishQuiz(NoticeAtEnd notice) {
    storeQuizScore(app_.run(), score());
    services().traceLine("finished score " + Panel3D3->caption());
    app_.analysis().showQuizAnalysis();  // its load adds the quiz to the run
    if (notice == NoticeAtEnd::Closed) app_.notice().hideNotice();
    hide();
    unload();  // the timer ends with the window
    if (notice == NoticeAtEnd::Closed) app_.notice().unloadNotice();
}

void FrmQuestion::PrintQuestionPage(int keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Print) return;
    // The start button stays on the print while it is shown.
    printWindowPage(app_, *form(), {Panel3D1, Panel3D2, Panel3D3, Panel3D4, Panel3D9, Frame3D3, Command3D2, Text1},
                    "Question page");
    Text1->setFocus();
}

void FrmQuestion::TimePenalty() {
    setScore(scoreAfterTick(score()));
    services().traceLine("tick at " + traceMoment() + " score " + Panel3D3->caption());
}

}  // namespace quiz
