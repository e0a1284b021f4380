#include "app/app.h"

#include "windows/frmConcept.h"
#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/frmAnswer.h"
#include "windows/frmHelp.h"
#include "windows/FrmStats.h"

namespace quiz {

App::App(const ChapterProfile& profile, const AppServices& s)
    : run(profile),
      services(s),
      handlers(s.messages, s.control),
      platform{s.messages, s.clipboard, s.timers, s.control, handlers} {
    pick = std::make_unique<FrmPick>(*this);
    menu = std::make_unique<FrmMenu2>(*this);
    question = std::make_unique<FrmQuestion>(*this);
    conceptScreen = std::make_unique<frmConcept>(*this);
    notice = std::make_unique<frmAnswer>(*this);
    help = std::make_unique<frmHelp>(*this);
    stats = std::make_unique<FrmStats>(*this);
}

App::~App() = default;

bool App::start() {
    handlers.run([this] { pick->show(); });
    return !services.control.ended();
}

}  // namespace quiz
