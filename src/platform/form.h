// Windows built from a design in twips: the window life cycle (load, show,
// hide, unload), the scaling of the design to the window, and the controls
// placed by their twip rectangles.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/common/profile.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "engine/markup/surface.h"

namespace quiz {

class DrawingSurface;

// Twips of the design canvas that the maximized windows scale to fill.
inline constexpr int DesignWidth = 9600;
inline constexpr int DesignHeight = 7200;

// A font as the designs name it: family, points, bold.
struct DesignFont {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = true;
};

enum class WindowKind {
    Maximized,  // fixed border, no control box, maximized, close refused
    Dialog,     // a smaller window over a disabled one, at its twip place
};

// The top-level widget of a window.  It scales its controls from twips and
// paints its retained drawing surface, if it has one.
class FormWidget : public QWidget {
    Q_OBJECT
public:
    FormWidget(WindowKind kind, bool closeBox, bool resizable);

    // Shows the window: a maximized one over the screen's available area,
    // its frame included; a fixed one with a border that the window manager
    // neither moves (when maximized) nor resizes.  A sizable one, restored
    // by the user, stands at `restored` (pixels on the screen, its frame
    // included).  Dialogs show at `place` (pixels, the frame's top left)
    // with client size `size`.
    void showMaximizedWindow(QRect restored);
    void showDialogWindow(QPoint place, QSize size);

    // Pixels per twip.
    double scale() const { return scale_; }
    // Where the design canvas stands in the window (pixels): a window wider
    // than the canvas's proportions shows it centred, its background on
    // both sides.
    QRect designArea() const;
    void setFixedScale(double pxPerTwip);  // dialogs: the program-wide scale

    // Places `w` (a child of this form or of one of its controls) at a twip
    // rectangle relative to its parent, with a design font.
    void place(QWidget* w, TwipRect rect, const DesignFont& font);
    void place(QWidget* w, TwipRect rect);  // keeps the form's font

    void setDesignFont(const DesignFont& font);
    void setBackground(QColor c);

    // Retained drawing: painted in twips beneath the controls; a change of
    // the surface repaints the text it touched.
    void setSurface(DrawingSurface* surface);

    // Full-screen windows: while another one of the program stands over this
    // one nothing of it shows, and it holds no screen buffer.  It is painted
    // anew when it shows again: shown or brought to the front, or when the
    // window over it goes.
    void showOnTop();    // before showing it: on top of the others
    void coverOthers();  // after showing it: those it stands over whole lie beneath

    std::function<void(int key, Qt::KeyboardModifiers)> onKeyUp;  // key preview
    std::function<void()> onCloseRequest;  // only for windows with a close box

    QFont fontFor(const DesignFont& f) const;

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        TwipRect rect;
        DesignFont font;
        bool hasFont;
    };
    void relayout();
    void apply(const Placed& p);
    // Creates the native window and tells the window manager its caption
    // and frame rules, before it shows.
    void prepareFrame();
    void surfaceChanged();
    void setCovered(bool covered);
    void watchCovering();
    bool shrinkBuffer();
    static void uncoverTop();  // the topmost full-screen window shows

    WindowKind kind_;
    bool closeBox_;
    bool resizable_;
    double scale_ = 1.0 / 15.0;
    int designLeft_ = 0;  // pixels left of the design canvas
    bool fixedScale_ = false;
    bool covered_ = false;
    bool hiddenOnServer_ = false;  // reported wholly covered by the window system
    DesignFont designFont_;
    std::vector<Placed> placed_;
    DrawingSurface* surface_ = nullptr;
    SurfacePainter surfacePainter_;
};

// The program-wide scale: pixels per twip that make the design canvas fill
// the primary screen's available area.
double screenScale();
// The design canvas's top left on the primary screen at that scale: the
// canvas stands centred across a screen wider than its proportions.
QPoint designOrigin();
// A design rectangle (twips from the canvas's top left) on the screen.
QRect onScreen(const TwipRect& r);

// A window object: it lives for the whole run; its widget is built by
// load() and destroyed by unload(); tables kept in the object survive.
class Window {
public:
    explicit Window(PlatformServices& services) : services_(services) {}
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window and runs its Load handler at once, inside the caller;
    // loading a loaded window does nothing.
    void load();
    // Loads if needed, shows and brings to the front; never modal.
    void show();
    void hide();
    // Destroys the widget and its controls; the object stays.  A handler
    // may unload its own window and run on.
    void unload();

    bool isLoaded() const { return form_ != nullptr; }
    bool isVisible() const { return form_ && form_->isVisible(); }
    void setEnabled(bool on);
    bool isEnabled() const { return form_ && form_->isEnabled(); }
    void setCaption(const std::string& text);
    std::string caption() const;

    FormWidget* form() {
        load();
        return form_;
    }

    // The window's name, as the designs call it.
    virtual const char* name() const = 0;

protected:
    virtual WindowKind kind() const { return WindowKind::Maximized; }
    virtual bool hasCloseBox() const { return false; }
    virtual bool isResizable() const { return false; }
    // Dialog windows: their place and client size in twips, and the window
    // they stand over.
    virtual TwipRect dialogRect() const { return {}; }
    // Sizable full-screen windows: their place and size, frame included,
    // when the user restores them from maximized.
    virtual TwipRect restoredRect() const { return {0, 0, DesignWidth, DesignHeight}; }
    virtual QWidget* owner() { return nullptr; }
    virtual void build(FormWidget& form) = 0;
    virtual void onLoad() {}
    // Before the widget goes: controls kept by the object are let go here.
    virtual void onUnload() {}
    // Tab order and first focus, after build.
    virtual void afterBuild() {}

    // Connects a control's signal to a handler of this window, which then
    // runs through the handler runner (the error rule); the signal's own
    // arguments are dropped, `bound` ones are passed (a control's index).
    template <typename Sender, typename Signal, typename W, typename... Params, typename... Bound>
    void connectHandler(const Sender& sender, Signal signal, void (W::*handler)(Params...), Bound... bound) {
        static_assert(std::is_base_of_v<Window, W>, "a handler of this window");
        W* self = static_cast<W*>(this);
        QObject::connect(sender, signal, sender, [this, self, handler, bound...] {
            services_.handlers.run([&] { (self->*handler)(bound...); });
        });
    }
    // The same for an event that a control or form calls back (key presses,
    // key preview, timer ticks, close requests): its arguments are passed.
    template <typename W, typename... Params>
    void connectHandler(std::function<void(Params...)>& event, void (W::*handler)(Params...)) {
        static_assert(std::is_base_of_v<Window, W>, "a handler of this window");
        W* self = static_cast<W*>(this);
        event = [this, self, handler](Params... args) {
            services_.handlers.run([&] { (self->*handler)(args...); });
        };
    }

    PlatformServices& services() { return services_; }

private:
    PlatformServices& services_;
    FormWidget* form_ = nullptr;
};

}  // namespace quiz
