#include "CVN36CFlexLoops.h"

#include "CCommandButton.h"
#include "CExactMatchComboBox.h"
#include "CIndexData.h"
#include "CVN36CLoopInputsDlg.h"
#include "CVN36CLoopOutputsDlg.h"
#include "CVN36CLoopParametersDlg.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSequencerDlg.h"
#include "CVN36CSetpointDialogs.h"
#include "CVN36CSetpointOverrideDlg.h"
#include "ControlRegistry.h"
#include "LoopOutputRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {

constexpr std::uint32_t kConfiguredColour = pluginkit::OleColour(255, 255, 255);

// The element buttons: control, caption, and where each stands in the diagram.
struct Element {
    int id;
    const char* caption;
    int row, column;
};
constexpr Element kElementButtons[] = {
    {CVN36CFlexLoops::IDC_INPUTS, "Loop Inputs", 1, 0},
    {CVN36CFlexLoops::IDC_RESET_RECOVERY, "Reset / Recovery", 4, 2},
    {CVN36CFlexLoops::IDC_SETPOINTS, "Setpoints", 1, 2},
    {CVN36CFlexLoops::IDC_SETPOINT_OVERRIDES, "Setpoint Overrides", 4, 0},
    {CVN36CFlexLoops::IDC_GAINS, "Gains", 1, 4},
    {CVN36CFlexLoops::IDC_SEQUENCERS, "Sequencers", 1, 6},
    {CVN36CFlexLoops::IDC_SETPOINT_ALARM, "Setpoint Alarm", 4, 4},
    {CVN36CFlexLoops::IDC_OUTPUTS, "Outputs", 1, 8},
};

} // namespace

CVN36CFlexLoops::CVN36CFlexLoops(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::ControlLoops), m_part(sheet), m_data(m_part.Data())
{
    m_data.SetRemoteTables(&sheet.RemoteAnalogOutputs(), &sheet.RemoteInputs());
}

pluginkit::CCommandButton* CVN36CFlexLoops::ElementButton(int id) const
{
    const int k = id - kFirstElement;
    return k >= 0 && k < kElements ? m_elements[std::size_t(k)] : nullptr;
}

// --- The sheet's steps ---

int CVN36CFlexLoops::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CFlexLoops::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

void CVN36CFlexLoops::RegisterPointReferences()
{
    m_part.RegisterPointReferences();
}

int CVN36CFlexLoops::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CFlexLoops::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

std::vector<TablePoint> CVN36CFlexLoops::GetConfiguredOutputs(int loop)
{
    return m_part.GetConfiguredOutputs(loop);
}

int CVN36CFlexLoops::ApplyLoopOutputState(int loop)
{
    return CheckLoopOutputs(loop);
}

int CVN36CFlexLoops::CheckLoopOutputs(int loop)
{
    return m_part.ApplyLoopOutputState(loop);
}

void CVN36CFlexLoops::CheckShownLoopOutputs()
{
    // A loop without main sensor keeps the outputs it holds while it is shown: the save names them
    // before they go, and the engineer may still choose a sensor.
    if (Config().SensorIndex != 0)
        CheckLoopOutputs(m_current);
}

bool CVN36CFlexLoops::MaySave()
{
    int loop = m_current;
    if (m_data.ConfirmOutputsLost(&loop))
        return true;
    if (HasWindow() && loop != m_current) {
        m_loops->setCurrentIndex(loop);
        OnSelectLoop();
    }
    return false;
}

// --- The window ---

void CVN36CFlexLoops::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();

    auto* selection = Named(new QGroupBox(QStringLiteral("Flexible Loop Selection"), w), IDC_SELECTION_GROUP);
    auto* nameLabel = Named(new QLabel(QStringLiteral("Loop Name"), selection), IDC_NAME_LABEL);
    m_loops = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, selection),
                    IDC_LOOPS);
    m_loops->setEditable(true);
    m_loops->setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(m_loops->lineEdit(), kLoopNameLength);
    m_loops->setMinimumContentsLength(kLoopNameLength + 2);
    m_loops->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_loopNumber = Named(new QLabel(QStringLiteral("Loop #"), selection), IDC_LOOP_NUMBER);
    m_loopNumber->setMinimumWidth(m_loopNumber->fontMetrics().horizontalAdvance(QStringLiteral("Loop# 10WW")));
    auto* selectionLayout = new QHBoxLayout(selection);
    selectionLayout->addWidget(nameLabel);
    selectionLayout->addWidget(m_loops);
    selectionLayout->addWidget(m_loopNumber);

    auto* typeGroup = Named(new QGroupBox(QStringLiteral("Algorithm Type"), w), IDC_TYPE_GROUP);
    m_types = new QButtonGroup(this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    const struct {
        int id;
        const char* text;
        int value;
    } types[] = {{IDC_UNCONFIGURED, "Unconfigured", looptype::Unconfigured},
                 {IDC_FLEX_PID, "Flex PID", looptype::FlexPid},
                 {IDC_FLEX_NON_LINEAR, "Flex Non-Linear", looptype::FlexNonLinear}};
    for (const auto& t : types) {
        auto* radio = Named(new QRadioButton(QLatin1String(t.text), typeGroup), t.id);
        m_types->addButton(radio, t.value);
        typeLayout->addWidget(radio);
    }

    auto* occupancy = Named(new QGroupBox(QStringLiteral("Occupancy "), w), IDC_OCCUPANCY_GROUP);
    m_overrides = new QButtonGroup(this);
    auto* occupancyLayout = new QVBoxLayout(occupancy);
    occupancyLayout->addWidget(new QLabel(QStringLiteral("Override  Priority"), occupancy));
    auto* network = Named(new QRadioButton(QStringLiteral("Network Wins"), occupancy), IDC_NETWORK_WINS);
    auto* lastOne = Named(new QRadioButton(QStringLiteral("Last One Wins"), occupancy), IDC_LAST_ONE_WINS);
    m_overrides->addButton(network, 0);
    m_overrides->addButton(lastOne, 1);
    occupancyLayout->addWidget(network);
    occupancyLayout->addWidget(lastOne);

    auto* elements = Named(new QGroupBox(QStringLiteral("Control Loop Elements:  Click On Element To Configure"), w),
                           IDC_ELEMENTS_GROUP);
    auto* diagram = new QGridLayout(elements);
    for (const Element& e : kElementButtons) {
        // The element buttons are the forms command button, made by its class id.
        auto* button = qobject_cast<pluginkit::CCommandButton*>(
            platform::createControl(QLatin1String(pluginkit::CommandButtonClassId), elements));
        if (!button)
            button = new pluginkit::CCommandButton(elements);
        Named(button, e.id);
        button->SetCaption(QLatin1String(e.caption));
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Setpoint OverridesWW")));
        connect(button, &pluginkit::CCommandButton::Click, this, [this, id = e.id] { OnElement(id); });
        m_elements[std::size_t(e.id - kFirstElement)] = button;
        diagram->addWidget(button, e.row, e.column);
    }
    // The loop drawn from its inputs to its outputs, what feeds the setpoint and gains below.
    const auto text = [elements](const QString& caption) {
        auto* label = new QLabel(caption, elements);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    for (int column : {1, 3, 5, 7})
        diagram->addWidget(text(QStringLiteral("\u2192")), 1, column);
    for (int column : {0, 2, 4})
        diagram->addWidget(text(QStringLiteral("\u2191")), 3, column);
    diagram->addWidget(Named(text(QStringLiteral(" Current Setpoint")), 1035), 2, 2);
    diagram->addWidget(Named(text(QStringLiteral("Gains Start-up  Aux Point")), 1034), 2, 4);
    diagram->addWidget(Named(text(QStringLiteral("Heat, Econ, Cool  %AO")), 1036), 2, 6);
    diagram->addWidget(Named(text(QStringLiteral("% AO signal")), 1037), 2, 8);
    diagram->setRowStretch(0, 1);
    diagram->setRowStretch(5, 1);
    diagram->setHorizontalSpacing(8);
    diagram->setVerticalSpacing(10);

    auto* top = new QHBoxLayout;
    top->addWidget(selection, 2);
    top->addWidget(typeGroup, 1);
    top->addWidget(occupancy, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addWidget(elements, 1);

    connect(m_loops->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    m_loops->installEventFilter(this);
    m_loops->lineEdit()->installEventFilter(this);
}

bool CVN36CFlexLoops::OnInitDialog()
{
    BuildControls();
    Context().WaitForSheetInitEvent();
    for (const QString& name : m_data.m_names)
        m_loops->addItem(name);
    m_loops->setCurrentIndex(m_current);
    ShowCurrentLoop();
    return CVN36CPage::OnInitDialog();
}

bool CVN36CFlexLoops::OnSetActive()
{
    Context().ShowExternallyUnconfiguredPoints();
    m_data.UpdateSensorUnits(m_current);
    CheckShownLoopOutputs();
    if (HasWindow()) {
        RefreshElements();
        EnableElements();
    }
    return CVN36CPage::OnSetActive();
}

bool CVN36CFlexLoops::OnKillActive()
{
    m_leaving = true;
    CommitLoopName();
    m_leaving = false;
    return CVN36CPage::OnKillActive();
}

bool CVN36CFlexLoops::OnApply()
{
    SetModified(false);
    if (HasWindow())
        StoreRadioButtons();
    return CVN36CPage::OnApply();
}

bool CVN36CFlexLoops::IsChange(int, int) const
{
    // The page marks itself where an edit changes a loop; showing or choosing one changes nothing.
    return false;
}

bool CVN36CFlexLoops::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (id == IDC_LOOPS && code == SEL_CHANGE) {
        OnSelectLoop();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_UNCONFIGURED: OnUnconfigured(); return true;
        case IDC_FLEX_PID:
        case IDC_FLEX_NON_LINEAR: OnAlgorithmType(); return true;
        case IDC_NETWORK_WINS:
        case IDC_LAST_ONE_WINS: OnOverridePriority(); return true;
        default: break;
        }
        if (ElementButton(id))
            return true; // its Click event runs the element
    }
    return CVN36CPage::OnCommand(id, code);
}

bool CVN36CFlexLoops::eventFilter(QObject* watched, QEvent* event)
{
    if (m_loops && (watched == m_loops || watched == m_loops->lineEdit())) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_loops->hasFocus())
            CommitLoopName();
        // A typed name is taken before the list drops down, without the message of a name in use.
        if (watched == m_loops && event->type() == QEvent::MouseButtonPress && m_namePending) {
            m_loops->SetMessageSuppressed(true);
            CommitLoopName();
            RefreshElements();
            EnableElements();
            ShowRadioButtons();
            m_loops->SetMessageSuppressed(false);
        }
    }
    return CVN36CPage::eventFilter(watched, event);
}

// --- Showing a loop ---

void CVN36CFlexLoops::ShowCurrentLoop()
{
    m_typeValue = Config().Type;
    m_overrideValue = Params().OverridePrio;
    ShowRadioButtons();
    m_loopNumber->setText(QStringLiteral("Loop# %1").arg(m_current + 1));
    RefreshElements();
    EnableElements();
}

void CVN36CFlexLoops::ShowRadioButtons()
{
    if (!HasWindow())
        return;
    m_typeValue = Config().Type;
    m_overrideValue = Params().OverridePrio;
    if (QAbstractButton* type = m_types->button(m_typeValue))
        type->setChecked(true);
    if (QAbstractButton* priority = m_overrides->button(m_overrideValue))
        priority->setChecked(true);
}

void CVN36CFlexLoops::StoreRadioButtons()
{
    if (!HasWindow())
        return;
    if (m_types->checkedId() >= 0)
        m_typeValue = m_types->checkedId();
    if (m_overrides->checkedId() >= 0)
        m_overrideValue = m_overrides->checkedId();
    Config().Type = std::uint8_t(std::max(0, m_typeValue));
    Params().OverridePrio = std::uint8_t(std::max(0, m_overrideValue));
}

int CVN36CFlexLoops::CurrentAlgorithmType()
{
    StoreRadioButtons();
    return Config().Type;
}

void CVN36CFlexLoops::RefreshElements()
{
    if (!HasWindow())
        return;
    if (Config().SensorIndex == 0) {
        m_data.ResetLoopWithoutSensor(m_current);
        ShowRadioButtons();
        StoreRadioButtons();
    } else {
        m_typeValue = Config().Type;
        m_overrideValue = Params().OverridePrio;
    }
    for (int k = 0; k < kElements; ++k)
        ColourElement(kFirstElement + k);
}

bool CVN36CFlexLoops::IsElementConfigured(int id, bool& keep) const
{
    const FlexLoopConfig& c = m_data.m_configs[std::size_t(m_current)];
    const FlexLoopParams& p = m_data.m_params[std::size_t(m_current)];
    const FlexLoopSetpoints& s = m_data.m_setpoints[std::size_t(m_current)];
    keep = false;
    const auto anyStage = [&c](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (c.DO_Index[std::size_t(i)] != 0)
                return true;
        return false;
    };
    switch (id) {
    case IDC_INPUTS: return c.SensorIndex != 0;
    case IDC_RESET_RECOVERY: {
        if (c.ResetIndex == 0 && c.RecoveryIndex == 0)
            return false;
        for (float value : {p.ResetZeroSensorValue, p.ResetMaxSensorValue, p.ResetMaxAmount, p.RecMinSensorValue,
                            p.RecMaxSensorValue, p.RecMinRampRate, p.RecMaxRampRate, p.RecSetBckRampRate})
            if (value != 0)
                return true;
        keep = true;
        return false;
    }
    case IDC_SETPOINTS: return s.Occupied != 0 || s.Standby != 0 || s.Unoccupied != 0 || p.FlexOffUnocc != 0;
    case IDC_SETPOINT_OVERRIDES:
        for (int v = 0; v < kLoopOverrides; ++v)
            if (c.DISetPtOvrRdIndex[std::size_t(v)] != 0 && c.SetPtOvrRdIndex[std::size_t(v)] != 0)
                return true;
        return false;
    case IDC_GAINS: return p.Thrng > 0;
    case IDC_SEQUENCERS: {
        if (c.AO_Index[0] == 0)
            return anyStage(0, kLoopStages);
        for (int q = 0; q < kSequencers; ++q) {
            const std::size_t i = std::size_t(q);
            if (p.SeqX1[i] != 0 || p.SeqX2[i] != 0 || p.SeqY1[i] != 0 || p.SeqY2[i] != 0)
                return true;
        }
        return false;
    }
    case IDC_SETPOINT_ALARM:
        return p.SetPtDeltaHi != 0 || p.SetPtDeltaLo != 0 || p.SetPtPreDelay != 0 || p.SetPtPostDelay != 0;
    case IDC_OUTPUTS: return c.AO_Index[0] != 0 || anyStage(0, 4);
    default: return false;
    }
}

void CVN36CFlexLoops::ColourElement(int id)
{
    pluginkit::CCommandButton* button = ElementButton(id);
    if (!button)
        return;
    bool keep = false;
    const bool configured = IsElementConfigured(id, keep);
    if (!keep)
        button->SetBackColor(configured ? kConfiguredColour : pluginkit::kButtonFaceColour);
}

void CVN36CFlexLoops::EnableElements()
{
    if (!HasWindow())
        return;
    const bool typed = Config().Type != looptype::Unconfigured;
    for (pluginkit::CCommandButton* button : m_elements)
        button->SetEnabled(typed);
    ElementButton(IDC_OUTPUTS)->SetEnabled(Config().SensorIndex != 0);
}

// --- Names ---

void CVN36CFlexLoops::CommitLoopName()
{
    if (!HasWindow())
        return;
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_loops, m_current, m_data.m_names[std::size_t(m_current)], kFlexLoops,
        [this](int n) { return m_data.m_names[std::size_t(n)]; }, m_loops->IsMessageSuppressed());
    if (typed.outcome == pluginkit::TypedName::Other) {
        StoreRadioButtons();
        m_current = typed.other;
        m_loops->setCurrentIndex(typed.other);
        ShowCurrentLoop();
        return;
    }
    if (typed.outcome == pluginkit::TypedName::Renamed) {
        m_data.m_bNamesChanged = true;
        SetModified(true);
    }
    if (typed.outcome != pluginkit::TypedName::Kept)
        m_leaving = false;
}

void CVN36CFlexLoops::OnSelectLoop()
{
    const int selected = m_loops->currentIndex();
    StoreRadioButtons();
    CommitLoopName();
    if (selected < 0 || selected >= kFlexLoops)
        return;
    m_current = selected;
    if (m_loops->currentIndex() != selected)
        m_loops->setCurrentIndex(selected);
    CheckShownLoopOutputs();
    ShowCurrentLoop();
    m_data.UpdateSensorUnits(m_current);
}

// --- Type and override priority ---

void CVN36CFlexLoops::OnAlgorithmType()
{
    m_data.m_bParametersChanged = true;
    StoreRadioButtons();
    EnableElements();
    SetModified(true);
}

void CVN36CFlexLoops::OnOverridePriority()
{
    StoreRadioButtons();
    m_data.m_bParametersChanged = true;
    SetModified(true);
}

void CVN36CFlexLoops::OnUnconfigured()
{
    const auto restore = [this] {
        ShowRadioButtons();
        m_loops->setFocus();
    };
    FlexLoopConfig& c = Config();
    if (c.SensorIndex != 0 && m_types->checkedId() == looptype::Unconfigured) {
        if (platform::MessageBox(LoadString(IDS_LOOP_UNCONFIGURE), platform::MB_YESNO | platform::MB_ICONQUESTION,
                                 LoadString(IDS_LOOP_UNCONFIGURE_TITLE)) != platform::IDYES) {
            restore();
            return;
        }
        const std::uint16_t sensor = c.SensorIndex;
        c.SensorIndex = 0;
        if (CheckLoopOutputs(m_current) == status::Declined) {
            c.SensorIndex = sensor;
            restore();
            return;
        }
        // The reference goes from the sensor the field named.
        std::uint16_t& field = c.SensorIndex;
        field = sensor;
        CIndexData(Context(), table::AnalogPoints).RemoveReference(&field);
        field = 0;
        StoreRadioButtons();
        ShowRadioButtons();
        m_data.UpdateSensorUnits(m_current);
        Context().UpdateSheetGeneralPollPoints(1);
        RefreshElements();
    }
    m_typeValue = looptype::Unconfigured;
    if (QAbstractButton* unconfigured = m_types->button(looptype::Unconfigured))
        unconfigured->setChecked(true);
    StoreRadioButtons();
    EnableElements();
    SetModified(true);
}

// --- The element dialogs ---

int CVN36CFlexLoops::RunElementDialog(int id)
{
    switch (id) {
    case IDC_GAINS: {
        CVN36CLoopParametersDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        return dialog.DoModal();
    }
    case IDC_SETPOINTS: {
        CVN36CLoopSetpointsDlg dialog(*this);
        dialog.SetSetpointRecords(&m_data.m_setpoints);
        dialog.SetParameterRecords(&m_data.m_params);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetChangedFlags(&m_data.m_setpointsChanged);
        return dialog.DoModal();
    }
    case IDC_RESET_RECOVERY: {
        CVN36CResetRecoveryDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        return dialog.DoModal();
    }
    case IDC_INPUTS: {
        CVN36CLoopInputsDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        dialog.SetSetpointRecords(&m_data.m_setpoints);
        return dialog.DoModal();
    }
    case IDC_SETPOINT_OVERRIDES: {
        CVN36CSetpointOverrideDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        return dialog.DoModal();
    }
    case IDC_SEQUENCERS: {
        CVN36CSequencerDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        return dialog.DoModal();
    }
    case IDC_SETPOINT_ALARM: {
        CVN36CSetpointAlarmDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        dialog.SetChangedFlags(&m_data.m_setpointsChanged);
        return dialog.DoModal();
    }
    case IDC_OUTPUTS: {
        CVN36CLoopOutputsDlg dialog(*this);
        dialog.SetConfigRecords(&m_data.m_configs);
        dialog.SetParameterRecords(&m_data.m_params);
        return dialog.DoModal();
    }
    default: return 0;
    }
}

void CVN36CFlexLoops::OnElement(int id)
{
    if (id == IDC_INPUTS || id == IDC_SETPOINT_OVERRIDES || id == IDC_OUTPUTS)
        CommitLoopName();
    // The dialogs take the loop from the list's selection.
    m_loops->setCurrentIndex(m_current);
    const int result = RunElementDialog(id);
    if (result == 0)
        return;
    const bool ok = result == pluginkit::IDOK_BUTTON;
    switch (id) {
    case IDC_INPUTS:
        if (ok) {
            RefreshElements();
            m_loops->setFocus();
        }
        for (int element : {IDC_INPUTS, IDC_RESET_RECOVERY, IDC_OUTPUTS, IDC_SEQUENCERS})
            ColourElement(element);
        EnableElements();
        SetModified(true);
        break;
    case IDC_SETPOINT_OVERRIDES:
        if (ok)
            SetModified(true);
        ColourElement(id);
        break;
    case IDC_OUTPUTS:
        // Cancel put the records back: nothing to store.
        if (ok) {
            SetModified(true);
            m_data.m_bParametersChanged = true;
        }
        ColourElement(IDC_OUTPUTS);
        ColourElement(IDC_SEQUENCERS);
        break;
    default:
        if (ok) {
            ColourElement(id);
            SetModified(true);
            m_data.m_bParametersChanged = true;
        }
        break;
    }
}

} // namespace vn36c
