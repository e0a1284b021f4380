/*
 * Builds the seven window objects of a chapter program for one App and gives App plain pointers to
 * them as its Screens; the unique pointers here own them.
 */
#include "program/chapter_windows.h"

#include "app/app.h"
#include "windows/frmAnswer.h"
#include "windows/frmConcept.h"
#include "windows/frmHelp.h"
#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "windows/FrmStats.h"

namespace quiz {

ChapterWindows::ChapterWindows(App& app)
    : pick(std::make_unique<FrmPick>(app)),
      menu(std::make_unique<FrmMenu2>(app)),
      question(std::make_unique<FrmQuestion>(app)),
      conceptScreen(std::make_unique<frmConcept>(app)),
      notice(std::make_unique<frmAnswer>(app)),
      help(std::make_unique<frmHelp>(app)),
      stats(std::make_unique<FrmStats>(app)) {
    app.attach(Screens{pick.get(), menu.get(), conceptScreen.get(), question.get(), notice.get(), help.get(), stats.get()});
}

// Defined here rather than in the header, because destroying the unique pointers needs the
// complete window types included above.
ChapterWindows::~ChapterWindows() = default;

}  // namespace quiz
