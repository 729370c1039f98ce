#pragma once
// The application's error box, replaced for a test: a modal box would block the test until someone
// closed it, and the test wants to know what it would have said.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "gui/application.h"

namespace error_boxes {

struct Box {
    QString caption;
    QString text;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << '"' << box.caption.toStdString() << "\": \"" << box.text.toStdString() << '"';
}

// Every box the program shows while the recorder lives, in order, instead of showing it.
class Recorder : public std::vector<Box> {
  public:
    Recorder() {
        gui::Application::setErrorBox([this](const QString& caption, const QString& text) {
            push_back({caption, text});
        });
    }
    ~Recorder() { gui::Application::setErrorBox({}); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The boxes' texts alone, in order.
    QStringList texts() const {
        QStringList all;
        for (const Box& box : *this) all.append(box.text);
        return all;
    }
};

// For a test in which no box may appear: each box fails the test with its text.
class Forbidden {
  public:
    Forbidden() {
        gui::Application::setErrorBox([](const QString&, const QString& text) {
            ADD_FAILURE() << "error box: " << text.toStdString();
        });
    }
    ~Forbidden() { gui::Application::setErrorBox({}); }
    Forbidden(const Forbidden&) = delete;
    Forbidden& operator=(const Forbidden&) = delete;
};

}  // namespace error_boxes
