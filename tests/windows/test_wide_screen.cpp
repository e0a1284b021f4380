// The windows on a screen wider than the design's proportions: 1920 x 1080,
// the offscreen platform's screen from a configuration file (see
// tests/CMakeLists.txt).  The design stands centred with the window's
// background on both sides; page text and dialogs keep their places on it.
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cmath>

#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/frmAnswer.h"
#include "windows/frmConcept.h"
#include "support/windows/content_fixture.h"
#include "support/windows/screen_pixels.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

const double Scale = 1080.0 / 7200;          // the design scaled to the height
const QRect Canvas(240, 0, 1440, 1080);     // and centred across the width

// The first and last columns of an image that hold a pixel other than the
// background colour.
std::pair<int, int> contentColumns(const QImage& image, QColor background) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb()) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

int px(int twips) { return static_cast<int>(std::lround(twips * Scale)); }

struct WideRun {
    WideRun() : profile(smallChapter(30)), folder(profile), t(profile) { ok = t.start(); }
    ChapterProfile profile;
    ContentFolder folder;
    TestRun t;
    bool ok = false;
    ChapterWindows& w() { return *t.windows; }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

}  // namespace

class WideScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080)); }

    // Nothing of the design stands beside the canvas, and the canvas is
    // filled from edge to edge where the design is (the bars).
    void fullScreenWindowsStandCentred_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("edgeToEdge");
        QTest::newRow("topic window") << "pick" << true;
        QTest::newRow("menu") << "menu" << false;
        QTest::newRow("concept screen") << "concepts" << true;
        QTest::newRow("question screen") << "question" << true;
    }
    void fullScreenWindowsStandCentred() {
        QFETCH(QString, window);
        QFETCH(bool, edgeToEdge);
        WideRun r;
        QVERIFY(r.ok);
        Window* shown = r.w().pick.get();
        if (window != "pick") {
            r.click(r.w().pick->Command3D1);
            shown = r.w().menu.get();
        }
        if (window == "concepts") {
            r.click(r.w().menu->Command3D1);
            shown = r.w().conceptScreen.get();
        } else if (window == "question") {
            r.click(r.w().menu->Command3D2);
            shown = r.w().question.get();
        }
        FormWidget& form = *shown->form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.size(), QSize(1920, 1080));
        QCOMPARE(form.designArea(), Canvas);
        const auto [first, last] = contentColumns(grabbed(form), form.palette().color(QPalette::Window));
        QVERIFY2(first >= Canvas.left() && last <= Canvas.right(), qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));
        if (edgeToEdge)
            QVERIFY2(first <= Canvas.left() + 1 && last >= Canvas.right() - 2, qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));
    }

    // A new page repaints where its text stands on the centred canvas.
    void pageTextIsRepaintedWhereItStands() {
        WideRun r;
        QVERIFY(r.ok);
        r.click(r.w().pick->Command3D1);
        r.click(r.w().menu->Command3D1);
        frmConcept& c = *r.w().conceptScreen;
        QVERIFY(QTest::qWaitForWindowExposed(c.form()));
        QScrollBar* bar = c.HScroll1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        QCOMPARE(c.HScroll1->value(), 2);
        QTRY_VERIFY(screenCheck(*c.form()).onScreen == screenCheck(*c.form()).drawnAfresh);
        const TextRun& first = c.surface()->runs().at(0);
        const QImage shown = grabbed(*c.form());
        const QRect at(Canvas.left() + px(int(first.x)), px(int(first.y)), px(200), px(200));
        QVERIFY(darkestGrey(shown, at) < 96);
    }

    // The notice stands at its design place on the canvas, over the centred
    // question screen (no window manager here: no frame around it).
    void noticeStandsAtItsPlaceOnTheCanvas() {
        WideRun r;
        QVERIFY(r.ok);
        r.click(r.w().pick->Command3D1);
        r.click(r.w().menu->Command3D2);
        FrmQuestion& q = *r.w().question;
        r.click(q.Command3D1);
        const RunState& run = r.t.app->run();
        while (run.choiceCount < 2) QTest::keyClick(q.Text1, char('a' + run.correctChoice - 1));
        QTest::keyClick(q.Text1, run.correctChoice == 1 ? 'b' : 'a');
        QVERIFY(r.w().notice->isVisible());
        QCOMPARE(r.w().notice->form()->geometry().topLeft(), Canvas.topLeft() + QPoint(px(2340), px(2580)));
    }
};

QTEST_MAIN(WideScreenTest)
#include "test_wide_screen.moc"
