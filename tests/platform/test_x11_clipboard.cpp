// The clipboard's text read from the X server gives what Qt's read gives,
// without loading image format plug-ins; where it cannot stand in for Qt's
// read (an owner in this program) it says so.
// Runs on a display of its own (on_x_display.sh), with xclip as the owner.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/services.h"
#include "platform/x11_clipboard.h"

using namespace quiz;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::string)

namespace {

// A read as text to compare: "<none>" where it is left to Qt.
QString shown(const std::optional<std::string>& read) {
    return read ? QString::fromStdString(*read) : QStringLiteral("<none>");
}

bool imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// xclip holding `bytes` on the clipboard as `target`, until destroyed.
class Owner {
public:
    explicit Owner(const QByteArray& bytes, const QString& target = QStringLiteral("UTF8_STRING")) {
        process_.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                 QStringLiteral("clipboard"), QStringLiteral("-target"), target,
                                                 QStringLiteral("-i")});
        if (!process_.waitForStarted()) return;
        process_.write(bytes);
        process_.closeWriteChannel();
        // xclip says nothing; it owns the selection once xclip -o reads it.
        for (int i = 0; i < 200 && !owns(target); ++i) QTest::qWait(20);
    }
    ~Owner() {
        process_.kill();
        process_.waitForFinished();
    }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    static bool owns(const QString& target) {
        QProcess out;
        out.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                            QStringLiteral("-target"), target});
        return out.waitForFinished() && out.exitCode() == 0;
    }
    QProcess process_;
};

}  // namespace

class X11ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X display (on_x_display.sh)");
    }

    void theLaunchTextIsReadWithoutImagePlugins() {
        // First: nothing in this program has read the clipboard through Qt.
        QVERIFY(!imagePluginsLoaded());
        Owner owner("PQMPhysics Quiz - Chapter 03@Ada@Lovelace");
        QVERIFY(owner.running());
        QCOMPARE(makeQtClipboard()->text(), std::string("PQMPhysics Quiz - Chapter 03@Ada@Lovelace"));
        QVERIFY2(!imagePluginsLoaded(), "reading the text loaded the image format plug-ins");
    }

    void readsWhatQtReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("target");
        QTest::addColumn<std::string>("text");
        QTest::newRow("UTF-8") << QByteArray("PQMM\xc3\xa9" "canique@Zo\xc3\xab@\xc3\x98ster") << "UTF8_STRING"
                               << std::string("PQMM\xc3\xa9" "canique@Zo\xc3\xab@\xc3\x98ster");
        QTest::newRow("Latin-1 only") << QByteArray("PQM\xe9t\xe9@A@B") << "STRING"
                                      << std::string("PQM\xc3\xa9t\xc3\xa9@A@B");
        QTest::newRow("blanks and line ends kept") << QByteArray(" PQM T \r\n@ A@B\n") << "UTF8_STRING"
                                                   << std::string(" PQM T \r\n@ A@B\n");
        QTest::newRow("one closing NUL dropped") << QByteArray("PQMx@A@B\0", 9) << "UTF8_STRING"
                                                 << std::string("PQMx@A@B");
        QTest::newRow("bad UTF-8 as Qt decodes it") << QByteArray("PQM\xff@A") << "UTF8_STRING"
                                                    << QString::fromUtf8("PQM\xff@A").toStdString();
    }
    void readsWhatQtReads() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, target);
        QFETCH(std::string, text);
        Owner owner(bytes, target);
        QVERIFY(owner.running());
        QCOMPARE(shown(readX11ClipboardText()), QString::fromStdString(text));
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), text);
    }

    void noOwnerIsAnEmptyText() {
        { Owner owner("PQM@A@B"); }
        QTRY_COMPARE(shown(readX11ClipboardText()), QString());
    }

    void anOwnerThatDoesNotAnswerIsAnEmptyTextInTime() {
        // This program again, holding the clipboard and never answering.
        QProcess owner;
        owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--silent-owner")});
        QVERIFY(owner.waitForReadyRead(10000));
        QCOMPARE(owner.readAll(), QByteArray("owner\n"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(shown(readX11ClipboardText(100ms)), QString());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
        owner.kill();
        owner.waitForFinished();
    }

    void aTextSentInPartsIsReadWhole() {
        // xclip sends a text this large in parts (INCR).
        QByteArray big(5 << 20, 'x');
        big.replace(0, 3, "PQM");
        big[big.size() - 1] = 'z';
        Owner owner(big);
        QVERIFY(owner.running());
        const std::optional<std::string> read = readX11ClipboardText();
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), size_t(big.size()));
        QVERIFY(QByteArray::fromStdString(*read) == big);
    }

    void aTextLargerThanTheMostReadIsNoText() {
        Owner owner(QByteArray(17 << 20, 'x'));
        QVERIFY(owner.running());
        QCOMPARE(shown(readX11ClipboardText()), QString());
    }

    void anOwnerInThisProgramIsLeftToQt() {
        // Its answer would wait for the read to return.  Qt takes the
        // clipboard with the time of the last event it saw: a window's.
        QWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->setText(QStringLiteral("PQM own"));
        QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(shown(readX11ClipboardText()), QStringLiteral("<none>"));
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(makeQtClipboard()->text(), std::string("PQM own"));
    }
};

// With --silent-owner: takes the clipboard, says "owner", and then never
// looks at its events again, so that no request is answered.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--silent-owner") {
        QWindow window;  // Qt takes the clipboard with the time of its last event
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        QGuiApplication::clipboard()->setText(QStringLiteral("PQM@A@B"));
        if (!QGuiApplication::clipboard()->ownsClipboard()) return 1;
        std::fputs("owner\n", stdout);
        std::fflush(stdout);
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    X11ClipboardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_x11_clipboard.moc"
