#pragma once
// The one scroll area of a page in a tab widget: the whole page inside it, scrolled when the page
// is taller than its tab shows. The area takes the keyboard focus in its turn (Tab), so that Page
// Down, Page Up, the arrows, Home and End move the page as they move a text, and the mouse wheel
// moves it wherever the pointer is; a control inside that Tab reaches comes into view.
//
// In a window that scrolls as a whole (ScreenFit), the page scrolls with the window and has no
// scroll of its own: the area asks for the page's whole height, which the window's content then
// gives it, and the keys that would move the page move the window. So two scroll bars never stand
// side by side.

#include <QScrollArea>

class QKeyEvent;

namespace gui {

// Home and End take `area` to its start and its end, as they take a text; false for another key.
bool scrollToAnEnd(QAbstractScrollArea* area, const QKeyEvent* event);

class PageScrollArea : public QScrollArea {
    Q_OBJECT

  public:
    explicit PageScrollArea(QWidget* parent = nullptr);

    // Told by ScreenFit when the window around the page begins or ends to scroll.
    void scrollWithTheWindow(bool withTheWindow);
    bool scrollsWithTheWindow() const { return withTheWindow_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void askForThePagesHeight();

    bool withTheWindow_ = false;
};

}  // namespace gui
