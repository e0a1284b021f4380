/*
 * Holds one chapter run's state and services, takes its seven windows once through attach, and
 * starts the run by showing the topic window.
 */
#include "app/app.h"

#include <stdexcept>

namespace quiz {

App::App(const ChapterProfile& profile, PlatformServices& services) : run_(profile), services_(services) {}

void App::attach(const Screens& screens) {
    // A single null pointer rejects the whole set before screens_ is assigned, so screens_ keeps
    // its earlier value.
    if (!screens.topics || !screens.menu || !screens.concepts || !screens.quiz || !screens.notice || !screens.help ||
        !screens.analysis)
        throw std::logic_error("A window of the run is missing.");
    screens_ = screens;
}

bool App::start() {
    services_.handlers.run([this] { topics().showTopics(); });
    return !services_.control.ended();
}

}  // namespace quiz
