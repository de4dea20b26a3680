#include "CAssignIDDlg.h"

#include "CListCtrl.h"
#include "CNeuronIDEdit.h"
#include "CTestApp.h"
#include "Clock.h"
#include "DeviceStatusStrings.h"
#include "DialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

constexpr int kColumnWidth = 130;

// The Wan connection to a VN36B proxy carries no service-pin messages.
bool proxyConnection()
{
    const CTestApp* app = GetTestApp();
    return app && app->m_nConnectionType == 2 && app->m_nNetworkInterfaceIndex == 0;
}

QPushButton* button(QWidget* parent, int id, const char* caption)
{
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    return b;
}

} // namespace

CAssignIDDlg::CAssignIDDlg(std::uint8_t mode, QWidget* parent) : QDialog(parent), m_assignment(mode)
{
    setObjectName(QStringLiteral("169"));
    setWindowTitle(text(devstr::ASSIGN_CAPTION));

    m_list = new pluginkit::CListCtrl(this);
    m_list->setObjectName(QStringLiteral("1013"));
    m_list->SetFullRowSelect(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(4 * kColumnWidth + 4, 180);

    auto* obtain = new QGroupBox(text(devstr::OBTAIN_ID), this);
    m_manual = new QRadioButton(text(devstr::MANUAL_ID), obtain);
    m_manual->setObjectName(QStringLiteral("1074"));
    m_servicePin = new QRadioButton(text(devstr::SERVICE_PIN), obtain);
    m_servicePin->setObjectName(QStringLiteral("1075"));
    m_manual->setChecked(true);
    auto* choices = new QVBoxLayout(obtain);
    choices->addWidget(m_manual);
    choices->addWidget(m_servicePin);

    auto* fieldLabel = new QLabel(text(devstr::NEURON_ID_LABEL), this);
    m_field = new CNeuronIDEdit(this);
    m_field->setObjectName(QStringLiteral("1000"));
    m_field->setMinimumWidth(m_field->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("1073"));
    m_progress->setRange(0, CNeuronIDAssignment::kMaxTicks);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_timeLeft = new QLabel(this);
    m_timeLeft->setObjectName(QStringLiteral("1340"));

    m_assign = button(this, 1026, devstr::ASSIGN_ID);
    m_assign->setDefault(true);
    QPushButton* close = button(this, 1, "Close");
    QPushButton* help = button(this, 1036, "Help");

    auto* entry = new QGridLayout;
    entry->addWidget(fieldLabel, 0, 0);
    entry->addWidget(m_field, 0, 1);
    entry->addWidget(m_progress, 1, 0, 1, 2);
    entry->addWidget(m_timeLeft, 2, 0, 1, 2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(obtain);
    lower->addLayout(entry, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_assign);
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(lower);
    layout->addLayout(buttons);

    connect(m_assign, &QPushButton::clicked, this, &CAssignIDDlg::OnAssignID);
    connect(close, &QPushButton::clicked, this, &CAssignIDDlg::OnOK);
    connect(help, &QPushButton::clicked, this, &CAssignIDDlg::OnHelp);
    connect(m_list, &pluginkit::CListCtrl::ItemChanged, this, [this](int row, bool) { OnItemChanged(row); });

    OnInitDialog();
}

CAssignIDDlg::~CAssignIDDlg()
{
    StopTimer();
}

void CAssignIDDlg::OnInitDialog()
{
    objdlg::WaitCursor wait;
    for (const char* heading : {devstr::COLUMN_DEVICE_NAME, devstr::COLUMN_DEVICE_STATUS, devstr::COLUMN_NEURON_ID,
                                devstr::COLUMN_CONTROLLER_TYPE})
        m_list->InsertColumn(m_list->columnCount(), text(heading), kColumnWidth);
    m_assignment.LoadControllers();
    FillList();
    m_field->SetNeuronID(text(devstr::NO_NEURON_ID));
    const int row = m_assignment.SelectCurrentController();
    if (row >= 0) {
        m_list->SetCurrentRow(row);
        m_list->scrollToItem(m_list->topLevelItem(row));
        m_field->SetNeuronID(m_assignment.Rows()[std::size_t(row)].neuronID);
    }
    m_assignment.SetSelectedRow(row);
    m_servicePin->setEnabled(!proxyConnection());
}

void CAssignIDDlg::FillList()
{
    m_list->DeleteAllItems();
    for (std::size_t i = 0; i < m_assignment.Rows().size(); ++i) {
        m_list->InsertItem(int(i), QString());
        ShowRow(int(i));
    }
    m_list->FitColumnsToContents();
}

void CAssignIDDlg::ShowRow(int row)
{
    const AssignIDRow& r = m_assignment.Rows()[std::size_t(row)];
    m_list->SetItemText(row, 0, r.name);
    m_list->SetItemText(row, 1, r.state);
    m_list->SetItemText(row, 2, r.neuronID);
    m_list->SetItemText(row, 3, r.typeName);
}

void CAssignIDDlg::OnItemChanged(int row)
{
    if (row < 0 || row >= int(m_assignment.Rows().size()))
        return;
    m_field->SetNeuronID(m_assignment.Rows()[std::size_t(row)].neuronID);
    m_assignment.SetSelectedRow(row);
}

void CAssignIDDlg::SetWaitingControls(bool waiting)
{
    m_manual->setEnabled(!waiting);
    m_field->setEnabled(!waiting);
    m_assign->setEnabled(!waiting);
}

void CAssignIDDlg::OnAssignID()
{
    if (!m_servicePin->isChecked()) {
        objdlg::WaitCursor wait;
        if (m_assignment.AssignToSelectedController(m_field->GetNeuronIDDigits()))
            ShowRow(m_assignment.SelectedRow());
        return;
    }
    if (!m_assignment.StartServicePinWait())
        return;
    m_assign->setEnabled(false);
    StopTimer();
    m_timer = platform::clock().startTimer(kTimerMs, [this] {
        m_timer = 0;
        OnTimer();
    });
}

void CAssignIDDlg::OnTimer()
{
    if (!m_assignment.Waiting())
        return;
    m_manual->setEnabled(false);
    m_field->setEnabled(false);
    const CNeuronIDAssignment::Tick tick = m_assignment.OnTick();
    if (tick.received) {
        objdlg::WaitCursor wait;
        SetWaitingControls(false);
        if (tick.accepted)
            m_field->SetNeuronID(m_assignment.ReceivedID());
        if (tick.assigned)
            ShowRow(m_assignment.SelectedRow());
    }
    if (tick.timedOut) {
        SetWaitingControls(false);
        m_progress->setValue(0);
        m_progress->repaint();
    } else {
        m_progress->setValue(m_assignment.Ticks());
        m_timeLeft->setText(text(devstr::TIME_LEFT).arg(CNeuronIDAssignment::kMaxTicks - m_assignment.Ticks()));
    }
    if (m_assignment.Waiting())
        m_timer = platform::clock().startTimer(kTimerMs, [this] {
            m_timer = 0;
            OnTimer();
        });
}

void CAssignIDDlg::StopTimer()
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
}

void CAssignIDDlg::OnOK()
{
    CNeuronIDAssignment::DiscardServiceMessages();
    StopTimer();
    accept();
}

void CAssignIDDlg::OnHelp()
{
    objdlg::ShowHelp(text(devstr::ASSIGN_HELP));
}
