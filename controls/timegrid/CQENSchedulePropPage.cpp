#include "CQENSchedulePropPage.h"

#include "CQENScheduleCtrl.h"
#include "DataExchange.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace timegrid {

namespace {
template <class Control> Control* named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

QLineEdit* numberEdit(QWidget* parent, int id)
{
    auto* edit = named(new QLineEdit(parent), id);
    edit->setMaxLength(3);
    edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("0000")) + 12);
    return edit;
}

QGroupBox* radioGroup(QWidget* parent, const QString& title, std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [id, text] : buttons)
        layout->addWidget(named(new QRadioButton(QString::fromLatin1(text), group), id));
    return group;
}
} // namespace

CQENSchedulePropPage::CQENSchedulePropPage(CQENScheduleCtrl* control)
    : PropertyPage(IDD_PROPPAGE, LoadString(IDS_QENSCHEDULE_PPG_CAPTION)), m_control(control),
      m_nSpecDays(control->GetnSpecDays()), m_nTempDays(control->GetnTempDays()), m_nEvents(control->GetnEvents()),
      m_nStates(control->GetnStates()), m_nTimeFormat(control->GetnTimeFormat()), m_nTimeRes(control->GetnTimeRes()),
      m_ScheduleType(control->GetScheduleType()), m_ShowOrganize(control->GetShowOrganize()),
      m_AutoOrganize(control->GetAutoOrganize()), m_ScrollBarType(control->GetScrollBarType()),
      m_ColWidth(control->GetColWidth()), m_RowHeight(control->GetRowHeight())
{
}

bool CQENSchedulePropPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* counts = new QFormLayout;
    counts->addRow(QStringLiteral("No of  SpecialDays"), numberEdit(page, IDC_SPEC_DAYS));
    counts->addRow(QStringLiteral("No of  Temp Days"), numberEdit(page, IDC_TEMP_DAYS));
    counts->addRow(QStringLiteral("No of  Events"), numberEdit(page, IDC_EVENTS));
    counts->addRow(QStringLiteral("No of  States"), numberEdit(page, IDC_STATES));
    auto* resolution = named(new QComboBox(page), IDC_TIME_RES);
    resolution->addItems({"120", "60", "45", "30", "20", "15"});
    counts->addRow(QStringLiteral("Time Resolution"), resolution);
    layout->addLayout(counts, 0, 0);

    layout->addWidget(radioGroup(page, QStringLiteral("Time Format"), {{IDC_HOUR_12, "Hour_12"}, {IDC_HOUR_24, "Hour_24"}}),
                      0, 1);
    layout->addWidget(radioGroup(page, QStringLiteral("Schedule Type"),
                                 {{IDC_TYPE_GENERAL, "General"}, {IDC_TYPE_CALVANE, "Calvane"}, {IDC_TYPE_K2410, "K2410"}}),
                      0, 2);

    auto* checks = new QVBoxLayout;
    checks->addWidget(named(new QCheckBox(QStringLiteral("Show Organize Button"), page), IDC_SHOW_ORGANIZE));
    checks->addWidget(named(new QCheckBox(QStringLiteral("Enable Auto  Organize"), page), IDC_AUTO_ORGANIZE));
    checks->addStretch();
    layout->addLayout(checks, 1, 0);

    auto* display = new QGroupBox(QStringLiteral("Display Settings"), page);
    auto* displayLayout = new QFormLayout(display);
    auto* scrollBars = named(new QComboBox(display), IDC_SCROLL_BAR);
    scrollBars->addItems({"None", "Horizontal", "Vertical", "Both"});
    displayLayout->addRow(QStringLiteral("Scroll Bar"), scrollBars);
    displayLayout->addRow(QStringLiteral("Col Width"), numberEdit(display, IDC_COL_WIDTH));
    displayLayout->addRow(QStringLiteral("Row Height"), numberEdit(display, IDC_ROW_HEIGHT));
    layout->addWidget(display, 1, 1, 1, 2);
    return PropertyPage::OnInitDialog();
}

void CQENSchedulePropPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Text(IDC_SPEC_DAYS, m_nSpecDays);
    dx.MinMaxInt(m_nSpecDays, 0, 3);
    dx.Text(IDC_TEMP_DAYS, m_nTempDays);
    dx.MinMaxInt(m_nTempDays, 0, 2);
    dx.Text(IDC_EVENTS, m_nEvents);
    dx.MinMaxInt(m_nEvents, 0, 6);
    dx.Text(IDC_STATES, m_nStates);
    dx.MinMaxInt(m_nStates, 0, 5);
    dx.Radio({IDC_HOUR_12, IDC_HOUR_24}, m_nTimeFormat);
    dx.ComboIndex(IDC_TIME_RES, m_nTimeRes);
    dx.Radio({IDC_TYPE_GENERAL, IDC_TYPE_CALVANE, IDC_TYPE_K2410}, m_ScheduleType);
    dx.Check(IDC_SHOW_ORGANIZE, m_ShowOrganize);
    dx.Check(IDC_AUTO_ORGANIZE, m_AutoOrganize);
    dx.ComboIndex(IDC_SCROLL_BAR, m_ScrollBarType);
    dx.Text(IDC_COL_WIDTH, m_ColWidth);
    dx.MinMaxInt(m_ColWidth, 8, 16);
    dx.Text(IDC_ROW_HEIGHT, m_RowHeight);
    dx.MinMaxInt(m_RowHeight, 0, 20);
}

bool CQENSchedulePropPage::OnCommand(int, int code)
{
    if (code == pluginkit::EN_CHANGE || code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE)
        SetModified();
    return false;
}

void CQENSchedulePropPage::OnOK()
{
    m_control->SetnSpecDays(short(m_nSpecDays));
    m_control->SetnTempDays(short(m_nTempDays));
    m_control->SetnEvents(short(m_nEvents));
    m_control->SetnStates(short(m_nStates));
    m_control->SetnTimeFormat(short(m_nTimeFormat));
    m_control->SetnTimeRes(short(m_nTimeRes));
    m_control->SetScheduleType(short(m_ScheduleType));
    m_control->SetShowOrganize(short(m_ShowOrganize));
    m_control->SetAutoOrganize(short(m_AutoOrganize));
    m_control->SetScrollBarType(short(m_ScrollBarType));
    m_control->SetColWidth(short(m_ColWidth));
    m_control->SetRowHeight(short(m_RowHeight));
}

} // namespace timegrid
