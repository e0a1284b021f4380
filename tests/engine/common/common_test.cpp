// The launch text, number forms and the clock-seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/common/launch.h"
#include "engine/common/numbers.h"
#include "engine/common/random_clock.h"

using namespace quiz;

// Each row goes through splitLaunchText, and rows with ok false only check that nothing comes
// back. The rows show the rules. The text must start with "PQM" in capitals. The title runs to the
// first '@'. The name field keeps everything after that '@' and must hold another '@', where it
// splits into first and last name. Spaces and line ends are kept, so "PQMT@a@b@c" gives the last
// name "b@c".
TEST(LaunchText, SplitsAndRefuses) {
    struct Case {
        const char* text;
        bool ok;
        const char* title = "";
        const char* nameField = "";
        const char* first = "";
        const char* last = "";
    };
    const Case cases[] = {
        {"PQMKinematics@Ada@Lovelace", true, "Kinematics", "Ada@Lovelace", "Ada", "Lovelace"},
        {"PQM@@", true, "", "@", "", ""},
        {"PQMT@a@b@c", true, "T", "a@b@c", "a", "b@c"},
        {"PQM t @ a @ b\n", true, " t ", " a @ b\n", " a ", " b\n"},
        {"", false},
        {"PQ", false},
        {"pqm@a@b", false},
        {"PQM", false},
        {"PQMT@a", false},
        {"XPQMT@a@b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto f = splitLaunchText(c.text);
        // ASSERT ends the test here, so f is never dereferenced when a text that should split did
        // not.
        ASSERT_EQ(f.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(f->title, c.title);
        EXPECT_EQ(f->nameField, c.nameField);
        EXPECT_EQ(f->firstName, c.first);
        EXPECT_EQ(f->lastName, c.last);
    }
    EXPECT_EQ(makeLaunchText("T", "Ada", "Lovelace"), "PQMT@Ada@Lovelace");
}

TEST(Numbers, TextForms) {
    EXPECT_EQ(captionNumber(10), "10");
    EXPECT_EQ(captionNumber(-2), "-2");
    EXPECT_EQ(captionNumber(0), "0");
    EXPECT_EQ(signedNumberText(7), " 7");
    EXPECT_EQ(signedNumberText(-3), "-3");
    EXPECT_EQ(printedNumber(9), " 9 ");
    // Halves round up: 12.5 gives "13", and 66.666 gives "67".
    EXPECT_EQ(formatWhole(66.666), "67");
    EXPECT_EQ(formatWhole(12.5), "13");
    // Spaces between digits are skipped, so " 1 2x" reads as 12 and stops at the 'x'. Text that is
    // empty or starts with a non-digit gives 0.
    EXPECT_DOUBLE_EQ(leadingNumber(" 1 2x"), 12.0);
    EXPECT_DOUBLE_EQ(leadingNumber("-4"), -4.0);
    EXPECT_DOUBLE_EQ(leadingNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber("x5"), 0.0);
}

TEST(ClockRandom, ReseedingNeverRepeatsASequence) {
    auto random = makeClockRandom();
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        random->reseed();  // many reseeds fall within one clock tick
        const double r = random->next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    // All 10000 draws must differ, so each reseed has to start a fresh sequence even when the
    // clock has not moved since the last one.
    EXPECT_EQ(seen.size(), 10000u);
}
