#pragma once
// A window of fixed size that stays reachable on a screen smaller than its form.
//
// Where the window with its frame fits the available area of its screen (the screen less task bars
// and panels), nothing changes: the form's size, place and widget tree stay exactly as the form
// gives them. Where it does not fit, its controls move into a scroll area (scroll bars, the mouse
// wheel, and the control that gets the keyboard focus scrolled into view), and the window is sized
// to the area in one of two ways:
//
// - by the program, where it may place its windows (Windows, X11): the largest size the area
//   allows, moved just enough that the window, frame and caption included, lies inside the area;
// - by the window manager, where only the compositor knows the window's place and the panels
//   (Wayland): the window asks to be maximised, and the form keeps its size inside the view.
//
// The frame counts: a window manager tells its size only after the window appears, and may change
// it later, so the window fits again whenever the frame changes, as it does when the window moves
// to another screen or its screen's size, scale or panels change. It goes back to the form's own
// size and tree when there is room.
//
// While the window scrolls, the mouse wheel scrolls it wherever the pointer is; only the control
// that has the keyboard focus keeps the wheel for itself (a focused combo box steps through its
// list), and so does a list (a table view), which scrolls its rows; the wheel gives no control the
// focus. So it is too over controls that join the
// window while it scrolls (a page built when first shown).
//
// A page with a scroll area of its own (PageScrollArea) scrolls with the window meanwhile: the
// control that holds it (a tab widget) grows to the page's whole height, the scrolled content with
// it, and goes back to the form's size when the page is shorter or out of view.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace gui {

class PageScrollArea;

class ScreenFit : public QObject {
    Q_OBJECT

  public:
    enum class Sizing { ByProgram, ByWindowManager };

    // Watches `window`, a top-level widget whose fixed size is the size its form gives it, from
    // its next show on, sized as this platform allows. The watcher is a child of the window.
    static void install(QWidget* window);
    static void install(QWidget* window, Sizing sizing);

    // The scroll area that holds the window's controls while the window is smaller than its
    // form; null while the form fits. Its content is the form, taller where a page asks for more.
    static QScrollArea* scrollArea(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ScreenFit(QWidget* window, Sizing sizing);

    void fit();
    void fitToANewFrame();
    void followScreen(QScreen* screen);
    void wrap();
    void unwrap();
    void adopt(QWidget* control);
    void takeIn(QWidget* control);
    void keepFromWheelFocus(QWidget* control);
    void holdPage(PageScrollArea* page);
    void growForPages();
    void showWhole(const QWidget* control);
    void sizeToArea(QSize room);
    void sizeToForm();
    void maximise();

    QWidget* window_;
    Sizing sizing_;
    QSize formSize_;
    QMargins frame_;  // the frame that the last fit counted
    QPointer<QScreen> screen_;
    QPointer<QScrollArea> scroll_;
    bool maximiseWhenShown_ = false;
    QList<QPointer<QWidget>> wheelFocusControls_;  // their wheel focus is off while scrolling
    // The form's controls that hold a page with a scroll area of its own, and their places in the
    // form, while the window scrolls.
    struct Holder {
        QPointer<QWidget> control;
        QRect inTheForm;
    };
    QList<Holder> holders_;
};

}  // namespace gui
