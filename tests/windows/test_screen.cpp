// The windows as the student sees them, read from grabbed images: the topic
// window's stacked panels, dimmed topics and the focused topic's box, the
// wrong-answer notice whose Help button holds, and shows, the focus at every
// showing, and the focus marks that stay off the printed page.
#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/frmAnswer.h"
#include "windows/frmHelp.h"
#include "platform/printer.h"
#include "support/windows/content_fixture.h"
#include "support/windows/screen_pixels.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

const ChapterProfile& chapter(int number) {
    for (const ChapterProfile* p : allChapterProfiles())
        if (p->number == number) return *p;
    qFatal("no chapter %d", number);
}

// The darkest grey of a topic panel's caption, as the window shows it.
int topicDarkest(FrmPick& pick, int i) {
    Panel3D& panel = *pick.Panel3D1[size_t(i)];
    const QRect area = panel.contentsRect().adjusted(4, 4, -4, -4).translated(panel.pos());
    return darkestGrey(grabbed(*pick.form()), area);
}

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The placeholder panel lies beneath the title panel: nothing of it shows.
    void titlePanelCoversThePlaceholder_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("03") << 3;
        QTest::newRow("05") << 5;
        QTest::newRow("25") << 25;
    }
    void titlePanelCoversThePlaceholder() {
        QFETCH(int, number);
        TestRun t(chapter(number));
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        QVERIFY(pick.Panel3D1[0]->isVisibleTo(pick.form()));
        const QImage shown = grabbed(*pick.form());
        pick.Panel3D1[0]->hide();
        QCOMPARE(shown, grabbed(*pick.form()));
    }

    void switchedOffTopicsShowDimmed() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        for (int i : {2, 4}) {
            QCheckBox* box = pick.Check3D1[size_t(i)];
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        for (int i = 1; i <= 5; ++i) {
            const int darkest = topicDarkest(pick, i);
            if (i == 2 || i == 4)
                QVERIFY2(darkest >= 100 && darkest <= 160, qPrintable(QStringLiteral("topic %1 darkest grey %2").arg(i).arg(darkest)));
            else
                QVERIFY2(darkest <= 40, qPrintable(QStringLiteral("topic %1 darkest grey %2").arg(i).arg(darkest)));
        }
        // Continue disables the window; its panels keep their looks.
        QTest::mouseClick(pick.Command3D1, Qt::LeftButton);
        QVERIFY(!pick.isEnabled());
        QVERIFY(topicDarkest(pick, 1) <= 40);
        QVERIFY(topicDarkest(pick, 2) >= 100);
    }

    // A focused topic box shows a dotted frame around the box, and nothing
    // in the gap between the box and the topic's name.
    void focusedTopicBoxShowsItsFrameAroundTheBox() {
        TestRun t(chapterProfile03());
        QVERIFY(t.start());
        FrmPick& pick = *t.windows->pick;
        QVERIFY(QTest::qWaitForWindowActive(pick.form()));
        Check3D& box = *pick.Check3D1[1];
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator =
            box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).translated(box.mapTo(pick.form(), QPoint()));
        const QRect name = pick.Panel3D1[1]->geometry();
        const QRect gap(indicator.right() + 5, indicator.top() - 4, name.left() - indicator.right() - 5, indicator.height() + 8);
        QVERIFY(gap.width() >= 3);
        const QImage unfocused = grabbed(*pick.form());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from Continue, as the student moves it
        QVERIFY(box.hasFocus());
        const QImage focused = grabbed(*pick.form());
        QCOMPARE(pixelsNear(focused, gap, DesignGrey, 8), gap.width() * gap.height());
        // The frame: dark dots around the box that were not there before.
        int dots = 0;
        const QRect ring = indicator.adjusted(-4, -4, 4, 4);
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                if (!indicator.contains(x, y) && qGray(focused.pixel(x, y)) < 96 && qGray(unfocused.pixel(x, y)) >= 96) ++dots;
        QVERIFY2(dots >= indicator.width(), qPrintable(QStringLiteral("%1 dots around the box").arg(dots)));
    }

    // The focus shows on the screen, not on paper: before Start the printed
    // page holds the start button without its dotted frame.
    void printedPageShowsNoFocusFrame() {
        const ChapterProfile profile = smallChapter(30);
        ContentFolder folder(profile);
        TestRun t(profile);
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D2, Qt::LeftButton);
        FrmQuestion& q = *t.windows->question;
        QVERIFY(QTest::qWaitForWindowActive(q.form()));
        QVERIFY(q.Command3D1->hasFocus());
        QVERIFY2(focusFrameDots(*q.Command3D1) >= 20, "the screen shows the focus");
        // The window as the printer gets it, at the window's own size.
        QImage page(q.form()->size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            paintWindowImage(*q.form(), painter, QRectF(page.rect()));
        }
        const QRect start = q.Command3D1->geometry();
        QVERIFY2(darkestGrey(page, start) <= 40, "the start button is printed");
        QCOMPARE(focusFrameDots(page, start), 0);
        QVERIFY(q.Command3D1->hasFocus());
    }

    void helpHoldsAndShowsTheFocusAtEveryShowing() {
        const ChapterProfile profile = smallChapter(30);
        ContentFolder folder(profile);
        TestRun t(profile);
        QVERIFY(t.start());
        ChapterWindows& win = *t.windows;
        const RunState& run = t.app->run();
        QTest::mouseClick(win.pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(win.menu->Command3D2, Qt::LeftButton);
        FrmQuestion& q = *win.question;
        QTest::mouseClick(q.Command3D1, Qt::LeftButton);
        const auto answerWrong = [&] {
            while (run.choiceCount < 2) QTest::keyClick(q.Text1, char('a' + run.correctChoice - 1));
            QTest::keyClick(q.Text1, run.correctChoice == 1 ? 'b' : 'a');
        };
        frmAnswer& notice = *win.notice;
        for (int showing = 1; showing <= 2; ++showing) {
            answerWrong();
            QVERIFY(notice.isVisible());
            QTRY_VERIFY(QApplication::activeWindow() == notice.form());
            QVERIFY2(notice.Command2->hasFocus(), qPrintable(QStringLiteral("showing %1").arg(showing)));
            QVERIFY2(focusFrameDots(*notice.Command2) >= 20, qPrintable(QStringLiteral("showing %1").arg(showing)));
            QCOMPARE(focusFrameDots(*notice.Command1), 0);
            if (showing == 1) {
                // A click on OK takes the focus to OK before it closes the notice.
                QTest::mouseClick(notice.Command1, Qt::LeftButton);
                QVERIFY(!notice.isVisible());
                QVERIFY(QTest::qWaitForWindowActive(q.form()));
            }
        }
        // Enter presses the focused button: Help.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(win.help->isVisible());
        QVERIFY(!notice.isVisible());
    }
};

QTEST_MAIN(ScreenTest)
#include "test_screen.moc"
