// The whole quiz road through the real windows: the menu's Quiz, Start, the
// answer keys, the time penalty, the wrong-answer notice and its help page,
// the analysis window, and on to the next quiz.
#include <QTest>

#include <map>
#include <set>
#include <tuple>

#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/frmAnswer.h"
#include "windows/frmHelp.h"
#include "windows/FrmStats.h"
#include "support/windows/content_fixture.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

// A started run on the question screen, before Start.
struct QuizRun {
    explicit QuizRun(int bankSize = 30) : profile(smallChapter(bankSize)), folder(profile), t(profile) {
        ok = t.start();
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D2, Qt::LeftButton);
    }
    ChapterProfile profile;
    ContentFolder folder;
    TestRun t;
    bool ok = false;

    ChapterWindows& win() { return *t.windows; }
    RunState& run() { return t.app->run(); }
    FrmQuestion& q() { return *t.windows->question; }
    FakeTimer* timer() { return static_cast<FakeTimer*>(q().Timer1); }
    QString score() { return q().Panel3D3->text(); }

    void start() { QTest::mouseClick(q().Command3D1, Qt::LeftButton); }
    void key(char c) { QTest::keyClick(q().Text1, c); }
    void enter() { QTest::keyClick(q().Text1, Qt::Key_Return); }
    char rightLetter() { return char('a' + run().correctChoice - 1); }
    char wrongLetter() { return char(run().correctChoice == 1 ? 'B' : 'A'); }
    // Finds a question with at least `n` choices, answering right on the way.
    void rightUntilChoices(int n) {
        while (run().choiceCount < n) key(rightLetter());
    }
};

// Writes down, in order, what the run traces ("finished score 7", "show
// FrmStats") and each window that hides ("hide FrmQuestion", or "unload
// FrmQuestion" when the hiding came from unloading it) or whose widget goes
// ("gone FrmQuestion").
class StepLog final : public QObject {
public:
    explicit StepLog(TestRun& t) {
        for (Window* w : std::initializer_list<Window*>{t.windows->question.get(), t.windows->notice.get(), t.windows->help.get(),
                                                        t.windows->stats.get()}) {
            windows_[QString::fromLatin1(w->name())] = w;
            if (w->isLoaded()) watch(w->form());
        }
        t.services.trace = [this](const std::string& line) { steps.append(QString::fromStdString(line)); };
        qApp->installEventFilter(this);
    }
    ~StepLog() override { qApp->removeEventFilter(this); }
    QStringList steps;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        const auto it = w && w->isWindow() ? windows_.find(w->objectName()) : windows_.end();
        if (it == windows_.end()) return false;
        if (e->type() == QEvent::Show) watch(w);
        if (e->type() == QEvent::Hide) steps.append((it->second->isLoaded() ? "hide " : "unload ") + it->first);
        return false;
    }

private:
    void watch(QWidget* form) {
        if (!watched_.insert(form).second) return;
        const QString name = form->objectName();
        connect(form, &QObject::destroyed, this, [this, name, form] {
            steps.append("gone " + name);
            watched_.erase(form);
        });
    }

    std::map<QString, Window*> windows_;
    std::set<QObject*> watched_;
};

// Counts the events of one type that reach an object.
class EventCounter final : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, int& count) : type_(type), count_(count) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

enum class LastStep { AnswerKey, NoticeOk, HelpOk };

}  // namespace

Q_DECLARE_METATYPE(LastStep)

class QuizFlowTest : public QObject {
    Q_OBJECT

private slots:
    void menuQuizDrawsAndHidesTheMenu() {
        QuizRun r;
        QVERIFY(r.ok);
        QVERIFY(r.q().isVisible());
        QVERIFY(!r.win().menu->isVisible());
        QCOMPARE(r.q().caption(), std::string("Physics Quiz"));
        QCOMPARE(r.q().Panel3D2->text(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(r.q().SSPanel1->text(), QStringLiteral("Kinematics Quiz"));
        QVERIFY(r.q().Command3D1->isVisible());
        QCOMPARE(r.q().form()->focusWidget(), r.q().Command3D1);
        QCOMPARE(r.score(), QStringLiteral(" "));
        QVERIFY(!r.timer()->enabled());
        QCOMPARE(r.timer()->interval(), 30000);
        std::set<int> drawn;
        for (int i = 1; i <= 15; ++i) drawn.insert(r.run().quizOrder[size_t(i)]);
        QCOMPARE(drawn.size(), size_t(15));
        // Keys before Start do nothing.
        r.key('a');
        QCOMPARE(r.score(), QStringLiteral(" "));
    }

    void startShowsTheFirstQuestion() {
        QuizRun r;
        r.start();
        QCOMPARE(r.score(), QStringLiteral("10"));
        QCOMPARE(r.q().Panel3D1->text(), QStringLiteral(" 1"));
        QCOMPARE(int(r.run().questionNumber), 1);
        QVERIFY(r.timer()->enabled());
        QVERIFY(!r.q().Command3D1->isVisible());
        QCOMPARE(r.q().form()->focusWidget(), static_cast<QWidget*>(r.q().Text1));
        QVERIFY(!r.q().surface()->runs().empty());
    }

    void eachQuestionChangeShowsTheWholeNewPage() {
        // The window repaints only what a change touched: what stands on the
        // screen after each change must still be the new page whole, with
        // nothing of the old one (longer texts, more choices, pictures).
        QuizRun r;
        QWidget* form = r.q().form();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        r.start();
        std::set<int> choiceCounts;
        for (int k = 1; k <= 15; ++k) {
            QCoreApplication::processEvents();
            const ScreenCheck shown = screenCheck(*form);
            QVERIFY(!shown.onScreen.isNull());
            QVERIFY2(shown.onScreen == shown.drawnAfresh, qPrintable(QStringLiteral("question %1").arg(k)));
            choiceCounts.insert(r.run().choiceCount);
            if (k < 15) r.enter();
        }
        QVERIFY(choiceCounts.size() > 1);
    }

    void startButtonKeyPressOnlyHidesIt() {
        QuizRun r;
        QTest::keyClick(r.q().Command3D1, Qt::Key_X);
        QVERIFY(!r.q().Command3D1->isVisible());
        QCOMPARE(r.score(), QStringLiteral(" "));
        QCOMPARE(int(r.run().questionNumber), 0);
    }

    void answerKeys() {
        QuizRun r;
        r.start();
        // A right answer in upper or lower case adds 6.
        r.key(char(std::toupper(r.rightLetter())));
        QCOMPARE(r.score(), QStringLiteral("16"));
        QCOMPARE(int(r.run().questionNumber), 2);
        r.key(r.rightLetter());
        QCOMPARE(r.score(), QStringLiteral("22"));
        // Enter passes: score unchanged, next question.
        r.enter();
        QCOMPARE(r.score(), QStringLiteral("22"));
        QCOMPARE(int(r.run().questionNumber), 4);
        // A letter past the last choice does nothing at all.
        const int n = r.run().choiceCount;
        r.key(char('a' + n));
        r.key('z');
        r.key('1');
        QCOMPARE(r.score(), QStringLiteral("22"));
        QCOMPARE(int(r.run().questionNumber), 4);
        QVERIFY(!r.win().notice->isVisible());
        // A tick takes one point; the timer runs on through right answers.
        const int periods = r.timer()->periodsStarted;
        r.timer()->fire();
        QCOMPARE(r.score(), QStringLiteral("21"));
        r.key(r.rightLetter());
        QCOMPARE(r.timer()->periodsStarted, periods);
    }

    void wrongAnswerThenOk() {
        QuizRun r;
        r.start();
        r.rightUntilChoices(4);
        const double before = r.q().score();
        const int n = r.run().choiceCount;
        const int number = r.run().questionNumber;
        const char letter = char('A' + r.run().correctChoice - 1);
        r.key(r.wrongLetter());
        QCOMPARE(r.q().score(), std::floor(before - 6.0 / (n - 1)));
        frmAnswer& notice = *r.win().notice;
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.Label1->text(), QStringLiteral("The Correct Answer is ") + QChar(letter));
        QCOMPARE(notice.caption(), std::string("Whoops!"));
        QVERIFY(!r.q().isEnabled());
        QVERIFY(!r.q().Command3D2->isEnabled());
        QVERIFY(!r.timer()->enabled());
        QCOMPARE(notice.form()->focusWidget(), static_cast<QWidget*>(notice.Command2));  // Help first
        QCOMPARE(int(r.run().questionNumber), number);
        // No tick counts while the notice is up.
        const QString held = r.score();
        r.timer()->fire();
        QCOMPARE(r.score(), held);
        const int periods = r.timer()->periodsStarted;
        QTest::mouseClick(notice.Command1, Qt::LeftButton);
        QVERIFY(!notice.isVisible());
        QVERIFY(notice.isLoaded());
        QVERIFY(r.q().isEnabled());
        QVERIFY(r.q().Command3D2->isEnabled());
        QVERIFY(r.timer()->enabled());
        QCOMPARE(r.timer()->periodsStarted, periods + 1);  // a full period after OK
        QCOMPARE(int(r.run().questionNumber), number + 1);
        QCOMPARE(r.q().form()->focusWidget(), static_cast<QWidget*>(r.q().Text1));
        // The next notice names its own letter, and Help holds the focus
        // again although OK was pressed last: Enter opens the help window.
        r.rightUntilChoices(2);
        const char next = char('A' + r.run().correctChoice - 1);
        r.key(r.wrongLetter());
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.Label1->text(), QStringLiteral("The Correct Answer is ") + QChar(next));
        QCOMPARE(notice.form()->focusWidget(), static_cast<QWidget*>(notice.Command2));
        QTest::keyClick(notice.form()->focusWidget(), Qt::Key_Return);
        QVERIFY(r.win().help->isVisible());
        QVERIFY(!notice.isVisible());
    }

    void wrongAnswerThenHelpThenOk() {
        QuizRun r;
        r.start();
        r.rightUntilChoices(2);
        const int number = r.run().questionNumber;
        r.key(r.wrongLetter());
        QTest::mouseClick(r.win().notice->Command2, Qt::LeftButton);
        frmHelp& help = *r.win().help;
        QVERIFY(help.isVisible());
        QVERIFY(!r.win().notice->isVisible());
        QCOMPARE(help.caption(), std::string("HELP !"));
        QVERIFY(!help.surface()->runs().empty());
        QCOMPARE(help.surface()->runs().front().y, 200.0);
        QVERIFY(!r.q().isEnabled());
        QVERIFY(!r.timer()->enabled());
        QTest::mouseClick(help.Command1, Qt::LeftButton);
        QVERIFY(!help.isVisible());
        QVERIFY(r.q().isEnabled());
        QVERIFY(r.timer()->enabled());
        QCOMPARE(int(r.run().questionNumber), number + 1);
        QCOMPARE(r.q().form()->focusWidget(), static_cast<QWidget*>(r.q().Text1));
        // The notice is still loaded: the next wrong answer shows it again.
        r.key(r.wrongLetter());
        QVERIFY(r.win().notice->isVisible());
    }

    // What a window manager may do that the program does not offer: a
    // click activates the disabled question screen, or a window is
    // minimized or maximized.  Each time the notice comes back as the
    // active window with Help focused, and the quiz goes on.
    void windowManagerCannotStrandTheNotice() {
        QuizRun r;
        r.start();
        r.rightUntilChoices(2);
        const int number = r.run().questionNumber;
        r.key(r.wrongLetter());
        frmAnswer& notice = *r.win().notice;
        QWidget* const q = r.q().form();
        QWidget* const n = notice.form();
        QTRY_VERIFY(QApplication::activeWindow() == n);
        // A click on the disabled question screen activates it: the notice
        // is activated after it.
        int activations = 0;
        EventCounter counter(n, QEvent::WindowActivate, activations);
        q->activateWindow();
        QTRY_VERIFY(activations > 0 && QApplication::activeWindow() == n);
        QVERIFY(n->isVisible());
        QVERIFY(notice.Command2->hasFocus());
        using Change = std::tuple<QWidget*, Qt::WindowState, const char*>;
        for (const auto& [window, state, what] : {Change{q, Qt::WindowMinimized, "the question screen minimized"},
                                                 Change{n, Qt::WindowMinimized, "the notice minimized"},
                                                 Change{n, Qt::WindowMaximized, "the notice maximized"}}) {
            window->setWindowState(state);
            QTRY_VERIFY2(!(n->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && !(q->windowState() & Qt::WindowMinimized),
                         what);
            QTRY_VERIFY2(QApplication::activeWindow() == n, what);
            QVERIFY2(n->isVisible() && notice.Command2->hasFocus(), what);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(r.win().help->isVisible());
        QTest::mouseClick(r.win().help->Command1, Qt::LeftButton);
        QCOMPARE(int(r.run().questionNumber), number + 1);
        // The question screen itself, minimized, comes back with the focus in
        // the answer box.
        q->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!(q->windowState() & Qt::WindowMinimized) && QApplication::activeWindow() == q);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.q().Text1));
        r.key(r.rightLetter());
        QCOMPARE(int(r.run().questionNumber), number + 2);
    }

    void wholeQuizEndsOnTheAnalysis() {
        QuizRun r;
        r.start();
        // Questions 1-14: right, wrong+OK, wrong+Help+OK, pass, in turn.
        double expected = 10;
        int right = 0;
        while (r.run().questionNumber < 15) {
            const int k = r.run().questionNumber % 4;
            const int n = r.run().choiceCount;
            if (k == 0 || n == 1) {
                r.key(r.rightLetter());
                expected += 6;
                ++right;
            } else if (k == 1) {
                r.key(r.wrongLetter());
                expected = std::floor(expected - 6.0 / (n - 1));
                QTest::mouseClick(r.win().notice->Command1, Qt::LeftButton);
            } else if (k == 2) {
                r.key(r.wrongLetter());
                expected = std::floor(expected - 6.0 / (n - 1));
                QTest::mouseClick(r.win().notice->Command2, Qt::LeftButton);
                QTest::mouseClick(r.win().help->Command1, Qt::LeftButton);
            } else {
                r.enter();
            }
            QCOMPARE(r.q().score(), expected);
        }
        // Question 15: a wrong answer, and OK ends the quiz.
        const int n = r.run().choiceCount;
        r.key(r.wrongLetter());
        expected = std::floor(expected - 6.0 / (n - 1));
        QTest::mouseClick(r.win().notice->Command1, Qt::LeftButton);
        settle();
        FrmStats& stats = *r.win().stats;
        QVERIFY(stats.isVisible());
        QVERIFY(!r.q().isLoaded());
        QVERIFY(!r.win().notice->isLoaded());
        QCOMPARE(double(r.run().quizScore), expected);
        QCOMPARE(stats.Panel3D14->text(), QString::number(expected));
        QCOMPARE(stats.Panel3D10->text(), QStringLiteral("1"));
        QCOMPARE(stats.caption(), std::string("Physics Quiz"));
        int presented = 0, correct = 0;
        for (int k = 0; k < 9; ++k) {
            presented += stats.Panel3D3[size_t(k)]->text().toInt();
            correct += stats.Panel3D4[size_t(k)]->text().toInt();
        }
        QCOMPARE(presented, 15);
        QCOMPARE(correct, right);
        QCOMPARE(stats.Panel3D18->text(), QString::number(int(std::floor(100.0 * right / 15 + 0.5))));
    }

    // The three ways out of the last question end the quiz with the same
    // steps, in the same order; only the notice's own OK closes the notice,
    // after the analysis shows and, last of all, unloading it.
    void everyEndOfAQuizTakesTheSameSteps_data() {
        QTest::addColumn<LastStep>("last");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("noticeStaysLoaded");
        const QStringList end{"finished score S", "show FrmStats", "hide FrmQuestion"};
        QTest::newRow("right answer") << LastStep::AnswerKey << end + QStringList{"gone FrmQuestion"} << true;
        QTest::newRow("notice OK") << LastStep::NoticeOk
                                   << QStringList{"finished score S", "show FrmStats", "hide frmAnswer", "hide FrmQuestion",
                                                  "gone FrmQuestion", "gone frmAnswer"}
                                   << false;
        QTest::newRow("help window OK") << LastStep::HelpOk << QStringList{"hide frmHelp"} + end + QStringList{"gone FrmQuestion"}
                                        << true;
    }
    void everyEndOfAQuizTakesTheSameSteps() {
        QFETCH(LastStep, last);
        QFETCH(QStringList, steps);
        QFETCH(bool, noticeStaysLoaded);
        QuizRun r;
        r.start();
        // The notice is loaded early in the quiz, as it may be at its end.
        r.rightUntilChoices(2);
        r.key(r.wrongLetter());
        QTest::mouseClick(r.win().notice->Command1, Qt::LeftButton);
        while (r.run().questionNumber < 15) r.enter();
        QVERIFY(r.run().choiceCount >= 2);  // a wrong letter exists
        if (last != LastStep::AnswerKey) r.key(r.wrongLetter());
        if (last == LastStep::HelpOk) QTest::mouseClick(r.win().notice->Command2, Qt::LeftButton);
        StepLog log(r.t);
        switch (last) {
            case LastStep::AnswerKey: r.key(r.rightLetter()); break;
            case LastStep::NoticeOk: QTest::mouseClick(r.win().notice->Command1, Qt::LeftButton); break;
            case LastStep::HelpOk: QTest::mouseClick(r.win().help->Command1, Qt::LeftButton); break;
        }
        settle();
        steps.replaceInStrings("finished score S", "finished score " + r.win().stats->Panel3D14->text());
        QCOMPARE(log.steps, steps);
        QCOMPARE(r.win().stats->Panel3D14->text(), QString::number(r.run().quizScore));
        QVERIFY(r.win().stats->isVisible());
        QVERIFY(!r.q().isLoaded());
        QCOMPARE(r.win().notice->isLoaded(), noticeStaysLoaded);
        QVERIFY(!r.win().notice->isVisible());
        QVERIFY(!r.win().help->isVisible());
    }

    void lastQuestionByHelpAndByRightAnswer() {
        QuizRun r;
        r.start();
        while (r.run().questionNumber < 15) r.enter();
        r.key(r.wrongLetter());
        const double after = r.q().score();
        QTest::mouseClick(r.win().notice->Command2, Qt::LeftButton);
        QTest::mouseClick(r.win().help->Command1, Qt::LeftButton);
        settle();
        QVERIFY(r.win().stats->isVisible());
        QCOMPARE(double(r.run().quizScore), after);
        QVERIFY(r.win().notice->isLoaded());  // the help path leaves it loaded
        // Repeat Quiz: a new quiz, the question screen waits for Start.
        QTest::mouseClick(r.win().stats->Command3D3, Qt::LeftButton);
        settle();
        QVERIFY(r.q().isVisible());
        QVERIFY(!r.win().stats->isLoaded());
        QVERIFY(r.win().help->isLoaded());
        QVERIFY(r.q().Command3D1->isVisible());
        QCOMPARE(r.score(), QStringLiteral(" "));
        r.start();
        while (r.run().questionNumber < 15) r.enter();
        r.key(r.rightLetter());  // the 6 points count in the quiz score
        settle();
        QCOMPARE(double(r.run().quizScore), 16.0);
        QCOMPARE(r.win().stats->Panel3D10->text(), QStringLiteral("2"));
    }

    void optionsDrawsOnceAndTheMenuShowsThatQuiz() {
        QuizRun r;
        r.start();
        while (r.run().questionNumber <= 15 && r.q().isLoaded()) r.enter();
        settle();
        QVERIFY(r.win().stats->isVisible());
        // The bank index is read only for the first quiz of the run.
        r.folder.removeFile(r.profile.bankIndexFile);
        const int reseedsBefore = r.t.random.reseeds;
        QTest::mouseClick(r.win().stats->Command3D4, Qt::LeftButton);
        settle();
        QVERIFY(r.win().menu->isVisible());
        QVERIFY(!r.win().stats->isLoaded());
        QVERIFY(r.q().isLoaded());
        QVERIFY(!r.q().isVisible());
        QVERIFY(r.t.random.reseeds > reseedsBefore);  // drawn now
        const auto order = r.run().quizOrder;
        const int reseedsAfterDraw = r.t.random.reseeds;
        QTest::mouseClick(r.win().menu->Command3D2, Qt::LeftButton);
        QVERIFY(r.q().isVisible());
        QCOMPARE(r.t.random.reseeds, reseedsAfterDraw);  // no second draw
        QVERIFY(r.run().quizOrder == order);
        // The third quiz runs to its end too.
        r.start();
        while (r.q().isLoaded()) r.enter();
        settle();
        QCOMPARE(r.win().stats->Panel3D10->text(), QStringLiteral("2"));
        QCOMPARE(r.win().stats->Panel3D16->text(), QStringLiteral("10"));
    }

    void exitDuringAQuiz() {
        QuizRun r;
        r.start();
        r.key(r.rightLetter());
        QTest::mouseClick(r.q().Command3D2, Qt::LeftButton);
        QVERIFY(r.t.control.ended());
        QCOMPARE(r.t.control.status(), 0);
        QVERIFY(!r.win().stats->isLoaded());
    }

    void printButtonPrintsTheReport() {
        QuizRun r;
        r.start();
        while (r.q().isLoaded()) r.enter();
        settle();
        FrmStats& stats = *r.win().stats;
        QTest::mouseClick(stats.Command3D2, Qt::LeftButton);
        QTest::mouseClick(stats.Command3D2, Qt::LeftButton);
        QCOMPARE(r.t.printer.reports.size(), size_t(2));  // each press one copy
        const auto lines = renderReportText(r.t.printer.reports[0]);
        QCOMPARE(lines.size(), size_t(34));
        QVERIFY(QString::fromStdString(lines[5]).contains("Lovelace, Ada"));
        QVERIFY(QString::fromStdString(lines[28]).endsWith("= " + stats.Panel3D14->text()));
        QCOMPARE(stats.Panel3D10->text(), QStringLiteral("1"));  // nothing changed
        // A printer that fails says so and the run goes on.
        r.t.printer.failWith = "There is no default printer.";
        QTest::mouseClick(stats.Command3D2, Qt::LeftButton);
        QVERIFY(!r.t.control.ended());
        QCOMPARE(r.t.messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(r.t.messages.shown[0]),
                 QStringLiteral("The report could not be printed: There is no default printer."));
        QVERIFY(stats.isVisible());
    }

    void exitFromTheAnalysis() {
        QuizRun r;
        r.start();
        while (r.q().isLoaded()) r.enter();
        settle();
        QTest::mouseClick(r.win().stats->Command3D1, Qt::LeftButton);
        QVERIFY(r.t.control.ended());
    }

    void tooFewQuestionsEndsWithAReport() {
        // Topics 1-4 only, in a bank where they hold 12 questions.
        ChapterProfile profile = smallChapter(27);
        ContentFolder folder(profile);
        TestRun t(profile);
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        for (int i = 5; i <= 9; ++i) QTest::mouseClick(pick.Check3D1[i], Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(int(t.app->run().topicsOnCount), 4);
        QTest::mouseClick(pick.Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D2, Qt::LeftButton);
        QVERIFY(t.control.ended());
        QCOMPARE(t.control.status(), HandlerRunner::ErrorStatus);
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QVERIFY2(QString::fromStdString(t.messages.shown[0]).contains("12"), t.messages.shown[0].c_str());
    }

    void missingBankIndexEndsWithAReport() {
        ChapterProfile profile = smallChapter(30);
        ContentFolder folder(profile);
        folder.removeFile(profile.bankIndexFile);
        TestRun t(profile);
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D2, Qt::LeftButton);
        QVERIFY(t.control.ended());
        QCOMPARE(t.control.status(), HandlerRunner::ErrorStatus);
        QVERIFY(QString::fromStdString(t.messages.shown.at(0)).contains("QMark_03.dat"));
    }
};

QTEST_MAIN(QuizFlowTest)
#include "test_quizflow.moc"
