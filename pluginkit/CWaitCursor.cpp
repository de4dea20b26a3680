#include "CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace pluginkit {

namespace {

// The override cursor lives in the GUI application's state: under a plain QCoreApplication, Qt's
// cursor calls would write into state that is not there.
bool HasScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

CWaitCursor::CWaitCursor() : m_shown(HasScreen())
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (m_shown)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

} // namespace pluginkit
