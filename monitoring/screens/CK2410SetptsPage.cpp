#include "CK2410SetptsPage.h"

#include "ProjectLookups.h"
#include "CMonitorPropSheet.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "Clock.h"
#include "ComboUtilities.h"
#include "DialogUnits.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace monitoring {

namespace {

constexpr int kSetpointChars = 2;
constexpr int kFailChars = 8;
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

// The set points in the dialog's order, with their labels.
const struct {
    int setpoint;
    const char* label;
} kRows[] = {
    {kCU, "Cool Unoccupied Stpt"}, {kCS, "Cool Stanby Stpt"},  {kCO, "Cool Occupied Stpt"},
    {kHO, "Heat Occupied Stpt"},   {kHS, "Heat Standby Stpt"}, {kHU, "Heat Unoccupied Stpt"},
};

const struct {
    int id;
    const char* label;
    std::initializer_list<int> items;
} kCombos[] = {
    {CK2410SetptsPage::IDC_MANUAL_OCC, "Manual Occ", {IDS_UNOCCUPIED, IDS_STANDBY, IDS_BYPASS, IDS_OCCUPIED, IDS_NONE}},
    {CK2410SetptsPage::IDC_SYSTEM_SWITCH, "System Switch", {IDS_OFF, IDS_AUTO, IDS_COOL, IDS_HEAT, IDS_EMERG_HEAT}},
    {CK2410SetptsPage::IDC_FAN_SWITCH, "Fan Switch", {IDS_ON, IDS_AUTO}},
    {CK2410SetptsPage::IDC_DISABLE_DELAYS, "Disable Delays", {IDS_DELAY_ON, IDS_DELAY_OFF}},
};

QLabel* label(QWidget* page, const QString& text, const QRect& units, int id = 0)
{
    auto* l = new QLabel(text, page);
    if (id)
        l->setObjectName(QString::number(id));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pluginkit::PlaceInDialogUnits(l, units);
    return l;
}

QGroupBox* group(QWidget* page, const QString& title, const QRect& units)
{
    auto* box = new QGroupBox(title, page);
    pluginkit::PlaceInDialogUnits(box, units);
    box->lower();
    return box;
}

QLineEdit* edit(QWidget* page, int id, const QRect& units)
{
    auto* e = pluginkit::Named(new QLineEdit(page), id);
    pluginkit::PlaceInDialogUnits(e, units);
    return e;
}

} // namespace

CK2410SetptsPage::CK2410SetptsPage(TabInfo& tab, int networkId, std::uint8_t subnetId, std::uint8_t controllerId)
    : CMonitorPage(kDialogId, QStringLiteral("Setpoints/Override")), m_tab(tab),
      m_model(g_pMonitoredController && g_pMonitoredController->Metric())
{
    if (!tab.Title.isEmpty())
        SetCaption(tab.Title);
    m_controller.Network_ID = networkId;
    m_controller.Subnet_ID = subnetId;
    m_controller.Controller_ID = controllerId;
    if (g_pMonitoredController)
        m_controller.Controller_Type = g_pMonitoredController->Get_Controller_Type();
    SetHasHelp(true);
}

CK2410SetptsPage::~CK2410SetptsPage()
{
    if (m_warningTimer)
        platform::clock().cancelTimer(m_warningTimer);
}

bool CK2410SetptsPage::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(535, 256));
    m_filling = true;

    group(page, QStringLiteral("Heating and Cooling Setpoints"), QRect(7, 5, 262, 200));
    const QString unit = QStringLiteral("Deg F");
    for (int row = 0; row < kSetpointCount; ++row) {
        const int k = kRows[row].setpoint;
        const SetpointItems& items = ItemsOf(k);
        const int y = 20 + row * 30;
        label(page, QLatin1String(kRows[row].label), QRect(16, y + 2, 88, 8));
        QLineEdit* e = m_edits[std::size_t(k)] = edit(page, items.edit, QRect(108, y, 22, 12));
        pluginkit::ApplyTextRule(e, pluginkit::WholeNumberRule(kSetpointChars));
        auto* spin = m_spins[std::size_t(k)] = pluginkit::Named(new pluginkit::CSpinButtonCtrl(page), items.spin);
        pluginkit::PlaceInDialogUnits(spin, QRect(130, y, 9, 12));
        spin->SetBuddy(e);
        const bool cool = k == kCU || k == kCS || k == kCO;
        // Reversed ranges: the up arrow raises the set point (the page steps it itself).
        if (cool)
            spin->SetRange(m_model.limits.coolMax, m_model.limits.coolMin);
        else
            spin->SetRange(m_model.limits.heatMax, m_model.limits.heatUnoccupiedMin);
        spin->OnDeltaPos = [this, k](int, int delta) {
            OnSpin(k, delta);
            return false;
        };
        label(page, unit, QRect(143, y + 2, 30, 8), items.unit);
        QLabel* warning = m_warnings[std::size_t(k)] = label(page, QString(), QRect(108, y + 14, 156, 10), items.warning);
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, kBlue);
        palette.setColor(QPalette::Window, kYellow);
        warning->setPalette(palette);
        warning->setAutoFillBackground(true);
        warning->hide();
    }

    group(page, QStringLiteral("Range Stops"), QRect(277, 5, 250, 58));
    const struct {
        const char* text;
        int edit, unit, warning;
        QLineEdit** into;
    } stops[] = {
        {"Min Heat Occupied Stpt", kMinHeatOccEdit, kMinHeatOccUnit, kMinHeatOccWarning, &m_minHeat},
        {"Max Cool Occupied Stpt", kMaxCoolOccEdit, kMaxCoolOccUnit, kMaxCoolOccWarning, &m_maxCool},
    };
    for (int i = 0; i < 2; ++i) {
        const int y = 20 + i * 20;
        label(page, QLatin1String(stops[i].text), QRect(285, y + 2, 100, 8));
        *stops[i].into = edit(page, stops[i].edit, QRect(390, y, 22, 12));
        (*stops[i].into)->setEnabled(false);
        label(page, unit, QRect(416, y + 2, 30, 8), stops[i].unit);
        label(page, QString(), QRect(450, y + 2, 70, 8), stops[i].warning)->hide();
    }

    group(page, QStringLiteral("Overrides"), QRect(277, 70, 250, 100));
    DefineOverrideLists(EnumStrings());
    for (int i = 0; i < 4; ++i) {
        const int y = 86 + i * 20;
        label(page, QLatin1String(kCombos[i].label), QRect(285, y + 2, 100, 8));
        auto* combo = m_combos[std::size_t(i)] = pluginkit::Named(new QComboBox(page), kCombos[i].id);
        pluginkit::PlaceInDialogUnits(combo, QRect(390, y, 100, 12));
        pluginkit::FillComboFromStringIds(Strings(), page, kCombos[i].id, kCombos[i].items);
    }

    if (m_model.metric)
        for (int id : {2058, 2059, 2062, 2068, 2069, 2070, kMinHeatOccUnit, kMaxCoolOccUnit})
            if (auto* unitLabel = page->findChild<QLabel*>(QString::number(id)))
                unitLabel->setText(LoadString(IDS_DEG_C));

    m_status = label(page, LoadString(IDS_REFRESHING), StatusLinePlace(), kStatusId);
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_filling = false;

    const bool result = PropertyPage::OnInitDialog();
    if (const std::optional<ControllerData> stored = pluginkit::StoredController(m_controller))
        m_controller = *stored;
    m_status->show();
    MoveToControls();
    return result;
}

bool CK2410SetptsPage::OnSetActive()
{
    Refresh();
    return PropertyPage::OnSetActive();
}

int CK2410SetptsPage::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_status);
    PointAccess access(*g_pMonitoredController);
    const bool read = access.FetchTabValues(m_tab.NVList) &&
                      ReadSetpointValues(m_tab.NVList, m_controller.Controller_Type, EnumStrings(), m_model, m_texts);
    if (read)
        for (int id : ReadRangeStops(m_controller, m_model))
            platform::MessageBox(LoadString(id));
    m_status->hide();
    if (!read) {
        ShowFailed();
        return 0;
    }
    EnableControls(true);
    MoveToControls();
    SetModified(false);
    return 1;
}

void CK2410SetptsPage::EnableControls(bool enabled)
{
    const QString fail = QLatin1String(kFail);
    m_filling = true;
    for (QLineEdit* e : m_edits) {
        e->setEnabled(enabled);
        e->setMaxLength(enabled ? kSetpointChars : kFailChars);
    }
    for (QComboBox* c : m_combos) {
        c->setEnabled(enabled);
        if (const int at = c->findText(fail); enabled && at >= 0)
            c->removeItem(at);
    }
    m_filling = false;
}

void CK2410SetptsPage::ShowFailed()
{
    // The last values stay in the members; the controls say the device did not answer.
    EnableControls(false);
    const QString fail = QLatin1String(kFail);
    m_filling = true;
    for (QLineEdit* e : m_edits)
        e->setText(fail);
    for (QComboBox* c : m_combos) {
        if (c->findText(fail) < 0)
            c->addItem(fail);
        c->setCurrentIndex(c->findText(fail));
    }
    m_filling = false;
}

void CK2410SetptsPage::MoveToControls()
{
    if (!HasWindow())
        return;
    m_filling = true;
    for (int k = 0; k < kSetpointCount; ++k)
        if (m_edits[std::size_t(k)]->isEnabled())
            m_edits[std::size_t(k)]->setText(QString::number(m_model.value[std::size_t(k)]));
    m_minHeat->setText(QString::number(m_model.minHeatOccupied));
    m_maxCool->setText(QString::number(m_model.maxCoolOccupied));
    const QString* texts[4] = {&m_texts.manualOcc, &m_texts.systemSwitch, &m_texts.fanSwitch, &m_texts.disableDelays};
    for (int i = 0; i < 4; ++i)
        if (QComboBox* c = m_combos[std::size_t(i)]; c->isEnabled())
            if (const int at = c->findText(*texts[i]); at >= 0)
                c->setCurrentIndex(at);
    m_filling = false;
}

void CK2410SetptsPage::MoveFromControls()
{
    if (!HasWindow())
        return;
    // An entry still being typed (Enter, or a click that leaves the focus in it) gets its rule as if
    // it had been left: an unruled one would reach the thermostat as it stands.
    for (int k = 0; k < kSetpointCount; ++k)
        OnEditLeft(k);
    // A control that shows the failed read holds nothing to take.
    for (int k = 0; k < kSetpointCount; ++k) {
        bool ok = false;
        const int value = m_edits[std::size_t(k)]->text().toInt(&ok);
        if (ok)
            m_model.value[std::size_t(k)] = value;
    }
    QString* texts[4] = {&m_texts.manualOcc, &m_texts.systemSwitch, &m_texts.fanSwitch, &m_texts.disableDelays};
    for (int i = 0; i < 4; ++i)
        if (const QString text = m_combos[std::size_t(i)]->currentText(); !text.isEmpty() && text != QLatin1String(kFail))
            *texts[i] = text;
}

void CK2410SetptsPage::RunRule(int k)
{
    const K2410SetpointModel::Outcome outcome = m_model.ApplyRule(k);
    if (outcome.cleared)
        m_flags[std::size_t(k)] = false;
    for (const SetpointWarning& warning : outcome.warnings)
        Warn(warning);
}

void CK2410SetptsPage::Warn(const SetpointWarning& w)
{
    if (m_warningTimer)
        platform::clock().cancelTimer(m_warningTimer);
    m_warningTimer = platform::clock().startTimer(kWarningMs, [this] { OnWarningTimer(); });
    QLabel* s = m_warnings[std::size_t(w.setpoint)];
    s->setText(LoadString(w.textId));
    s->show();
    m_flags[std::size_t(w.setpoint)] = true;
    m_highlighted = w.cause;
    PaintHighlight();
}

void CK2410SetptsPage::ClearWarnings()
{
    m_flags.fill(false);
    for (QLabel* s : m_warnings)
        s->hide();
    PaintHighlight();
}

void CK2410SetptsPage::OnWarningTimer()
{
    m_warningTimer = 0;
    // Every warning shown has had its three seconds: none outlives the timer, also when another set
    // point was changed meanwhile.
    ClearWarnings();
}

void CK2410SetptsPage::PaintHighlight()
{
    for (QLineEdit* e : m_edits) {
        if (IsHighlighted(e->objectName().toInt(), m_highlighted, m_flags)) {
            QPalette palette = e->palette();
            palette.setColor(QPalette::Base, kYellow);
            palette.setColor(QPalette::Text, Qt::black);
            e->setPalette(palette);
        } else {
            e->setPalette(QPalette());
        }
    }
}

void CK2410SetptsPage::OnEditLeft(int k)
{
    QLineEdit* e = m_edits[std::size_t(k)];
    if (!e->isEnabled() || !e->isModified())
        return;
    SetModified(true);
    m_model.value[std::size_t(k)] = e->text().toInt();
    m_lastChanged = k;
    RunRule(k);
    MoveToControls();
    e->setModified(false);
}

void CK2410SetptsPage::OnSpin(int k, int delta)
{
    if (!m_edits[std::size_t(k)]->isEnabled())
        return;
    if (k == kCU)
        MoveFromControls();
    ClearWarnings();
    m_model.value[std::size_t(k)] += delta <= 0 ? 1 : -1;
    m_lastChanged = k;
    SetModified(true);
    RunRule(k);
    MoveToControls();
}

bool CK2410SetptsPage::OnCommand(int id, int code)
{
    for (int k = 0; k < kSetpointCount; ++k) {
        if (id != ItemsOf(k).edit)
            continue;
        if (code == pluginkit::EN_KILLFOCUS)
            OnEditLeft(k);
        else if (code == pluginkit::EN_CHANGE && !m_filling)
            SetModified(true);
        return true;
    }
    if (code == pluginkit::SEL_CHANGE && id >= IDC_MANUAL_OCC && id <= IDC_DISABLE_DELAYS) {
        SetModified(true);
        return true;
    }
    return PropertyPage::OnCommand(id, code);
}

void CK2410SetptsPage::TellFailures(const WriteBackResult& result)
{
    if (!result.made)
        platform::MessageBox(LoadString(IDS_WRITE_BACK_FAILED));
    for (const QString& failure : result.failures)
        platform::MessageBox(failure);
}

bool CK2410SetptsPage::OnKillActive()
{
    const QString delayOn = LoadString(IDS_DELAY_ON);
    const bool wasOn = m_texts.disableDelays == delayOn;
    MoveFromControls();
    if (m_texts.disableDelays == LoadString(IDS_DELAY_OFF) &&
        platform::MessageBox(LoadString(IDS_PUT_BACK_DELAYS), platform::MB_YESNO) == platform::IDYES)
        m_texts.disableDelays = delayOn;
    MoveToControls();
    if (!wasOn && g_pMonitoredController) {
        PointAccess access(*g_pMonitoredController);
        TellFailures(WriteSetpointValues(access, m_tab.NVList, m_controller, EnumStrings(), m_model, m_texts,
                                         WriteBackScope::DelayRequestOnly));
    }
    return PropertyPage::OnKillActive();
}

bool CK2410SetptsPage::OnApply()
{
    // A page the user did not change sends nothing: its values may be up to a poll old.
    if (IsModified() && g_pMonitoredController) {
        MoveFromControls();
        PointAccess access(*g_pMonitoredController);
        TellFailures(WriteSetpointValues(access, m_tab.NVList, m_controller, EnumStrings(), m_model, m_texts));
    }
    return PropertyPage::OnApply();
}



} // namespace monitoring
