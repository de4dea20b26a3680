/*
 * Shows one loop's control parameters in numeric edits and radio groups, and writes them to the
 * page's records when OK is pressed. The constructor gives each edit a function that reads its
 * stored value; OnInitDialog then takes the algorithm type, unit and precision those functions
 * depend on, sets the ranges and fills the boxes. Layout fits the labels and groups to the
 * algorithm type. OnOK reads the boxes back with the same precision and unit conversion, so
 * showing and storing must be changed together.
 */
#include "CVN36CLoopParametersDlg.h"

#include "CRangeNumericEdit.h"
#include "CVN36CFlexLoops.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace vn36c {

namespace {

// A negative id leaves the box without a control id, for groups that nothing looks up later.
QGroupBox* Group(const QString& title, QWidget* parent, int id = -1)
{
    auto* box = new QGroupBox(title, parent);
    if (id >= 0)
        pluginkit::Named(box, id);
    return box;
}

// Buttons are numbered in the group by their place in the list, not by control id, and that number
// is what the records store. "Low Limit", second of three, is 1, so reordering a list changes the
// meaning of stored values.
QButtonGroup* Radios(QGroupBox* box, std::initializer_list<std::pair<int, const char*>> radios, bool vertical = true)
{
    auto* group = new QButtonGroup(box);
    auto* layout = new QGridLayout(box);
    int i = 0;
    for (const auto& [id, text] : radios) {
        auto* radio = pluginkit::Named(new QRadioButton(QLatin1String(text), box), id);
        group->addButton(radio, i);
        layout->addWidget(radio, vertical ? i : 0, vertical ? 0 : i);
        ++i;
    }
    return group;
}

// A stored value that has no button, such as 2 in a group of two, leaves every radio as it is.
void Check(QButtonGroup* group, int value)
{
    if (QAbstractButton* button = group->button(value))
        button->setChecked(true);
}

int Checked(QButtonGroup* group)
{
    // checkedId() is -1 while no radio is checked; the record then gets 0, the first choice,
    // instead of -1 turned into 255 by the cast to a byte.
    return std::max(0, group->checkedId());
}

// A field's label is its buddy, so that the field's messages name it.
QLabel* Label(const QString& text, QWidget* parent, int id = -1, QWidget* field = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (id >= 0)
        pluginkit::Named(label, id);
    label->setBuddy(field);
    return label;
}

} // namespace

CVN36CLoopParametersDlg::CVN36CLoopParametersDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Control Params"))
{
    setWindowTitle(QStringLiteral("Control  Loop Parameters"));
    QWidget* body = Body();
    // The functions read m_unit, m_precision and m_type when they are called, not now. These
    // members are set in OnInitDialog, which must happen before any stored text is shown.
    m_throttling = AddEdit(IDC_THROTTLING, [this] {
        return LoopValueText(LoopShown(Params().Thrng, m_unit, true), m_precision);
    });
    // The integral gain has one decimal for the non-linear type and none otherwise: 2.5 shows as
    // 2.5 or as 2. OnInitDialog and OnOK make the same choice and have to agree with this one.
    m_iGain = AddEdit(IDC_IGAIN, [this] { return LoopValueText(Params().IGain, m_type == looptype::FlexNonLinear ? 1 : 0); });
    m_dGain = AddEdit(IDC_DGAIN, [this] { return LoopValueText(Params().DGain, 0); });
    m_bump = AddEdit(IDC_DLC_BUMP, [this] {
        return LoopValueText(LoopShown(Params().DlcBump, m_unit, true), m_precision);
    });
    m_rampTime = AddEdit(IDC_RAMP_TIME, [this] { return QString::number(Params().StartupRampTime); });
    m_startValue = AddEdit(IDC_START_VALUE, [this] { return QString::number(Params().StartupOutputValue); });
    m_deadBand = AddEdit(IDC_DEAD_BAND, [this] { return QString::number(Params().DeadBand); });
    m_dbDelay = AddEdit(IDC_DB_DELAY, [this] { return QString::number(Params().DBDelay); });
    m_auxOn = AddEdit(IDC_AUX_ON, [this] { return QString::number(Params().AuxMinOnTime); });
    m_auxOff = AddEdit(IDC_AUX_OFF, [this] { return QString::number(Params().AuxMinOffTime); });
    // Each edit is listed here, so that none of them can be left empty and then read as a number
    // by OnOK.
    for (pluginkit::CRangeNumericEdit* edit : {m_throttling, m_iGain, m_dGain, m_bump, m_rampTime, m_startValue,
                                               m_deadBand, m_dbDelay, m_auxOn, m_auxOff})
        ShowStoredWhenEmptied(edit);

    auto* grid = new QGridLayout(body);
    // Gains.
    auto* gains = Group(QStringLiteral("Gains"), body);
    auto* g = new QGridLayout(gains);
    g->addWidget(Label(QStringLiteral("Throttling Range"), gains, -1, m_throttling), 0, 0);
    g->addWidget(m_throttling, 0, 1);
    g->addWidget(m_throttlingUnit = Label(QString(), gains, IDC_THROTTLING_UNIT), 0, 2);
    g->addWidget(m_iGainLabel = Label(QStringLiteral("Integral Time Secs"), gains, IDC_IGAIN_LABEL, m_iGain), 1, 0);
    g->addWidget(m_iGain, 1, 1);
    g->addWidget(m_dGainLabel = Label(QStringLiteral("Derivative Time Secs"), gains, IDC_DGAIN_LABEL, m_dGain), 2, 0);
    g->addWidget(m_dGain, 2, 1);
    m_throttlingUnit->setMinimumWidth(70);
    grid->addWidget(gains, 0, 0);

    auto* action = Group(QStringLiteral("Control Action"), body);
    // Direct is stored as 0 and Reverse as 1 in DirectReverse, by their order here.
    m_action = Radios(action, {{IDC_DIRECT, "Direct Acting"}, {IDC_REVERSE, "Reverse Acting"}});
    grid->addWidget(action, 0, 1);

    auto* dlc = Group(QStringLiteral("Demand Limit Control"), body);
    auto* d = new QGridLayout(dlc);
    d->addWidget(Label(QStringLiteral("Setpoint Bump"), dlc, 1022, m_bump), 0, 0);
    d->addWidget(m_bump, 0, 1);
    d->addWidget(m_bumpUnit = Label(QString(), dlc, IDC_BUMP_UNIT), 0, 2);
    m_bumpUnit->setMinimumWidth(70);
    grid->addWidget(dlc, 1, 0);

    m_biasGroup = Group(QStringLiteral("Bias"), body, IDC_BIAS_GROUP);
    m_bias = Radios(m_biasGroup, {{IDC_BIAS_ZERO, "0%"}, {IDC_BIAS_FIFTY, "50%"}});
    grid->addWidget(m_biasGroup, 1, 1);

    auto* limit = Group(QStringLiteral("Analog Limit Select"), body);
    // The order gives the AILimitMode values: 0 for no limit, 1 for low and 2 for high.
    m_limit = Radios(limit, {{IDC_NO_LIMIT, "No Limit"}, {IDC_LOW_LIMIT, "Low Limit"}, {IDC_HIGH_LIMIT, "High Limit"}});
    grid->addWidget(limit, 2, 1);

    auto* ramp = Group(QStringLiteral("Startup Ramp"), body);
    auto* r = new QGridLayout(ramp);
    r->addWidget(Label(QStringLiteral("Ramp Time - Secs"), ramp, -1, m_rampTime), 0, 0);
    r->addWidget(m_rampTime, 0, 1);
    r->addWidget(Label(QStringLiteral("Start Value Percent"), ramp, -1, m_startValue), 1, 0);
    r->addWidget(m_startValue, 1, 1);
    grid->addWidget(ramp, 2, 0);

    m_deadBandGroup = Group(QStringLiteral("Dead Band"), body, IDC_DEAD_BAND_GROUP);
    auto* b = new QGridLayout(m_deadBandGroup);
    b->addWidget(Label(QStringLiteral("% Of Throttling Range"), m_deadBandGroup, IDC_DEAD_BAND_LABEL, m_deadBand), 0, 0);
    b->addWidget(m_deadBand, 0, 1);
    b->addWidget(Label(QStringLiteral("Delay Time - Secs"), m_deadBandGroup, IDC_DELAY_LABEL, m_dbDelay), 1, 0);
    b->addWidget(m_dbDelay, 1, 1);
    grid->addWidget(m_deadBandGroup, 3, 0);

    auto* aux = Group(QStringLiteral("Aux D.O."), body);
    m_aux = Radios(aux, {{IDC_AUX_CONTINUOUS, "Continuous"}, {IDC_AUX_INTERMITTENT, "Intermittent"}});
    grid->addWidget(aux, 3, 1);

    auto* times = Group(QStringLiteral("Aux Min ON and OFF Times"), body);
    auto* t = new QGridLayout(times);
    t->addWidget(Label(QStringLiteral("On Time Mins"), times, -1, m_auxOn), 0, 0);
    t->addWidget(m_auxOn, 0, 1);
    t->addWidget(Label(QStringLiteral("Off Time Mins"), times, -1, m_auxOff), 1, 0);
    t->addWidget(m_auxOff, 1, 1);
    grid->addWidget(times, 4, 0, 1, 2);
}

bool CVN36CLoopParametersDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    // The type, unit and precision are taken before the ranges are set and the boxes filled, as
    // both depend on them.
    m_type = Page().CurrentAlgorithmType();
    m_unit = Config().EUIndexControlAI;
    m_precision = LoopUnitPrecision(m_unit);
    const bool nonLinear = m_type == looptype::FlexNonLinear;
    // For the non-linear type the two gain boxes hold percentages, Max Drive% and Dead Band%,
    // hence the limit of 100.
    const float gainHigh = nonLinear ? 100 : 9999999;
    const struct {
        pluginkit::CRangeNumericEdit* edit;
        int decimals;
        float high;
    } ranges[] = {
        {m_throttling, m_precision, 9999999}, {m_iGain, nonLinear ? 1 : 0, gainHigh}, {m_dGain, 0, gainHigh},
        {m_bump, m_precision, 9999999},       {m_rampTime, 0, 65530},               {m_startValue, 0, 100},
        {m_deadBand, 0, 100},                 {m_dbDelay, 0, 65530},                {m_auxOn, 0, 254},
        {m_auxOff, 0, 254},
    };
    // This replaces the -10 to 10 range that AddEdit gave every box, and does so before the values
    // are shown; a ramp time of 60 would not fit the first range. No parameter here can be
    // negative.
    for (const auto& r : ranges) {
        r.edit->SetPrecision(short(r.decimals));
        r.edit->SetRange(0, r.high);
    }
    ShowStored();
    Check(m_action, Config().DirectReverse);
    Check(m_bias, Config().ZeroFifty);
    Check(m_limit, Params().AILimitMode);
    Check(m_aux, Params().AuxDO);
    Layout(m_type);
    // Without a main sensor the unit texts stay empty, since there is no sensor whose unit they
    // could name.
    const QString unitText = Config().SensorIndex == 0 ? QString() : LoopDeltaUnitText(m_unit);
    m_throttlingUnit->setText(unitText);
    m_bumpUnit->setText(unitText);
    return true;
}

void CVN36CLoopParametersDlg::Layout(int type)
{
    // Every type but FlexNonLinear gets the PID labels and groups. Hidden boxes keep their values,
    // and OnOK still writes them, so the dead band and bias of a non-linear loop go back as they
    // were shown.
    const bool pid = type != looptype::FlexNonLinear;
    m_deadBandGroup->setVisible(pid);
    m_biasGroup->setVisible(pid);
    m_iGainLabel->setText(pid ? QStringLiteral("Integral Time Secs") : QStringLiteral("Max Drive%"));
    m_dGainLabel->setText(pid ? QStringLiteral("Derivative Time Secs") : QStringLiteral("Dead Band%"));
}

void CVN36CLoopParametersDlg::OnOK()
{
    // The question comes before the first write, so answering No returns to the dialog with the
    // records untouched.
    if (m_type == looptype::FlexNonLinear && pluginkit::GetEditFloat(m_iGain) == 0
        && platform::MessageBox(QStringLiteral("Max Drive value is 0 . Do you wish to continue ?"),
                                platform::MB_YESNO | platform::MB_ICONQUESTION)
               != platform::IDYES)
        return;
    FlexLoopConfig& c = Config();
    FlexLoopParams& p = Params();
    c.ZeroFifty = std::uint8_t(Checked(m_bias));
    c.DirectReverse = std::uint8_t(Checked(m_action));
    // This is the reverse of the functions given to the throttling range and bump edits: the shown
    // number goes back to the stored unit, with the same last argument to LoopNative as to
    // LoopShown. Using a different one would shift the value at each OK.
    const auto difference = [this](pluginkit::CRangeNumericEdit* edit, float& field) {
        const float shown = m_precision != 0 ? pluginkit::GetEditFloat(edit) : float(pluginkit::GetEditInt(edit));
        field = LoopNative(shown, m_unit, true);
    };
    // The gains carry no unit, so they are stored as typed. Without decimals the box is read as a
    // whole number.
    const auto number = [](pluginkit::CRangeNumericEdit* edit, float& field, int decimals) {
        field = decimals != 0 ? pluginkit::GetEditFloat(edit) : float(pluginkit::GetEditInt(edit));
    };
    // The cast takes the field's own type and does not limit the value; the ranges set at opening
    // do that, such as 254 for the auxiliary times and 65530 for the ramp time. A wider range
    // needs a check of the field's type.
    const auto whole = [](pluginkit::CRangeNumericEdit* edit, auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(pluginkit::GetEditInt(edit));
    };
    difference(m_bump, p.DlcBump);
    difference(m_throttling, p.Thrng);
    number(m_iGain, p.IGain, m_type == looptype::FlexNonLinear ? 1 : 0);
    p.AuxDO = std::uint8_t(Checked(m_aux));
    number(m_dGain, p.DGain, 0);
    whole(m_auxOn, p.AuxMinOnTime);
    whole(m_auxOff, p.AuxMinOffTime);
    p.AILimitMode = std::uint8_t(Checked(m_limit));
    whole(m_startValue, p.StartupOutputValue);
    whole(m_rampTime, p.StartupRampTime);
    whole(m_dbDelay, p.DBDelay);
    whole(m_deadBand, p.DeadBand);
    done(IDC_OK);
}

} // namespace vn36c
