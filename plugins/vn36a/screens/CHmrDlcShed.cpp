#include "CHmrDlcShed.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CHmrSchedAssign.h"
#include "CItemTipListBox.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

CHmrDlcShed::CHmrDlcShed(CHmrContext& context, pluginkit::CConfigImage& file, QWidget* parent,
                         const CLoadShedding* pending)
    : CDialog(IDD, parent), m_context(context), m_file(file), m_shedding(pending ? *pending : CLoadShedding(context)),
      m_pending(pending != nullptr)
{
    using pluginkit::Named;
    setWindowTitle(QStringLiteral("Demand Limit Control"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Available Controllers :"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Assigned Controllers:"), this), 0, 2);
    m_available = Named(new pluginkit::CItemTipListBox(this), IDC_AVAILABLE);
    m_available->SetSorted(true);
    m_assigned = Named(new pluginkit::CItemTipListBox(this), IDC_ASSIGNED);
    layout->addWidget(m_available, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    auto* add = Named(new QPushButton(QStringLiteral("Add----->"), this), IDC_ADD);
    auto* remove = Named(new QPushButton(QStringLiteral("<----Remove"), this), IDC_REMOVE);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_assigned, 1, 2);
    m_priority = Named(new QLabel(this), IDC_PRIORITY);
    layout->addWidget(m_priority, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    layout->addWidget(row.box, 3, 0, 1, 3);
    setMinimumWidth(fontMetrics().averageCharWidth() * 80);

    connect(add, &QPushButton::clicked, this, &CHmrDlcShed::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CHmrDlcShed::OnRemove);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &CHmrDlcShed::OnAdd);
    connect(m_assigned, &QListWidget::itemDoubleClicked, this, &CHmrDlcShed::OnEditPriority);
    connect(m_assigned, &QListWidget::currentRowChanged, this, &CHmrDlcShed::OnAssignedSelChange);
    connect(row.ok, &QPushButton::clicked, this, &CHmrDlcShed::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this,
            [this] { platform::showHelp(m_context.m_strHelpFile, QLatin1String(kHelpKeyword)); });
}

bool CHmrDlcShed::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    if (!m_pending)
        m_shedding.ReadLoadAssignmentFile(m_file);
    for (const QString& name : m_shedding.AvailableEntries())
        m_available->AddString(name);
    if (m_available->count() > 0)
        m_available->SetCurSel(0);
    if (!m_pending)
        m_shedding.Begin();
    for (const ShedItem& item : m_shedding.Current())
        if (!item.Empty())
            m_assigned->addItem(item.text);
    if (m_assigned->count() > 0)
        m_assigned->SetCurSel(0);
    ShowPriority();
    return true;
}

void CHmrDlcShed::ShowPriority()
{
    const QListWidgetItem* current = m_assigned->currentItem();
    const int priority = current ? m_shedding.GetCurrentPriority(current->text()) : -1;
    if (priority < 0) {
        m_priority->clear();
        return;
    }
    m_priority->setText(QStringLiteral("%1's Selected Shed Order  : %2  ").arg(current->text(), ShedPriorityText(priority)));
}

int CHmrDlcShed::ChoosePriority(int current)
{
    CHmrSelectScheduleDlg dialog(m_context.m_names, current, CHmrSelectScheduleDlg::ShedPriority, m_context.m_strHelpFile,
                                 this);
    return dialog.DoModal() == QDialog::Accepted ? dialog.Result() : -1;
}

void CHmrDlcShed::OnAdd()
{
    const int row = m_available->currentRow();
    if (row < 0)
        return;
    const QString text = m_available->item(row)->text();
    // "1" preselected.
    const int priority = ChoosePriority(1);
    if (priority < 0)
        return;
    if (!m_shedding.AddToCurrentTable(text, priority)) {
        platform::MessageBox(kShedTableFull);
        return;
    }
    delete m_available->takeItem(row);
    m_assigned->addItem(text);
    if (m_available->count() > 0)
        m_available->SetCurSel(0);
    m_assigned->setCurrentRow(m_assigned->count() - 1);
    ShowPriority();
}

void CHmrDlcShed::OnRemove()
{
    const int row = m_assigned->currentRow();
    if (row < 0)
        return;
    const QString text = m_assigned->item(row)->text();
    if (!m_shedding.RemoveFromCurrentTable(text))
        return;
    m_available->AddString(text);
    delete m_assigned->takeItem(row);
    m_priority->clear();
    if (m_assigned->count() > 0) {
        m_assigned->setCurrentRow(std::min(row, m_assigned->count() - 1));
        ShowPriority();
    }
}

void CHmrDlcShed::OnEditPriority()
{
    const QListWidgetItem* current = m_assigned->currentItem();
    if (!current)
        return;
    const QString text = current->text();
    const int priority = ChoosePriority(m_shedding.GetCurrentPriority(text));
    if (priority >= 0)
        m_shedding.SetCurrentPriority(text, priority);
    ShowPriority();
}

void CHmrDlcShed::OnAssignedSelChange()
{
    ShowPriority();
}

void CHmrDlcShed::OnOK()
{
    accept();
}

} // namespace vn36a
