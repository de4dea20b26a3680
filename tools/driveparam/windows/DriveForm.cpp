#include "DriveForm.h"

#include <QCloseEvent>

namespace rotavel {

DriveForm::DriveForm(const QString& name)
{
    setObjectName(name);
}

void DriveForm::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

} // namespace rotavel
