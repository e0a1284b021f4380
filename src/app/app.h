// One run of a chapter program: the run state, the services, and the windows
// as the other windows reach them.  The window objects are made where the
// program is put together, live from start-up to the end and are attached
// here once.
#pragma once

#include "app/screens.h"
#include "engine/common/run_state.h"
#include "platform/services.h"

namespace quiz {

class App {
public:
    App(const ChapterProfile& profile, PlatformServices& services);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    RunState& run() { return run_; }
    const RunState& run() const { return run_; }
    PlatformServices& services() { return services_; }

    // Hands the run its windows; every one of them is needed.
    void attach(const Screens& screens);

    TopicScreen& topics() { return *screens_.topics; }
    MenuScreen& menu() { return *screens_.menu; }
    ConceptScreen& concepts() { return *screens_.concepts; }
    QuizScreen& quiz() { return *screens_.quiz; }
    AnswerNotice& notice() { return *screens_.notice; }
    HelpScreen& help() { return *screens_.help; }
    AnalysisScreen& analysis() { return *screens_.analysis; }

    // Start-up: shows the topic window (its load reads the launch text).
    // Returns false when the program ended during start-up.
    bool start();

private:
    RunState run_;
    PlatformServices& services_;
    Screens screens_;
};

}  // namespace quiz
