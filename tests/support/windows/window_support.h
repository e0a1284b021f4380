// Test doubles for the platform services, and a test run of a chapter
// program with them.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/common/random_clock.h"
#include "engine/results/report.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "program/chapter_windows.h"
#include "support/engine/fixed_metrics.h"

namespace quiz::testing {

class FakeClipboard final : public Clipboard {
public:
    std::string content;
    int clears = 0;
    std::string text() override { return content; }
    void clear() override {
        content.clear();
        ++clears;
    }
};

class FakeMessageBox final : public MessageBox {
public:
    std::vector<std::string> shown;
    void show(const std::string& text) override { shown.push_back(text); }
};

class FakeTimer final : public Timer {
public:
    explicit FakeTimer(int ms) : interval_(ms) {}
    void setEnabled(bool on) override {
        if (on && !enabled_) ++periodsStarted;  // a running timer runs on
        enabled_ = on;
    }
    bool enabled() const override { return enabled_; }
    int interval() const override { return interval_; }
    int remainingTime() const override { return enabled_ ? interval_ : -1; }  // it ticks by hand only
    // One period has passed.
    void fire() {
        if (enabled_ && onTick) onTick();
    }
    int periodsStarted = 0;

private:
    bool enabled_ = false;
    int interval_;
};

class FakeTimerFactory final : public TimerFactory {
public:
    std::vector<FakeTimer*> timers;  // every timer made (owned by its window)
    std::unique_ptr<Timer> create(int ms) override {
        auto t = std::make_unique<FakeTimer>(ms);
        timers.push_back(t.get());
        return t;
    }
    FakeTimer* last() const { return timers.empty() ? nullptr : timers.back(); }
};

class FakeProgramControl final : public ProgramControl {
public:
    void quit(int s) override {
        if (ended_) return;
        ended_ = true;
        status_ = s;
    }
    bool ended() const override { return ended_; }
    int status() const override { return status_; }

private:
    bool ended_ = false;
    int status_ = 0;
};

// Values in [0, 1) from a list, then from a fixed sequence.
class ScriptedRandom final : public Random {
public:
    std::deque<double> values;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    double next() override;

private:
    unsigned state_ = 12345;
};

// Records what would go to the printer; fails on demand.
class FakePrinter final : public Printer {
public:
    std::vector<std::vector<PrintItem>> reports;
    std::vector<std::string> windows;  // object names of printed windows
    // For each printed window: its controls that were hidden at that moment.
    std::vector<std::vector<const QWidget*>> hiddenAtPrint;
    // For each printed window: the page as a PDF, painted as the real
    // printer paints it.
    std::vector<QByteArray> pages;
    std::string failWith;
    void printItems(const std::vector<PrintItem>& items, const std::string&) override;
    void printWindow(QWidget& window, const std::string&) override;
};

class FixedClock final : public Clock {
public:
    std::chrono::system_clock::time_point at{};
    std::chrono::system_clock::time_point now() const override { return at; }
};

// Every service faked, bundled as a run and its windows receive them.
struct FakeServices {
    FakeClipboard clipboard;
    FakeMessageBox messages;
    FakeTimerFactory timers;
    FakeProgramControl control;
    ScriptedRandom random;
    FixedClock clock;
    FixedMetrics metrics;
    FakePrinter printer;
    PlatformServices services{messages, clipboard, timers, control, random, clock, metrics, printer};
};

// A chapter program run with fake services, and its windows.
struct TestRun : FakeServices {
    explicit TestRun(const ChapterProfile& profile, std::string launchText = "PQMPhysics Quiz@Ada@Lovelace");
    ~TestRun();

    std::unique_ptr<App> app;
    std::unique_ptr<ChapterWindows> windows;

    bool start() { return app->start(); }
};

// Visible top-level windows of the program.
std::vector<QWidget*> visibleWindows();

// Processes pending events, including deferred deletes.
void settle();

// What stands on the screen in a window's place (its buffer as last
// shown) and what the window draws afresh now, as images of the same size:
// they differ where a repaint was missed.
struct ScreenCheck {
    QImage onScreen;
    QImage drawnAfresh;
};
ScreenCheck screenCheck(QWidget& window);

}  // namespace quiz::testing
