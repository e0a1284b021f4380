// The handler runner: errors become the error report and end the program;
// nested handlers pass errors on; handlers that a modal message box's event
// loop runs stop their own errors.
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "platform/services.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

// A message box that, while "open", runs an event loop of its own in which
// something else may happen.
class LoopingMessageBox final : public MessageBox {
public:
    std::vector<std::string> shown;
    std::function<void()> whileOpen;
    void show(const std::string& text) override {
        shown.push_back(text);
        if (!whileOpen) return;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            whileOpen();
            loop.quit();
        });
        loop.exec();
    }
};

}  // namespace

class HandlerTest : public QObject {
    Q_OBJECT

private slots:
    void anErrorBecomesTheReport() {
        FakeMessageBox messages;
        FakeProgramControl control;
        HandlerRunner runner(messages, control);
        runner.run([] { throw std::runtime_error("Question bank \"QGraf_03.bin\": the file is missing."); });
        QVERIFY(control.ended());
        QCOMPARE(control.status(), HandlerRunner::ErrorStatus);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0]),
                 QStringLiteral("The program has to stop because of an error:\n\nQuestion bank \"QGraf_03.bin\": the file is missing."));
        // Nothing runs after the end.
        bool ran = false;
        runner.run([&] { ran = true; });
        QVERIFY(!ran);
    }

    void nestedHandlersPassTheEndOn() {
        FakeMessageBox messages;
        FakeProgramControl control;
        HandlerRunner runner(messages, control);
        bool afterNested = false;
        runner.run([&] {
            runner.run([] { endProgram(0); });
            afterNested = true;  // unwound: the end ends the outer handler too
        });
        QVERIFY(!afterNested);
        QVERIFY(control.ended());
        QCOMPARE(control.status(), 0);
        QVERIFY(messages.shown.empty());
    }

    void handlersInAModalLoopStopTheirOwnErrors() {
        LoopingMessageBox messages;
        FakeProgramControl control;
        HandlerRunner runner(messages, control);
        bool outerGoesOn = false;
        // A timer tick that fails while a message box is open inside a handler.
        messages.whileOpen = [&] { runner.run([] { throw std::runtime_error("tick failed"); }); };
        runner.run([&] {
            messages.show("The report could not be printed: no printer");
            outerGoesOn = true;
        });
        QVERIFY(control.ended());
        QCOMPARE(control.status(), HandlerRunner::ErrorStatus);
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(QString::fromStdString(messages.shown[1]), QStringLiteral("The program has to stop because of an error:\n\ntick failed"));
        QVERIFY(outerGoesOn);  // the outer handler returned normally
    }

    void nothingRunsWhileTheReportIsUp() {
        LoopingMessageBox messages;
        FakeProgramControl control;
        HandlerRunner runner(messages, control);
        bool ranDuringReport = false;
        messages.whileOpen = [&] { runner.run([&] { ranDuringReport = true; }); };
        runner.run([] { throw std::runtime_error("broken"); });
        QVERIFY(!ranDuringReport);
        QVERIFY(control.ended());
    }
};

QTEST_MAIN(HandlerTest)
#include "test_handlers.moc"
