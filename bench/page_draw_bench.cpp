// Drawing a full question page (header, 15 text lines and five choices with
// every kind of markup) into the display list with the real fonts' metrics,
// and painting it as the question screen paints it on a 1280 x 1024 screen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/common/profile.h"
#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "engine/markup/markup.h"
#include "engine/pages/pages.h"
#include "engine/markup/surface.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace {

using namespace quiz;

class BenchPictures final : public PictureArray {
public:
    bool exists(int index) const override { return index >= 0 && index <= 60; }
    void show(int index) override { shown_[static_cast<std::size_t>(index)] = true; }
    void hide(int index) override { shown_[static_cast<std::size_t>(index)] = false; }
    bool isShown(int index) const override { return shown_[static_cast<std::size_t>(index)]; }

private:
    bool shown_[61] = {};
};

// A small fixed generator: the same draws every run.
class BenchRandom final : public Random {
public:
    void reseed() override {}
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_ = 42;
};

// Header, 15 text lines, five choice rows: lines 0 to 20 of a slot.
std::vector<std::string> fullQuestion() {
    return {
        "Q00017     3  12 14  5      7  8",
        "@[Motion with constant acceleration]&",
        "A car starts from rest and speeds up at a$=$2.0$m/s^2 for 12$s;",
        "then it moves on at constant speed v\\0 for another 30$s.",
        "The angle #q between the road and the horizontal is 5^o;",
        "and the coefficient of friction #m\\k is 0.02.",
        "",
        "{Given: x = x\\0 + v\\0t + ^1/\\2at^2; with #D#t = 42$s_and",
        "#w = 2#p f; f = 50$Hz; #l = 3.0 x 10^8$m/s / f.}",
        "A mass of 250$!g hangs from a spring (k = 40$N/m);",
        "the period is T = 2#p#O(m/k)^1^/^2 when the amplitude is small.",
        "[Note:] ignore air resistance; take g = 9.8$m/s^2.",
        "@#S&F = ma applies in each direction; F\\x = ma\\x; F\\y = ma\\y.",
        "How far does the car travel in the whole 42$s?",
        "The answer should be given to two significant figures,",
        "in metres (m) or kilometres (km) as shown below.",
        "(A) 1.1 x 10^3$m",
        "(B) 7.2 x 10^2$m",
        "(C) 1.4 x 10^3$m",
        "(D) 8.6 x 10^2$m_about half a km",
        "(E) 2.9 x 10^3$m",
    };
}

ChapterProfile benchProfile() {
    ChapterProfile p;
    p.questionBankFile = "QGraf_03.bin";
    p.questionImageMax = 33;
    p.helpImageMax = 53;
    return p;
}

// The page drawn into the display list; with paint = 1 also painted into a
// screen-sized image at the screen's scale, as the question screen paints it.
void BM_QuestionPage(benchmark::State& st) {
    const bool paint = st.range(0) != 0;
    const ChapterProfile profile = benchProfile();
    auto run = std::make_unique<RunState>(profile);
    const auto lines = fullQuestion();
    for (std::size_t i = 0; i < lines.size(); ++i) run->questionLines[1][i] = lines[i];
    QtFontMetrics metrics;
    DrawingSurface surface(metrics, FontSpec{});
    BenchPictures pictures;
    BenchRandom random;
    std::string panel;
    const auto setPanel = [&panel](const std::string& t) { panel = t; };
    QImage screen(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    const double scale = screenScale();
    for (auto _ : st) {
        run->questionNumber = 0;
        showNextQuestion(*run, surface, pictures, setPanel, random);
        if (paint) {
            QPainter painter(&screen);
            paintSurface(painter, surface, scale);
        }
        benchmark::DoNotOptimize(surface.runs().data());
    }
    st.counters["runs"] = static_cast<double>(surface.runs().size());
}
BENCHMARK(BM_QuestionPage)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MarkupLine(benchmark::State& st) {
    QtFontMetrics metrics;
    DrawingSurface surface(metrics, FontSpec{});
    const std::string line = "the period is T = 2#p#O(m/k)^1^/^2 when the amplitude is small.";
    for (auto _ : st) {
        surface.clear();
        MarkupState state = MarkupState::None;
        drawMarkupLine(surface, line, {}, state);
        benchmark::DoNotOptimize(surface.runs().data());
    }
}
BENCHMARK(BM_MarkupLine)->Unit(benchmark::kNanosecond);

}  // namespace
