#include "CGenPage.h"

#include "CBindingWarningDlg.h"
#include "CK2410CSPropSheet.h"
#include "CRemotePointSelectionDlg.h"
#include "CatalogueFields.h"
#include "EnumLists.h"
#include "GeneralRules.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SharedConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace k2410 {

namespace {
constexpr const char* kGeneralHelp = "Configuring General Page";
} // namespace

namespace {

using pluginkit::Named;

constexpr const char* kMakeMasterQuestion =
    "Do you want to set this K2410 as the time master?This will break all the other time master bindings and set "
    "this K2410 as the time master.Continue? \n Note: This has no effect on an VN36B, if any in the network, which "
    "will follow its own time. ";
constexpr const char* kRemoveMasterQuestion = "Do you want to remove this K2410 as being the time master ?";
constexpr const char* kLoopQuestion =
    "This will change the %1 throttling range and integral time values to default values of %2 and %3 "
    "respectively.     Clicking on 'Yes' button will proceed with the changes and clicking on 'No' will retain the "
    "current values of Throttling Range and Integral Time. Proceed?";

QStringList Ids(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts << LoadString(id);
    return texts;
}

void SetItems(QComboBox* combo, const QStringList& items, const QString& current)
{
    combo->clear();
    combo->addItems(items);
    if (combo->findText(current) < 0 && !current.isEmpty())
        combo->addItem(current);
    combo->setCurrentIndex(combo->findText(current));
}

} // namespace

CGenPage::CGenPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("General"), QLatin1String(kGeneralHelp))
{
}

QComboBox* CGenPage::Combo(int id) const
{
    return Control<QComboBox>(id);
}

bool CGenPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    const auto combo = [&](QWidget* parent, int id) {
        auto* c = Named(new QComboBox(parent), id);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_combos << c;
        return c;
    };
    const auto row = [&](QGridLayout* grid, int r, QWidget* parent, QLabel* label, int id) {
        grid->addWidget(label, r, 0);
        grid->addWidget(combo(parent, id), r, 1);
        return label;
    };

    auto* model = Named(new QGroupBox(page), 2230);
    auto* modelRows = new QGridLayout(model);
    row(modelRows, 0, model, new QLabel(QStringLiteral("Thermostat Model"), model), IDC_MODEL);
    row(modelRows, 1, model, new QLabel(QStringLiteral("Equipment Type"), model), IDC_EQUIPMENT);
    layout->addWidget(model, 0, 0);

    auto* outputs = Named(new QGroupBox(QStringLiteral("Outputs"), page), 2231);
    auto* outputRows = new QGridLayout(outputs);
    row(outputRows, 0, outputs, Named(new QLabel(QLatin1String(kHeatStages), outputs), IDC_HEAT_STAGES_LABEL),
        IDC_HEAT_STAGES);
    row(outputRows, 1, outputs, Named(new QLabel(QLatin1String(kCoolStages), outputs), IDC_COOL_STAGES_LABEL),
        IDC_COOL_STAGES);
    row(outputRows, 2, outputs, new QLabel(QStringLiteral("Aux DO"), outputs), IDC_AUX);
    outputRows->addWidget(Named(new QLabel(QLatin1String(kHeatPumpRevValve), outputs), IDC_VALVE_LABEL), 3, 0);
    outputRows->addWidget(combo(outputs, IDC_REV_VALVE), 3, 1);
    outputRows->addWidget(combo(outputs, IDC_HEAT_ACTION), 3, 1);
    row(outputRows, 4, outputs, Named(new QLabel(QStringLiteral("Cool Action"), outputs), IDC_COOL_ACTION_LABEL),
        IDC_COOL_ACTION);
    layout->addWidget(outputs, 1, 0, 2, 1);

    auto* inputs = new QGroupBox(QStringLiteral("Inputs"), page);
    auto* inputRows = new QGridLayout(inputs);
    row(inputRows, 0, inputs, new QLabel(QStringLiteral("Room Temp"), inputs), IDC_ROOM_TEMP);
    row(inputRows, 1, inputs, new QLabel(QStringLiteral("Room humidity"), inputs), IDC_HUMIDITY);
    row(inputRows, 2, inputs, new QLabel(QStringLiteral("Discharge Air Temp"), inputs), IDC_DISCHARGE);
    row(inputRows, 3, inputs, new QLabel(QStringLiteral("Outdoor Air Temp"), inputs), IDC_OUTDOOR);
    row(inputRows, 4, inputs, new QLabel(QStringLiteral("Occupancy Sensor"), inputs), IDC_OCCUPANCY);
    layout->addWidget(inputs, 0, 1);

    auto* master = Named(new QGroupBox(QStringLiteral("Network Time Master"), page), 2232);
    auto* masterRows = new QVBoxLayout(master);
    m_timeMaster = Named(new QCheckBox(QStringLiteral("Use K2410 for network Time Master"), master), IDC_TIME_MASTER);
    masterRows->addWidget(m_timeMaster);
    layout->addWidget(master, 1, 1);

    auto* daylight = Named(new QGroupBox(QStringLiteral("Daylight Savings"), page), 2233);
    auto* daylightRows = new QGridLayout(daylight);
    m_daylight = Named(new QCheckBox(QStringLiteral("Enable Daylight Savings"), daylight), IDC_DAYLIGHT);
    daylightRows->addWidget(m_daylight, 0, 0, 1, 3);
    daylightRows->addWidget(new QLabel(QStringLiteral("Start Month"), daylight), 1, 0);
    daylightRows->addWidget(combo(daylight, IDC_START_MONTH), 1, 1);
    daylightRows->addWidget(new QLabel(QStringLiteral("Start Day"), daylight), 2, 0);
    daylightRows->addWidget(combo(daylight, IDC_START_DAY), 2, 1);
    daylightRows->addWidget(new QLabel(QStringLiteral("End Month"), daylight), 3, 0);
    daylightRows->addWidget(combo(daylight, IDC_END_MONTH), 3, 1);
    daylightRows->addWidget(new QLabel(QStringLiteral("End Day"), daylight), 4, 0);
    daylightRows->addWidget(combo(daylight, IDC_END_DAY), 4, 1);
    layout->addWidget(daylight, 2, 1);
    layout->setRowStretch(3, 1);

    m_settings = GeneralSettings::Load(Context());
    const bool result = CK2410Page::OnInitDialog();
    ShowValues();
    return result;
}

void CGenPage::ShowValues()
{
    if (!HasWindow())
        return;
    m_filling = true;
    const GeneralSettings& s = m_settings;
    SetItems(Combo(IDC_MODEL), Ids({IDS_K2410H1009, IDS_K2410H1017}), s.model);
    SetItems(Combo(IDC_EQUIPMENT), Ids({IDS_STANDARD, IDS_HEAT_PUMP}), s.equipment);
    const StageLists stages = MakeStageLists(s.model, s.equipment, s.heatStages, s.coolStages, Context().EnumTable());
    m_settings.heatStages = stages.heatText;
    SetItems(Combo(IDC_HEAT_STAGES), stages.heat, stages.heatText);
    SetItems(Combo(IDC_COOL_STAGES), stages.cool, s.coolStages);
    QStringList aux = Ids({IDS_ECONOMIZER, IDS_TIME_OF_DAY});
    if (!MatchesStringId(s.humidity, IDS_NONE))
        aux << Ids({IDS_SIMPLE_DEHUMID, IDS_DEHUMID_HOTGAS});
    SetItems(Combo(IDC_AUX), aux, s.aux);
    SetItems(Combo(IDC_REV_VALVE), Ids({IDS_ACTIVE_COOLING, IDS_ACTIVE_HEATING}), s.reversingValve);
    SetItems(Combo(IDC_HEAT_ACTION), Ids({IDS_DIRECT, IDS_REVERSE}), s.heatAction);
    SetItems(Combo(IDC_COOL_ACTION), Ids({IDS_DIRECT, IDS_REVERSE}), s.coolAction);
    SetItems(Combo(IDC_ROOM_TEMP),
             {LoadString(IDS_LOCAL), QLatin1String(kK2460AD), QLatin1String(kK2460BC), QLatin1String(kK2461),
              LoadString(IDS_NETWORK)},
             s.roomTemperature);
    SetItems(Combo(IDC_HUMIDITY), Ids({IDS_NONE, IDS_LOCAL, IDS_REMOTE, IDS_NETWORK}), s.humidity);
    SetItems(Combo(IDC_DISCHARGE), Ids({IDS_NONE, IDS_REMOTE}), s.discharge);
    SetItems(Combo(IDC_OUTDOOR), Ids({IDS_NONE, IDS_REMOTE, IDS_NETWORK}), s.outdoor);
    SetItems(Combo(IDC_OCCUPANCY), Ids({IDS_NONE, IDS_REMOTE, IDS_NETWORK}), s.occupancy);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << Context().EnumTable().GetTextFromValue(month, lists::Month());
    SetItems(Combo(IDC_START_MONTH), months, s.daylight.startMonth);
    SetItems(Combo(IDC_END_MONTH), months, s.daylight.endMonth);
    SetItems(Combo(IDC_START_DAY), DayTexts(), s.daylight.startDay);
    SetItems(Combo(IDC_END_DAY), DayTexts(), s.daylight.endDay);
    m_timeMaster->setChecked(s.timeMaster);
    m_daylight->setChecked(s.daylight.enabled);
    ApplyRules();
    m_filling = false;
}

void CGenPage::ApplyRules()
{
    GeneralSettings& s = m_settings;
    const GeneralControls g = MakeGeneralControls(s.model, s.equipment, s.heatStages, s.coolStages, Context().EnumTable());
    if (g.forcesStandard) {
        s.equipment = LoadString(IDS_STANDARD);
        Combo(IDC_EQUIPMENT)->setCurrentText(s.equipment);
    }
    if (g.forcesActiveCooling) {
        s.reversingValve = LoadString(IDS_ACTIVE_COOLING);
        Combo(IDC_REV_VALVE)->setCurrentText(s.reversingValve);
    }
    Combo(IDC_EQUIPMENT)->setEnabled(g.equipmentEnabled);
    Combo(IDC_REV_VALVE)->setVisible(g.reversingValveShown);
    Combo(IDC_REV_VALVE)->setEnabled(g.reversingValveEnabled);
    Combo(IDC_HEAT_ACTION)->setVisible(g.heatActionShown);
    Combo(IDC_COOL_ACTION)->setVisible(g.coolActionShown);
    Control<QLabel>(IDC_COOL_ACTION_LABEL)->setVisible(g.coolActionShown);
    Combo(IDC_AUX)->setEnabled(g.auxEnabled);
    Control<QLabel>(IDC_VALVE_LABEL)->setText(g.valveOrActionLabel);
    Control<QLabel>(IDC_HEAT_STAGES_LABEL)->setText(g.heatStagesLabel);
    Control<QLabel>(IDC_COOL_STAGES_LABEL)->setText(g.coolStagesLabel);
    for (int id : {IDC_START_MONTH, IDC_START_DAY, IDC_END_MONTH, IDC_END_DAY})
        Combo(id)->setEnabled(m_daylight->isChecked());
}

void CGenPage::ReadControls()
{
    if (!HasWindow())
        return;
    GeneralSettings& s = m_settings;
    s.model = Combo(IDC_MODEL)->currentText();
    s.equipment = Combo(IDC_EQUIPMENT)->currentText();
    s.heatStages = Combo(IDC_HEAT_STAGES)->currentText();
    s.coolStages = Combo(IDC_COOL_STAGES)->currentText();
    s.aux = Combo(IDC_AUX)->currentText();
    s.reversingValve = Combo(IDC_REV_VALVE)->currentText();
    s.heatAction = Combo(IDC_HEAT_ACTION)->currentText();
    s.coolAction = Combo(IDC_COOL_ACTION)->currentText();
    s.roomTemperature = Combo(IDC_ROOM_TEMP)->currentText();
    s.humidity = Combo(IDC_HUMIDITY)->currentText();
    s.discharge = Combo(IDC_DISCHARGE)->currentText();
    s.outdoor = Combo(IDC_OUTDOOR)->currentText();
    s.occupancy = Combo(IDC_OCCUPANCY)->currentText();
    s.timeMaster = m_timeMaster->isChecked();
    s.daylight.enabled = m_daylight->isChecked();
    s.daylight.startMonth = Combo(IDC_START_MONTH)->currentText();
    s.daylight.startDay = Combo(IDC_START_DAY)->currentText();
    s.daylight.endMonth = Combo(IDC_END_MONTH)->currentText();
    s.daylight.endDay = Combo(IDC_END_DAY)->currentText();
}

void CGenPage::OfferLoopDefaults(bool cool)
{
    const GeneralSettings& s = m_settings;
    const std::optional<LoopDefaults> offer = OfferedLoopDefaults(s.model, s.equipment, cool, s.heatStages,
                                                                  s.coolStages, Context().Metric(),
                                                                  Context().EnumTable());
    if (!offer)
        return;
    const QString question = QString::fromLatin1(kLoopQuestion)
                                 .arg(QLatin1String(cool ? "cool" : "heat"))
                                 .arg(offer->band)
                                 .arg(offer->integralTime);
    if (platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    SharedConfig& shared = Context().m_shared;
    (cool ? shared.coolControlBand : shared.heatControlBand) = offer->band;
    (cool ? shared.cooIIntegralTime : shared.heatIntegralTime) = offer->integralTime;
}

void CGenPage::OnModel()
{
    SharedConfig& shared = Context().m_shared;
    GeneralSettings& s = m_settings;
    if (MatchesStringId(s.model, IDS_K2410H1009)) {
        shared.FanOnHeatText = LoadString(IDS_OFF_WITH_HEAT);
        s.heatStages = s.coolStages = LoadString(IDS_THREE_STAGE);
    } else {
        s.equipment = LoadString(IDS_STANDARD);
        shared.FanOnHeatText = LoadString(IDS_ON_WITH_HEAT);
        s.heatStages = LoadString(IDS_HEAT_ENABLE);
        s.coolStages = LoadString(IDS_COOL_ENABLE);
        if (shared.SystemSwitchIndex == 4)
            shared.SystemSwitchIndex = 1;
    }
    ShowValues();
    OfferLoopDefaults(false);
    OfferLoopDefaults(true);
}

void CGenPage::OnEquipment()
{
    SharedConfig& shared = Context().m_shared;
    GeneralSettings& s = m_settings;
    if (MatchesStringId(s.equipment, IDS_STANDARD)) {
        s.heatStages = s.coolStages = LoadString(IDS_THREE_STAGE);
        if (shared.SystemSwitchIndex == 4)
            shared.SystemSwitchIndex = 1;
    } else {
        s.heatStages = LoadString(IDS_ONE_STAGE);
        s.coolStages = LoadString(IDS_TWO_STAGE);
    }
    ShowValues();
    OfferLoopDefaults(false);
    OfferLoopDefaults(true);
}

void CGenPage::OnHumidity()
{
    GeneralSettings& s = m_settings;
    if (!MatchesStringId(s.humidity, IDS_NONE))
        return;
    if (MatchesStringId(s.aux, IDS_SIMPLE_DEHUMID) || MatchesStringId(s.aux, IDS_DEHUMID_HOTGAS))
        s.aux = LoadString(IDS_TIME_OF_DAY);
    SharedConfig& shared = Context().m_shared;
    shared.HumiditySensorText = s.humidity;
    shared.dehumidMinOn = shared.dehumidReheat = shared.dehumidReset = 0;
}

void CGenPage::OnTimeMaster()
{
    const bool checked = m_timeMaster->isChecked();
    if (checked && !m_settings.wasTimeMaster &&
        platform::MessageBox(QString::fromLatin1(kMakeMasterQuestion), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        m_timeMaster->setChecked(false);
    else if (!checked && m_settings.wasTimeMaster &&
             platform::MessageBox(QString::fromLatin1(kRemoveMasterQuestion),
                                  platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        m_timeMaster->setChecked(true);
    m_settings.timeMaster = m_timeMaster->isChecked();
}

void CGenPage::OnSensorInput(int input, const QString& previous)
{
    std::array<QString, kSensorInputCount> texts = m_settings.SensorTexts();
    QString& text = texts[std::size_t(input)];
    if (text == previous)
        return;
    if (MatchesStringId(text, IDS_NETWORK)) {
        const auto nv = pluginkit::CatalogueNV(Context().m_CurrentController.Controller_Type,
                                               QLatin1String(InputSpec(input).nv));
        if (!nv) {
            platform::MessageBox(LoadString(IDS_DB_FETCH_FAILURE));
            text = previous;
        } else {
            CRemotePointSelectionDlg dialog(Context(), nv->SNVT_Type, previous, m_settings.roomTemperature,
                                            m_settings.outdoor, Window());
            text = dialog.DoModal() == QDialog::Accepted ? dialog.Result() : previous;
        }
    }
    m_settings.SetSensorTexts(texts);
    ShowValues();
}

bool CGenPage::OnCommand(int id, int code)
{
    if (m_settings.forceModified) {
        // An input reset on opening: the page asks to be saved.
        m_settings.forceModified = false;
        SetModified(true);
    }
    if (!m_filling && HasWindow()) {
        const GeneralSettings before = m_settings;
        ReadControls();
        GeneralSettings& s = m_settings;
        SharedConfig& shared = Context().m_shared;
        if (code == pluginkit::SEL_CHANGE) {
            switch (id) {
            case IDC_MODEL:
                if (s.model != before.model)
                    OnModel();
                break;
            case IDC_EQUIPMENT:
                if (s.equipment != before.equipment)
                    OnEquipment();
                break;
            case IDC_COOL_STAGES:
                ShowValues();
                OfferLoopDefaults(true);
                if (MatchesStringId(s.equipment, IDS_HEAT_PUMP))
                    OfferLoopDefaults(false);
                break;
            case IDC_HEAT_STAGES:
                ShowValues();
                OfferLoopDefaults(false);
                break;
            case IDC_HUMIDITY:
                OnHumidity();
                OnSensorInput(HumidityInput, before.humidity);
                ShowValues();
                break;
            case IDC_ROOM_TEMP:
                OnSensorInput(RoomTempInput, before.roomTemperature);
                break;
            case IDC_OCCUPANCY:
                OnSensorInput(OccupancyInput, before.occupancy);
                break;
            case IDC_DISCHARGE:
                if (MatchesStringId(s.discharge, IDS_NONE)) {
                    shared.DischargeSensorText = s.discharge;
                    shared.enableDAHiLimit = shared.enableDALoLimit = 0;
                }
                break;
            case IDC_OUTDOOR:
                if (MatchesStringId(s.outdoor, IDS_NONE)) {
                    shared.OutdoorSensorText = s.outdoor;
                    shared.heatLockout = shared.coolLockout = 0;
                }
                OnSensorInput(OutdoorInput, before.outdoor);
                break;
            default:
                break;
            }
        } else if (code == pluginkit::BN_CLICKED && id == IDC_TIME_MASTER) {
            OnTimeMaster();
        } else if (code == pluginkit::BN_CLICKED && id == IDC_DAYLIGHT) {
            ApplyRules();
        }
    }
    return CK2410Page::OnCommand(id, code);
}

void CGenPage::LeavePage()
{
    ReadControls();
    m_settings.Publish(Context());
}

void CGenPage::StoreConfigFields()
{
    ReadControls();
    if (Context().m_shared.ConfigImage)
        m_settings.StoreConfigFields(*Context().m_shared.ConfigImage, Context());
}

bool CGenPage::StorePage()
{
    ReadControls();
    return m_settings.Save(Context(), Images(), m_saved);
}

void CGenPage::OnStored()
{
    ShowValues();
    for (const QString& text : std::as_const(m_saved.unbindFailures))
        platform::MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING);
    // The loop runs to the end; what it could not bind is told once.
    if (!m_saved.failedBindings.isEmpty())
        platform::MessageBox(
            QString::fromLatin1(kTimeMasterBindingsFailed).arg(m_saved.failedBindings.join(QLatin1Char('\n'))),
            platform::MB_OK | platform::MB_ICONWARNING);
    if (!m_saved.warning.isEmpty()) {
        CBindingWarningDlg dialog(Context(), m_saved.warning, Window());
        dialog.DoModal();
    }
    m_saved = {};
}

} // namespace k2410
