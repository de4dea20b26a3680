#include "CDialog.h"

#include "ModalRun.h"
#include "StoreScope.h"

#include <QPushButton>

namespace pluginkit {

CDialog::CDialog(int dialogId, QWidget* parent) : QDialog(parent), m_dialogId(dialogId)
{
    setObjectName(QString::number(dialogId));
}

void CDialog::ConnectButton(QPushButton* button, std::function<void()> handler)
{
    connect(button, &QPushButton::clicked, this, [handler = std::move(handler)] { RunButton(handler); });
}

int CDialog::DoModal()
{
    OnInitDialog();
    return ExecModal(*this);
}

} // namespace pluginkit
