// The desktop body of the shell layer: xdg-open stands in for the shell's "open".
#include "gui/shell.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>

namespace gui {

// The desktop has no shell call of this form: "open" of a file or URL goes to the desktop's
// opener, xdg-open, which starts the registered program; its window is the program's own
// business, so the owner and show command have nothing to act on. Parameters and a working
// directory only apply to starting a program, which this layer never does.
//
// xdg-open ends with a nonzero status when nothing could open the URL (no program registered,
// none of its fallbacks present). Started detached, its status would be lost, so it runs as a
// child whose end is watched from the event loop; it may not end before the program it starts
// does, which is why nothing waits for it.
void Shell::executeOnDesktop(QWidget* /*owner*/, const char* operation, const char* file,
                             const char* /*parameters*/, const char* /*directory*/,
                             int /*showCommand*/, const Failed& failed) {
    const auto fail = [failed] {
        if (failed) failed();
    };
    // No operation means the default one, which for a document or URL is "open".
    if (file == nullptr || (operation != nullptr && QByteArrayView(operation) != "open")) {
        fail();
        return;
    }
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromLatin1(urlFor(fromAnsi(file)).toEncoded())});
    opener->setStandardInputFile(QProcess::nullDevice());
    // Whatever the opener says goes to the program's own terminal.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) fail();
                         opener->deleteLater();
                     });
    // A crash also ends in finished(); only a start that never happened ends here alone.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         fail();
                         opener->deleteLater();
                     });
    // A program closed while its opener still waits leaves the opener be: deleting it would kill
    // it and report that as a failure while the program goes down.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener,
                     [opener] {
                         opener->disconnect();
                         opener->setParent(nullptr);
                     });
    opener->start();
}

}  // namespace gui
