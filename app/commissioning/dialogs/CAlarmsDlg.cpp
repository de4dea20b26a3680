/*
 * Shows the active alarms and the alarm history of one controller picked from a combo box. The
 * constructor builds the controls and fills the combo with the configured controllers that support
 * alarms. A selection then sets m_strController, from which SelectController finds m_pController,
 * and the alarm texts are loaded before the two lists are read from the device. Refresh repeats
 * only the two reads and keeps the texts already loaded.
 */
#include "CAlarmsDlg.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "DialogUnits.h"
#include "ProjectRecords.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

bool withoutAlarms(int type)
{
    return models::Of(type).Is(models::NoAlarms);
}

// The label is owned and deleted by its Qt parent, as are the controls made by the next two
// helpers. The rectangle is in dialog units, which PlaceInDialogUnits applies to the widget.
QLabel* label(QWidget* parent, const char* text, const QRect& units)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    pluginkit::PlaceInDialogUnits(l, units);
    return l;
}

QPushButton* button(QWidget* parent, int id, const char* text, const QRect& units)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    // The numeric ID becomes the object name, so a control can be found by its number with
    // findChild.
    b->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(b, units);
    return b;
}

QListWidget* list(QWidget* parent, int id, const QRect& units)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::number(id));
    // A sorted list places each added item by its text, so the lines appear in text order and not
    // in the order in which they were added.
    l->setSortingEnabled(true);
    pluginkit::PlaceInDialogUnits(l, units);
    return l;
}

} // namespace

CAlarmsDlg::CAlarmsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("213"));
    setWindowTitle(QString::fromLatin1(commstr::ALARMS_CAPTION));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(215, 266)));

    label(this, "Controllers", QRect(9, 6, 80, 8));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("1090"));
    pluginkit::PlaceInDialogUnits(m_combo, QRect(7, 18, 201, 12));
    label(this, "Current Alarms:", QRect(9, 38, 100, 8));
    m_current = list(this, 1028, QRect(7, 49, 201, 84));
    label(this, "Alarm History", QRect(9, 141, 100, 8));
    m_history = list(this, 1029, QRect(7, 153, 201, 84));
    // Only the bar is hidden; a long history can still be scrolled with the keys or the mouse
    // wheel.
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPushButton* refresh = button(this, 1030, "Refresh", QRect(7, 245, 50, 14));
    refresh->setDefault(true);
    QPushButton* close = button(this, 2, "Close", QRect(82, 245, 50, 14));
    QPushButton* help = button(this, 1033, "Help", QRect(157, 245, 50, 14));
    connect(refresh, &QPushButton::clicked, this, &CAlarmsDlg::OnRefresh);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CAlarmsDlg::OnHelp);

    OnInitDialog();
    // The signal is connected after OnInitDialog on purpose: filling the combo changes its index,
    // and an earlier connection would start device reads while the list is still being set up.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] {
        m_strController = m_combo->currentText();
        OnSelchangeController();
    });
}

CAlarmsDlg::~CAlarmsDlg() = default;

void CAlarmsDlg::OnInitDialog()
{
    objdlg::WaitCursor wait;
    FillControllerCombo();
    if (m_combo->count() > 0) {
        m_combo->setCurrentIndex(0);
        m_strController = m_combo->itemText(0);
        // Called directly because the combo's signal is not connected yet at this point.
        OnSelchangeController();
    }
}

// Works from the database records and contacts a device only for a VN36C, whose version must be
// read from the node. With no project, connected network or database the combo stays empty.
void CAlarmsDlg::FillControllerCombo()
{
    m_combo->clear();
    CProject* project = CurrentProject();
    CNetwork* connected = project ? project->ConnectedNetwork() : nullptr;
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!connected || !db)
        return;
    QStringList names;
    db->GetControllersInNetworkFromProjectDatabaseExcludeVN36B(connected->GetNetworkID(), names);
    QStringList offered;
    for (const QString& name : names) {
        ControllerData record;
        if (!db->GetControllerDetailsFromName(connected->GetNetworkID(), name, record) ||
            withoutAlarms(record.Controller_Type))
            continue;
        // m_strController and m_pController are borrowed here to reach the device, which is why
        // both are reset at the end of the method.
        if (record.Controller_Type == ctype::VN36C) {
            // A VN36D answers as a VN36C with a version above 99.0: it is not offered.
            m_strController = name;
            SelectController();
            // A version of 99.0 is still offered and 99.1 is not. Text that is not a plain number,
            // such as one with two dots, converts to 0 and passes. A VN36C that does not give its
            // version is left out.
            if (!m_pController || !m_pController->ReadApplicationVersion() ||
                m_pController->m_strVersion.toDouble() > 99.0)
                continue;
        }
        // This test comes after the version read, so a VN36C in state 0 is still asked for its
        // version before it is dropped.
        if (record.Config_State == 0)
            continue;
        offered << name;
    }
    offered.sort();
    m_combo->addItems(offered);
    m_strController.clear();
    m_pController = nullptr;
}

// The pointer is cleared first, so a name that is not found leaves null and not the previous
// controller. The object belongs to its subnet; the dialog only refers to it.
void CAlarmsDlg::SelectController()
{
    m_pController = nullptr;
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (!network)
        return;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == m_strController) {
                m_pController = controller;
                return;
            }
}

void CAlarmsDlg::OnSelchangeController()
{
    objdlg::WaitCursor wait;
    SelectController();
    // With no controller the three calls just empty the texts and both lists. The test also has to
    // come before the progress text, which uses the controller's name.
    if (!m_pController) {
        LoadAlarmTexts();
        ShowCurrentAlarms();
        ShowLog();
        return;
    }
    objdlg::StatusProgress progress(QString::fromLatin1(commstr::READING_ALARMS).arg(m_pController->GetName()), 2);
    // The texts must be loaded first, since both lists are worded with m_texts.
    LoadAlarmTexts();
    ShowCurrentAlarms();
    progress.Step(1);
    ShowLog();
    progress.Step(2);
}

void CAlarmsDlg::LoadAlarmTexts()
{
    m_texts.clear();
    if (!m_pController)
        return;
    // If loading fails, m_texts stays empty and the lists are still read and built with it.
    if (std::optional<alarmtext::AlarmTexts> texts = alarmtext::LoadAlarmTexts(*m_pController))
        m_texts = std::move(*texts);
}

void CAlarmsDlg::ShowCurrentAlarms()
{
    // Clearing before the read means that a failed fetch leaves an empty list, never the alarms of
    // the controller shown before.
    m_current->clear();
    if (!m_pController)
        return;
    if (const auto status = alarmtext::FetchNamedNV(*m_pController, QStringLiteral("nvoAlarmStatus")))
        m_current->addItems(alarmtext::ActiveAlarms(*status, m_texts));
}

void CAlarmsDlg::ShowLog()
{
    m_history->clear();
    // A VN36A keeps no log of its own here.
    if (!m_pController || m_pController->GetControllerType() == ctype::VN36A)
        return;
    if (const auto log = alarmtext::FetchNamedNV(*m_pController, QStringLiteral("nvoAlarmLog")))
        m_history->addItems(alarmtext::LogLines(*log, m_texts));
}

void CAlarmsDlg::OnRefresh()
{
    // Nothing is selected when the combo is empty, and the button then does nothing.
    if (!m_pController)
        return;
    objdlg::WaitCursor wait;
    // Each read can wait for its retries: the status bar says whose alarms are being read.
    objdlg::StatusProgress progress(QString::fromLatin1(commstr::READING_ALARMS).arg(m_pController->GetName()), 2);
    ShowCurrentAlarms();
    progress.Step(1);
    ShowLog();
    progress.Step(2);
}

void CAlarmsDlg::OnHelp()
{
    objdlg::ShowHelp(QString::fromLatin1(commstr::HELP_ALARMS));
}
