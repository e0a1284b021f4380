// The retained drawing surface of a page window, in twips.  It keeps a
// display list of text runs; the window paints from it and tests read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

struct FontSpec {
    std::string name = "Times New Roman";
    double size = 12.0;  // points
    bool bold = true;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Font measurements in twips (1440 per inch, 20 per point).  The windows
// use the real fonts; tests use a fixed fake.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double averageCharWidth(const FontSpec& font) const = 0;  // one tab column
    virtual double lineHeight(const FontSpec& font) const = 0;        // one output line
    // Width of Windows-1252 text in this font.
    virtual double textWidth(const FontSpec& font, std::string_view cp1252) const = 0;
};

// One piece of text as printed: its top-left corner in twips, the font in
// force and the Windows-1252 bytes.
struct TextRun {
    double x = 0;
    double y = 0;
    FontSpec font;
    std::string text;
};

class DrawingSurface {
public:
    DrawingSurface(const FontMetrics& metrics, FontSpec baseFont);

    // Erase the drawing; print position to the top left; fonts kept.
    void clear();

    float currentY() const { return currentY_; }
    void setCurrentY(float y) { currentY_ = y; }
    double currentX() const { return currentX_; }

    const FontSpec& font() const { return font_; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(double points) { font_.size = points; }
    void setFontUnderline(bool on) { font_.underline = on; }

    // Tab column n (from 1): to column n of this output line, or of the next
    // output line when the print position already stands past it.
    void printTab(int column);
    // Text at the print position, without ending the line.
    void printText(std::string_view cp1252);
    // End the output line: the position goes to the left of the next one.
    void newLine();

    const std::vector<TextRun>& runs() const { return runs_; }

    // Called after every change of the display list (repaint hook).
    void setChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

private:
    void changed() {
        if (changed_) changed_();
    }

    const FontMetrics& metrics_;
    FontSpec font_;
    float currentY_ = 0;
    double currentX_ = 0;
    std::vector<TextRun> runs_;
    std::function<void()> changed_;
};

// Picture controls of a page window, by index.  Showing or hiding an index
// that has no control is a content error (the page named a missing picture).
class PictureArray {
public:
    virtual ~PictureArray() = default;
    virtual bool exists(int index) const = 0;
    virtual void show(int index) = 0;
    virtual void hide(int index) = 0;
    virtual bool isShown(int index) const = 0;
};

}  // namespace quiz
