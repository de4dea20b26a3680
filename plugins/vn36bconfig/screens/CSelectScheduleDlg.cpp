#include "CSelectScheduleDlg.h"

#include "CListBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36b {

namespace {
enum ControlId { IDC_ADD = 228, IDC_REMOVE = 229, IDC_AVAILABLE_LABEL = 234, IDC_ASSIGNED_LABEL = 235, IDC_CANCEL = 2 };

pluginkit::CListBox* SortedList(int id, QWidget* parent)
{
    auto* list = new pluginkit::CListBox(parent);
    list->setObjectName(QString::number(id));
    list->SetSorted(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

QPushButton* Button(int id, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}
} // namespace

CSelectScheduleDlg::CSelectScheduleDlg(int dialogId, const QString& caption, const QString& groupTitle, int availableId,
                                       int assignedId, int okId, QStringList offered, QWidget* parent)
    : pluginkit::CDialog(dialogId, parent), m_offered(std::move(offered))
{
    setWindowTitle(caption);
    auto* group = new QGroupBox(groupTitle, this);
    m_pAvailable = SortedList(availableId, group);
    m_pAssigned = SortedList(assignedId, group);
    QPushButton* add = Button(IDC_ADD, QStringLiteral("Add >"), group);
    QPushButton* remove = Button(IDC_REMOVE, QStringLiteral("< Remove"), group);
    auto* availableLabel = new QLabel(QStringLiteral("Available"), group);
    availableLabel->setObjectName(QString::number(IDC_AVAILABLE_LABEL));
    auto* assignedLabel = new QLabel(QStringLiteral("Assigned"), group);
    assignedLabel->setObjectName(QString::number(IDC_ASSIGNED_LABEL));

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addStretch();
    auto* grid = new QGridLayout(group);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(assignedLabel, 0, 2);
    grid->addWidget(m_pAvailable, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(m_pAssigned, 1, 2);

    QPushButton* ok = Button(okId, QStringLiteral("OK"), this);
    ok->setDefault(true);
    QPushButton* cancel = Button(IDC_CANCEL, QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(620, 380);

    connect(add, &QPushButton::clicked, this, &CSelectScheduleDlg::OnAddSchedule);
    connect(remove, &QPushButton::clicked, this, &CSelectScheduleDlg::OnRemoveSchedule);
    connect(ok, &QPushButton::clicked, this, &CSelectScheduleDlg::OnSelectOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CSelectScheduleDlg::OnInitDialog()
{
    m_bChanged = 0;
    m_pAvailable->clear();
    m_pAssigned->clear();
    for (const QString& name : std::as_const(m_lstAssigned))
        if (!name.isEmpty())
            m_pAssigned->AddString(name);
    for (const QString& name : std::as_const(m_offered))
        if (m_pAssigned->FindStringExact(-1, name) < 0)
            m_pAvailable->AddString(name);
    return true;
}

void CSelectScheduleDlg::OnAddSchedule()
{
    const int selected = m_pAvailable->GetCurSel();
    if (selected < 0)
        return;
    const QString name = m_pAvailable->GetText(selected);
    if (m_pAssigned->FindStringExact(-1, name) >= 0)
        return;
    delete m_pAvailable->takeItem(selected);
    m_pAssigned->AddString(name);
    m_bChanged = 1;
}

void CSelectScheduleDlg::OnRemoveSchedule()
{
    const int selected = m_pAssigned->GetCurSel();
    if (selected < 0)
        return;
    const QString name = m_pAssigned->GetText(selected);
    delete m_pAssigned->takeItem(selected);
    m_pAvailable->AddString(name);
    m_bChanged = 1;
}

void CSelectScheduleDlg::OnSelectOk()
{
    m_lstAssigned.clear();
    for (int i = 0; i < m_pAssigned->GetCount(); ++i)
        if (!m_pAssigned->GetText(i).isEmpty())
            m_lstAssigned << m_pAssigned->GetText(i);
    accept();
}

CSelectHolidayDlg::CSelectHolidayDlg(QStringList holidays, QWidget* parent)
    : CSelectScheduleDlg(230, QStringLiteral("Select Holiday"), QStringLiteral("Select Holiday Schedule:"), 1053, 1054,
                         226, std::move(holidays), parent)
{
}

CSelectTemporaryDlg::CSelectTemporaryDlg(QStringList temporaries, QWidget* parent)
    : CSelectScheduleDlg(229, QStringLiteral("Select Temporary"), QStringLiteral("Select Temporary Schedule:"), 1055,
                         1056, 1, std::move(temporaries), parent)
{
}

} // namespace vn36b
