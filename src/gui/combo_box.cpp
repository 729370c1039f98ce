#include "gui/combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace gui {

namespace {

// List entries of one fixed height, whatever the font.
class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ComboBox::kEntryHeight);
        return size;
    }
};

// A narrow arrow button and a thin frame, so that two digits in a large font still fit a combo box
// 49 pixels wide: a 15-pixel button inside a 2-pixel edge. Windows gives two 21-pixel digits of the
// form face 24 pixels (each advance rounded up to whole pixels), one more than a 17-pixel button,
// the classic width, would leave them.
class CompactComboStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox) {
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        constexpr int kEdge = 2;
        constexpr int kButton = 15;
        const QRect r = option->rect;
        QRect result;
        switch (sub) {
            case SC_ComboBoxArrow:
                result = QRect(r.right() - kEdge - kButton + 1, r.top() + kEdge, kButton,
                               r.height() - 2 * kEdge);
                break;
            case SC_ComboBoxEditField:
                result = QRect(r.left() + kEdge, r.top() + kEdge, r.width() - 2 * kEdge - kButton,
                               r.height() - 2 * kEdge);
                break;
            default:
                return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        return visualRect(option->direction, r, result);
    }
};

// What a screen reader learns of the box. On Linux Qt names an editable combo box by its text and
// expects a buddy label to say what it is; these boxes share one row caption between three of
// them, so each carries its own accessible name, reported as the name, with the text as the
// value. The rest is what any widget reports, plus the opening of the list.
class AccessibleComboBox : public QAccessibleWidget {
  public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !box()->accessibleName().isEmpty()) {
            return box()->accessibleName();
        }
        if (t == QAccessible::Name || t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEditable();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleComboBox(const QString& className, QObject* object) {
    if (className != QLatin1String(ComboBox::staticMetaObject.className())) return nullptr;
    return new AccessibleComboBox(static_cast<ComboBox*>(object));
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = (QAccessible::installFactory(accessibleComboBox), true);
    (void)accessible;
    auto* style = new CompactComboStyle();
    style->setParent(this);
    setStyle(style);
    // Editable from the start, so that the settings below apply to the edit field that stays;
    // a later setEditable(true) from the form is then a no-op.
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new FixedHeightDelegate(this));
    // The only source of change reports: the text of the edit field, whatever changed it. Picks
    // and steps set the text through it as well; comparing with the last text seen drops the
    // repeats Qt sends when a pick puts back the same text.
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::onTextChanged);
    view()->installEventFilter(this);
}

ComboBox::~ComboBox() { view()->removeEventFilter(this); }

void ComboBox::onTextChanged(const QString& text) {
    if (text == lastText_) return;
    lastText_ = text;
    emit changed();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) return stepInOpenList(-1);
            if (key->key() == Qt::Key_Down) return stepInOpenList(+1);
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// In the open list, Up and Down make the next entry the text at once, as they do with the list
// closed; hovering with the mouse only highlights.
bool ComboBox::stepInOpenList(int step) {
    const int from =
        view()->currentIndex().isValid() ? view()->currentIndex().row() : currentIndex();
    const int to = from + step;
    if (to < 0 || to >= count()) return true;
    const QModelIndex target = model()->index(to, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(target);
    view()->scrollTo(target);
    setCurrentIndex(to);
    return true;
}

}  // namespace gui
