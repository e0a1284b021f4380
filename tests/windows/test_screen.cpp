// The windows as the student sees them, read from grabbed images: the topic
// window's stacked panels, dimmed topics and the focused topic's box, the
// wrong-answer notice whose Help button holds, and shows, the focus at every
// showing, the focus marks that stay off the printed page, and full-screen
// windows that show what they draw when a part of them comes into sight.
#include <QBackingStore>
#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/frmConcept.h"
#include "windows/frmAnswer.h"
#include "windows/frmHelp.h"
#include "platform/printer.h"
#include "platform/fonts.h"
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

// Dark pixels (grey below 96) of an image outside a rectangle.
int darkOutside(const QImage& image, QRect inside) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && qGray(image.pixel(x, y)) < 96) ++n;
    return n;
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

    // Page text paints only where it stands: an underlined word, at the
    // scales of today's screens, leaves no mark elsewhere on the window (the
    // concept screen showed one in its top bar), and is underlined across
    // its width.
    void pageTextPaintsOnlyWhereItStands_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("1280 wide") << 1280.0 / 9600;
        QTest::newRow("1080 high") << 1080.0 / 7200;
        QTest::newRow("twips/15") << 1.0 / 15;
    }
    void pageTextPaintsOnlyWhereItStands() {
        QFETCH(double, scale);
        QtFontMetrics metrics;
        DrawingSurface surface(metrics, FontSpec{"Times New Roman", 12, true, false});
        surface.setCurrentY(1700);
        surface.printTab(6);
        surface.setFontUnderline(true);
        surface.printText("Kinematics");
        surface.setFontUnderline(false);
        surface.printText(" describes motion");
        SurfacePainter painter;
        const QRect drawn = SurfacePainter::pixelArea(painter.sync(surface, scale), scale);
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            painter.paint(p, scale);
        }
        QCOMPARE(darkOutside(image, drawn), 0);
        // The underline: one row beneath the word dark across its width.
        const TextRun& word = surface.runs().at(0);
        const int left = int(std::ceil(word.x * scale)) + 1;
        const int right = int((word.x + metrics.textWidth(word.font, word.text)) * scale) - 1;
        int longest = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            int dark = 0;
            for (int x = left; x <= right; ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
            longest = std::max(longest, dark);
        }
        QCOMPARE(longest, right - left + 1);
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

    // A full-screen window beneath another one holds no screen buffer, but
    // when the window system asks it to paint (the window over it was
    // restored or made smaller), it shows what it draws.
    void coveredWindowPaintsWhenItShows() {
        const ChapterProfile profile = smallChapter(30);
        ContentFolder folder(profile);
        TestRun t(profile);
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QWidget* menu = t.windows->menu->form();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(t.windows->menu->Command3D1, Qt::LeftButton);  // the concept screen over it
        QVERIFY(QTest::qWaitForWindowExposed(t.windows->conceptScreen->form()));
        settle();
        QVERIFY(menu->backingStore()->size().width() <= 1);
        QExposeEvent shows(QRegion(0, menu->height() / 2, menu->width(), menu->height() / 2));
        QCoreApplication::sendEvent(menu->windowHandle(), &shows);
        settle();
        QCOMPARE(menu->backingStore()->size(), menu->size());
        QTRY_VERIFY(screenCheck(*menu).onScreen == screenCheck(*menu).drawnAfresh);
    }

    // Chapter 12's sizable concept screen, made smaller by the user and
    // shown again over the menu, leaves the menu in sight: the menu keeps
    // showing what it draws (its Concepts button loses its focus frame).
    void menuBesideASmallerConceptScreenShowsWhatItDraws() {
        ChapterProfile profile = smallChapter(30);
        profile.conceptResizable = true;
        ContentFolder folder(profile);
        TestRun t(profile);
        QVERIFY(t.start());
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
        QTest::mouseClick(t.windows->menu->Command3D1, Qt::LeftButton);
        QWidget* page = t.windows->conceptScreen->form();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->showNormal();
        page->setGeometry(onScreen({60, 345, 4000, 3000}));
        QTest::mouseClick(t.windows->conceptScreen->Command3D1, Qt::LeftButton);  // Options: the menu on top
        QWidget* menu = t.windows->menu->form();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::mouseClick(t.windows->menu->Command3D1, Qt::LeftButton);  // Concepts: the page over it again
        QVERIFY(QTest::qWaitForWindowActive(page));
        settle();
        QTRY_VERIFY(screenCheck(*menu).onScreen == screenCheck(*menu).drawnAfresh);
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
