// The 3D controls of the designs: captioned panels used as value displays,
// buttons with access keys, check boxes and frames; the answer box; picture
// controls that show placeable metafiles.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pictures/picture_bytes.h"
#include "engine/common/profile.h"
#include "engine/markup/surface.h"

namespace quiz {

class FormWidget;
class Metafile;

// Text colours of the designs.
inline const QColor DesignRed(255, 0, 0);
inline const QColor DesignBlue(0, 0, 255);
inline const QColor DesignBlack(0, 0, 0);
inline const QColor DesignGrey(192, 192, 192);
// The text of a disabled control.
inline const QColor DesignDimmed(128, 128, 128);

// A captioned 3D panel.  Its caption is plain text, never markup.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent);
    void setCaption(const std::string& text);
    std::string caption() const { return caption_; }
    void setForeColor(QColor c);

protected:
    // The caption in the panel's font, made smaller where it would not fit
    // (the designs' fonts are wider on today's font faces).
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fit();  // chooses the caption's font and wrapping for the panel's size

    std::string caption_;
    bool fitted_ = false;
    QFont fitFont_;
    int fitFlags_ = 0;
};

// A 3D button; "&Continue" makes Alt+C its access key.
class Command3D : public QPushButton {
    Q_OBJECT
public:
    Command3D(QWidget* parent, const std::string& caption);
    void setForeColor(QColor c);
    // Keys that reach the button as key presses (not as clicks).
    std::function<void(int charCode)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The focused button shows a dotted frame inside its edge, on the
    // screen only.
    void paintEvent(QPaintEvent* e) override;
};

// A 3D check box.  Setting its value from code raises its click at once.
class Check3D : public QCheckBox {
    Q_OBJECT
public:
    explicit Check3D(QWidget* parent);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

protected:
    void resizeEvent(QResizeEvent* e) override;  // the box grows with the design
    // A focused box shows a dotted frame around the box.
    void paintEvent(QPaintEvent* e) override;
};

// A 3D frame with a caption.
class Frame3D : public QGroupBox {
    Q_OBJECT
public:
    Frame3D(QWidget* parent, const std::string& caption);
    void setForeColor(QColor c);
};

// A text box whose key presses go to a handler (character codes, 13 for
// Enter) before it takes them as ordinary typing.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);
    std::function<void(int charCode)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The style that sizes check boxes and scroll bar arrows with the design.
QStyle* designStyle();

// The character code of a key event as a key press sees it (0: none).
int keyCharCode(const QKeyEvent* e);

// One picture control: shows a placeable metafile at its natural size,
// drawn from its records at every paint (as vectors, where the paint is
// recorded or printed).
class PictureControl : public QWidget {
    Q_OBJECT
public:
    PictureControl(QWidget* parent, PictureBytes bytes);
    ~PictureControl() override;
    bool hasPicture() const;
    QSizeF naturalSizeTwips() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double pixelsPerTwip() const;
    void drawPicture(QPainter& painter) const;

    std::unique_ptr<Metafile> picture_;
};

// A window's picture array, built from a picture set: index -> control.
class PictureArrayWidget final : public PictureArray {
public:
    // Creates the controls on `form`, all hidden.
    PictureArrayWidget(FormWidget& form, const PictureSet& set, PictureWindow window);
    bool exists(int index) const override;
    void show(int index) override;
    void hide(int index) override;
    bool isShown(int index) const override;
    PictureControl* control(int index) const;

private:
    std::vector<PictureControl*> controls_;  // nullptr where the set has no entry
};

}  // namespace quiz
