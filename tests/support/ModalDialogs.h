#pragma once
// For tests of windows that run a modal loop of their own (exec): the test's part is queued before
// the call and runs inside that loop. Header only, for GUI tests.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Runs act on the modal dialog that the next call opens, once it runs; act must end it.
inline void whenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

} // namespace testsupport
