#include "CDiagnosticScreenDlg.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "EnumLists.h"
#include "Help.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace k2410 {

namespace {

using pluginkit::Named;
using Dlg = CDiagnosticScreenDlg;

// Each manual output's list and label, in the order of the manual values.
struct OutputRow {
    int list, label;
    const char* text;
};
constexpr OutputRow kRows[kManualOutputs] = {
    {Dlg::IDC_FAN, Dlg::IDC_FAN_LABEL, "G-Fan"}, {Dlg::IDC_Y1, Dlg::IDC_Y1_LABEL, "Y1"},
    {Dlg::IDC_Y2, Dlg::IDC_Y2_LABEL, "Y2"},      {Dlg::IDC_Y3, Dlg::IDC_Y3_LABEL, "Y3"},
    {Dlg::IDC_W1, Dlg::IDC_W1_LABEL, "W1"},      {Dlg::IDC_W2, Dlg::IDC_W2_LABEL, "W2"},
    {Dlg::IDC_W3, Dlg::IDC_W3_LABEL, "W3"},      {Dlg::IDC_AUX, Dlg::IDC_AUX_LABEL, "Aux-Aux relay"},
};
// The rows as the screen shows them, top to bottom.
constexpr ManualOutput kShown[kManualOutputs] = {ManHeat1, ManHeat2, ManHeat3, ManCool1,
                                                 ManCool2, ManCool3, ManFan,   ManAux};

void Tell(const QStringList& messages)
{
    for (const QString& text : messages)
        platform::MessageBox(text, platform::MB_OK);
}

void Tell(int id)
{
    platform::MessageBox(LoadString(id), platform::MB_OK);
}

} // namespace

CDiagnosticScreenDlg::CDiagnosticScreenDlg(CK2410Context& context, QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_device(context.m_CurrentController), m_session(m_device)
{
    setWindowTitle(QStringLiteral("Test Screen of %1").arg(context.m_CurrentController.Controller_Name));
    auto* outputs = new QGroupBox(QStringLiteral("Manual Outputs"), this);
    auto* grid = new QGridLayout(outputs);
    for (int r = 0; r < kManualOutputs; ++r) {
        const OutputRow& row = kRows[kShown[r]];
        auto* label = Named(new QLabel(QLatin1String(row.text), outputs), row.label);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Y1-Compressor Stage1  ")));
        grid->addWidget(label, r, 0);
        auto* list = Named(new QComboBox(outputs), row.list);
        list->addItems({LoadString(IDS_OFF), LoadString(IDS_ON)});
        m_outputs[std::size_t(kShown[r])] = list;
        grid->addWidget(list, r, 1);
    }
    auto* values = new QGroupBox(QStringLiteral("Values"), this);
    auto* v = new QGridLayout(values);
    const auto position = [&](int r, const char* label, int id) {
        v->addWidget(new QLabel(QLatin1String(label), values), r, 0);
        auto* edit = Named(new pluginkit::CNumericEdit(0, values), id);
        edit->setFixedWidth(60);
        v->addWidget(edit, r, 1);
        v->addWidget(new QLabel(QStringLiteral("%"), values), r, 2);
    };
    position(0, "Heating Position", IDC_HEATING);
    position(1, "Cooling Position", IDC_COOLING);
    const QString unit = LoadString(context.m_nUnitsIndex == 0 ? IDS_DEG_F : IDS_DEG_C);
    const auto reading = [&](int r, const char* label, int id, int unitId) {
        v->addWidget(new QLabel(QLatin1String(label), values), r, 0);
        auto* edit = Named(new QLineEdit(values), id);
        edit->setReadOnly(true);
        edit->setFixedWidth(80);
        v->addWidget(edit, r, 1);
        if (unitId)
            v->addWidget(Named(new QLabel(unit, values), unitId), r, 2);
        return edit;
    };
    m_space = reading(2, "Space Temp", IDC_SPACE, 2228);
    m_discharge = reading(3, "Discharge Temp", IDC_DISCHARGE, 2229);
    reading(4, "K2410CS Mode", IDC_MODE, 0)->setFixedWidth(110);
    v->setRowStretch(5, 1);
    auto* version = Named(new QLabel(QStringLiteral("K2410 PLUGIN VERSION 1.1.6"), this), 2237);
    version->hide();

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* text, int id) {
        return pluginkit::AddCommandButton(this, buttons, QLatin1String(text), id);
    };
    connect(button("Set", IDC_SET), &QPushButton::clicked, this, &CDiagnosticScreenDlg::OnSet);
    connect(button("Refresh", IDC_REFRESH), &QPushButton::clicked, this, &CDiagnosticScreenDlg::OnRefresh);
    connect(button("Help", IDC_HELP), &QPushButton::clicked, this,
            [this] { platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_DIAGNOSTICS_HELP)); });
    connect(button("Close", IDC_CLOSE), &QPushButton::clicked, this, &CDiagnosticScreenDlg::reject);

    auto* columns = new QHBoxLayout;
    columns->addWidget(outputs);
    columns->addWidget(values);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

bool CDiagnosticScreenDlg::OnInitDialog()
{
    ConfigureOutputLabels();
    OnRefresh();
    return true;
}

bool CDiagnosticScreenDlg::UpdateData(bool save)
{
    pluginkit::DataExchange dx(this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDiagnosticScreenDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int i = 0; i < kManualOutputs; ++i)
        dx.ComboText(kRows[i].list, m_values.outputs[std::size_t(i)]);
    dx.Text(IDC_MODE, m_mode);
    dx.Text(IDC_COOLING, m_values.cooling);
    dx.MinMaxInt(m_values.cooling, 0, 100);
    dx.Text(IDC_HEATING, m_values.heating);
    dx.MinMaxInt(m_values.heating, 0, 100);
}

void CDiagnosticScreenDlg::ConfigureOutputLabels()
{
    pluginkit::CEnumStringTable& table = m_context.EnumTable();
    BuildTestScreenLists(table);
    BuildEnumLists(table);
    QStringList messages;
    // Reading the file claims "nviInUse" and sets it back to 0: never while another tool holds it.
    const std::optional<bool> otherTool = m_session.OtherToolHolds(messages);
    Tell(messages);
    if (!otherTool)
        return;
    if (*otherTool) {
        Tell(IDS_LOGON_TAKEN_OVER);
        return;
    }
    messages.clear();
    const std::optional<QByteArray> config = ReadFileVariableFromDevice(m_device, QStringLiteral("nciConfig"), messages);
    Tell(messages);
    const std::optional<pluginkit::CConfigImage> data1 = m_device.FetchImage(QStringLiteral("nvoData1"));
    if (!config || !data1)
        return;
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
        m_device.ControllerType(), pluginkit::ImageKind::FV, QStringLiteral("nciConfig"), *config);
    if (!image.IsKnown())
        return;
    const bool h1009 = data1->Byte(QStringLiteral("subBaseType")) == 3;
    const TerminalLabels labels = LabelsFor(image, h1009, table);
    const QString* texts[kManualOutputs] = {nullptr,   &labels.y1, &labels.y2, &labels.y3,
                                            &labels.w1, &labels.w2, &labels.w3, &labels.aux};
    for (int i = 0; i < kManualOutputs; ++i)
        if (texts[i])
            findChild<QLabel*>(QString::number(kRows[i].label))->setText(*texts[i]);
    for (int id : {IDC_HEATING, IDC_COOLING})
        findChild<QWidget*>(QString::number(id))->setEnabled(labels.positionsEnabled);
    if (labels.singleStageRows) {
        for (ManualOutput hidden : {ManCool2, ManCool3, ManHeat2, ManHeat3})
            for (int id : {kRows[hidden].list, kRows[hidden].label})
                findChild<QWidget*>(QString::number(id))->hide();
        for (ManualOutput shown : {ManCool1, ManHeat1})
            m_outputs[std::size_t(shown)]->setEnabled(true);
    }
}

void CDiagnosticScreenDlg::OnRefresh()
{
    const pluginkit::CEnumStringTable& table = m_context.EnumTable();
    const std::optional<pluginkit::CConfigImage> manual = m_device.FetchImage(QStringLiteral("nviManValue"));
    if (!manual) {
        Tell(IDS_FETCH_SELECTOR_FAILED);
        return;
    }
    m_values = ManualValuesOf(*manual, table);
    const std::optional<pluginkit::CConfigImage> status = m_device.FetchImage(QStringLiteral("nvoStatus"));
    if (!status) {
        Tell(IDS_FETCH_SELECTOR_FAILED);
        return;
    }
    const int control = status->Bits(QStringLiteral("manual_control"));
    m_mode = table.GetTextFromValue(control, LoadString(IDS_LIST_MANUAL_MODE));
    m_manual = control != 0;
    if (const std::optional<pluginkit::CConfigImage> data1 = m_device.FetchImage(QStringLiteral("nvoData1"))) {
        m_space->setText(TemperatureText(*data1, QStringLiteral("spaceTemp"), m_context.Metric()));
        m_discharge->setText(TemperatureText(*data1, QStringLiteral("dischTemp"), m_context.Metric()));
    } else {
        Tell(IDS_FETCH_SELECTOR_FAILED);
    }
    UpdateData(false);
}

bool CDiagnosticScreenDlg::RequestManualControl(bool on)
{
    QStringList messages;
    const bool sent = UpdateDeviceNV(m_device, QStringLiteral("nviRequest"), ManualRequestBytes(on), messages);
    Tell(messages);
    return sent;
}

void CDiagnosticScreenDlg::OnSet()
{
    pluginkit::CWaitCursor wait;
    if (!UpdateData(true))
        return;
    QStringList messages;
    const CLogonSession::Result result = m_session.Claim(messages);
    Tell(messages);
    if (result == CLogonSession::OtherTool) {
        Tell(IDS_OTHER_TOOL_LOGGED_ON);
        return;
    }
    if (result == CLogonSession::TakenOver) {
        Tell(IDS_LOGON_TAKEN_OVER);
        return;
    }
    if (result != CLogonSession::Held)
        return;
    m_renewal.Start(kRenewalMilliseconds, [this] { OnTimer(); });
    RequestManualControl(true);
    m_manual = true;
    messages.clear();
    UpdateDeviceNV(m_device, QStringLiteral("nviManValue"), ManualValueBytes(m_values, m_context.EnumTable()), messages);
    Tell(messages);
}

void CDiagnosticScreenDlg::OnTimer()
{
    QStringList ignored;
    if (m_session.Claim(ignored) != CLogonSession::TakenOver)
        return;
    m_renewal.Stop();
    m_session.Forget();
    Tell(IDS_LOGON_TAKEN_OVER);
}

void CDiagnosticScreenDlg::reject()
{
    {
        pluginkit::CWaitCursor wait;
        m_renewal.Stop();
        OnRefresh();
        if (m_manual && platform::MessageBox(LoadString(IDS_AUTO_MODE_QUESTION), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
                            platform::IDYES)
            RequestManualControl(false);
        m_session.Release();
    }
    CDialog::reject();
}

} // namespace k2410
