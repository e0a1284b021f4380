// A run of quizzes built directly in the run tables, as the question page
// and the answer keys leave them.
#pragma once

#include <initializer_list>

#include "engine/common/profile.h"
#include "engine/common/run_state.h"

namespace quiz::testing {

struct TopicCount {
    int topic;
    int presented;
    int correct;
};

inline RunState makeRun(const ChapterProfile& profile) {
    RunState run(profile);
    run.topicNames = profile.topicNames;
    run.launchTitle = "Physics Review";
    run.firstName = "Ada";
    run.lastName = "Lovelace";
    run.nameField = "Ada@Lovelace";
    return run;
}

// One quiz's counts added to the run, ending at `score`.
inline void playQuiz(RunState& run, std::initializer_list<TopicCount> counts, float score) {
    for (const TopicCount& c : counts) {
        run.presentedByTopic[static_cast<std::size_t>(c.topic)] += static_cast<float>(c.presented);
        run.correctByTopic[static_cast<std::size_t>(c.topic)] += static_cast<float>(c.correct);
    }
    run.quizScore = score;
}

}  // namespace quiz::testing
