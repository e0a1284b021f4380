// Platform services that the run and its windows call and that tests
// replace: the clipboard, the message box, the penalty timer, ending the
// program, the error report; and the one bundle that hands them, with the
// engine's random numbers, clock and font metrics and the printer, to the
// run and every window.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/common/random_clock.h"
#include "engine/markup/surface.h"
#include "platform/printer.h"

namespace quiz {

// Read the clipboard's text in the plain-text format (empty when it holds
// no text); clear it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() = 0;  // UTF-8
    virtual void clear() = 0;
};

// A message box with one OK button and the default title; returns after OK.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text) = 0;  // shown as plain text
};

// A timer that calls its tick every interval while enabled, never before a
// full interval has passed.  Enabling a running timer lets its period run
// on; enabling a stopped one starts a full period.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual int interval() const = 0;
    // Milliseconds until the next tick; -1 while off.
    virtual int remainingTime() const = 0;
    std::function<void()> onTick;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> create(int intervalMs) = 0;
};

// Thrown to end the program at once: it unwinds the running handler and the
// outermost handler ends the event loop with the status.
struct ProgramEnd {
    int status = 0;
};

[[noreturn]] inline void endProgram(int status = 0) { throw ProgramEnd{status}; }

// What ends the program: the real one quits the application; tests record.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    virtual void quit(int status) = 0;
    virtual bool ended() const = 0;
    virtual int status() const = 0;
};

// Runs one event handler.  An error that reaches here becomes the error
// report (a message box naming it in plain words) and the program ends with
// a non-zero status; a ProgramEnd ends it with its status.  Nested handlers
// (a handler started inside another, as a check box set from code) pass
// both on to the outermost one.
class HandlerRunner {
public:
    HandlerRunner(MessageBox& messages, ProgramControl& control) : messages_(messages), control_(control) {}
    void run(const std::function<void()>& handler);

    // The status that the error report ends the program with.
    static constexpr int ErrorStatus = 2;

private:
    void report(const std::string& what);

    MessageBox& messages_;
    ProgramControl& control_;
    int depth_ = 0;
    int loopLevel_ = 0;       // event loop level of the outermost handler
    bool reporting_ = false;  // the error report is up
};

// The text of the error report for an error message.
std::string errorReportText(const std::string& what);

// Where a run traces its steps, one line each ("show FrmStats", "finished
// score 34"), for scripts that play a quiz; empty: no trace.
using TraceSink = std::function<void(const std::string& line)>;

// Every service of one run, made once by the program (or a test) and handed
// to the run and each window; its handler runner reports through the
// message box and ends through the program control given here.
class PlatformServices {
public:
    PlatformServices(MessageBox& messages, Clipboard& clipboard, TimerFactory& timers, ProgramControl& control,
                     Random& random, Clock& clock, const FontMetrics& metrics, Printer& printer)
        : messages(messages), clipboard(clipboard), timers(timers), control(control), random(random), clock(clock),
          metrics(metrics), printer(printer), handlers(messages, control) {}
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    MessageBox& messages;
    Clipboard& clipboard;
    TimerFactory& timers;
    ProgramControl& control;
    Random& random;
    Clock& clock;
    const FontMetrics& metrics;
    Printer& printer;
    HandlerRunner handlers;  // every event handler runs through it
    TraceSink trace;

    // Writes a trace line where a trace is set.
    void traceLine(const std::string& line) const {
        if (trace) trace(line);
    }
};

// Qt implementations.
std::unique_ptr<Clipboard> makeQtClipboard();
std::unique_ptr<MessageBox> makeQtMessageBox();
std::unique_ptr<TimerFactory> makeQtTimerFactory();
std::unique_ptr<ProgramControl> makeQtProgramControl();

}  // namespace quiz
