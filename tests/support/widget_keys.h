#pragma once
// Keys and readable strings for the widget and window tests.

#include <QApplication>
#include <QString>
#include <QTest>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace uvo::test {

// Keys go where the user's would: to the widget that has the focus.
inline QWidget* focused() {
    return QApplication::focusWidget();
}
inline void type(const QString& text) {
    for (QChar ch : text)
        QTest::keyClick(focused(), ch.toLatin1());
}
inline void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(focused(), k, mods);
}

} // namespace uvo::test
