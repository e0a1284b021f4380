#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <exception>

#include "platform/x11_clipboard.h"

namespace quiz {

void HandlerRunner::run(const std::function<void()>& handler) {
    // Nothing more runs once the program has ended or while the error
    // report is up.
    if (control_.ended() || reporting_) return;
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (depth_ > 0 && loopLevel == loopLevel_) {
        // Nested inside a running handler (a check box set from code): the
        // outermost handler deals with errors.
        ++depth_;
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        handler();
        return;
    }
    // The outermost handler, or one that a modal message box's own event
    // loop runs while a handler waits on it: errors stop here, never in Qt's
    // event loop.
    struct Scope {
        HandlerRunner& r;
        int depth, level;
        ~Scope() {
            r.depth_ = depth;
            r.loopLevel_ = level;
        }
    } scope{*this, depth_, loopLevel_};
    depth_ = 1;
    loopLevel_ = loopLevel;
    try {
        handler();
    } catch (const ProgramEnd& end) {
        control_.quit(end.status);
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("An unknown error occurred.");
    }
}

void HandlerRunner::report(const std::string& what) {
    reporting_ = true;
    messages_.show(errorReportText(what));
    control_.quit(ErrorStatus);
}

std::string errorReportText(const std::string& what) {
    return "The program has to stop because of an error:\n\n" + what;
}

namespace {

class QtClipboard final : public Clipboard {
public:
    std::string text() override {
        if (auto text = readX11ClipboardText()) return *text;
        return QGuiApplication::clipboard()->text().toStdString();
    }
    void clear() override { QGuiApplication::clipboard()->clear(); }
};

class QtMessageBox final : public MessageBox {
public:
    void show(const std::string& text) override {
        QMessageBox box;
        box.setWindowTitle(QCoreApplication::applicationName());  // the program's name
        box.setTextFormat(Qt::PlainText);
        box.setText(QString::fromStdString(text));
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
};

class QtTimer final : public Timer {
public:
    explicit QtTimer(int ms) : interval_(ms) {
        timer_.setInterval(ms);
        // A coarse timer may tick early: by up to 5%, and for 20 seconds or
        // more Qt rounds its tick to the nearest whole second.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTick) onTick();
        });
    }
    void setEnabled(bool on) override {
        if (on && !timer_.isActive()) timer_.start();  // a running timer runs on
        if (!on) timer_.stop();
    }
    bool enabled() const override { return timer_.isActive(); }
    int interval() const override { return interval_; }
    int remainingTime() const override { return timer_.remainingTime(); }

private:
    QTimer timer_;
    int interval_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> create(int ms) override { return std::make_unique<QtTimer>(ms); }
};

class QtProgramControl final : public ProgramControl {
public:
    void quit(int status) override {
        if (ended_) return;
        ended_ = true;
        status_ = status;
        QCoreApplication::exit(status);
    }
    bool ended() const override { return ended_; }
    int status() const override { return status_; }

private:
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace

std::unique_ptr<Clipboard> makeQtClipboard() { return std::make_unique<QtClipboard>(); }
std::unique_ptr<MessageBox> makeQtMessageBox() { return std::make_unique<QtMessageBox>(); }
std::unique_ptr<TimerFactory> makeQtTimerFactory() { return std::make_unique<QtTimerFactory>(); }
std::unique_ptr<ProgramControl> makeQtProgramControl() { return std::make_unique<QtProgramControl>(); }

}  // namespace quiz
