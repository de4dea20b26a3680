#include "DriveForm.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace rotavel {

DriveForm::DriveForm(const QString& name)
{
    setObjectName(name);
}

void DriveForm::bringToFront()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->showNormal();
        frame->raise();
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    }
}

void DriveForm::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

} // namespace rotavel
