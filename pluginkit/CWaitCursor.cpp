#include "CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace pluginkit {

namespace {
// An export run without a window system (a restore run headless) has no cursor to change.
bool HasCursor()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

CWaitCursor::CWaitCursor() : m_shown(HasCursor())
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    if (m_shown && HasCursor())
        QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (m_shown && HasCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

} // namespace pluginkit
