/*
 * Shows a module's live inputs and output commands in read-only fields and refills them on
 * request. The constructor builds the widgets under numeric ids, the model reads the device, and
 * Show copies the model into the widgets by looking up those same ids. Manual mode is read once,
 * when the dialog opens, and decides whether closing asks a question. Each device operation opens
 * its own CDeviceAccess for the current controller.
 */
#include "CRioTestDlg.h"

#include "CDeviceAccess.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "ManualMode.h"
#include "MessageBox.h"
#include "RioStrings.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace remoteio {

namespace {

using pluginkit::Named;

// The id has to end up as the widget's object name in decimal, because Show finds the field again
// by that text.
QLineEdit* ReadOnly(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    edit->setReadOnly(true);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 10);
    return edit;
}

QLabel* Label(QWidget* parent, int id, const QString& text = {})
{
    auto* label = Named(new QLabel(text, parent), id);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 24);
    return label;
}

} // namespace

CRioTestDlg::CRioTestDlg(CRioContext& context, QWidget* parent)
    : CDialog(kDialogId, parent), m_context(context), m_model(context.m_CurrentController, context.m_nUnitsIndex)
{
    setWindowTitle(QStringLiteral("RIO Test Mode"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    auto* analog = new QGroupBox(QStringLiteral("Analog Inputs"), this);
    auto* analogRows = new QGridLayout(analog);
    for (int i = 0; i < 6; ++i) {
        analogRows->addWidget(Label(analog, kAnalogLabels[i]), i, 0);
        analogRows->addWidget(ReadOnly(analog, kAnalogValues[i]), i, 1);
        // The unit text is a placeholder until Show replaces it with the unit from the model.
        analogRows->addWidget(Named(new QLabel(QStringLiteral("Deg F"), analog), kAnalogUnits[i]), i, 2);
    }
    groups->addWidget(analog);
    auto* digital = new QGroupBox(QStringLiteral("Digital Inputs"), this);
    auto* digitalRows = new QGridLayout(digital);
    for (int j = 0; j < 4; ++j) {
        digitalRows->addWidget(Label(digital, kDigitalLabels[j]), j, 0);
        digitalRows->addWidget(ReadOnly(digital, kDigitalValues[j]), j, 1);
    }
    // Row 4 lies below the four digital rows and takes the spare height, so they stay at the top
    // beside the six analog rows.
    digitalRows->setRowStretch(4, 1);
    groups->addWidget(digital);
    layout->addLayout(groups);
    auto* outputs = new QGroupBox(QStringLiteral("Digital Outputs"), this);
    auto* outputRows = new QGridLayout(outputs);
    for (int k = 0; k < 8; ++k) {
        // Outputs fill two blocks of four rows, each a label column and a value column: k = 5
        // gives row 1, label in column 2 and value in column 3.
        outputRows->addWidget(Label(outputs, kOutputLabels[k]), k % 4, (k / 4) * 2);
        outputRows->addWidget(ReadOnly(outputs, kOutputValues[k]), k % 4, (k / 4) * 2 + 1);
    }
    layout->addWidget(outputs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* refresh = Named(new QPushButton(QStringLiteral("Refresh"), this), IDC_REFRESH);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), 2);
    auto* help = Named(new QPushButton(QStringLiteral("Help"), this), IDC_HELP);
    for (QPushButton* button : {refresh, close, help})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(refresh, &QPushButton::clicked, this, [this] { OnRefresh(); });
    // reject is virtual, so this connection reaches CRioTestDlg::reject and its manual mode
    // question, not just the QDialog version.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_DIAGNOSTICS)); });
}

bool CRioTestDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    setWindowTitle(QStringLiteral("Test Screen of %1").arg(m_context.m_CurrentController.Controller_Name));
    pluginkit::CDeviceAccess device(m_context.m_CurrentController);
    const std::optional<bool> manual = pluginkit::ReadManualMode(device);
    // Without a known mode the dialog still opens, but labels and values are not read. m_manual
    // stays false, so closing asks nothing.
    if (!manual) {
        platform::MessageBox(QStringLiteral("Unable to Fetch Manual mode status"), platform::MB_OK);
        return true;
    }
    m_manual = *manual;
    // Labels are loaded here and not in OnRefresh; a refresh reads the values again and shows the
    // labels the model already holds.
    m_model.LoadLabels();
    m_model.Refresh(device);
    Show();
    return true;
}

void CRioTestDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    pluginkit::CDeviceAccess device(m_context.m_CurrentController);
    m_model.Refresh(device);
    Show();
}

// Each lookup is used without a null check, so every id in the header's arrays needs a widget of
// the matching type made in the constructor.
void CRioTestDlg::Show()
{
    for (int i = 0; i < 6; ++i) {
        findChild<QLabel*>(QString::number(kAnalogLabels[i]))->setText(m_model.analog[size_t(i)].label);
        findChild<QLineEdit*>(QString::number(kAnalogValues[i]))->setText(m_model.analog[size_t(i)].value);
        findChild<QLabel*>(QString::number(kAnalogUnits[i]))->setText(m_model.analog[size_t(i)].unit);
    }
    for (int j = 0; j < 4; ++j) {
        findChild<QLabel*>(QString::number(kDigitalLabels[j]))->setText(m_model.digital[size_t(j)].label);
        findChild<QLineEdit*>(QString::number(kDigitalValues[j]))->setText(m_model.digital[size_t(j)].value);
    }
    for (int k = 0; k < 8; ++k) {
        findChild<QLabel*>(QString::number(kOutputLabels[k]))->setText(m_model.outputLabels[size_t(k)]);
        // An output without a command shows an empty field, which keeps it apart from a command of
        // 0.
        const std::optional<int>& command = m_model.outputs[size_t(k)];
        findChild<QLineEdit*>(QString::number(kOutputValues[k]))->setText(command ? QString::number(*command) : QString());
    }
}

void CRioTestDlg::reject()
{
    pluginkit::CWaitCursor wait;
    // The mode is tested first, so a module in automatic closes without a question. Answering No
    // leaves the module in manual mode; the dialog closes after either answer.
    if (m_manual &&
        platform::MessageBox(LoadString(IDS_MANUAL_TO_AUTO), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
            platform::IDYES) {
        pluginkit::CDeviceAccess device(m_context.m_CurrentController);
        pluginkit::WriteManualMode(device, false, 2000);
    }
    CDialog::reject();
}

} // namespace remoteio
