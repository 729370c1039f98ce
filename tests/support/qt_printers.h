#pragma once
// Lets Google Test print Qt texts readably in failure messages (QStringList prints element-wise).

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
