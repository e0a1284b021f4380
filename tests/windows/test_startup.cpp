// Start-up from the launch text, the topic window and the chapter menu,
// driven through the real widgets.
#include <QCheckBox>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>

#include "engine/common/launch.h"
#include "windows/frmConcept.h"
#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "support/windows/content_fixture.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

// A check box click on the box itself (its left part; the topic's panel
// covers the right part).
void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

// The next control that Tab moves to.
QWidget* nextTabStop(QWidget* w) {
    // Walks the circular focus chain from w, skipping any widget that takes no Tab focus, is
    // hidden within its window or is disabled. The do-while means the starting widget is never
    // returned.
    do {
        w = w->nextInFocusChain();
    } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()) || !w->isEnabled());
    return w;
}

}  // namespace

// Each slot builds its own TestRun from a chapter profile, with an optional launch text, and
// drives the real widgets with QTest mouse clicks and key presses.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a text the launch check must refuse. The rows show the rules: the text must
    // start with "PQM" in upper case, and at least two '@' must follow it.
    void refusedLaunchTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty clipboard") << "";
        QTest::newRow("under three characters") << "PQ";
        QTest::newRow("tag in other case") << "pqmTitle@Ada@Lovelace";
        QTest::newRow("tag mixed case") << "PqMTitle@Ada@Lovelace";
        QTest::newRow("other text") << "Hello world";
        QTest::newRow("tag alone") << "PQM";
        QTest::newRow("one @ only") << "PQMTitle@Ada";
        QTest::newRow("no @") << "PQMTitle Ada Lovelace";
    }
    // A refused text shows exactly one message, clears the clipboard once, ends the run with
    // status 0 and leaves no window visible.
    void refusedLaunchTexts() {
        QFETCH(QString, text);
        TestRun t(chapterProfile03(), text.toStdString());
        QVERIFY(!t.start());
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(t.messages.shown[0]), QStringLiteral("Program modules must be run from program menu."));
        QVERIFY(t.clipboard.content.empty());
        QCOMPARE(t.clipboard.clears, 1);
        QVERIFY(t.control.ended());
        QCOMPARE(t.control.status(), 0);
        QVERIFY(visibleWindows().empty());
    }

    // The text after "PQM" up to the first '@' becomes the title, and everything after that '@'
    // becomes the name field. The first name runs to the next '@' and the last name takes the
    // rest. For example, "PQMT@a@b@c" gives "T", "a@b@c", "a" and "b@c". Blanks, line breaks,
    // markup and "[*]" are kept as they stand.
    void acceptedLaunchTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("plain") << "PQMKinematics@Ada@Lovelace" << "Kinematics" << "Ada@Lovelace" << "Ada" << "Lovelace";
        QTest::newRow("all empty") << "PQM@@" << "" << "@" << "" << "";
        QTest::newRow("further @ in last name") << "PQMT@a@b@c" << "T" << "a@b@c" << "a" << "b@c";
        QTest::newRow("blanks and line break kept") << "PQM T @ Ada @ Love\n" << " T " << " Ada @ Love\n" << " Ada " << " Love\n";
        QTest::newRow("markup stays text") << "PQM<b>x</b>@<i>A</i>@L" << "<b>x</b>" << "<i>A</i>@L" << "<i>A</i>" << "L";
        QTest::newRow("modified mark stays text") << "PQMQuiz [*] one@A@B" << "Quiz [*] one" << "A@B" << "A" << "B";
        QTest::newRow("non-ASCII names") << "PQMQuiz@Zo\u00eb@M\u00fcller" << "Quiz" << "Zo\u00eb@M\u00fcller" << "Zo\u00eb" << "M\u00fcller";
    }
    void acceptedLaunchTexts() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, nameField);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TestRun t(chapterProfile03(), text.toStdString());
        QVERIFY(t.start());
        const RunState& run = t.app->run();
        QCOMPARE(QString::fromStdString(run.launchTitle), title);
        QCOMPARE(QString::fromStdString(run.nameField), nameField);
        QCOMPARE(QString::fromStdString(run.firstName), first);
        QCOMPARE(QString::fromStdString(run.lastName), last);
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(t.clipboard.clears, 0);  // the launch text stays on the clipboard
        QCOMPARE(QString::fromStdString(t.clipboard.content), text);
        FormWidget* form = t.windows->pick->form();
        QVERIFY(form->isVisible());
        QCOMPARE(QString::fromStdString(t.windows->pick->caption()), title);
        QCOMPARE(form->windowHandle()->title(), title);  // what the window system shows
    }

    // Index 0 of the panel and check box arrays is the placeholder, and topics 1 to 9 take the
    // profile's names. After start every topic is ticked and enabled, the count is 9, and the
    // focus rests on Continue.
    void topicWindowShowsTheChapter() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        QCOMPARE(pick.Panel3D2->text(), QStringLiteral("Kinematics"));
        QCOMPARE(pick.Panel3D2->textFormat(), Qt::PlainText);
        const auto& names = chapterProfile03().topicNames;
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(pick.Panel3D1[i]->text(), QString::fromStdString(names[size_t(i)]));
            QVERIFY(pick.Check3D1[i]->isChecked());
            QVERIFY(pick.Panel3D1[i]->isEnabled());
        }
        // The leading blank in the profile's name is kept in the panel text.
        QCOMPARE(pick.Panel3D1[1]->text(), QStringLiteral(" Speed"));
        QCOMPARE(t.app->run().topicsOnCount, 9);
        QVERIFY(pick.Panel3D1[0]->isVisibleTo(pick.form()));
        QVERIFY(!pick.Check3D1[0]->isVisibleTo(pick.form()));
        QCOMPARE(pick.form()->focusWidget(), pick.Command3D1);
        QCOMPARE(pick.Command3D1->text(), QStringLiteral("&Continue"));
        QCOMPARE(pick.Panel3D3->text(), QStringLiteral("  Click [x] to turn off topic"));
        QCOMPARE(pick.Frame3D1->title(), QStringLiteral("Select Topics:"));
    }

    // From Continue, Tab visits boxes 1 to 9 in order and then Exit.
    void tabOrderAndAccessKeys() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        QWidget* w = pick.Command3D1;
        std::vector<QWidget*> expected{pick.Check3D1[1], pick.Check3D1[2], pick.Check3D1[3], pick.Check3D1[4], pick.Check3D1[5],
                                       pick.Check3D1[6], pick.Check3D1[7], pick.Check3D1[8], pick.Check3D1[9], pick.Command3D2};
        for (QWidget* next : expected) {
            w = nextTabStop(w);
            QCOMPARE(w, next);
        }
        // Alt+E is the Exit button's access key.
        QCOMPARE(pick.Command3D2->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
        // The "&" in "&Continue" gives Continue the Alt+C access key.
        QCOMPARE(pick.Command3D1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    }

    // Chapter 1 hides the placeholder panel that chapter 3 shows.
    void chapter01HidesThePlaceholder() {
        TestRun t(chapterProfile01());
        QVERIFY(t.start());
        QVERIFY(!t.windows->pick->Panel3D1[0]->isVisibleTo(t.windows->pick->form()));
    }

    void switchingOffTopics() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        RunState& run = t.app->run();
        // Each click clears a box, disables its panel and lowers the count: after the fifth click,
        // 9 - 5 leaves 4 topics on.
        for (int i = 1; i <= 5; ++i) {
            clickBox(pick.Check3D1[i]);
            QVERIFY(!pick.Check3D1[i]->isChecked());
            QVERIFY(!pick.Panel3D1[i]->isEnabled());
            QCOMPARE(int(run.topicsOnCount), 9 - i);
        }
        // A sixth switch-off is refused at once.
        clickBox(pick.Check3D1[7]);
        QVERIFY(pick.Check3D1[7]->isChecked());
        QVERIFY(pick.Panel3D1[7]->isEnabled());
        QCOMPARE(int(run.topicsOnCount), 4);
        // The same by key: Space on a focused box.
        pick.Check3D1[9]->setFocus();
        QTest::keyClick(pick.Check3D1[9], Qt::Key_Space);
        QVERIFY(pick.Check3D1[9]->isChecked());
        QCOMPARE(int(run.topicsOnCount), 4);
        // Ticking a cleared box again counts it back in.
        clickBox(pick.Check3D1[3]);
        QVERIFY(pick.Check3D1[3]->isChecked());
        QVERIFY(pick.Panel3D1[3]->isEnabled());
        QCOMPARE(int(run.topicsOnCount), 5);
        QVERIFY(!t.control.ended());
    }

    void continueWithFourTopics() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        // Switching off topics 2, 4, 6, 8 and 9 leaves 1, 3, 5 and 7 on.
        for (int i : {2, 4, 6, 8, 9}) clickBox(pick.Check3D1[i]);
        QTest::mouseClick(pick.Command3D1, Qt::LeftButton);
        const RunState& run = t.app->run();
        for (int i = 1; i <= 9; ++i) {
            const bool on = i == 1 || i == 3 || i == 5 || i == 7;
            // The run state keeps -1 for a topic that is on and 0 for one that is off, and it
            // empties the name of each topic that is off.
            QCOMPARE(int(run.topicOn[size_t(i)]), on ? -1 : 0);
            QCOMPARE(run.topicNames[size_t(i)].empty(), !on);
        }
        QCOMPARE(int(run.topicsOnCount), 4);
        // The profile's own names never change.
        QCOMPARE(QString::fromStdString(chapterProfile03().topicNames[2]), QStringLiteral(" Velocity"));
        QVERIFY(t.windows->menu->isVisible());
        QVERIFY(pick.isVisible());  // stays open beneath the menu
        // The choice is made once: the topic window takes no more clicks.
        QVERIFY(!pick.isEnabled());
        // The window is disabled, so this click changes neither the box nor the run state.
        clickBox(pick.Check3D1[1]);
        QVERIFY(pick.Check3D1[1]->isChecked());
        QCOMPARE(int(run.topicOn[1]), -1);
        // The menu's caption is the fixed quiz name, not the launch title.
        QCOMPARE(t.windows->menu->caption(), std::string("Physics Quiz"));
    }

    void continueWithAllTopicsByAccessKey() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        QVERIFY(QTest::qWaitForWindowActive(t.windows->pick->form()));
        QTest::keyClick(t.windows->pick->form()->focusWidget(), Qt::Key_C, Qt::AltModifier);
        // An access key presses the button as a short animated click.
        QTRY_VERIFY(t.windows->menu->isVisible());
        const RunState& run = t.app->run();
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(int(run.topicOn[size_t(i)]), -1);
            QVERIFY(!run.topicNames[size_t(i)].empty());
        }
        QVERIFY(t.windows->menu->isVisible());
    }

    // Exit on the topic window ends the run with status 0 before the menu is ever loaded.
    void exitFromTheTopicWindow() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D2, Qt::LeftButton);
        QVERIFY(t.control.ended());
        QCOMPARE(t.control.status(), 0);
        QVERIFY(!t.windows->menu->isLoaded());
    }

    void closeRequestIsRefused() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        // close() returning false shows that the window refused the close request.
        QVERIFY(!t.windows->pick->form()->close());
        QVERIFY(t.windows->pick->isVisible());
    }

    // The panel texts differ by chapter: some carry a double blank, and chapter 1's exit text
    // keeps its "&".
    void menuTextsPerChapter_data() {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quizText");
        QTest::addColumn<QString>("exitText");
        QTest::newRow("03") << 3 << "Kinematics" << "Scored  Practice Exercise" << "Exit Program";
        QTest::newRow("01") << 1 << "Measurement" << "Scored Practice Exercise" << "&Exit Program";
        QTest::newRow("04") << 4 << "Force and Motion" << "Scored Practice Exercise" << "Exit Program";
        QTest::newRow("17") << 17 << "Electric Currents" << "Scored  Practice Exercise" << "Exit Program";
    }
    void menuTextsPerChapter() {
        QFETCH(int, chapter);
        QFETCH(QString, title);
        QFETCH(QString, quizText);
        QFETCH(QString, exitText);
        // The profile is looked up by its number, and the test fails when no profile has that
        // number.
        const ChapterProfile* profile = nullptr;
        for (const ChapterProfile* p : allChapterProfiles())
            if (p->number == chapter) profile = p;
        QVERIFY(profile);
        TestRun t(*profile);
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        FrmMenu2& menu = *t.windows->menu;
        QCOMPARE(menu.Panel3D5->text(), title);
        QCOMPARE(menu.Panel3D2->text(), quizText);
        QCOMPARE(menu.Panel3D4->text(), exitText);  // a panel shows "&" as it stands
        QCOMPARE(menu.Panel3D1->text(), QStringLiteral("Review Basic Principles and Concepts"));
        // The menu opens with the focus on the Quiz button.
        QCOMPARE(menu.form()->focusWidget(), menu.Command3D2);
        // Tab order: Quiz, Exit, Concepts.
        QCOMPARE(nextTabStop(menu.Command3D2), static_cast<QWidget*>(menu.Command3D4));
        QCOMPARE(nextTabStop(menu.Command3D4), static_cast<QWidget*>(menu.Command3D1));
    }

    void menuExit() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D4, Qt::LeftButton);
        QVERIFY(t.control.ended());
        QCOMPARE(t.control.status(), 0);
    }

    void menuConceptsShowsTheConceptScreen() {
        // The content folder for the chapter is set up before the run starts, so the concept
        // screen has its files to show.
        ContentFolder folder(chapterProfile03());
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D1, Qt::LeftButton);
        QVERIFY(t.windows->conceptScreen->isVisible());
        QVERIFY(t.windows->menu->isVisible());  // the menu stays beneath
        QCOMPARE(t.windows->conceptScreen->caption(), std::string("Physics Quiz"));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
