// One run of a chapter program: the run state, the services and the window
// objects, which live from start-up to the end.
#pragma once

#include <memory>

#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "engine/markup/surface.h"

namespace quiz {

class FrmPick;
class FrmMenu2;
class FrmQuestion;
class frmAnswer;
class frmHelp;
class FrmStats;
class frmConcept;

struct AppServices {
    MessageBox& messages;
    Clipboard& clipboard;
    TimerFactory& timers;
    ProgramControl& control;
    Random& random;
    Clock& clock;
    const FontMetrics& metrics;
    Printer& printer;
};

class App {
public:
    App(const ChapterProfile& profile, const AppServices& services);
    ~App();

    RunState run;
    AppServices services;
    HandlerRunner handlers;
    Platform platform;

    // Traces each question's answer letter and the score on standard error,
    // for scripts that play a quiz (QUIZ_TRACE=1).
    bool trace = false;

    std::unique_ptr<FrmPick> pick;
    std::unique_ptr<FrmMenu2> menu;
    std::unique_ptr<FrmQuestion> question;
    std::unique_ptr<frmConcept> conceptScreen;
    std::unique_ptr<frmAnswer> notice;
    std::unique_ptr<frmHelp> help;
    std::unique_ptr<FrmStats> stats;

    // Start-up: loads the topic window (its load reads the launch text) and
    // shows it.  Returns false when the program ended during start-up.
    bool start();
};

}  // namespace quiz
