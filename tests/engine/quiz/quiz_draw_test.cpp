// The quiz draw: rejection sampling over the bank, reading only the drawn
// records, the bank index read once per run, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/common/errors.h"
#include "engine/common/numbers.h"
#include "engine/content/content_fixtures.h"
#include "engine/quiz/quiz_draw.h"
#include "engine/content/content.h"

namespace quiz {
namespace {

using testing::headerWithTopic;
using testing::plainLine;
using testing::rawQuestion;
using testing::TempFolder;

// Gives the value for bank number k = script[i] (cycling), and counts calls.
class ScriptedRandom final : public Random {
public:
    // Turns bank numbers into draws: each value is the middle of bank number k's interval, so
    // floor(r*bankSize)+1 gives back k.
    ScriptedRandom(std::vector<int> bankNumbers, int bankSize) : numbers_(std::move(bankNumbers)), bankSize_(bankSize) {}
    void reseed() override { ++reseeds; }
    double next() override {
        ++draws;
        // The script repeats once it runs out, so a short script keeps handing out the same
        // numbers.
        const int k = numbers_[static_cast<std::size_t>(position_++ % numbers_.size())];
        // For k 17 of 60: 16.5/60 = 0.275, times 60 is 16.5, floor 16, plus 1 gives 17.
        return (k - 1 + 0.5) / bankSize_;
    }
    int reseeds = 0;
    int draws = 0;

private:
    std::vector<int> numbers_;
    int bankSize_;
    std::size_t position_ = 0;
};

// Every bank number 1..n in turn, from `first`.
std::vector<int> cycle(int n, int first = 1) {
    std::vector<int> v;
    // For n 60 and first 17 the order is 17..60, then 1..16.
    for (int i = 0; i < n; ++i) v.push_back((first - 1 + i) % n + 1);
    return v;
}

// A bank whose question k has topic topics[k-1] and the text "question k".
content::ChapterSource bankWithTopics(const std::vector<int>& topics) {
    content::ChapterSource src;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        content::QuestionSource q;
        q.topic = topics[i];
        q.text = {"question " + std::to_string(i + 1)};
        q.choices = {"right", "wrong"};
        q.help = {"help " + std::to_string(i + 1)};
        src.questions.push_back(q);
    }
    return src;
}

struct DrawFixture {
    explicit DrawFixture(const std::vector<int>& topics, const std::vector<int>& onTopics = {1, 2, 3, 4, 5, 6, 7, 8, 9})
        : profile(testing::testProfile(static_cast<int>(topics.size()))), run(profile) {
        content::writeChapterFiles(bankWithTopics(topics), profile, folder.path());
        // A topicOn entry of -1 switches that topic on; the others are left off.
        for (int t : onTopics) run.topicOn[static_cast<std::size_t>(t)] = -1;
    }
    // Each call draws a whole quiz into run, keeping bank state between calls.
    void draw(Random& random) { drawQuiz(run, bank, random, folder.path()); }

    TempFolder folder;
    ChapterProfile profile;
    RunState run;
    BankState bank;
};

std::vector<int> topicsCycling(int n) {
    std::vector<int> t;
    // Question i has topic (i-1) % 9 + 1, so topics cycle through 1..9.
    for (int i = 0; i < n; ++i) t.push_back(i % 9 + 1);
    return t;
}

TEST(QuizDraw, FifteenDistinctQuestionsOfTheSwitchedOnTopics) {
    // Only topics 2, 3, 5 and 7 are switched on, and the script starts at bank number 17.
    DrawFixture f(topicsCycling(60), {2, 3, 5, 7});
    ScriptedRandom random(cycle(60, 17), 60);
    f.draw(random);

    std::set<int> drawn;
    for (int slot = 1; slot <= 15; ++slot) {
        const int k = f.run.quizOrder[static_cast<std::size_t>(slot)];
        drawn.insert(k);
        const auto& row = f.run.questionLines[static_cast<std::size_t>(slot)];
        // The topic is read back from columns 11-12 of the stored header.
        const int topic = headerField(row[0], 11);
        EXPECT_TRUE(topic == 2 || topic == 3 || topic == 5 || topic == 7) << "slot " << slot << " topic " << topic;
        EXPECT_EQ(row[1], "question " + std::to_string(k));
        EXPECT_EQ(row[2], "(A)right");
        EXPECT_EQ(row[4], "HELP");
        EXPECT_EQ(f.run.helpLines[static_cast<std::size_t>(slot)][1], "help " + std::to_string(k));
    }
    EXPECT_EQ(drawn.size(), 15u);
    // Slot 0 and the slots above the quiz stay empty.
    for (std::size_t slot : {0u, 16u, 20u}) {
        for (const auto& line : f.run.questionLines[slot]) EXPECT_EQ(line, "");
        for (const auto& line : f.run.helpLines[slot]) EXPECT_EQ(line, "");
    }
    // Reseeded before every single draw.
    EXPECT_EQ(random.reseeds, random.draws);
    EXPECT_EQ(f.bank.bankSize, 60);
}

TEST(QuizDraw, PassedOverQuestionsAreUsedUpAndTheirHeaderIsReplaced) {
    // Questions 1 and 2 are of switched-off topic 9 and topic 0; the script
    // tries 1, 2, 1 again and then the rest in order.
    std::vector<int> topics = {9, 0};
    for (int i = 0; i < 20; ++i) topics.push_back(1);
    DrawFixture f(topics, {1, 2, 3, 4});
    // Questions 1 and 2 are refused, the repeated 1 is skipped, and 3 to 17 fill the slots.
    std::vector<int> script = {1, 2, 1};
    for (int k = 3; k <= 22; ++k) script.push_back(k);
    ScriptedRandom random(script, 22);
    f.draw(random);
    for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(f.run.quizOrder[static_cast<std::size_t>(slot)], slot + 2);
    // Refused questions are marked used as well, so they are not read a second time.
    EXPECT_EQ(f.bank.questionUsed[1], 1);
    EXPECT_EQ(f.bank.questionUsed[2], 1);
    // Slot 1 holds the header of question 3, not that of a refused question read before it.
    EXPECT_EQ(headerField(f.run.questionLines[1][0], 11), 1);
    EXPECT_EQ(f.run.questionLines[1][1], "question 3");
    // drawnQuestion is the bank number of the last question accepted.
    EXPECT_EQ(f.run.drawnQuestion, 17);
}

TEST(QuizDraw, TopicZeroOrBlankIsNeverDrawnWithAllTopicsOn) {
    DrawFixture f(topicsCycling(20));
    // Question 1's header has a blank topic field; question 2's reads 0.
    auto src = bankWithTopics(topicsCycling(20));
    src.questions[0].rawHeader = headerWithTopic("  ");
    src.questions[1].topic = 0;
    // The files are written again over the fixture's bank to bring in the odd headers.
    content::writeChapterFiles(src, f.profile, f.folder.path());
    f.run.topicOn[0] = -1;  // even if entry 0 were on
    ScriptedRandom random(cycle(20), 20);
    f.draw(random);
    for (int slot = 1; slot <= 15; ++slot) EXPECT_GT(f.run.quizOrder[static_cast<std::size_t>(slot)], 2);
}

TEST(QuizDraw, BankIndexIsReadOnlyForTheFirstQuizOfARun) {
    DrawFixture f(topicsCycling(30));
    ScriptedRandom first(cycle(30), 30);
    f.draw(first);
    // With the index file gone, only an index kept in the bank state can serve the next draw.
    std::filesystem::remove(f.folder / "QMark_03.dat");

    // trialCount 1 means a later quiz of the same run, so the index is not read again.
    f.run.trialCount = 1;
    ScriptedRandom second(cycle(30, 11), 30);
    f.draw(second);
    EXPECT_EQ(f.run.quizOrder[1], 11);
    EXPECT_EQ(f.run.questionLines[1][1], "question 11");

    // A first quiz must read the index, and the missing file gives a ContentError.
    f.run.trialCount = 0;
    EXPECT_THROW(f.draw(second), ContentError);
}

TEST(QuizDraw, ReadsOnlyTheDrawnRecords) {
    // Questions 1..15 are sound; 16 has a sound header of a switched-off
    // topic followed by garbage; 17..30 are garbage from the first byte.
    std::string bank;
    std::string index;
    for (int k = 1; k <= 30; ++k) {
        // The index holds, one per line, the 1-based byte offset at which each record starts.
        index += std::to_string(bank.size() + 1) + "\n";
        if (k <= 15) bank += rawQuestion(headerWithTopic(" 1"), {"q" + std::to_string(k), "(A)a"}, {});
        else if (k == 16) bank += plainLine(headerWithTopic(" 8")) + std::string("\xFF\xFF", 2);
        else bank += std::string("\xFF\xFF\x01", 3);
    }
    TempFolder folder;
    folder.write("QMark_03.dat", index);
    folder.write("QGraf_03.bin", bank);
    const ChapterProfile profile = testing::testProfile(30);
    RunState run(profile);
    for (int t = 1; t <= 4; ++t) run.topicOn[static_cast<std::size_t>(t)] = -1;
    BankState state;
    std::vector<int> script = {16};
    // Bank number 16 is tried first and refused by its topic; 1 to 15 then fill the quiz, and 17
    // to 30 are never drawn, so their bytes are never read.
    for (int k = 1; k <= 15; ++k) script.push_back(k);
    ScriptedRandom random(script, 30);
    drawQuiz(run, state, random, folder.path());
    EXPECT_EQ(run.questionLines[15][1], "q15");
}

TEST(QuizDraw, EntriesAfterTheMarkersAreEmptyAtEveryDraw) {
    // Question 1 fills its rows; question 2 is short.  Drawing 2 into slot 1
    // after 1 was there must leave nothing of 1 behind.
    auto src = bankWithTopics(topicsCycling(20));
    // Question 1 fills ten text lines and fifteen help lines, the most slot 1 will hold.
    src.questions[0].text.assign(10, "long text");
    src.questions[0].help.assign(15, "long help");
    DrawFixture f(topicsCycling(20));
    content::writeChapterFiles(src, f.profile, f.folder.path());
    ScriptedRandom first(cycle(20), 20);
    f.draw(first);
    ASSERT_EQ(f.run.questionLines[1][10], "long text");
    f.run.trialCount = 1;
    // Starting at 2 puts the short question 2 into slot 1 of the second quiz.
    ScriptedRandom second(cycle(20, 2), 20);
    f.draw(second);
    const auto& q = f.run.questionLines[1];
    const auto& h = f.run.helpLines[1];
    EXPECT_EQ(q[4], "HELP");
    for (std::size_t i = 5; i < q.size(); ++i) EXPECT_EQ(q[i], "") << i;
    EXPECT_EQ(h[2], "END");
    for (std::size_t i = 3; i < h.size(); ++i) EXPECT_EQ(h[i], "") << i;
    // Help entry 0 is never written.
    EXPECT_EQ(h[0], "");
}

TEST(QuizDraw, BankNumberIsTheFloorOfTheExactProduct) {
    // r just below 1 gives BankSize; the double nearest 1/170 lies below
    // 1/170, so it gives 1 although its rounded product with 170 is 1.0.
    struct FixedRandom final : Random {
        std::vector<double> values;
        std::size_t i = 0;
        void reseed() override {}
        double next() override { return values[i++ % values.size()]; }
    };
    DrawFixture f(topicsCycling(170));
    // A three-question quiz keeps the check to the three draws.
    f.profile.quizLength = 3;
    FixedRandom random;
    // nextafter(1.0, 0.0) gives 170; 1/170 gives 1 because its exact product lies below 1; 0.5
    // gives floor(85)+1 = 86.
    random.values = {std::nextafter(1.0, 0.0), 1.0 / 170.0, 0.5};
    ASSERT_EQ(random.values[1] * 170.0, 1.0);
    f.draw(random);
    EXPECT_EQ(f.run.quizOrder[1], 170);
    EXPECT_EQ(f.run.quizOrder[2], 1);
    EXPECT_EQ(f.run.quizOrder[3], 86);

    // A draw of 1.0 would give bank number 171, past the bank, and is refused.
    random.values = {1.0};
    random.i = 0;
    f.run.trialCount = 1;
    EXPECT_THROW(f.draw(random), RunError);
}

TEST(QuizDraw, TopicOutsideZeroToNineIsAContentError) {
    for (const char* field : {"12", "-1", "10"}) {
        SCOPED_TRACE(field);
        DrawFixture f(topicsCycling(20));
        // The packer refuses such a header, so it is put into the bank by hand.
        auto src = bankWithTopics(topicsCycling(20));
        // A two-character topic of known width is put in first, so the replacement keeps the
        // record's length.
        src.questions[4].rawHeader = headerWithTopic(" 1");
        const content::PackedFiles files = content::pack(src);
        std::string bank = files.bank;
        // The packed header is swapped in place for one reading the bad field.
        bank.replace(bank.find(src.questions[4].rawHeader), src.questions[4].rawHeader.size(), headerWithTopic(field));
        f.folder.write("QGraf_03.bin", bank);
        f.folder.write("QMark_03.dat", files.bankIndex);
        ScriptedRandom random(cycle(20), 20);
        try {
            f.draw(random);
            ADD_FAILURE() << "no ContentError";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("QGraf_03.bin"), std::string::npos) << message;
            EXPECT_NE(message.find("bank question 5"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("reads ") + field), std::string::npos)
                << message;
        }
    }
}

TEST(QuizDraw, TooFewQuestionsOfTheChosenTopicsEndsWithAPlainError) {
    struct Case {
        std::vector<int> topics;
        std::vector<int> on;
        const char* message;
    };
    // Forty questions of topic 2, with topic 1 at every third one up to index 33, make twelve of
    // topic 1.
    std::vector<int> twelveOfTopicOne(40, 2);
    for (int i = 0; i < 12; ++i) twelveOfTopicOne[static_cast<std::size_t>(i * 3)] = 1;
    const std::vector<Case> cases = {
        {twelveOfTopicOne, {1, 3, 4, 5},
         "The chosen topics hold only 12 questions of the question bank; a quiz needs 15."},
        {topicsCycling(10), {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "The chosen topics hold only 10 questions of the question bank; a quiz needs 15."},
        {std::vector<int>(20, 0), {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "The chosen topics hold only 0 questions of the question bank; a quiz needs 15."},
    };
    for (const auto& c : cases) {
        DrawFixture f(c.topics, c.on);
        const int n = static_cast<int>(c.topics.size());
        ScriptedRandom random(cycle(n, 5), n);
        try {
            f.draw(random);
            ADD_FAILURE() << "no RunError";
        } catch (const RunError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // It stops as soon as every bank question has been tried.
        EXPECT_EQ(random.draws, n);
    }
    // A sound generator ends the same way.
    DrawFixture f(twelveOfTopicOne, {1, 3, 4, 5});
    // With the clock generator the draw must end in the same way rather than loop.
    auto clockRandom = makeClockRandom();
    EXPECT_THROW(f.draw(*clockRandom), RunError);
}

TEST(QuizDraw, ExactlyEnoughQuestionsStillDraw) {
    // 15 drawable questions among 170: every one of them ends in the quiz.
    std::vector<int> topics(170, 9);
    // Bank numbers 1, 12, 23 and so on up to 155 hold topics 1 to 4; the other questions are of
    // topic 9, which is off.
    for (int i = 0; i < 15; ++i) topics[static_cast<std::size_t>(i * 11)] = 1 + i % 4;
    DrawFixture f(topics, {1, 2, 3, 4});
    auto random = makeClockRandom();
    f.draw(*random);
    std::set<int> drawn(f.run.quizOrder.begin() + 1, f.run.quizOrder.begin() + 16);
    EXPECT_EQ(drawn.size(), 15u);
    // Every drawn number must be one of the fifteen placed questions.
    for (int k : drawn) EXPECT_EQ((k - 1) % 11, 0) << k;
}

TEST(QuizDraw, AGeneratorStuckOnUsedQuestionsIsRefused) {
    DrawFixture f(topicsCycling(30));
    // After question 3 is taken, every further draw repeats it, and the draw must give up with a
    // RunError.
    ScriptedRandom random({3}, 30);
    EXPECT_THROW(f.draw(random), RunError);
}

}  // namespace
}  // namespace quiz
