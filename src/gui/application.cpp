#include "gui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "runtime/error_message.h"

namespace gui {

namespace {

struct State {
    QString title;
    Application::ErrorBox errorBox;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

QString Application::titleFromProgramPath(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString Application::defaultTitle() {
    return titleFromProgramPath(QCoreApplication::arguments().value(0));
}

QString Application::title() { return state().title; }

QIcon Application::icon(const QString& resource) {
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void Application::setTitle(const QString& title) {
    state().title = title;
    // The application name, not the display name: Qt appends a display name to window captions.
    QCoreApplication::setApplicationName(title);
}

void Application::setErrorBox(ErrorBox box) { state().errorBox = std::move(box); }

void Application::showException(const std::exception& error) {
    showError(QString::fromStdString(runtime::errorBoxText(error.what())));
}

void Application::showError(const QString& text) {
    if (state().errorBox) {
        state().errorBox(title(), text);
    } else {
        showDefaultBox(title(), text);
    }
}

void Application::showDefaultBox(const QString& caption, const QString& text) {
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, active);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace gui
