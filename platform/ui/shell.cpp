#include "shell.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <array>
#include <utility>

#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h relies on its types.
#include <shellapi.h>
#endif

namespace ui {

namespace {

// Built on first use and empty until setExecute fills it, so by default execute takes the desktop
// path.
Shell::Execute& replacement() {
    static Shell::Execute execute;
    return execute;
}

// Bytes 0x80..0xBF of code page 1251; 0xC0..0xFF are U+0410..U+044F (А..я) in order, and
// 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 64> kHighHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};
constexpr char16_t kFirstLetter = u'\u0410';  // А, byte 0xC0

char16_t decode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(kFirstLetter + (byte - 0xC0));
    return kHighHalf[byte - 0x80u];
}

char encode(char16_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= kFirstLetter && c < kFirstLetter + 64) {
        return static_cast<char>(0xC0 + (c - kFirstLetter));
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QByteArray Shell::toAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // One byte for each UTF-16 unit: either half of a surrogate pair is unmapped, so a character
    // beyond U+FFFF becomes "??", as Windows' own conversion gives it.
    for (QChar c : text) bytes.append(encode(c.unicode()));
    return bytes;
}

QString Shell::fromAnsi(QByteArrayView text) {
    QString decoded;
    decoded.reserve(text.size());
    for (char byte : text) decoded.append(QChar(decode(static_cast<unsigned char>(byte))));
    return decoded;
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

#ifdef _WIN32

void Shell::executeOnDesktop(QWidget* owner, const char* operation, const char* file,
                             const char* parameters, const char* directory, int showCommand,
                             const Failed& failed) {
    const HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const HINSTANCE result =
        ShellExecuteA(window, operation, file, parameters, directory, showCommand);
    // The result is a number in a handle's clothing: 32 and below are error codes.
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed) failed();
}

#else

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

#endif

}  // namespace ui
