#pragma once
// The wheelsize window: a tyre marking in three boxes, the three dimensions computed from it in
// inches or centimetres, and a link that starts a mail message to the author.

#include <QIcon>
#include <QWidget>
#include <memory>

namespace wheelsize::Ui {
class Form1;
}

namespace wheelsize {

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // MAINICON, the application's icon.
    static QIcon mainIcon();

  protected:
    // Enter anywhere in the window presses the default button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Event handlers; Qt calls each through gui::Application::guard.
    void Button1Click();
    void FormCreate();
    void Label9Click();
    void Clculate();
    void RadioButton1Click();
    void RadioButton2Click();

    std::unique_ptr<Ui::Form1> ui_;
};

}  // namespace wheelsize
