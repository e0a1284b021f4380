// Content files are untrusted: random bytes and random damage to valid
// packed files, fed to the index reader, the record readers and the quiz
// draw.  Each case must end in success or a ContentError / RunError, never a
// crash, a hang or a read out of bounds (this program also runs under the
// address and undefined-behaviour sanitizers).  What the readers accept must
// then draw on the pages without a content error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "engine/common/numbers.h"
#include "content/packer.h"
#include "engine/content/content_fixtures.h"
#include "support/engine/fake_surface.h"
#include "engine/pages/page_fixture.h"
#include "engine/robustness/fuzz_support.h"
#include "engine/quiz/quiz_draw.h"
#include "engine/content/content.h"
#include "engine/pages/pages.h"

namespace quiz {
namespace {

using namespace quiz::testing;

// Used as the question count of the packed bank and of every generated bank index.
constexpr int BankQuestions = 24;
constexpr int ConceptPages = 6;
constexpr int PictureControls = 99;  // every picture number a header can name

// Markup-rich text of a fixed shape, for valid files.
const std::vector<std::string> Phrases = {
    "v$=$v{0}$+$at",  "#p$r^2",  "10$m/s^2$_$up", "1$!m", "[given]$&",  "@Large&$again",
    "x\\1$and$x\\2",  "",        "HELP$me",      "End of it", " ENDLESS", "(B) not a row",
    "\xe9t\xe9$\x80", "a;b;c",   "}{}{",          "^",       "#",        "\\"};

// Caps picture numbers at 20, while validSource names pictures up to 39, so even undamaged files
// carry picture numbers above the caps.
ChapterProfile fuzzProfile() {
    ChapterProfile p = testProfile(BankQuestions, ConceptPages);
    p.questionImageMax = 20;
    p.helpImageMax = 20;
    p.conceptImageMax = 20;
    return p;
}

// Content of fixed shape from the seeded dice: the first three questions take topic 0 and the rest
// cycle through 1-9. About one picture slot in three is nonzero, and each question has 1-5 choices
// and 0-3 lines of text and of help drawn from Phrases.
content::ChapterSource validSource(Dice& dice) {
    content::ChapterSource src;
    for (int i = 0; i < BankQuestions; ++i) {
        content::QuestionSource q;
        q.topic = i < 3 ? 0 : i % 9 + 1;
        for (int& n : q.pictures) n = static_cast<int>(dice.below(3) == 0 ? dice.below(40) : 0);
        for (int& n : q.helpPictures) n = static_cast<int>(dice.below(3) == 0 ? dice.below(40) : 0);
        const int textLines = static_cast<int>(dice.below(4));
        for (int t = 0; t < textLines; ++t) q.text.push_back(Phrases[dice.below(static_cast<std::uint32_t>(Phrases.size()))]);
        const int choices = 1 + static_cast<int>(dice.below(5));
        for (int c = 0; c < choices; ++c) q.choices.push_back(" choice " + std::to_string(c + 1) + "$#a");
        const int helpLines = static_cast<int>(dice.below(4));
        for (int h = 0; h < helpLines; ++h) q.help.push_back(Phrases[dice.below(static_cast<std::uint32_t>(Phrases.size()))]);
        src.questions.push_back(q);
    }
    for (int i = 0; i < ConceptPages; ++i) {
        content::ConceptSource c;
        for (int& n : c.pictures) n = static_cast<int>(dice.below(3) == 0 ? dice.below(40) : 0);
        const int lines = static_cast<int>(dice.below(5));
        for (int t = 0; t < lines; ++t) c.text.push_back(Phrases[dice.below(static_cast<std::uint32_t>(Phrases.size()))]);
        src.concepts.push_back(c);
    }
    return src;
}

// Offsets of the length fields of a valid binary file.
std::vector<std::size_t> lineStarts(const std::string& file) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    // Each line is a two-byte little-endian length followed by that many bytes. The walk stops
    // once fewer than two bytes remain, so on a damaged file the last start found may name a
    // length running past the end.
    while (at + 2 <= file.size()) {
        starts.push_back(at);
        const auto len = static_cast<std::size_t>(static_cast<unsigned char>(file[at]) |
                                                  (static_cast<unsigned char>(file[at + 1]) << 8));
        at += 2 + len;
    }
    return starts;
}

// One random piece of damage (or a file of random bytes).
std::string damage(Dice& dice, std::string file, const std::vector<std::size_t>& starts) {
    // Eight kinds of damage, each equally likely; the length and marker cases need line starts and
    // return the file unchanged when there are none.
    switch (dice.below(8)) {
        case 0:  // random bytes throughout
            return dice.bytes(dice.below(3000));
        case 1: {  // a few bytes changed
            const int n = 1 + static_cast<int>(dice.below(8));
            for (int i = 0; i < n && !file.empty(); ++i) file[dice.below(static_cast<std::uint32_t>(file.size()))] = dice.byte();
            return file;
        }
        case 2: {  // a length field rewritten: negative, huge, off by a little
            if (starts.empty()) return file;
            const std::size_t at = starts[dice.below(static_cast<std::uint32_t>(starts.size()))];
            int value = 0;
            switch (dice.below(4)) {
                case 0: value = static_cast<int>(dice.below(65536)); break;
                // Values 0x8000-0xFFFF read as negative in a signed 16-bit length.
                case 1: value = 0x8000 + static_cast<int>(dice.below(0x8000)); break;  // negative
                case 2: value = 0x7FFF; break;
                default: {
                    const int old = static_cast<unsigned char>(file[at]) | (static_cast<unsigned char>(file[at + 1]) << 8);
                    // Moves the old length by -3 to +3, wrapping within 16 bits.
                    value = (old + static_cast<int>(dice.below(7)) - 3) & 0xFFFF;
                }
            }
            file[at] = static_cast<char>(value & 0xFF);
            file[at + 1] = static_cast<char>((value >> 8) & 0xFF);
            return file;
        }
        case 3:  // cut short
            // The bound size()+1 lets the cut keep the whole file.
            return file.substr(0, dice.below(static_cast<std::uint32_t>(file.size() + 1)));
        case 4: {  // a stretch removed
            if (file.empty()) return file;
            const std::size_t at = dice.below(static_cast<std::uint32_t>(file.size()));
            file.erase(at, dice.below(64));
            return file;
        }
        case 5: {  // a stretch repeated (whole lines come twice: parts too long)
            if (file.empty()) return file;
            const std::size_t at = dice.below(static_cast<std::uint32_t>(file.size()));
            const std::string piece = file.substr(at, dice.below(400));
            const int times = 1 + static_cast<int>(dice.below(4));
            for (int i = 0; i < times; ++i) file.insert(at, piece);
            return file;
        }
        case 6: {  // random bytes put in
            const std::size_t at = file.empty() ? 0 : dice.below(static_cast<std::uint32_t>(file.size()));
            file.insert(at, dice.bytes(1 + dice.below(40)));
            return file;
        }
        default: {  // a marker line damaged or a plain line made scrambled
            if (starts.empty()) return file;
            const std::size_t at = starts[dice.below(static_cast<std::uint32_t>(starts.size()))];
            for (std::size_t i = at + 2; i < file.size() && i < at + 6; ++i)
                if (dice.chance(50)) file[i] = static_cast<char>(static_cast<unsigned char>(file[i]) ^ 0x20);
            return file;
        }
    }
}

// An index: valid, damaged, or numbers of every kind.
std::string indexFile(Dice& dice, const std::string& valid, const std::vector<std::size_t>& starts, std::size_t binarySize,
                      int count) {
    // Two cases in six keep the valid index, so bank damage is also tried on its own; the rest
    // give random bytes, a cut-off index or a made-up list of numbers.
    switch (dice.below(6)) {
        case 0:
        case 1:
            return valid;
        case 2:
            return dice.bytes(dice.below(400));
        case 3:
            return valid.substr(0, dice.below(static_cast<std::uint32_t>(valid.size() + 1)));
        default: {
            std::string out;
            // Between 0 and count+2 numbers, so lists come out short, exact or long.
            const int n = static_cast<int>(dice.below(static_cast<std::uint32_t>(count + 3)));
            for (int i = 0; i < n; ++i) {
                std::int64_t v = 0;
                switch (dice.below(8)) {
                    case 0: v = 0; break;
                    case 1: v = -static_cast<std::int64_t>(dice.below(1000)); break;
                    // Positions at or just past the end of the binary file.
                    case 2: v = static_cast<std::int64_t>(binarySize) + dice.below(5); break;
                    case 3: v = std::numeric_limits<std::int32_t>::max(); break;
                    case 4: v = std::numeric_limits<std::int32_t>::min(); break;
                    case 5: v = 4294967296LL + dice.below(10); break;
                    default:
                        // A line start plus one, the same form the record-reader test uses for a
                        // position inside the file.
                        v = starts.empty() ? 1 : static_cast<std::int64_t>(starts[dice.below(static_cast<std::uint32_t>(starts.size()))]) + 1;
                }
                out += std::to_string(v);
                // Mixed separators, including none at all, which runs two numbers together.
                static const char* const separators[] = {"\n", "\r\n", " ", ",", "\t", ", ", "x", ""};
                out += separators[dice.below(8)];
            }
            return out;
        }
    }
}

class ContentFuzz : public ::testing::Test {
protected:
    // The fixed seed makes every case reproducible by its number. dice is declared first, so it is
    // ready before the body packs a valid chapter from it and records the line starts of both
    // binary files.
    ContentFuzz() : dice(20240611), profile(fuzzProfile()) {
        packed = content::pack(validSource(dice));
        bankStarts = lineStarts(packed.bank);
        conceptStarts = lineStarts(packed.conceptPages);
    }

    // A fresh file each time: rewriting a file in place makes some file
    // systems flush it to disk on close, which costs milliseconds a case.
    void write(const std::string& name, const std::string& bytes) {
        std::filesystem::remove(folder / name);
        folder.write(name, bytes);
    }

    std::string describe(int caseNumber) const { return "case " + std::to_string(caseNumber); }

    Dice dice;
    TempFolder folder;
    ChapterProfile profile;
    content::PackedFiles packed;
    std::vector<std::size_t> bankStarts;
    std::vector<std::size_t> conceptStarts;
    FixedMetrics metrics;
};

// Every slot of an accepted quiz holds its marker lines, and its question and
// help pages draw.
void drawWholeQuiz(RunState& run, Random& random, const std::string& what) {
    // One metrics object is shared by every call.
    static const FixedMetrics metrics;
    DrawingSurface questionSurface(metrics, pageBaseFont());
    RecordingPictures pictures(PictureControls);
    // showNextQuestion moves to the next slot by itself, so starting at 0 makes the loop's first
    // call show slot 1.
    run.questionNumber = 0;
    for (int slot = 1; slot <= run.profile.quizLength; ++slot) {
        const auto& q = run.questionLines[static_cast<std::size_t>(slot)];
        const auto& h = run.helpLines[static_cast<std::size_t>(slot)];
        // The search starts at index 1 because index 0 holds the header; each question must carry
        // a HELP line and each help record an END line.
        EXPECT_NE(std::find(q.begin() + 1, q.end(), "HELP"), q.end()) << what << " slot " << slot;
        EXPECT_NE(std::find(h.begin() + 1, h.end(), "END"), h.end()) << what << " slot " << slot;
        const int topic = headerField(q[0], 11);
        // Only topics 1-9 may reach a drawn quiz, which rules out the three topic-0 questions of
        // validSource.
        EXPECT_TRUE(topic >= 1 && topic <= 9) << what << " slot " << slot;
        ASSERT_NO_THROW(showNextQuestion(run, questionSurface, pictures, {}, random)) << what << " slot " << slot;
        ASSERT_NO_THROW(showHelpPage(run, questionSurface, pictures)) << what << " slot " << slot;
    }
}

TEST_F(ContentFuzz, TheQuizDrawEndsCleanlyOnDamagedBanksAndIndexes) {
    const auto started = std::chrono::steady_clock::now();
    DiceRandom random(7);
    int drawn = 0;
    int refused = 0;
    for (int c = 0; c < 2000; ++c) {
        // The index is chosen apart from the bank damage, so a valid bank can meet a broken index
        // and a broken bank a valid index.
        const bool damageBank = dice.chance(80);
        const std::string bank = damageBank ? damage(dice, packed.bank, bankStarts) : packed.bank;
        const std::string index =
            indexFile(dice, packed.bankIndex, bankStarts, bank.size(), BankQuestions);
        write(profile.questionBankFile, bank);
        write(profile.bankIndexFile, index);

        RunState run(profile);
        // Each of topics 1-9 is set to -1 with a 75% chance and otherwise to 0.
        for (int t = 1; t <= 9; ++t) run.topicOn[static_cast<std::size_t>(t)] = dice.chance(75) ? -1 : 0;
        BankState state;
        const Outcome outcome =
            expectCleanEnd([&] { drawQuiz(run, state, random, folder.path()); }, describe(c));
        if (outcome == Outcome::Done) {
            ++drawn;
            drawWholeQuiz(run, random, describe(c));
        } else {
            ++refused;
        }
        // An ASSERT inside drawWholeQuiz returns only from that helper, so the loop stops here
        // instead of running on after a fatal failure.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Both ways out are exercised.
    EXPECT_GT(drawn, 100);
    EXPECT_GT(refused, 500);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST_F(ContentFuzz, RecordReadersEndCleanlyAtAnyPosition) {
    DiceRandom random(11);
    RecordingPictures pictures(PictureControls);
    for (int c = 0; c < 2000; ++c) {
        const std::string bank = damage(dice, packed.bank, bankStarts);
        write(profile.questionBankFile, bank);
        const auto starts = lineStarts(bank);
        std::vector<std::int32_t> positions;
        for (int i = 0; i < 4; ++i) {
            // 70% of positions are one past a real line start; the rest range from -1 to size+2,
            // covering zero, negative and past-the-end positions.
            if (!starts.empty() && dice.chance(70))
                positions.push_back(static_cast<std::int32_t>(starts[dice.below(static_cast<std::uint32_t>(starts.size()))]) + 1);
            else
                positions.push_back(static_cast<std::int32_t>(dice.below(static_cast<std::uint32_t>(bank.size() + 4))) - 1);
        }
        std::unique_ptr<ContentFile> file;
        // Opening the file may itself be refused, and such a case has no positions to try.
        if (expectCleanEnd([&] { file = std::make_unique<ContentFile>(folder / profile.questionBankFile, "Question bank"); },
                           describe(c)) != Outcome::Done)
            continue;
        for (const std::int32_t position : positions) {
            RunState run(profile);
            auto& q = run.questionLines[1];
            auto& h = run.helpLines[1];
            // Each position reads into slot 1 of a fresh run.
            const Outcome read = expectCleanEnd([&] { testing::readQuestion(*file, position, 1, q, h); },
                                                describe(c) + " position " + std::to_string(position));
            if (read != Outcome::Done) continue;
            // An accepted record draws unless its topic field is out of range.
            DrawingSurface surface(metrics, pageBaseFont());
            expectCleanEnd([&] { showNextQuestion(run, surface, pictures, {}, random); }, describe(c) + " page");
            const int topic = headerField(q[0], 11);
            // Topic 0 counts as in range here; only drawn quizzes were limited to topics 1-9.
            if (topic >= 0 && topic <= 9) {
                EXPECT_EQ(run.questionNumber, 1) << describe(c);
                EXPECT_NO_THROW(showHelpPage(run, surface, pictures)) << describe(c);
            }
        }
    }
}

TEST_F(ContentFuzz, TheConceptReaderEndsCleanlyAndWhatItAcceptsDraws) {
    int accepted = 0;
    RecordingPictures pictures(PictureControls);
    for (int c = 0; c < 2500; ++c) {
        // 85% of cases damage the pages; the index is chosen separately, as in the bank test.
        const std::string pages = dice.chance(85) ? damage(dice, packed.conceptPages, conceptStarts) : packed.conceptPages;
        write(profile.conceptPagesFile, pages);
        write(profile.conceptIndexFile,
                     indexFile(dice, packed.conceptIndex, conceptStarts, pages.size(), ConceptPages));
        // Value-initialised each case, so no page from an earlier case carries over.
        ConceptTable table{};
        ConceptPositions positions{};
        const Outcome outcome =
            expectCleanEnd([&] { readConceptPages(profile, table, positions, folder.path()); }, describe(c));
        if (outcome != Outcome::Done) continue;
        ++accepted;
        RunState run(profile);
        DrawingSurface surface(metrics, pageBaseFont());
        for (int page = 1; page <= ConceptPages; ++page) {
            const auto& lines = table[static_cast<std::size_t>(page)];
            // Each accepted page must hold an END line after its first entry and must draw without
            // throwing.
            EXPECT_NE(std::find(lines.begin() + 1, lines.end(), "END"), lines.end()) << describe(c);
            EXPECT_NO_THROW(showConceptPage(run, table, page, surface, pictures, {})) << describe(c) << " page " << page;
        }
    }
    // A floor on accepted files makes sure the drawing checks above actually ran.
    EXPECT_GT(accepted, 150);
}

TEST_F(ContentFuzz, TheIndexReaderTakesOrRefusesAnyText) {
    for (int c = 0; c < 3000; ++c) {
        std::string text;
        // Three kinds of text: raw bytes, index-shaped lists, and strings made only of digits,
        // signs and separators.
        switch (dice.below(3)) {
            case 0: text = dice.bytes(dice.below(300)); break;
            case 1: text = indexFile(dice, packed.bankIndex, bankStarts, packed.bank.size(), BankQuestions); break;
            default: {
                static const std::string alphabet = "0123456789 ,\t\r\n+-";
                for (std::uint32_t i = dice.below(200); i > 0; --i) text += alphabet[dice.below(static_cast<std::uint32_t>(alphabet.size()))];
            }
        }
        write("index.dat", text);
        // The requested count, 0-29, is independent of the text, so it often disagrees with how
        // many numbers the text holds.
        const int count = static_cast<int>(dice.below(30));
        std::vector<std::int32_t> numbers;
        const Outcome outcome =
            expectCleanEnd([&] { numbers = readIndexFile(folder / "index.dat", "Bank index", count); }, describe(c));
        // On success exactly `count` numbers come back; any failure must be a content refusal, not
        // a run error.
        if (outcome == Outcome::Done) EXPECT_EQ(numbers.size(), static_cast<std::size_t>(count)) << describe(c);
        else EXPECT_EQ(outcome, Outcome::ContentRefused) << describe(c);
    }
}

}  // namespace
}  // namespace quiz
