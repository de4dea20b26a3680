/*
 * Asks how many sensors to add and keeps the answer for the caller. The constructor builds the
 * controls, and OnInitDialog then ties the spin control to the edit box and derives its range from
 * the room passed in. OnOK stores the number and accepts only if the exchange succeeds; otherwise
 * the dialog stays open.
 */
#include "CAddSensorsDlg.h"

#include "CSpinButtonCtrl.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SensorSlot.h"
#include "WavercvStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wavercv {

CAddSensorsDlg::CAddSensorsDlg(int room, QWidget* parent) : CDialog(IDD_ADD_SENSORS, parent), m_room(room)
{
    setWindowTitle(QStringLiteral("Add Sensors"));
    m_edit = pluginkit::Named(new QLineEdit(this), IDC_SENSOR_COUNT);
    pluginkit::ApplyTextRule(m_edit, pluginkit::WholeNumberRule(0));
    m_edit->setMaximumWidth(60);
    m_spin = pluginkit::Named(new pluginkit::CSpinButtonCtrl(this), IDC_SENSOR_COUNT_SPIN);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Number of Sensors"), this));
    row->addWidget(m_edit);
    row->addWidget(m_spin);
    row->addStretch();

    const pluginkit::ButtonRow buttons = pluginkit::MakeButtonRow(this);
    connect(buttons.ok, &QPushButton::clicked, this, &CAddSensorsDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_RECEIVER)); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons.box);
}

bool CAddSensorsDlg::OnInitDialog()
{
    m_spin->SetBuddy(m_edit);
    // With no room the upper bound is still 1, which avoids a range of 1 to 0; both controls are
    // then disabled.
    m_spin->SetRange(1, std::max(m_room, 1));
    m_spin->SetPos(1);
    m_edit->setText(QStringLiteral("1"));
    m_edit->setEnabled(m_room > 0);
    m_spin->setEnabled(m_room > 0);
    return true;
}

void CAddSensorsDlg::OnOK()
{
    pluginkit::DataExchange dx(this, true);
    int count = 0;
    dx.Text(IDC_SENSOR_COUNT, count);
    // This bound is the total slot count, not m_room. A number above the room can still be refused
    // by AddSensors, whose message the receiver dialog shows.
    dx.MinMaxInt(count, 1, kSensorSlots);
    if (dx.Failed())
        return;
    m_count = count;
    accept();
}

} // namespace wavercv
