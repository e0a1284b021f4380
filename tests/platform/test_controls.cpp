// What the 3D controls put on the screen, read from grabbed images: the
// dimmed caption of a disabled control, panels that hide what lies beneath
// them, and the frame that shows which button has the focus.
#include <QTest>

#include "platform/controls.h"
#include "support/windows/screen_pixels.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

// A grey window, as the topic window is.
struct GreyWindow {
    GreyWindow() {
        window.resize(400, 200);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, DesignGrey);
        window.setPalette(pal);
        window.setAutoFillBackground(true);
    }
    QWidget window;
};

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void panelDimsOnlyWhenDisabledItself() {
        GreyWindow w;
        auto* panel = new Panel3D(&w.window);
        panel->setGeometry(10, 10, 300, 60);
        panel->setForeColor(DesignBlack);
        panel->setCaption(" Velocity");
        const auto darkest = [&] { return darkestGrey(grabbed(*panel), panel->contentsRect().adjusted(4, 4, -4, -4)); };
        QVERIFY2(darkest() <= 40, "an enabled panel's caption is black");
        panel->setEnabled(false);
        const int dimmed = darkest();
        QVERIFY2(dimmed >= 100 && dimmed <= 160, qPrintable(QStringLiteral("dimmed caption, darkest grey %1").arg(dimmed)));
        panel->setEnabled(true);
        QVERIFY(darkest() <= 40);
        // A disabled window keeps its panels' looks.
        w.window.setEnabled(false);
        QVERIFY2(darkest() <= 40, "a panel of a disabled window keeps its black caption");
    }

    void disabledButtonDimsItsColouredCaption_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << DesignRed;
        QTest::newRow("blue") << DesignBlue;
        QTest::newRow("black") << DesignBlack;
    }
    void disabledButtonDimsItsColouredCaption() {
        QFETCH(QColor, colour);
        GreyWindow w;
        auto* button = new Command3D(&w.window, "&Exit");
        button->setGeometry(10, 10, 160, 66);
        button->setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
        button->setForeColor(colour);
        QVERIFY(pixelsNear(grabbed(*button), button->rect(), colour) > 20);
        button->setEnabled(false);
        const QImage image = grabbed(*button);
        QCOMPARE(pixelsNear(image, button->rect(), colour), 0);
        QVERIFY(pixelsNear(image, button->rect(), DesignDimmed, 24) > 20);
    }

    void panelHidesWhatLiesBeneath() {
        GreyWindow w;
        auto* beneath = new QWidget(&w.window);
        beneath->setGeometry(20, 20, 60, 60);
        QPalette pal = beneath->palette();
        pal.setColor(QPalette::Window, DesignRed);
        beneath->setPalette(pal);
        beneath->setAutoFillBackground(true);
        auto* panel = new Panel3D(&w.window);
        panel->setGeometry(0, 0, 200, 100);
        panel->setCaption(" ");
        panel->raise();
        const QImage image = grabbed(w.window);
        QCOMPARE(pixelsNear(image, beneath->geometry(), DesignRed), 0);
    }

    void focusedButtonShowsAFrame() {
        GreyWindow w;
        auto* help = new Command3D(&w.window, "&Help");
        auto* ok = new Command3D(&w.window, "&OK");
        for (Command3D* b : {help, ok}) b->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        help->setGeometry(10, 10, 160, 66);
        ok->setGeometry(200, 10, 160, 66);
        // The focus comes from code, not from the keyboard: styles often
        // mark only the latter.
        help->setFocus();
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(help->hasFocus());
        QVERIFY2(focusFrameDots(*help) >= 20, "the focused button shows its frame");
        QCOMPARE(focusFrameDots(*ok), 0);
        ok->setFocus();
        QCOMPARE(focusFrameDots(*help), 0);
        QVERIFY(focusFrameDots(*ok) >= 20);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
