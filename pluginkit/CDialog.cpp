#include "CDialog.h"

#include "ModalRun.h"

namespace pluginkit {

CDialog::CDialog(int dialogId, QWidget* parent) : QDialog(parent), m_dialogId(dialogId)
{
    setObjectName(QString::number(dialogId));
}

int CDialog::DoModal()
{
    OnInitDialog();
    return ExecModal(*this);
}

} // namespace pluginkit
