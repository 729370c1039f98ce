#pragma once
// A window of fixed size that stays reachable on a screen smaller than its form.
//
// Where the window with its frame fits the available area of its screen (the screen less task bars
// and panels), nothing changes: the form's size, place and widget tree stay exactly as the form
// gives them. Where it does not fit, the window takes the largest size the available area allows,
// its controls move into a scroll area (scroll bars, the mouse wheel, and the control that gets the
// keyboard focus scrolled into view), and the window moves just enough to lie inside the area. The
// window fits again whenever it moves to another screen or its screen's size, scale or panels
// change, and goes back to the form's own size and tree when there is room.

#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace ui {

class ScreenFit : public QObject {
    Q_OBJECT

  public:
    // Watches `window`, a top-level widget whose fixed size is the size its form gives it, from
    // its next show on. The watcher is a child of the window.
    static void install(QWidget* window);

    // The scroll area that holds the window's controls while the window is smaller than its
    // form; null while the form fits.
    static QScrollArea* scrollArea(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ScreenFit(QWidget* window);

    void fit();
    void watch(QScreen* screen);
    void wrap();
    void unwrap();
    void showWhole(const QWidget* control);

    QWidget* window_;
    QSize formSize_;
    QPointer<QScreen> screen_;
    QPointer<QScrollArea> scroll_;
};

}  // namespace ui
