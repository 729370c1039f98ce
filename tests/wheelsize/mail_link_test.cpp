// The mail link through the Windows shell to the program registered for mailto:, a stand-in that
// records the URL it gets. CTest runs it on an English and on a Russian system (Wine's code page
// follows LC_ALL): the subject must arrive as written on both.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "gui/shell.h"
#include "support/error_boxes.h"
#include "support/qt_printers.h"
#include "wheelsize/start_up.h"

namespace {

// Registers a program for mailto: for the lifetime of the object and then puts back what was
// there (the prefix's own handler).
class MailProgram {
  public:
    explicit MailProgram(const std::wstring& command) {
        ok_ = RegCreateKeyExW(HKEY_CLASSES_ROOT, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                              &key_, nullptr) == ERROR_SUCCESS;
        if (!ok_) return;
        wchar_t previous[1024] = {};  // the last one stays null: the value's end
        DWORD type = 0;
        DWORD size = sizeof previous - sizeof(wchar_t);
        if (RegQueryValueExW(key_, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(previous),
                             &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ)) {
            previous_ = std::wstring(previous);
            previousType_ = type;
        }
        ok_ = set(command, REG_SZ);
    }
    ~MailProgram() {
        if (key_ == nullptr) return;
        if (previous_) {
            set(*previous_, previousType_);
        } else {
            RegDeleteValueW(key_, nullptr);
        }
        RegCloseKey(key_);
    }
    bool ok() const { return ok_; }

  private:
    static constexpr const wchar_t* kKey = L"mailto\\shell\\open\\command";

    bool set(const std::wstring& value, DWORD type) {
        return RegSetValueExW(key_, nullptr, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                              DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

    HKEY key_ = nullptr;
    bool ok_ = false;
    std::optional<std::wstring> previous_;
    DWORD previousType_ = REG_SZ;
};

std::wstring quoted(const QString& path) {
    return L"\"" + QDir::toNativeSeparators(path).toStdWString() + L"\"";
}

TEST(MailLink, ReachesTheMailProgramAsWritten) {
    const error_boxes::Recorder errors;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("url.txt"));
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/fake_mail_program.exe");
    ASSERT_TRUE(QFile::exists(program));
    const MailProgram registered(quoted(program) + L" " + quoted(record) + L" \"%1\"");
    ASSERT_TRUE(registered.ok());

    const std::unique_ptr<wheelsize::TForm1> form = wheelsize::createForm1();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("Label9")), Qt::LeftButton);
    // The shell starts the program and returns; the record appears when the program has run.
    QByteArray url;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(record);
            if (!file.open(QIODevice::ReadOnly)) return false;
            url = file.readAll();
            return true;
        },
        60000));
    EXPECT_EQ(QString::fromUtf8(url),
              QStringLiteral("mailto:author@example.org?Subject=Про шинный калькулятор"));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
