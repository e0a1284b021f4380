// The record layout: header fields, and the line tests that decide how a
// line is read and where a page stops.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/common/run_state.h"
#include "engine/content/record_layout.h"

namespace quiz {
namespace {

TEST(HeaderField, ReadsTwoCharactersAsDecimalRoundedHalfToEven) {
    struct Case {
        const char* line;
        int column;
        int expected;
    };
    const Case cases[] = {
        {"          07", 11, 7},  {"          7 ", 11, 7},   {"           7", 11, 7}, {"            ", 11, 0},
        {"          ab", 11, 0},  {"          .5", 11, 0},   {"          1.", 11, 1}, {"          -1", 11, -1},
        {"          3", 11, 3},   {"short", 11, 0},          {"2.5", 1, 2},           {"3.5", 1, 3},
        {"          123", 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(headerField(c.line, c.column), c.expected);
    }
}

// The header columns of the record format: a question's topic at columns
// 11-12, its question pictures at 15-16, 18-19, 21-22 and its help pictures
// at 25-26, 28-29, 31-32; a concept page's seven pictures at 10-11 to 28-29.
// Each field holds its own value in a line that ends with the last field.
TEST(HeaderField, ColumnsOfTheRecordFormat) {
    struct Header {
        const char* name;
        std::vector<int> layout;    // the fields' first columns as the layout gives them
        std::vector<int> format;    // as the record format gives them
        int lastColumn;             // as the layout gives it
        int formatLastColumn;
    };
    std::vector<int> question = {TopicColumn};
    for (const PictureFields fields : {QuestionPictureFields, HelpPictureFields})
        for (int i = 1; i <= fields.count; ++i) question.push_back(pictureFieldColumn(fields, i));
    std::vector<int> conceptColumns;
    for (int i = 1; i <= ConceptPictureFields.count; ++i) conceptColumns.push_back(pictureFieldColumn(ConceptPictureFields, i));
    for (const Header& h : {Header{"question", question, {11, 15, 18, 21, 25, 28, 31}, lastFieldColumn(HelpPictureFields), 32},
                            Header{"concept", conceptColumns, {10, 13, 16, 19, 22, 25, 28},
                                   lastFieldColumn(ConceptPictureFields), 29}}) {
        SCOPED_TRACE(h.name);
        EXPECT_EQ(h.layout, h.format);
        EXPECT_EQ(h.lastColumn, h.formatLastColumn);
        std::string line(static_cast<std::size_t>(h.formatLastColumn), ' ');
        for (std::size_t i = 0; i < h.format.size(); ++i) writeHeaderField(line, h.format[i], static_cast<int>(i) * 11 + 3);
        for (std::size_t i = 0; i < h.format.size(); ++i)
            EXPECT_EQ(headerField(line, h.format[i]), static_cast<int>(i) * 11 + 3) << h.format[i];
    }
    EXPECT_EQ(QuestionPictureFields.count, 3);
    EXPECT_EQ(HelpPictureFields.count, 3);
    EXPECT_EQ(ConceptPictureFields.count, 7);
    EXPECT_EQ(headerTopic("Q001       7  1"), 7);
    EXPECT_EQ(fieldColumns(TopicColumn), "columns 11-12");
}

TEST(HeaderField, WritingRefusesWhatTwoCharactersCannotHold) {
    std::string line(12, ' ');
    writeHeaderField(line, 11, -9);
    EXPECT_EQ(line.substr(10), "-9");
    writeHeaderField(line, 11, 5);
    EXPECT_EQ(line.substr(10), " 5");
    EXPECT_THROW(writeHeaderField(line, 11, 100), std::out_of_range);
    EXPECT_THROW(writeHeaderField(line, 11, -10), std::out_of_range);
    EXPECT_THROW(writeHeaderField(line, 12, 1), std::out_of_range);  // the line ends inside the field
}

TEST(RecordLines, MarkersAndTheLinesKeptAsRead) {
    EXPECT_TRUE(isMarkerLine("HELP", HelpMarker));
    EXPECT_FALSE(isMarkerLine("HELP ", HelpMarker));
    EXPECT_TRUE(isKeptAsRead("HELP ", HelpMarker));
    EXPECT_TRUE(isKeptAsRead("ENDLESS", EndMarker));
    EXPECT_FALSE(isKeptAsRead("HEL", HelpMarker));  // a shorter line is compared whole
    EXPECT_FALSE(isKeptAsRead("help", HelpMarker));
    EXPECT_FALSE(isKeptAsRead("", EndMarker));
}

TEST(RecordLines, WhereTheChoicesBeginAndWhereAPageStops) {
    SlotLines question{};
    EXPECT_EQ(firstChoiceLine(question), 0);
    question[0] = "(A) the header is never looked at";
    question[1] = "text (A)";
    question[2] = "(B)b";
    question[3] = "(A)a";
    question[4] = "(A)again";
    EXPECT_EQ(firstChoiceLine(question), 3);
    question[3] = "(a)a";
    question[4] = "";
    question[20] = "(A)last";
    EXPECT_EQ(firstChoiceLine(question), 20);
    EXPECT_TRUE(isChoiceRow("(E)", 5));
    EXPECT_FALSE(isChoiceRow("(E)", 4));
    EXPECT_FALSE(isChoiceRow("(F)", 6));

    std::array<std::string, MaxConceptLines + 1> page{};
    page[0] = "END";
    page[1] = "EN";
    page[2] = " END";
    EXPECT_EQ(pageEndLine(page), 0);
    page[30] = "END";
    EXPECT_EQ(pageEndLine(page), 30);
    page[3] = "ENDLESS";  // the page stops at any line beginning "END"
    EXPECT_EQ(pageEndLine(page), 3);
}

}  // namespace
}  // namespace quiz
