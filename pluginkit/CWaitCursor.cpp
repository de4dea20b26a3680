#include "CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace pluginkit {

CWaitCursor::CWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

} // namespace pluginkit
