// Shared helpers of the page tests: a small chapter profile, a picture array
// that records what the page does to it, a scripted random generator and a
// header-line builder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/common/profile.h"
#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "support/engine/fake_surface.h"
#include "engine/pages/pages.h"

namespace quiz::testing {

inline ChapterProfile pageProfile() {
    ChapterProfile p;
    p.number = 99;
    p.chapterNumber = "99";
    p.questionBankFile = "QGraf_99.bin";
    p.conceptPagesFile = "Cgraf_99.bin";
    p.questionImageMax = 5;
    p.helpImageMax = 4;
    p.conceptImageMax = 3;
    p.conceptPageCount = 13;
    return p;
}

// Controls 0 to lastControl exist.  Records every hide and show in order.
class RecordingPictures final : public PictureArray {
public:
    explicit RecordingPictures(int lastControl) : last_(lastControl) {}
    bool exists(int index) const override { return index >= 0 && index <= last_; }
    void show(int index) override {
        check(index);
        calls.push_back("show " + std::to_string(index));
        shown.insert(index);
    }
    void hide(int index) override {
        check(index);
        calls.push_back("hide " + std::to_string(index));
        shown.erase(index);
    }
    bool isShown(int index) const override { return shown.count(index) != 0; }

    std::vector<std::string> calls;
    std::set<int> shown;

private:
    void check(int index) const {
        if (!exists(index)) ADD_FAILURE() << "picture " << index << " has no control";
    }
    int last_;
};

// Hands out the given numbers in order; running out fails the test.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
    void script(std::vector<double> values) {
        values_ = std::move(values);
        next_ = 0;
    }
    void reseed() override { ++reseeds; }
    double next() override {
        if (next_ >= values_.size()) throw std::logic_error("scripted random numbers used up");
        return values_[next_++];
    }
    std::size_t used() const { return next_; }
    int reseeds = 0;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

// A question header line: topic at columns 11-12, question pictures at
// 15, 18, 21, help pictures at 25, 28, 31.  0 leaves a field blank.
inline std::string header(int topic, std::vector<int> questionPictures = {}, std::vector<int> helpPictures = {}) {
    std::string line(32, ' ');
    line.replace(0, 6, "Q00001");
    auto put = [&line](int column, int value) {
        if (value == 0) return;
        char buf[8];
        std::snprintf(buf, sizeof buf, "%2d", value);
        line.replace(static_cast<std::size_t>(column - 1), 2, buf);
    };
    put(11, topic);
    for (std::size_t i = 0; i < questionPictures.size(); ++i) put(15 + 3 * static_cast<int>(i), questionPictures[i]);
    for (std::size_t i = 0; i < helpPictures.size(); ++i) put(25 + 3 * static_cast<int>(i), helpPictures[i]);
    return line;
}

// Put a record into a quiz slot: the header, the lines of the question
// part (text, rows, "HELP") and the help part (help lines, "END").
inline void putQuestion(RunState& run, int slot, const std::string& headerLine,
                        const std::vector<std::string>& questionPart,
                        const std::vector<std::string>& helpPart = {"END"}) {
    auto& q = run.questionLines[static_cast<std::size_t>(slot)];
    auto& h = run.helpLines[static_cast<std::size_t>(slot)];
    q.fill({});
    h.fill({});
    q[0] = headerLine;
    for (std::size_t i = 0; i < questionPart.size(); ++i) q[i + 1] = questionPart[i];
    for (std::size_t i = 0; i < helpPart.size(); ++i) h[i + 1] = helpPart[i];
}

}  // namespace quiz::testing
