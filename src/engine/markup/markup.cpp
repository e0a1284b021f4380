/*
 * Draws one line of marked-up content on a DrawingSurface. After tabbing to the text column and
 * printing any prefix, it walks the line: mark characters change font, size, underline or vertical
 * position, and plain characters are batched into runs by RunBuffer. Raise, symbol-font and lower
 * marks are one-shots, kept in the caller's MarkupState and undone after the next printed
 * character. Because that state outlives the call, a one-shot mark at a line's end still applies
 * to the first character of the next line drawn with it.
 */
#include "engine/markup/markup.h"

#include <string>

namespace quiz {
namespace {

// Collects characters printed in one font at one height and hands them to
// the surface as one run.  Flushed before anything changes the font or the
// print position, so every run is printed where its first character would
// have been.
class RunBuffer {
public:
    explicit RunBuffer(DrawingSurface& surface) : surface_(surface) {}
    RunBuffer(const RunBuffer&) = delete;
    RunBuffer& operator=(const RunBuffer&) = delete;

    void add(char c) { text_.push_back(c); }
    // An empty buffer prints nothing, so a change with no text waiting emits no zero-length run.
    void flush() {
        if (text_.empty()) return;
        surface_.printText(text_);
        text_.clear();
    }

    // Buffered text is flushed first so it prints at the old height, not the new one.
    void moveY(float by) {
        flush();
        surface_.setCurrentY(surface_.currentY() + by);
    }
    // An unchanged setting returns early so a run is not split needlessly.
    void setFontName(std::string_view name) {
        if (surface_.font().name == name) return;
        flush();
        surface_.setFontName(std::string(name));
    }
    void setFontSize(double points) {
        if (surface_.font().size == points) return;
        flush();
        surface_.setFontSize(points);
    }
    void setUnderline(bool on) {
        if (surface_.font().underline == on) return;
        flush();
        surface_.setFontUnderline(on);
    }

private:
    DrawingSurface& surface_;
    std::string text_;
};

}  // namespace

void drawMarkupLine(DrawingSurface& surface, std::string_view line, std::string_view prefix,
                    MarkupState& state) {
    surface.printTab(TextTabColumn);
    if (!prefix.empty()) surface.printText(prefix);

    RunBuffer out(surface);
    for (char c : line) {
        // The codes, tested in this order.  No substitution yields a code.
        if (c == SpaceMark) c = ' ';
        if (c == RaiseMark) {
            out.moveY(-ShiftTwips);
            state = MarkupState::Raised;
            continue;
        }
        if (c == SymbolMark) {
            out.setFontName(SymbolFontName);
            state = MarkupState::SymbolFont;
            continue;
        }
        if (c == DashMark) c = DashChar;
        else if (c == MicroMark) c = MicroChar;
        if (c == LowerMark) {
            out.moveY(ShiftTwips);
            state = MarkupState::Lowered;
            continue;
        }
        if (c == LargeTextMark) {
            out.setFontSize(LargeTextSize);
            continue;
        }
        if (c == NormalTextMark) {
            out.setFontSize(NormalTextSize);
            continue;
        }
        if (c == CommaMark) c = ',';
        if (c == UnderlineOnMark) {
            out.setUnderline(true);
            continue;
        }
        if (c == UnderlineOffMark) {
            out.setUnderline(false);
            continue;
        }
        if (c == DownMark) {
            out.moveY(MoveTwips);
            continue;
        }
        if (c == UpMark) {
            out.moveY(-MoveTwips);
            continue;
        }

        // A printed character ends a pending one-shot.
        out.add(c);
        // Undoing after add means the undoing flush prints the character in its shifted form: with
        // Raised, the Y moves by -ShiftTwips, the character is buffered, and then
        // moveY(ShiftTwips) flushes it at the raised height and moves back down.
        switch (state) {
            case MarkupState::None:
                break;
            case MarkupState::Raised:
                out.moveY(ShiftTwips);
                break;
            case MarkupState::SymbolFont:
                out.setFontName(NormalFontName);
                break;
            case MarkupState::Lowered:
                out.moveY(-ShiftTwips);
                break;
        }
        state = MarkupState::None;
    }
    // Prints whatever run is still buffered at the line's end.
    out.flush();
}

}  // namespace quiz
