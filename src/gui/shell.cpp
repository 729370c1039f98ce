#include "gui/shell.h"

#include <utility>

#include "gui/code_page_1251.h"

namespace gui {

namespace {

Shell::Execute& replacement() {
    static Shell::Execute execute;
    return execute;
}

}  // namespace

QByteArray Shell::toAnsi(const QString& text) {
    return QByteArray::fromStdString(toCp1251(text.toStdU16String()));
}

QString Shell::fromAnsi(QByteArrayView text) {
    return QString::fromStdU16String(
        fromCp1251(std::string_view(text.data(), size_t(text.size()))));
}

QUrl Shell::urlFor(const QString& file) {
    const QUrl url(file, QUrl::TolerantMode);
    if (!url.scheme().isEmpty()) return url;
    return QUrl::fromLocalFile(file);
}

void Shell::setExecute(Execute execute) { replacement() = std::move(execute); }

void Shell::execute(QWidget* owner, const char* operation, const char* file, const char* parameters,
                    const char* directory, int showCommand, const Failed& failed) {
    if (replacement()) {
        replacement()(owner, operation, file, parameters, directory, showCommand, failed);
    } else {
        executeOnDesktop(owner, operation, file, parameters, directory, showCommand, failed);
    }
}

}  // namespace gui
