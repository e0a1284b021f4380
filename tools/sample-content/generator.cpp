#include "generator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/markup/markup.h"
#include "engine/pages/pages.h"
#include "page_face.h"

namespace quiz::sample {

// ---- Rng --------------------------------------------------------------------

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

double Rng::steps(double lo, double hi, double step) {
    const int n = static_cast<int>(std::lround((hi - lo) / step));
    const int k = range(0, n);
    // Whole multiples of the step, rounded to kill binary noise.
    return std::round((lo + k * step) * 1e9) / 1e9;
}

double Rng::oneOf(std::initializer_list<double> values) {
    const int k = range(0, static_cast<int>(values.size()) - 1);
    return *(values.begin() + k);
}

// ---- text helpers -----------------------------------------------------------

std::string fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, decimals), value);
    std::string s = buf;
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        // "-0.00" is zero: drop the sign.
        bool allZero = std::all_of(s.begin() + 1, s.end(), [](char c) { return c == '0' || c == '.'; });
        if (allZero) s.erase(0, 1);
    }
    if (!s.empty() && s[0] == '-') s[0] = '_';
    return s;
}

std::string num(double value, int sig) {
    if (value == 0) return "0";
    const double mag = std::fabs(value);
    int e = static_cast<int>(std::floor(std::log10(mag)));
    // Round to sig figures, then look again (9.96 -> 10.0).
    // Halves round up as written: 8.55 is 8.549999... in binary, and a
    // student expects 8.6.
    const double scale = std::pow(10.0, sig - 1 - e);
    double rounded = std::round(mag * scale * (1 + 1e-12)) / scale;
    e = static_cast<int>(std::floor(std::log10(rounded) + 1e-12));
    std::string sign = value < 0 ? "_" : "";
    if (rounded >= 0.001 && rounded < 100000.0) {
        return sign + fixed(rounded, std::max(0, sig - 1 - e));
    }
    return sign + sci(rounded, sig);
}

std::string sci(double value, int sig) {
    if (value == 0) return fixed(0, sig - 1) + " \xD7 10" + sup("0");
    const double mag = std::fabs(value);
    int e = static_cast<int>(std::floor(std::log10(mag)));
    const double scale = std::pow(10.0, sig - 1 - e);
    const double rounded = std::round(mag * scale * (1 + 1e-12)) / scale;
    e = static_cast<int>(std::floor(std::log10(rounded) + 1e-12));
    const double mant = rounded / std::pow(10.0, e);
    return std::string(value < 0 ? "_" : "") + fixed(mant, sig - 1) + " \xD7 10" + sup(std::to_string(e));
}

std::string qty(double value, int sig, std::string_view unit) {
    std::string s = num(value, sig);
    if (!unit.empty()) {
        // Degrees of angle, percent and multiples of the speed of light
        // follow the number directly ("30\xB0", "45%", "0.88c"), as in the
        // worked solutions; other units after a space.
        if (unit != "\xB0" && unit != "%" && unit != "c") s += ' ';
        s += unit;
    }
    return s;
}

std::string sub(std::string_view base, std::string_view index) {
    std::string s(base);
    for (char c : index) {
        s += '\\';
        s += c;
    }
    return s;
}

std::string sup(std::string_view exponent) {
    std::string s;
    for (char c : exponent) {
        s += '^';
        s += c;
    }
    return s;
}

namespace {
bool isCode(char c) {
    switch (c) {
        case '^': case '#': case '\\': case '@': case '&': case '[': case ']': case '{': case '}':
            return true;
        default:
            return false;
    }
}
}  // namespace

int printedLength(std::string_view line) {
    int n = 0;
    for (char c : line) n += isCode(c) ? 0 : 1;
    return n;
}

namespace {

// Where a line may end between two words.  A formula keeps together: no break
// after an operator or an opening bracket, nor before an operator or a
// closing bracket; "a = b" may break before its "=" when nothing better is
// at hand.
enum class Break { Free, BeforeEquals, None };

Break breakBetween(std::string_view prev, std::string_view next) {
    constexpr std::string_view binding = "=\xD7+/(_\xB7";
    if (prev.empty() || next.empty()) return Break::Free;
    if (binding.find(prev.back()) != std::string_view::npos) return Break::None;
    if (next == "_" || std::string_view("\xD7+/)").find(next.front()) != std::string_view::npos) return Break::None;
    if (next.front() == '=') return Break::BeforeEquals;
    // A number keeps its unit ("400 \xD7 10^-^9 m", "2.0 kg").
    if (prev.back() >= '0' && prev.back() <= '9') {
        std::string_view word = next;
        while (!word.empty() && std::string_view(".,;:)?").find(word.back()) != std::string_view::npos)
            word.remove_suffix(1);
        static constexpr std::string_view plainWords[] = {"and", "or", "in", "at", "to", "of", "is", "on", "by",
                                                          "for", "the", "a", "it", "as", "so", "if", "per", "are",
                                                          "from", "with", "than", "then", "into", "has", "was"};
        const bool plain = std::find(std::begin(plainWords), std::end(plainWords), word) != std::end(plainWords);
        if (!word.empty() && !plain && printedLength(word) <= 6) return Break::None;
    }
    return Break::Free;
}

}  // namespace

std::vector<std::string> wrap(std::string_view paragraph, int width) {
    std::vector<std::string> words;
    for (size_t i = 0; i < paragraph.size();) {
        while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        if (i >= paragraph.size()) break;
        size_t j = paragraph.find(' ', i);
        if (j == std::string_view::npos) j = paragraph.size();
        words.emplace_back(paragraph.substr(i, j - i));
        i = j;
    }
    std::vector<std::string> lines;
    auto span = [&](size_t from, size_t to) {  // printed length of words [from, to)
        int n = 0;
        for (size_t k = from; k < to; ++k) n += printedLength(words[k]) + (k > from ? 1 : 0);
        return n;
    };
    auto join = [&](size_t from, size_t to) {
        std::string line;
        for (size_t k = from; k < to; ++k) line += (k > from ? " " : "") + words[k];
        return line;
    };
    size_t start = 0;
    for (size_t i = 1; i <= words.size(); ++i) {
        if (i < words.size() && span(start, i + 1) <= width) continue;
        if (i == words.size()) break;
        // Word i does not fit: end the line at the best place up to it.
        size_t free = 0, equals = 0;
        for (size_t j = start + 1; j <= i; ++j) {
            const Break b = breakBetween(words[j - 1], words[j]);
            if (b == Break::Free) free = j;
            if (b == Break::BeforeEquals) equals = j;
        }
        size_t at = i;  // a formula wider than the line breaks where it must
        if (free != 0 && (equals == 0 || span(start, free) >= width / 2)) at = free;
        else if (equals != 0) at = equals;
        lines.push_back(join(start, at));
        start = at;
        i = start;  // the loop adds the words after the break again
    }
    if (start < words.size()) lines.push_back(join(start, words.size()));
    return lines;
}

Item numericItem(std::string text, double answer, int sig, std::string_view unit,
                 std::initializer_list<double> mistakes, std::vector<std::string> help) {
    Item it;
    it.text = std::move(text);
    it.answer = qty(answer, sig, unit);
    std::set<std::string> seen{it.answer};
    auto add = [&](double v) {
        if (!std::isfinite(v) || std::fabs(v) < 1e-6 * std::fabs(answer)) return;
        std::string s = qty(v, sig, unit);
        if (seen.insert(s).second) it.wrong.push_back(s);
    };
    for (double m : mistakes) add(m);
    // Halving and doubling slips (a stray factor of 2, a square missed) when the
    // template names too few mistakes of its own.
    for (double f : {2.0, 0.5, 4.0, 0.25, 1.5}) add(answer * f);
    it.help = std::move(help);
    return it;
}

// ---- page layout around pictures ---------------------------------------------

namespace {

// Clearance kept between text and a picture, in twips.
constexpr double Margin = 60;

struct PageGeometry {
    float startY;   // where the page draw starts
    double bottom;  // the last row ends above it
    double right;   // text ends left of it
    int width;      // printed characters a row may hold at most
};
constexpr PageGeometry QuestionPage{QuestionPageTop, 6200, 8400, 66};
constexpr PageGeometry HelpPage{HelpPageTop, 4000, 7450, 58};
constexpr PageGeometry ConceptPage{ConceptPageTop, 6450, 8860, 70};

// A block of a page: a paragraph that may wrap, or a line that must not.
struct Block {
    std::string text;
    bool wraps = true;
};

// Rows of a page as the page draw puts them: each row through the markup
// interpreter on a surface measured with the page face, so that a row's
// place and extent are where the screen will show it.
class PageRows {
public:
    PageRows(const PageGeometry& g, double fontSize, const std::vector<TwipRect>& pictures)
        : g_(g), pictures_(pictures), y_(g.startY), size_(fontSize) {}

    // Whether the row, printed next, stays clear of the pictures and within
    // the page.
    bool fits(std::string_view row, std::string_view prefix = {}) const {
        if (printedLength(row) + printedLength(prefix) > g_.width) return false;
        const DrawingSurface s = draw(row, prefix);
        for (const TextRun& run : s.runs()) {
            const size_t first = run.text.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            const size_t last = run.text.find_last_not_of(' ');
            const double left = run.x + face_.textWidth(run.font, run.text.substr(0, first));
            const double right = left + face_.textWidth(run.font, run.text.substr(first, last + 1 - first));
            const double top = run.y, bottom = run.y + face_.lineHeight(run.font);
            if (right > g_.right || bottom > g_.bottom) return false;
            for (const TwipRect& p : pictures_)
                if (left < p.left + p.width + Margin && p.left - Margin < right && top < p.top + p.height + Margin &&
                    p.top - Margin < bottom)
                    return false;
        }
        return true;
    }
    // Prints the row: the next row goes below it, unless the row printed
    // nothing (the page draw then goes on along the same output line).
    void place(std::string_view row, std::string_view prefix = {}) {
        const DrawingSurface s = draw(row, prefix);
        y_ = s.currentY();
        size_ = s.font().size;
        lineOpen_ = !s.runs().empty();
    }
    bool full() const { return nextY() > g_.bottom; }

private:
    // Where the next row's output line stands: the page draw's tab goes to
    // a new output line, as high as the font in force, after a row that
    // printed.
    float nextY() const {
        FontSpec font;
        font.size = size_;
        return lineOpen_ ? y_ + static_cast<float>(face_.lineHeight(font)) : y_;
    }
    DrawingSurface draw(std::string_view row, std::string_view prefix) const {
        FontSpec font;
        font.size = size_;
        DrawingSurface s(face_, font);
        s.setCurrentY(nextY());
        MarkupState state = MarkupState::None;
        drawMarkupLine(s, row, prefix, state);
        return s;
    }

    const PageGeometry& g_;
    const std::vector<TwipRect>& pictures_;
    PageFaceMetrics face_;
    float y_;
    double size_;
    bool lineOpen_ = false;  // the last row printed: the next one starts an output line below
};

// Lays the blocks out row by row, writing "$" (a blank row) wherever a
// picture leaves too little room.  `group` rows (the choices) must stand on
// consecutive rows after the blocks, each choice fitting every row under
// its label.  Returns the lines of the blocks (without the group), or
// nothing when the page does not fit.
std::optional<std::vector<std::string>> layOut(const std::vector<Block>& blocks, const std::vector<std::string>& group,
                                               const std::vector<TwipRect>& pics, const PageGeometry& g,
                                               double fontSize = NormalTextSize) {
    std::vector<std::string> out;
    PageRows rows(g, fontSize, pics);
    auto blankRow = [&] {
        out.push_back("$");
        rows.place("$");
        return !rows.full();
    };
    for (const Block& b : blocks) {
        if (!b.wraps) {
            while (!rows.fits(b.text))
                if (!blankRow()) return std::nullopt;
            out.push_back(b.text);
            rows.place(b.text);
            continue;
        }
        // Wrap word by word into the room of each row.
        std::vector<std::string> words = wrap(b.text, 1000);
        std::string rest = words.empty() ? std::string() : words[0];
        while (!rest.empty()) {
            // The longest start of the paragraph that the row holds.
            std::vector<std::string> fit;
            std::string row;
            bool underline = false;
            for (int width = g.width; width >= 16 && row.empty(); --width) {
                fit = wrap(rest, width);
                if (fit.empty()) break;
                std::string candidate = fit[0];
                // Underlining that runs on past the end of the row is closed
                // here and opened again on the next row, so that every line
                // leaves the page as it found it.
                bool open = false;
                for (char c : candidate) open = c == '[' ? true : c == ']' ? false : open;
                if (open) candidate += ']';
                if (rows.fits(candidate)) {
                    row = candidate;
                    underline = open;
                }
            }
            if (row.empty()) {
                if (!blankRow()) return std::nullopt;
                continue;
            }
            out.push_back(row);
            rows.place(row);
            // The rest of the paragraph after the words just placed.
            std::string remaining = underline ? "[" : "";
            for (size_t k = 1; k < fit.size(); ++k) {
                if (!remaining.empty() && remaining != "[") remaining += ' ';
                remaining += fit[k];
            }
            rest = remaining;
        }
    }
    if (!group.empty()) {
        auto groupFits = [&](PageRows at) {
            for (size_t k = 0; k < group.size(); ++k) {
                const std::string label = std::string("(") + static_cast<char>('A' + k) + ") ";
                for (const auto& choice : group)
                    if (!at.fits(choice, label)) return false;
                at.place(group[k], label);
            }
            return true;
        };
        while (!groupFits(rows))
            if (!blankRow()) return std::nullopt;
        for (size_t k = 0; k < group.size(); ++k) rows.place(group[k], "(A) ");
    }
    if (rows.full()) return std::nullopt;
    return out;
}

std::vector<int> picturesWithin(const PictureSet& set, int limit) {
    std::vector<int> v;
    for (int i = 1; i <= limit && i <= set.topIndex(); ++i)
        if (set.has(i) && set.entries[static_cast<size_t>(i)]->hasPicture) v.push_back(i);
    return v;
}

TwipRect placeOf(const PictureSet& set, int index) { return set.entries[static_cast<size_t>(index)]->place; }

// ---- questions ---------------------------------------------------------------

const std::vector<std::string> correctStems = {
    "Which of the following statements is correct?",
    "Which statement is true?",
    "Choose the correct statement.",
};
const std::vector<std::string> falseStems = {
    "Which of the following statements is NOT correct?",
    "Which statement is false?",
};

[[maybe_unused]] std::string firstLower(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z' && !(s.size() > 1 && s[1] >= 'A' && s[1] <= 'Z'))
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

template <typename T>
void shuffle(std::vector<T>& v, Rng& rng) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(rng.range(0, static_cast<int>(i) - 1))]);
}

enum class Kind { Numeric, Correct, False, TrueFalse };

Item statementItem(Kind kind, const ChapterData& data, int topic, Rng& rng) {
    const TopicData& t = data.topics[static_cast<size_t>(topic - 1)];
    Item it;
    if (kind == Kind::TrueFalse) {
        const bool useFact = t.myths.empty() || (!t.facts.empty() && rng.chance(50));
        const Statement& s = useFact ? rng.pick(t.facts) : rng.pick(t.myths);
        it.text = "True or false?\n" + s.text;
        it.answer = useFact ? "True" : "False";
        it.wrong = {useFact ? "False" : "True"};
        it.help = {useFact ? "True." : "False.", s.why};
        it.maxChoices = 2;
        return it;
    }
    const bool correct = kind == Kind::Correct;
    const std::vector<Statement>& own = correct ? t.facts : t.myths;
    const std::vector<Statement>& ownOther = correct ? t.myths : t.facts;
    const Statement& key = rng.pick(own);
    it.text = correct ? rng.pick(correctStems) : rng.pick(falseStems);
    it.answer = key.text;
    it.asks = (correct ? "true: " : "false: ") + key.text;
    std::vector<std::string> near, far;
    for (const auto& s : ownOther) near.push_back(s.text);
    for (int k = 0; k < 9; ++k) {
        if (k == topic - 1) continue;
        const TopicData& o = data.topics[static_cast<size_t>(k)];
        for (const auto& s : (correct ? o.myths : o.facts)) far.push_back(s.text);
    }
    // One statement of the same topic first, the most plausible; then the
    // others of the topic and of the chapter mixed, so that a statement asked
    // for again comes among other choices.
    shuffle(near, rng);
    it.wrong.assign(near.begin(), near.begin() + (near.empty() ? 0 : 1));
    std::vector<std::string> rest(near.begin() + static_cast<std::ptrdiff_t>(it.wrong.size()), near.end());
    rest.insert(rest.end(), far.begin(), far.end());
    shuffle(rest, rng);
    it.wrong.insert(it.wrong.end(), rest.begin(), rest.end());
    if (correct) {
        it.help = {"Correct: " + key.text, key.why};
    } else {
        it.help = {"Not so: " + key.text, key.why};
    }
    return it;
}

int choiceTarget(Rng& rng) {
    const int r = rng.range(1, 100);
    if (r <= 8) return 2;
    if (r <= 24) return 3;
    if (r <= 86) return 4;
    return 5;
}

struct Built {
    content::QuestionSource q;
    std::string asks;   // what the question asks, as a student reads it
    bool bare = false;  // the text is a bare prompt: the choices make the question
};

// Text as a student reads it: without markup codes, blanks and line ends run
// together into one blank, capitals as small letters.
std::string readsAs(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (isCode(c)) continue;
        if (c == '$' || c == '\n') c = ' ';
        if (c == ' ' && (s.empty() || s.back() == ' ')) continue;
        s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::optional<Built> buildQuestion(const Item& it, int topic, const ChapterProfile& profile, Rng& rng) {
    // Wrong choices that differ from the answer and from each other.
    std::vector<std::string> wrong;
    for (const auto& w : it.wrong)
        if (w != it.answer && std::find(wrong.begin(), wrong.end(), w) == wrong.end()) wrong.push_back(w);
    if (wrong.empty()) return std::nullopt;
    const int n = std::min({choiceTarget(rng), 1 + static_cast<int>(wrong.size()), it.maxChoices});
    Built b;
    b.q.topic = topic;
    b.q.choices.push_back(it.answer);
    for (int k = 0; k + 1 < n; ++k) b.q.choices.push_back(wrong[static_cast<size_t>(k)]);
    b.asks = it.asks.empty() ? readsAs(it.text) : it.asks;
    b.bare = !it.asks.empty();

    std::vector<Block> textBlocks;
    {
        size_t start = 0;
        while (start <= it.text.size()) {
            size_t end = it.text.find('\n', start);
            if (end == std::string::npos) end = it.text.size();
            textBlocks.push_back({it.text.substr(start, end - start)});
            start = end + 1;
        }
    }
    std::vector<Block> helpBlocks;
    for (const auto& h : it.help) helpBlocks.push_back({h});

    // Question text, with a picture now and then where the page has room.
    std::optional<std::vector<std::string>> text;
    const auto qPics = picturesWithin(profile.questionPictures, profile.questionImageMax);
    if (!qPics.empty() && rng.chance(30)) {
        const int pic = rng.pick(qPics);
        auto lines = layOut(textBlocks, b.q.choices, {placeOf(profile.questionPictures, pic)}, QuestionPage);
        if (lines && lines->size() <= 15 && lines->size() + b.q.choices.size() <= 19) {
            text = lines;
            b.q.pictures[0] = pic;
        }
    }
    if (!text) text = layOut(textBlocks, b.q.choices, {}, QuestionPage);
    if (!text || text->size() > 15 || text->size() + b.q.choices.size() > 19) return std::nullopt;
    b.q.text = *text;

    // A help picture only where the worked solution keeps its own lines
    // (blank rows above or below the picture are fine, a formula broken in
    // two is not).
    std::optional<std::vector<std::string>> help = layOut(helpBlocks, {}, {}, HelpPage);
    const auto hPics = picturesWithin(profile.helpPictures, profile.helpImageMax);
    if (help && !hPics.empty() && rng.chance(25)) {
        const int pic = rng.pick(hPics);
        auto lines = layOut(helpBlocks, {}, {placeOf(profile.helpPictures, pic)}, HelpPage);
        if (lines && lines->size() <= 12) {
            std::vector<std::string> kept;
            for (const auto& l : *lines)
                if (l != "$") kept.push_back(l);
            if (kept == *help) {
                help = lines;
                b.q.helpPictures[0] = pic;
            }
        }
    }
    if (!help || help->empty() || help->size() > 12) return std::nullopt;
    b.q.help = *help;
    return b;
}

// The questions of a bank so far, told apart as a student tells them: by
// what the text asks; and where the text is a bare prompt ("Which statement
// is true?"), by the statement asked for and the choices offered, so that
// the same statement comes back only among choices that the earlier question
// did not all have, and never with fewer choices of the same ones.
class BankSoFar {
public:
    // False, and nothing kept, when the bank already holds this question.
    bool add(const Built& b) {
        if (!b.bare) return stems_.insert(b.asks).second;
        std::vector<std::string> choices = b.q.choices;
        std::sort(choices.begin(), choices.end());
        const auto [from, to] = bare_.equal_range(b.asks);
        for (auto it = from; it != to; ++it) {
            const auto& other = it->second;
            if (std::includes(other.begin(), other.end(), choices.begin(), choices.end()) ||
                std::includes(choices.begin(), choices.end(), other.begin(), other.end()))
                return false;
        }
        bare_.emplace(b.asks, std::move(choices));
        return true;
    }

private:
    std::set<std::string> stems_;
    std::multimap<std::string, std::vector<std::string>> bare_;  // choices sorted
};

// ---- concept pages -------------------------------------------------------------

std::string topicTitle(const ChapterProfile& p, int topic) {
    std::string s = p.topicNames[static_cast<size_t>(topic)];
    while (!s.empty() && s[0] == ' ') s.erase(0, 1);
    std::string out;
    for (char c : s) {  // collapse inner double blanks
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

std::vector<Block> topicBlocks(const ChapterProfile& p, const ChapterData& d, int topic, bool full, bool withExample,
                               Rng& rng) {
    const TopicData& t = d.topics[static_cast<size_t>(topic - 1)];
    std::vector<Block> blocks;
    blocks.push_back({"@" + topicTitle(p, topic) + "&" + (full ? "{" : ""), false});
    for (const auto& idea : t.ideas) blocks.push_back({idea});
    const size_t nFacts = full ? t.facts.size() : std::min<size_t>(2, t.facts.size());
    for (size_t k = 0; k < nFacts; ++k) blocks.push_back({"_ " + t.facts[k].text});
    if (withExample && !t.makers.empty()) {
        Item ex = t.makers[static_cast<size_t>(rng.range(0, static_cast<int>(t.makers.size()) - 1))](rng);
        blocks.push_back({"$", false});
        std::string q = ex.text;
        std::replace(q.begin(), q.end(), '\n', ' ');
        blocks.push_back({"[Example]: " + q});
        for (const auto& h : ex.help) blocks.push_back({h});
    }
    return blocks;
}

content::ConceptSource conceptPage(const std::vector<std::vector<Block>>& variants, const std::vector<int>& pics,
                                   const ChapterProfile& p) {
    std::vector<TwipRect> rects;
    for (int i : pics) rects.push_back(placeOf(p.conceptPictures, i));
    for (bool withPics : {true, false}) {
        if (withPics && pics.empty()) continue;
        for (const auto& blocks : variants) {
            auto lines = layOut(blocks, {}, withPics ? rects : std::vector<TwipRect>{}, ConceptPage, p.conceptFontSize);
            if (!lines || lines->size() > 29 || lines->size() < 5) continue;
            content::ConceptSource c;
            if (withPics)
                for (size_t k = 0; k < pics.size() && k < 7; ++k) c.pictures[k] = pics[k];
            c.text = *lines;
            return c;
        }
    }
    throw std::runtime_error("chapter " + p.chapterNumber + ": a concept page does not fit");
}

}  // namespace

content::ChapterSource makeChapterSource(const ChapterProfile& profile) {
    const ChapterData data = chapterData(profile.number);
    Rng rng(0x51A7E5EEDull * 1000003ull + static_cast<std::uint64_t>(profile.number));
    content::ChapterSource src;

    // Questions: BankSize spread evenly over the nine topics.
    const int bank = profile.bankSize;
    BankSoFar asked;  // no question twice in the chapter
    for (int topic = 1; topic <= 9; ++topic) {
        const TopicData& t = data.topics[static_cast<size_t>(topic - 1)];
        const int count = bank / 9 + (topic <= bank % 9 ? 1 : 0);
        // Mostly numeric where the topic has templates; a kind that keeps
        // giving repeats makes way for the next one.
        const Kind cycle[] = {Kind::Correct, Kind::TrueFalse, Kind::False, Kind::Correct, Kind::False};
        int made = 0;
        int attempt = 0;
        int tries = 0;
        while (made < count) {
            if (++attempt > count * 200)
                throw std::runtime_error("chapter " + profile.chapterNumber + " topic " + std::to_string(topic) +
                                         ": too few distinct questions");
            const int shift = tries / 12;
            Kind kind = cycle[(made + shift) % 5];
            const bool numeric = !t.makers.empty() && ((made % 8 < 5) != (shift % 2 == 1));
            if (numeric) kind = Kind::Numeric;
            if (kind == Kind::False && t.myths.empty()) kind = Kind::Correct;
            if (kind == Kind::Correct && t.facts.empty()) kind = Kind::TrueFalse;
            Item it = kind == Kind::Numeric ? t.makers[static_cast<size_t>(made % t.makers.size())](rng)
                                            : statementItem(kind, data, topic, rng);
            auto built = buildQuestion(it, topic, profile, rng);
            if (!built || !asked.add(*built)) {
                ++tries;
                continue;
            }
            src.questions.push_back(std::move(built->q));
            ++made;
            tries = 0;
        }
    }

    // Concept pages: an overview, the topics, then worked examples and
    // common mistakes for the rest.
    const int pages = profile.conceptPageCount;
    std::vector<std::vector<std::vector<Block>>> pageVariants;
    {
        std::vector<Block> b{{"@" + profile.chapterTitle + "&{", false}};
        for (const auto& l : data.overview) b.push_back({l});
        b.push_back({"$", false});
        b.push_back({"The topics of this chapter:", false});
        std::vector<Block> list;
        for (int k = 1; k <= 9; ++k) list.push_back({"_ " + topicTitle(profile, k), false});
        std::vector<Block> full = b;
        full.insert(full.end(), list.begin(), list.end());
        pageVariants.push_back({full, b});
    }
    const int topicPages = std::min(9, pages - 1);
    {
        int topic = 1;
        for (int pg = 0; pg < topicPages; ++pg) {
            const int per = 9 / topicPages + (pg < 9 % topicPages ? 1 : 0);
            std::vector<Block> full, lean, leaner;
            for (int k = 0; k < per; ++k, ++topic) {
                auto a = topicBlocks(profile, data, topic, per == 1, per == 1, rng);
                auto c = topicBlocks(profile, data, topic, per == 1, false, rng);
                auto e = topicBlocks(profile, data, topic, false, false, rng);
                full.insert(full.end(), a.begin(), a.end());
                lean.insert(lean.end(), c.begin(), c.end());
                leaner.insert(leaner.end(), e.begin(), e.end());
            }
            pageVariants.push_back({full, lean, leaner});
        }
    }
    std::vector<int> exampleTopics;
    for (int k = 1; k <= 9; ++k)
        if (!data.topics[static_cast<size_t>(k - 1)].makers.empty()) exampleTopics.push_back(k);
    for (int pg = 1 + topicPages, extra = 0; pg < pages; ++pg, ++extra) {
        std::vector<std::vector<Block>> variants;
        if (extra % 2 == 0 && !exampleTopics.empty()) {
            const int topic = exampleTopics[static_cast<size_t>((extra / 2) % exampleTopics.size())];
            const TopicData& t = data.topics[static_cast<size_t>(topic - 1)];
            for (int tries = 0; tries < 3; ++tries) {
                std::vector<Block> b{{"@Worked Example: " + topicTitle(profile, topic) + "&{", false}};
                Item ex = t.makers[static_cast<size_t>((extra / 2 + tries) % t.makers.size())](rng);
                size_t start = 0;
                while (start <= ex.text.size()) {
                    size_t end = ex.text.find('\n', start);
                    if (end == std::string::npos) end = ex.text.size();
                    b.push_back({ex.text.substr(start, end - start)});
                    start = end + 1;
                }
                b.push_back({"$", false});
                b.push_back({"[Solution]", false});
                for (const auto& h : ex.help) b.push_back({h});
                b.push_back({"$", false});
                b.push_back({"Answer: " + ex.answer, false});
                variants.push_back(b);
            }
        } else {
            // Common mistakes, three topics a page.
            std::vector<Block> b{{"@Common Mistakes&{", false}};
            std::vector<Block> small = b;
            for (int k = 0; k < 3; ++k) {
                const int topic = 1 + (extra / 2 * 3 + k) % 9;
                const TopicData& t = data.topics[static_cast<size_t>(topic - 1)];
                if (t.myths.empty()) continue;
                const Statement& m = t.myths[static_cast<size_t>((extra / 2) % t.myths.size())];
                std::vector<Block> part{{"[" + topicTitle(profile, topic) + "]", false},
                                        {"Not so: " + m.text},
                                        {m.why}};
                b.insert(b.end(), part.begin(), part.end());
                if (k < 2) small.insert(small.end(), part.begin(), part.end());
            }
            variants = {b, small};
        }
        pageVariants.push_back(variants);
    }

    // Concept pictures go round the pages.
    const auto cPics = picturesWithin(profile.conceptPictures, profile.conceptImageMax);
    std::vector<std::vector<int>> picsOf(static_cast<size_t>(pages));
    for (size_t k = 0; k < cPics.size(); ++k) {
        auto& v = picsOf[(k + 1) % static_cast<size_t>(pages)];
        if (v.size() < 2) v.push_back(cPics[k]);
    }
    for (int pg = 0; pg < pages; ++pg) {
        auto page = conceptPage(pageVariants[static_cast<size_t>(pg)], picsOf[static_cast<size_t>(pg)], profile);
        if (page.pictures[0] == 0 && picsOf[static_cast<size_t>(pg)].size() > 1) {
            // Two pictures did not fit beside the text: try one.
            page = conceptPage(pageVariants[static_cast<size_t>(pg)], {picsOf[static_cast<size_t>(pg)][0]}, profile);
        }
        src.concepts.push_back(std::move(page));
    }
    return src;
}

}  // namespace quiz::sample
