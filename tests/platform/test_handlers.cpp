// The handler runner: errors become the error report and end the program;
// nested handlers pass errors on; handlers that a modal message box's event
// loop runs stop their own errors; a window's handlers, wired by
// connectHandler, run through it with their arguments.
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "platform/controls.h"
#include "platform/form.h"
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

// A window whose handlers fail, naming what reached them: a button's click,
// a check box's toggle with the box's index bound, and a key press that a
// control calls back with its character code.
class FailingWindow final : public Window {
public:
    using Window::Window;
    const char* name() const override { return "FailingWindow"; }
    QPointer<Command3D> button;
    QPointer<Check3D> box;
    std::function<void(int)> onKey;

    void Button_Click() { throw std::runtime_error("clicked"); }
    void Check_Click(int index) { throw std::runtime_error("box " + std::to_string(index)); }
    void KeyPress(int code) { throw std::runtime_error("key " + std::to_string(code)); }

protected:
    void build(FormWidget& form) override {
        button = new Command3D(&form, "&Go");
        form.place(button, {0, 0, 900, 400});
        box = new Check3D(&form);
        form.place(box, {0, 600, 900, 400});
        connectHandler(button, &QPushButton::clicked, &FailingWindow::Button_Click);
        connectHandler(box, &QCheckBox::toggled, &FailingWindow::Check_Click, 7);
        connectHandler(onKey, &FailingWindow::KeyPress);
    }
};

enum class Event { Click, Toggle, KeyCallback };

}  // namespace

Q_DECLARE_METATYPE(Event)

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

    void connectedHandlersRunUnderTheErrorRule_data() {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("error");
        QTest::newRow("button click") << Event::Click << "clicked";
        QTest::newRow("check box with its index") << Event::Toggle << "box 7";
        QTest::newRow("called-back key press") << Event::KeyCallback << "key 65";
    }
    void connectedHandlersRunUnderTheErrorRule() {
        QFETCH(Event, event);
        QFETCH(QString, error);
        FakeServices fakes;
        FailingWindow window(fakes.services);
        window.show();
        switch (event) {
            case Event::Click: QTest::mouseClick(window.button, Qt::LeftButton); break;
            case Event::Toggle: window.box->setValue(true); break;
            case Event::KeyCallback: window.onKey('A'); break;
        }
        QVERIFY(fakes.control.ended());
        QCOMPARE(fakes.control.status(), HandlerRunner::ErrorStatus);
        QCOMPARE(fakes.messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(fakes.messages.shown[0]), QString::fromStdString(errorReportText(error.toStdString())));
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
