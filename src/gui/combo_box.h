#pragma once
// An editable drop-down combo box that reports each change of its text exactly once, whether the
// user typed, deleted, pasted or cut, picked an entry with the mouse, or stepped through the
// entries with Up and Down (with the list closed or open). It never completes what the user types
// and never adds a typed text to its list. Entries are a fixed 24 pixels high.

#include <QComboBox>
#include <QString>

namespace gui {

class ComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    static constexpr int kEntryHeight = 24;

  signals:
    // The text differs from the one last reported (or seen while the form was being built).
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onTextChanged(const QString& text);
    bool stepInOpenList(int step);

    QString lastText_;
};

}  // namespace gui
