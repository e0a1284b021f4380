// The seven window objects of a chapter program, made for one run and
// attached to it; they live as long as this object, which must not outlive
// the run.
#pragma once

#include <memory>

namespace quiz {

class App;
class FrmPick;
class FrmMenu2;
class FrmQuestion;
class frmAnswer;
class frmHelp;
class FrmStats;
class frmConcept;

struct ChapterWindows {
    explicit ChapterWindows(App& app);
    ~ChapterWindows();
    ChapterWindows(const ChapterWindows&) = delete;
    ChapterWindows& operator=(const ChapterWindows&) = delete;

    std::unique_ptr<FrmPick> pick;
    std::unique_ptr<FrmMenu2> menu;
    std::unique_ptr<FrmQuestion> question;
    std::unique_ptr<frmConcept> conceptScreen;
    std::unique_ptr<frmAnswer> notice;
    std::unique_ptr<frmHelp> help;
    std::unique_ptr<FrmStats> stats;
};

}  // namespace quiz
