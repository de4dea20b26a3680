#include "CDeleteControllerDlg.h"

#include "CController.h"
#include "CSubnet.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CDeleteControllerDlg::CDeleteControllerDlg(CNetwork& network, QWidget* parent) : QDialog(parent), m_network(network)
{
    setObjectName(QStringLiteral("245"));
    setWindowTitle(QStringLiteral("Delete Controller"));
    m_controllers = new QListWidget(this);
    m_controllers->setObjectName(QStringLiteral("1001"));
    m_controllers->setSelectionMode(QAbstractItemView::MultiSelection);
    m_controllers->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    m_delete = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::ActionRole);
    m_delete->setObjectName(QStringLiteral("1002"));
    m_delete->setEnabled(false);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_controllers);
    layout->addWidget(buttons);

    connect(m_delete, &QPushButton::clicked, this, &CDeleteControllerDlg::OnDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CDeleteControllerDlg::OnHelp);
    connect(m_controllers, &QListWidget::itemSelectionChanged, this, &CDeleteControllerDlg::UpdateDeleteButton);
}

int CDeleteControllerDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

bool CDeleteControllerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controllers && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CDeleteControllerDlg::OnInitDialog()
{
    m_initialised = true;
    FillList();
}

void CDeleteControllerDlg::FillList()
{
    m_controllers->clear();
    QStringList names = ControllerNames(m_network);
    names.sort(Qt::CaseInsensitive);
    m_controllers->addItems(names);
    if (m_controllers->count() > 0)
        m_controllers->item(0)->setSelected(true);
    UpdateDeleteButton();
}

void CDeleteControllerDlg::UpdateDeleteButton()
{
    m_delete->setEnabled(!m_controllers->selectedItems().isEmpty());
}

void CDeleteControllerDlg::OnDelete()
{
    QStringList selected;
    for (int i = 0; i < m_controllers->count(); ++i)
        if (m_controllers->item(i)->isSelected())
            selected << m_controllers->item(i)->text();
    if (selected.isEmpty()) {
        platform::MessageBox(dlgstr::text(m_controllers->count() == 0 ? dlgstr::NO_CONTROLLERS
                                                                       : dlgstr::NO_CONTROLLER_SELECTED));
        return;
    }
    if (!Confirm(dlgstr::DELETE_CONTROLLER_WARNING)) {
        m_controllers->setFocus();
        return;
    }
    QStringList failed;
    {
        WaitCursor wait;
        for (const QString& name : selected) {
            const ControllerPlace place = FindController(m_network, name);
            if (place.subnet && !place.subnet->DeleteController(place.controller))
                failed << name;
        }
    }
    for (const QString& name : failed)
        platform::MessageBox(dlgstr::text(dlgstr::CONTROLLER_NOT_DELETED).arg(name));
    FillList();
    m_controllers->setFocus();
    UpdateDeleteButton();
}

void CDeleteControllerDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Delete Controller Dialog Box"));
}
