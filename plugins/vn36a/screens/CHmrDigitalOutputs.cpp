#include "CHmrDigitalOutputs.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "HmrPageUtilities.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vn36a {

namespace {

constexpr const char* kFV = "Digital_Output_Config";

} // namespace

CHmrDigitalOutputs::CHmrDigitalOutputs(CHmrPropSheet& sheet) : CHmrPointPage(sheet, page::DigitalOutputs, IDC_NAME, IDC_POINT) {}

bool CHmrDigitalOutputs::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    auto* selector = AddPointRows(layout, QStringLiteral("Select Output :"), QStringLiteral("Output Name :"), QStringLiteral("DO1"));
    auto* kind = Named(new QComboBox(page), IDC_KIND);
    kind->addItems(dout::Kinds());
    AddLabelled(layout, 2, QStringLiteral("Output State :"), kind);

    auto* type = new QGroupBox(QStringLiteral("Point Type"), page);
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(Named(new QRadioButton(QStringLiteral("Energized On"), type), IDC_ENERGIZED_ON));
    typeLayout->addWidget(Named(new QRadioButton(QStringLiteral("Energized Off"), type), IDC_ENERGIZED_OFF));
    layout->addWidget(type, 3, 0, 1, 3);

    auto* times = new QGroupBox(QStringLiteral("PWM/Float Output Settings"), page);
    auto* grid = new QGridLayout(times);
    const std::tuple<int, int, const char*> edits[] = {
        {0, IDC_PERIOD, "Period :"}, {1, IDC_AT_ZERO, "0 % :"}, {2, IDC_AT_HUNDRED, "100 % :"}, {3, IDC_SPEED, "Speed :"}};
    for (const auto& [row, id, text] : edits) {
        auto* edit = Named(new pluginkit::CNumericEdit(1, times), id);
        auto* label = new QLabel(QLatin1String(text), times);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("sec"), times), row, 2);
    }
    layout->addWidget(times, 4, 0, 1, 3);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(5, 1);

    dout::ReadOutputConfig(Image(QLatin1String(kFV)), m_setup);
    for (QString& state : m_setup.state)
        if (state.isEmpty())
            state = dout::kEnergizedOn;
    for (const QString& outputName : Context().m_points.m_strDOName)
        selector->addItem(outputName);
    ShowOutput(0);
    const bool result = CHmrPage::OnInitDialog();
    EnableForKind(m_strKind);
    SetModified(false);
    return result;
}

void CHmrDigitalOutputs::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_KIND, m_strKind);
    const auto checked = [&](int id) {
        const QWidget* edit = dx.Control(id);
        return dx.SaveAndValidate() && edit && edit->isEnabled();
    };
    const bool pwm = m_strKind == dout::kPulseWidthModulated;
    dx.Text(IDC_PERIOD, m_period);
    if (pwm && checked(IDC_PERIOD))
        dx.MinMaxDouble(m_period, dout::kShortestPeriod, dout::kLongestPeriod);
    dx.Text(IDC_AT_ZERO, m_atZero);
    if (pwm && checked(IDC_AT_ZERO))
        dx.MinMaxDouble(m_atZero, dout::kShortestPeriod, m_period);
    dx.Text(IDC_AT_HUNDRED, m_atHundred);
    if (pwm && checked(IDC_AT_HUNDRED))
        dx.MinMaxDouble(m_atHundred, dout::kShortestPeriod, m_period);
    dx.Text(IDC_SPEED, m_speed);
    if (dout::IsFloat(m_strKind) && checked(IDC_SPEED))
        dx.MinMaxDouble(m_speed, 0.0, dout::kLongestSpeed);
    dx.ComboText(IDC_SELECTOR, m_strSelect);
    dx.Text(IDC_NAME, m_strName, kNameLength);
    dx.Radio({IDC_ENERGIZED_ON, IDC_ENERGIZED_OFF}, m_energized);
}

void CHmrDigitalOutputs::ShowOutput(int i)
{
    m_shown = i;
    const auto at = std::size_t(i);
    const PointTables& p = Context().m_points;
    m_strName = m_strSelect = p.m_strDOName[at];
    m_strKind = ShownKind(p.m_strDOKind[at], kUnconfigured);
    if (dout::IsFloat(m_strKind)) {
        m_atZero = 0.1;
        m_speed = dout::Seconds(m_setup.pwAtZero[at]);
    } else {
        m_speed = dout::kShownSpeed;
        m_atZero = dout::Seconds(m_setup.pwAtZero[at]);
    }
    m_atHundred = dout::Seconds(m_setup.pwAtHund[at]);
    m_period = dout::Seconds(m_setup.pwPeriod[at]);
    m_energized = m_setup.state[at] == dout::kEnergizedOff ? 1 : 0;
    if (auto* point = Control<QLabel>(IDC_POINT))
        point->setText(QStringLiteral("DO%1").arg(i + 1));
}

void CHmrDigitalOutputs::EnableForKind(const QString& kind)
{
    const bool pwm = kind == dout::kPulseWidthModulated, plain = kind == QLatin1String("Digital");
    const bool floating = dout::IsFloat(kind);
    for (const int id : {IDC_PERIOD, IDC_AT_ZERO, IDC_AT_HUNDRED})
        Enable(id, pwm);
    for (const int id : {IDC_ENERGIZED_ON, IDC_ENERGIZED_OFF})
        Enable(id, plain);
    Enable(IDC_SPEED, floating);
    if (floating)
        ShowFloatPartnerSpeed(m_shown);
}

void CHmrDigitalOutputs::ShowFloatPartnerSpeed(int i)
{
    if (i < 0)
        return;
    const QString open = dout::OpenPartnerOf(Context().m_points.m_strDOKind[std::size_t(i)]);
    if (open.isEmpty())
        return;
    auto* speed = Control<QLineEdit>(IDC_SPEED);
    if (const std::optional<int> partner = dout::FindOutputByKind(Context().m_points.m_strDOKind, open)) {
        m_setup.pwAtZero[std::size_t(i)] = m_setup.pwAtZero[std::size_t(*partner)];
        m_speed = dout::Seconds(m_setup.pwAtZero[std::size_t(i)]);
        speed->setText(QString::number(m_speed, 'f', 1));
    } else {
        speed->setText(QStringLiteral("0"));
    }
    speed->setEnabled(false);
}

void CHmrDigitalOutputs::StoreShownOutput()
{
    if (m_shown < 0)
        return;
    const auto at = std::size_t(m_shown);
    QString& kind = Context().m_points.m_strDOKind[at];
    kind = KindAfterEdit(kind, m_strKind);
    m_setup.state[at] = m_energized == 1 ? dout::kEnergizedOff : dout::kEnergizedOn;
    m_setup.pwAtZero[at] = dout::Tenths(dout::IsFloat(m_strKind) ? m_speed : m_atZero);
    m_setup.pwAtHund[at] = dout::Tenths(m_atHundred);
    m_setup.pwPeriod[at] = dout::Tenths(m_period);
}

int CHmrDigitalOutputs::CheckFloatPairs()
{
    if (const std::optional<int> refused = dout::CheckFloatPairs(Context().m_points.m_strDOKind)) {
        platform::MessageBox(LoadString(*refused));
        return 0;
    }
    return 1;
}

void CHmrDigitalOutputs::OnSelchangeOutputState()
{
    const QString chosen = Control<QComboBox>(IDC_KIND)->currentText();
    if (!UpdateData(true) || m_shown < 0)
        return;
    QString& kind = Context().m_points.m_strDOKind[std::size_t(m_shown)];
    if (chosen == ShownKind(kind, kUnconfigured))
        return;
    kind = chosen;
    m_strKind = chosen;
    if (chosen == dout::kPulseWidthModulated || dout::IsFloat(chosen)) {
        m_setup.state[std::size_t(m_shown)] = dout::kEnergizedOn;
        m_energized = 0;
    }
    UpdateData(false);
    EnableForKind(chosen);
    CheckFloatPairs();
}

void CHmrDigitalOutputs::OnSelchangeOutput()
{
    auto* selector = Control<QComboBox>(IDC_SELECTOR);
    m_switching = true;
    if (!UpdateData(true)) {
        selector->setCurrentIndex(m_shown);
        m_switching = false;
        return;
    }
    StoreShownOutput();
    if (const int i = selector->currentIndex(); i >= 0) {
        ShowOutput(i);
        UpdateData(false);
        EnableForKind(m_strKind);
    }
    m_switching = false;
}

void CHmrDigitalOutputs::LeavePage()
{
    if (!PageValid())
        return;
    if (!CheckFloatPairs()) {
        SetPageValid(false);
        return;
    }
    StoreShownOutput();
}

bool CHmrDigitalOutputs::StorePage()
{
    if (!UpdateData(true)) {
        SetPageValid(false);
        return false;
    }
    StoreShownOutput();
    dout::CopyFloatSpeeds(Context().m_points.m_strDOKind, m_setup);
    return dout::WriteOutputConfig(Context(), Image(QLatin1String(kFV)), m_setup);
}

void CHmrDigitalOutputs::PrintConfiguration(platform::CReportWriter& writer)
{
    dout::PrintConfiguration(Context(), writer);
}

bool CHmrDigitalOutputs::OnCommand(int id, int code)
{
    const bool handled = CHmrPointPage::OnCommand(id, code);
    if (id == IDC_SELECTOR && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelchangeOutput();
    else if (id == IDC_KIND && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelchangeOutputState();
    return handled;
}

} // namespace vn36a
