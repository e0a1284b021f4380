// What the 3D controls put on the screen, read from grabbed images: the
// dimmed caption of a disabled control, panels that hide what lies beneath
// them, and the frame that shows which button has the focus; and that
// buttons of windows made afresh reuse the faces the style cached before;
// and that with no faces kept (as the program runs) the controls look the
// same.
#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>
#include <set>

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

// The style of the screen, noting the palette cache key of every button
// face it draws: the style caches each face under a key made of it, the
// face's size and the button's state.
class FaceKeys final : public QProxyStyle {
public:
    FaceKeys() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e == PE_PanelButtonCommand) keys.insert(o->palette.cacheKey());
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
    mutable std::set<qint64> keys;
};

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void frameLooksAsTheStylesOwnGroupBoxAndLoadsNoImagePlugin() {
        // First in this test: nothing has read an image by name yet.
        const auto imagePluginsLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
        };
        if (imagePluginsLoaded()) QSKIP("an image format plug-in was loaded before the test");
        GreyWindow w;
        const QFont font(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
        auto* ours = new Frame3D(&w.window, "Select Topics:");
        ours->setGeometry(0, 0, 300, 150);
        ours->setFont(font);
        const QImage drawn = grabbed(*ours);
        QVERIFY2(!imagePluginsLoaded(), "drawing the frame loaded the image format plug-ins");
        auto* plain = new QGroupBox(QStringLiteral("Select Topics:"), &w.window);
        plain->setGeometry(0, 0, 300, 150);
        plain->setFont(font);
        plain->setPalette(ours->palette());
        QCOMPARE(drawn, grabbed(*plain));
        QVERIFY(darkestGrey(drawn, QRect(0, 40, 300, 110)) < qGray(DesignGrey.rgb()));  // a frame is there
        ours->setTitle(QString());
        plain->setTitle(QString());
        QCOMPARE(grabbed(*ours), grabbed(*plain));
    }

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

    void buttonsOfAWindowMadeAfreshReuseTheCachedFaces() {
        FaceKeys style;
        const auto paintWindow = [&] {  // a window as each load makes it: new widgets, new palettes
            GreyWindow w;
            for (const QColor& c : {DesignBlue, DesignRed}) {
                auto* b = new Command3D(&w.window, "&Continue");
                b->setStyle(&style);
                b->setGeometry(10, c == DesignBlue ? 10 : 90, 160, 66);
                b->setForeColor(c);
                grabbed(*b);
            }
        };
        paintWindow();
        const std::set<qint64> first = style.keys;
        QCOMPARE(first.size(), size_t(2));  // the two colours
        for (int load = 0; load < 3; ++load) paintWindow();
        QVERIFY2(style.keys == first, "later loads draw no faces under new keys");
    }

    void buttonLooksAsTheStylesOwnButton() {
        GreyWindow w;
        const QFont font(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
        auto* ours = new Command3D(&w.window, "&Exit");
        auto* plain = new QPushButton(QStringLiteral("&Exit"), &w.window);
        for (QPushButton* b : {static_cast<QPushButton*>(ours), plain}) {
            b->setFont(font);
            b->resize(160, 66);
        }
        ours->setForeColor(DesignRed);
        plain->setPalette(ours->palette());
        QCOMPARE(grabbed(*ours), grabbed(*plain));
        ours->setEnabled(false);
        plain->setEnabled(false);
        QCOMPARE(grabbed(*ours), grabbed(*plain));
    }

    void controlsLookTheSameWithNoFacesKept() {
        // The program keeps no style pixmaps: every paint draws the faces
        // anew, and must put the same pixels on the screen as the cache does.
        GreyWindow w;
        const QFont font(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
        auto* frame = new Frame3D(&w.window, " Topics");
        frame->setGeometry(5, 5, 390, 190);
        auto* box = new Check3D(frame);
        box->setGeometry(20, 40, 60, 40);
        box->setChecked(true);
        auto* exit = new Command3D(frame, "&Exit");
        exit->setForeColor(DesignRed);
        auto* help = new Command3D(frame, "&Help");
        auto* dim = new Command3D(frame, "&OK");
        dim->setEnabled(false);
        int y = 20;
        for (Command3D* b : {exit, help, dim}) {
            b->setFont(font);
            b->setGeometry(200, y, 160, 50);
            y += 55;
        }
        help->setDefault(true);
        const int limit = QPixmapCache::cacheLimit();
        QPixmapCache::clear();
        const QImage cached = grabbed(w.window);
        QCOMPARE(grabbed(w.window), cached);  // from the cache
        QPixmapCache::setCacheLimit(0);
        QPixmapCache::clear();
        const QImage afresh = grabbed(w.window);
        QPixmapCache::setCacheLimit(limit);
        QCOMPARE(afresh, cached);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
