/*
 * Shows a remote I/O module's analog inputs, digital inputs and outputs as rows of labels.
 * OnInitDialog only builds the rows; Refresh fills them, first with the project's names and then
 * by reading the controller group by group, stopping at the first group that fails. The unit
 * arrays carry each analog input's unit from one refresh to the next, and the output names and
 * selections are gathered before the output texts that use them.
 */
#include "CRioIOPage.h"

#include "CConfigImage.h"
#include "CatalogueFields.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "LocalInputs.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "UnitView.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace monitoring {

namespace {
constexpr int kNoUnit = pluginkit::UnitView::kNoUnit;
constexpr int kRowHeight = 16;

void setValue(QLabel* label, const QString& text)
{
    label->setText(text);
    // The full text goes into a tool tip only when it is longer than kTipLength; passing an empty
    // string removes the tip of an earlier, longer value.
    label->setToolTip(text.size() > kTipLength ? text : QString());
}

QString unitText(int unit)
{
    return unit == kNoUnit ? QString() : pluginkit::UnitName(unit);
}
} // namespace

CRioIOPage::CRioIOPage() : CMonitorPage(kDialogId, QStringLiteral("Input/Output"))
{
    SetHasHelp(true);
    // The member initialisers leave these arrays at zero, so they are filled here. Until
    // nciIoSelect has been read once, inputs 5 and 6 then show their values without a unit.
    m_sourceUnit.fill(kNoUnit);
    m_displayUnit.fill(kNoUnit);
}

bool CRioIOPage::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(520, 250));
    auto group = [page](const QString& title, const QRect& units) {
        auto* box = new QGroupBox(title, page);
        pluginkit::PlaceInDialogUnits(box, units);
    };
    // Each box is 14 units for its title plus 16 per row. Six analog rows give 110, so that box
    // ends at 112 and the digital box can start at 120; adding a row means moving what lies below.
    group(QStringLiteral("Analog Inputs"), {4, 2, 250, 14 + kRioAnalogInputs * kRowHeight});
    group(QStringLiteral("Digital Inputs"), {4, 120, 250, 14 + kRioDigitalInputs * kRowHeight});
    group(QStringLiteral("Outputs"), {260, 2, 256, 14 + kRioOutputs * kRowHeight});
    for (int k = 0; k < kRioAnalogInputs; ++k) {
        const int y = 14 + k * kRowHeight;
        m_analog[size_t(k)] = {MakeStatic(page, kAnalogLabelIds[k], QStringLiteral("AI Sensor %1").arg(k + 1), {10, y, 90, 12}),
                               MakeStatic(page, kAnalogValueIds[k], QString(), {104, y, 80, 12}, true),
                               MakeStatic(page, kAnalogUnitIds[k], QString(), {188, y, 62, 12})};
    }
    for (int k = 0; k < kRioDigitalInputs; ++k) {
        const int y = 132 + k * kRowHeight;
        // Digital rows have no unit label, so code shared between the row arrays must not use unit
        // without a test.
        m_digital[size_t(k)] = {MakeStatic(page, kDigitalLabelIds[k], QStringLiteral("DI %1 Status").arg(k + 1), {10, y, 90, 12}),
                                MakeStatic(page, kDigitalValueIds[k], QString(), {104, y, 80, 12}, true), nullptr};
    }
    for (int k = 0; k < kRioOutputs; ++k) {
        const int y = 14 + k * kRowHeight;
        m_output[size_t(k)] = {MakeStatic(page, kOutputLabelIds[k], QStringLiteral("DO %1 Status").arg(k + 1), {266, y, 80, 12}),
                               MakeStatic(page, kOutputValueIds[k], QString(), {350, y, 130, 12}, true),
                               MakeStatic(page, kOutputUnitIds[k], QString(), {484, y, 28, 12})};
    }
    m_notice = MakeStatic(page, kNoticeId, LoadString(IDS_REFRESHING), StatusLinePlace(), true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();
    SetModified(false);
    return result;
}

int CRioIOPage::Refresh()
{
    // The helpers below use the global controller and the labels without testing them and rely on
    // this check.
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    // Must come before RefreshOutputs, which passes the names stored here on to RioOutputText.
    ShowNames();
    PointAccess access(*g_pMonitoredController);
    // The && chain stops at the first failure: if the analog read fails, the digital inputs and
    // outputs keep the texts of the previous refresh. The notice is hidden either way.
    const bool read = RefreshAnalogInputs(access) && RefreshDigitalInputs(access) && RefreshOutputs(access);
    m_notice->hide();
    return read ? 1 : 0;
}

void CRioIOPage::ShowNames()
{
    const pluginkit::CConfigImage names =
        pluginkit::CConfigImage::FV(g_pMonitoredController->Key(), QStringLiteral("InputNameInfo"));
    const auto show = [&names](QLabel* label, const QString& field) {
        const QString name = names.Text(field);
        // An empty name leaves the label's present text, at first the default such as "AI Sensor
        // 1". The empty string is still returned, so m_outputName holds the project's name or
        // nothing, not the default label.
        if (!name.isEmpty())
            label->setText(name);
        return name;
    };
    for (int k = 0; k < kRioAnalogInputs; ++k)
        show(m_analog[size_t(k)].label, QStringLiteral("Ai%1Name").arg(k + 1));
    for (int k = 0; k < kRioDigitalInputs; ++k)
        show(m_digital[size_t(k)].label, QStringLiteral("Di%1Name").arg(k + 1));
    for (int k = 0; k < kRioOutputs; ++k)
        m_outputName[size_t(k)] = show(m_output[size_t(k)].label, QStringLiteral("Do%1Name").arg(k + 1));
}

bool CRioIOPage::RefreshAnalogInputs(PointAccess& access)
{
    const bool metric = g_pMonitoredController->Metric();
    // Inputs 1 to 4 have a fixed temperature unit; only inputs 5 and 6 depend on the selection
    // read below.
    for (int k = 0; k < 4; ++k) {
        m_sourceUnit[size_t(k)] = kRioTemperatureUnit;
        m_displayUnit[size_t(k)] = ShownUnit(kRioTemperatureUnit, metric);
    }
    // A selection that cannot be read leaves the units of inputs 5 and 6 as they were.
    if (const auto select = FetchNamedNV(access, ctype::RIO, QStringLiteral("nciIoSelect"))) {
        for (int k = 4; k < kRioAnalogInputs; ++k) {
            const QString field = QStringLiteral("Ai%1VoltageInput").arg(k + 1);
            const QString kind = select->EnumName(field);
            // An input counts as unused only when its selection has no catalogue name and its byte
            // is kRioUnused. A selection with an unknown number but no name still goes to
            // RioSensorUnit, with an empty kind.
            if (!kind.isEmpty() || select->Byte(field) != kRioUnused) {
                m_sourceUnit[size_t(k)] = RioSensorUnit(kind);
                m_displayUnit[size_t(k)] = ShownUnit(m_sourceUnit[size_t(k)], metric);
            } else {
                m_sourceUnit[size_t(k)] = m_displayUnit[size_t(k)] = kNoUnit;
                m_analog[size_t(k)].unit->clear();
            }
        }
    }
    // One variable carries all six readings, so a failed fetch leaves every analog value as it
    // was, although the units may already have been updated.
    const auto values = FetchNamedNV(access, ctype::RIO, QStringLiteral("nvoRioAi"));
    if (!values)
        return false;
    for (int k = 0; k < kRioAnalogInputs; ++k) {
        const float value = values->Float(QStringLiteral("AI%1FLInput").arg(k + 1));
        const Row& row = m_analog[size_t(k)];
        // NaN or infinity marks only this input as invalid. Its unit label is blanked but the
        // stored units stay, so the next finite reading brings the unit back.
        if (!std::isfinite(value)) {
            row.unit->clear();
            setValue(row.value, QStringLiteral("Invalid"));
            continue;
        }
        row.unit->setText(unitText(m_displayUnit[size_t(k)]));
        // The raw value is in the source unit; the view converts it to the display unit and sets
        // the number of decimals.
        const pluginkit::UnitView view =
            ValueView(m_sourceUnit[size_t(k)], m_displayUnit[size_t(k)]);
        setValue(row.value, QString::asprintf("%0.*f", view.precision, view.Shown(value)));
    }
    return true;
}

bool CRioIOPage::RefreshDigitalInputs(PointAccess& access)
{
    const auto select = FetchNamedNV(access, ctype::RIO, QStringLiteral("nciIoSelect"));
    if (!select)
        return false;
    for (int j = 0; j < kRioDigitalInputs; ++j) {
        QLabel* value = m_digital[size_t(j)].value;
        if (select->Byte(QStringLiteral("DigitalIn%1Sel1").arg(j + 1)) == kRioUnused) {
            setValue(value, QStringLiteral("UNUSED"));
            continue;
        }
        // The variable's index counts from 0 but its field from 1: j = 2 reads DI3State from
        // nvoRemoteDigIn[2]. A failure here returns at once, with the earlier inputs already
        // updated and the later ones not.
        const auto input = FetchNamedNV(access, ctype::RIO, QStringLiteral("nvoRemoteDigIn[%1]").arg(j));
        if (!input)
            return false;
        const QString field = QStringLiteral("DI%1State").arg(j + 1);
        const QString text = input->EnumName(field);
        const int raw = input->Byte(field);
        if (!text.isEmpty())
            setValue(value, text);
        else
            // A state the catalogue names no text for shows its number.
            setValue(value, raw != kRioUnused ? QString::number(raw) : QStringLiteral("Invalid"));
    }
    return true;
}

bool CRioIOPage::RefreshOutputs(PointAccess& access)
{
    const auto select = FetchNamedNV(access, ctype::RIO, QStringLiteral("nciIoSelect"));
    if (!select)
        return false;
    // All selections are collected before the first text is made, because RioOutputText receives
    // the whole array. In a single loop, output 1 would be worked out against the previous
    // refresh's selections for outputs 2 to 8.
    for (int j = 0; j < kRioOutputs; ++j)
        m_selection[size_t(j)] = select->Byte(QStringLiteral("DigitalOut%1Select").arg(j + 1));
    for (int j = 0; j < kRioOutputs; ++j) {
        const int selection = m_selection[size_t(j)];
        const Row& row = m_output[size_t(j)];
        if (!RioOutputFetched(selection)) {
            setValue(row.value, QStringLiteral("UNUSED"));
            continue;
        }
        // The channel follows from the selection, not from the output's position. It counts from 0
        // while the field counts from 1: channel 2 reads nviRemoteCmd[2] and its field "Cmd3_%",
        // whose last percent sign is literal because no digit follows it.
        const int channel = RioCommandChannel(selection);
        const auto command = FetchNamedNV(access, ctype::RIO, QStringLiteral("nviRemoteCmd[%1]").arg(channel));
        if (!command)
            return false;
        const int raw = command->SignedWord(QStringLiteral("Cmd%1_%").arg(channel + 1));
        const RioOutputShown shown = RioOutputText(selection, raw, m_selection, m_outputName);
        row.unit->setText(shown.unit);
        setValue(row.value, shown.value);
    }
    return true;
}

bool CRioIOPage::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CRioIOPage::OnApply()
{
    return ApplyNothing();
}

void CRioIOPage::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
