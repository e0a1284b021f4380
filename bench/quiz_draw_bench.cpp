// The quiz draw on a full bank of 170 questions, all topics on, with the
// clock-seeded generator reseeded before every draw.  Budget: well under
// 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/common/profile.h"
#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "content/packer.h"
#include "engine/quiz/quiz_draw.h"

namespace {

using namespace quiz;

struct FullBank {
    FullBank() {
        profile.number = 3;
        profile.chapterNumber = "03";
        profile.bankIndexFile = "QMark_03.dat";
        profile.questionBankFile = "QGraf_03.bin";
        profile.conceptIndexFile = "Cmark_03.dat";
        profile.conceptPagesFile = "Cgraf_03.bin";
        profile.bankSize = 170;
        profile.quizLength = 15;
        // The folder name carries the process id, so two benchmark processes running at once each
        // write and remove their own copy.
        folder = std::filesystem::temp_directory_path() / ("quiz-draw-bench-" + std::to_string(::getpid()));
        content::ChapterSource src;
        for (int k = 1; k <= 170; ++k) {
            content::QuestionSource q;
            // Topics cycle from 1 to 9: k = 1 gives 1, k = 9 gives 9 and k = 10 gives 1 again, so
            // topics 1 to 8 get 19 questions each and topic 9 gets 18 (8 × 19 + 18 = 170).
            q.topic = (k - 1) % 9 + 1;
            q.pictures = {k % 30, 0, 0};
            for (int i = 0; i < 10; ++i)
                q.text.push_back("Question " + std::to_string(k) + ", line " + std::to_string(i) +
                                 ": a body moves at 3 m/s^2 for {2} s; what is its speed?");
            q.choices = {"6 m/s", "3 m/s", "1.5 m/s", "9 m/s"};
            for (int i = 0; i < 12; ++i)
                q.help.push_back("Help line " + std::to_string(i) + ": v = at = (3 m/s^2)(2 s) = 6 m/s.");
            src.questions.push_back(q);
        }
        // The files are written once, before any timing starts, so file creation stays out of
        // every measurement.
        content::writeChapterFiles(src, profile, folder);
    }
    ~FullBank() {
        std::error_code ec;
        // The error_code overload reports failure in ec instead of throwing, so a destructor that
        // runs at process exit cannot throw.
        std::filesystem::remove_all(folder, ec);
    }
    ChapterProfile profile;
    std::filesystem::path folder;
};

FullBank& fullBank() {
    // A function-local static: the bank is built on the first benchmark that asks for it and
    // removed at exit.
    static FullBank bank;
    return bank;
}

// A cheap generator, to show the draw's own cost apart from the reseeding
// of the clock-seeded one.
class SplitMixRandom final : public Random {
public:
    // Reseeding only advances the state by one step, so it costs almost nothing next to the
    // clock-seeded generator.
    void reseed() override { state_ += 0x9E3779B97F4A7C15ull; }
    double next() override {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // The top 53 bits times 2^-53 give a value in [0, 1).
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_ = 42;
};

void drawBenchmark(benchmark::State& state, bool readIndex, bool clockRandom = true) {
    FullBank& data = fullBank();
    RunState run(data.profile);
    // Index 0 is left as it is; only topics 1 to 9 are switched on.
    for (int t = 1; t <= 9; ++t) run.topicOn[static_cast<std::size_t>(t)] = -1;
    BankState bank;
    std::unique_ptr<Random> random = clockRandom ? makeClockRandom() : std::make_unique<SplitMixRandom>();
    drawQuiz(run, bank, *random, data.folder);  // the positions are read
    // This is the only setting in which the IndexRead and IndexKept benchmarks differ: 0 for
    // IndexRead, 1 for IndexKept.
    run.trialCount = readIndex ? 0 : 1;
    for (auto _ : state) {
        drawQuiz(run, bank, *random, data.folder);
        // Keeps the drawn result observable, so the compiler cannot drop the draw.
        benchmark::DoNotOptimize(run.questionLines[15][1].data());
    }
}

void BM_QuizDraw_IndexKept(benchmark::State& state) { drawBenchmark(state, false); }
void BM_QuizDraw_IndexRead(benchmark::State& state) { drawBenchmark(state, true); }
void BM_QuizDraw_IndexKept_CheapRandom(benchmark::State& state) { drawBenchmark(state, false, false); }

}  // namespace

BENCHMARK(BM_QuizDraw_IndexKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuizDraw_IndexRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuizDraw_IndexKept_CheapRandom)->Unit(benchmark::kMicrosecond);
