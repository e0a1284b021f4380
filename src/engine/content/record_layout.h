// The layout of question and concept records, in one place: the columns of
// the header fields, the marker lines, the choice labels, and the tests on a
// line's first characters that decide how a line is read and where a page
// stops.  The content readers, the quiz draw, the page draws, scoring and the
// content packer (which writes the fields at these columns) all take the
// layout from here.
//
// Question record: header line, question text lines, choice rows "(A)" to at
// most "(E)", "HELP", help lines, "END".  Concept record: header line, page
// text lines, "END".  Header and marker lines are stored plain, every other
// line scrambled.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quiz {

// ---------------------------------------------------------------------------
// Marker lines and choice rows

// "HELP" closes the question part, "END" the help part and a concept page.
inline constexpr std::string_view HelpMarker = "HELP";
inline constexpr std::string_view EndMarker = "END";

// Choice rows begin with their labels, "(A)" for the correct answer.
inline constexpr int MaxChoices = 5;
inline constexpr std::array<std::string_view, MaxChoices + 1> ChoiceLabels = {"", "(A)", "(B)", "(C)", "(D)", "(E)"};
inline constexpr std::string_view FirstChoiceLabel = ChoiceLabels[1];

// The first choice row must come by this line of its record: the question
// page reads the five lines from "(A)" on, and a quiz slot ends at line 20.
inline constexpr int LastFirstChoiceLine = 16;

// A part ends only at a line that is exactly its marker.
bool isMarkerLine(std::string_view line, std::string_view marker);

// A line of a part that begins with the letters of the part's marker is taken
// as stored plain and kept as read; every other line is unscrambled.
bool isKeptAsRead(std::string_view line, std::string_view marker);

// The help and concept page draws stop at the first line whose first three
// characters are "END" (a shorter line never is).
bool endsPage(std::string_view line);

// Line `choice` (1 is "(A)") of the choice rows carries its own label.
bool isChoiceRow(std::string_view line, int choice);

// The first entry, from 1 on, of a question part that is a choice row "(A)";
// 0 when there is none.  Entry 0 (the header) is never looked at.
int firstChoiceLine(std::span<const std::string> questionPart);

// The first entry, from 1 on, of a help part or a concept page at which its
// page stops (endsPage); 0 when there is none.
int pageEndLine(std::span<const std::string> part);

// ---------------------------------------------------------------------------
// Header fields

// Each field is two characters at a fixed 1-based column, read as a decimal
// number (leading blanks skipped, reading stops at the first character that
// cannot continue a number, no digits or beyond the end of the line: 0) and
// rounded half to even.  Columns outside the fields are never read.
inline constexpr int HeaderFieldWidth = 2;
int headerField(std::string_view line, int column);

// Writes `value` right-aligned into the field at `column` of `line`, which
// must reach the field's end.  The value must fit two characters (-9 to 99).
void writeHeaderField(std::string& line, int column, int value);

// "columns 11-12", for error reports.
std::string fieldColumns(int column);

// A question's topic number, 1 to 9; 0 or blank: the question is never
// drawn.  A topic outside 0 to 9 is a fault of the record.
inline constexpr int TopicColumn = 11;
inline constexpr int MaxTopic = 9;
int headerTopic(std::string_view questionHeader);
// A topic that a record may hold: 0 to 9 (the readers, the question page and
// the packer refuse any other).
constexpr bool isRecordTopic(int topic) { return topic >= 0 && topic <= MaxTopic; }

// A run of picture number fields: field i (1-based) at column
// firstColumn + 3(i - 1).  A number above 0 names a picture.
struct PictureFields {
    int firstColumn;
    int count;
};
inline constexpr PictureFields QuestionPictureFields{15, 3};
inline constexpr PictureFields HelpPictureFields{25, 3};
inline constexpr PictureFields ConceptPictureFields{10, 7};

constexpr int pictureFieldColumn(PictureFields fields, int i) { return fields.firstColumn + 3 * (i - 1); }

// The last column of a run's last field: where a built header line ends.
constexpr int lastFieldColumn(PictureFields fields) {
    return pictureFieldColumn(fields, fields.count) + HeaderFieldWidth - 1;
}

}  // namespace quiz
