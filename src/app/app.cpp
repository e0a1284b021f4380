#include "app/app.h"

#include "concepts/frmConcept.h"
#include "quiz/FrmMenu2.h"
#include "quiz/FrmPick.h"
#include "quiz/FrmQuestion.h"

namespace quiz {

App::App(const ChapterProfile& profile, const AppServices& s)
    : run(profile),
      services(s),
      handlers(s.messages, s.control),
      platform{s.messages, s.clipboard, s.timers, s.control, handlers} {
    pick = std::make_unique<FrmPick>(*this);
    menu = std::make_unique<FrmMenu2>(*this);
    question = std::make_unique<FrmQuestion>(*this);
    concept = std::make_unique<frmConcept>(*this);
}

App::~App() = default;

bool App::start() {
    handlers.run([this] { pick->show(); });
    return !services.control.ended();
}

}  // namespace quiz
