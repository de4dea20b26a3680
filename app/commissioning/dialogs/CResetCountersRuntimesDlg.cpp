#include "CResetCountersRuntimesDlg.h"

#include "CController.h"
#include "CommissioningStrings.h"
#include "CounterDialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "Paths.h"
#include "strings.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The device's fixed indexes of counter c (1, 2) and run time k (1 to 15).
int counterValueIndex(int c) { return 217 + c; }
int counterEnableIndex(int c) { return 213 + c; }
int counterPresetIndex(int c) { return 215 + c; }
int runtimeValueIndex(int k) { return 198 + k; }
int runtimeEnableIndex(int k) { return 168 + k; }
int runtimePresetIndex(int k) { return 183 + k; }

QString numbered(const char* format, int n)
{
    return QString::asprintf(format, n);
}

} // namespace

CResetCountersRuntimesDlg::CResetCountersRuntimesDlg(QString controllerName, QWidget* parent)
    : QDialog(parent), m_strControllerName(std::move(controllerName)), m_device(m_strControllerName)
{
    setObjectName(QStringLiteral("332"));
    setWindowTitle(QString::fromLatin1(commstr::RESET_CAPTION));

    auto* counters = new QGroupBox(QStringLiteral("Counters"), this);
    auto* counterGrid = new QGridLayout(counters);
    for (int c = 1; c <= kCounters; ++c) {
        const int row = c - 1;
        counterGrid->addWidget(new QLabel(numbered("Counter_%d", c - 1), counters), row, 0);
        QLineEdit* value = counterdlg::NumberField(counters, numbered("CounterValue%d", c));
        value->setReadOnly(true);
        m_counterValues[std::size_t(row)] = value;
        counterGrid->addWidget(value, row, 1);
        counterGrid->addWidget(new QLabel(QStringLiteral("Counts"), counters), row, 2);
        QLineEdit* entry = counterdlg::NumberField(counters, numbered("CounterEntry%d", c));
        m_counterEntries[std::size_t(row)] = entry;
        counterGrid->addWidget(entry, row, 3);
        counterGrid->addWidget(new QLabel(QStringLiteral("Counts"), counters), row, 4);
        QPushButton* preset = counterdlg::Button(counters, numbered("CounterPreset%d", c), "Preset");
        counterGrid->addWidget(preset, row, 5);
        QCheckBox* enable = counterdlg::EnableBox(counters, numbered("CounterEnable%d", c));
        m_enableBoxes[std::size_t(row)] = enable;
        counterGrid->addWidget(enable, row, 6);
        connect(preset, &QPushButton::clicked, this, [this, c] { OnPresetCounter(c); });
        connect(enable, &QCheckBox::clicked, this, [this, c] { OnEnableCounter(c); });
    }

    auto* runtimes = new QGroupBox(QStringLiteral("RunTimes"), this);
    auto* runtimeGrid = new QGridLayout(runtimes);
    for (int k = 1; k <= kRuntimes; ++k) {
        // Odd run times on the left, even ones on the right.
        const int row = (k - 1) / 2;
        const int column = (k - 1) % 2 * 6;
        runtimeGrid->addWidget(new QLabel(numbered("RUNTIME_%d", k), runtimes), row, column);
        QLineEdit* value = counterdlg::NumberField(runtimes, numbered("RuntimeValue%d", k));
        m_runtimeValues[std::size_t(k - 1)] = value;
        runtimeGrid->addWidget(value, row, column + 1);
        runtimeGrid->addWidget(new QLabel(QStringLiteral("Hrs."), runtimes), row, column + 2);
        QPushButton* preset = counterdlg::Button(runtimes, numbered("RuntimePreset%d", k), "Preset");
        runtimeGrid->addWidget(preset, row, column + 3);
        QCheckBox* enable = counterdlg::EnableBox(runtimes, numbered("RuntimeEnable%d", k));
        m_enableBoxes[std::size_t(kCounters + k - 1)] = enable;
        runtimeGrid->addWidget(enable, row, column + 4);
        connect(preset, &QPushButton::clicked, this, [this, k] { OnPresetRuntime(k); });
        connect(enable, &QCheckBox::clicked, this, [this, k] { OnEnableRuntime(k); });
    }
    runtimeGrid->setColumnMinimumWidth(5, 16);

    QPushButton* close = counterdlg::Button(this, QStringLiteral("2"), "Close");
    QPushButton* help = counterdlg::Button(this, QStringLiteral("9"), "Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counters);
    layout->addWidget(runtimes);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CResetCountersRuntimesDlg::OnHelp);
}

CResetCountersRuntimesDlg::~CResetCountersRuntimesDlg() = default;

int CResetCountersRuntimesDlg::exec()
{
    if (!m_initialized && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

int CResetCountersRuntimesDlg::OnInitDialog()
{
    m_initialized = true;
    objdlg::WaitCursor wait;
    if (!m_device.QueryStatus()) {
        platform::MessageBox(QString::fromLatin1(commstr::NODE_NOT_RESPONDING));
        return 0;
    }
    ReadCounters();
    ReadRuntimes();
    ShowValues();
    for (QLineEdit* entry : m_counterEntries)
        entry->setText(QStringLiteral("0"));
    return 1;
}

void CResetCountersRuntimesDlg::ReadCounters()
{
    for (int c = 1; c <= kCounters; ++c)
        m_values[std::size_t(c - 1)] = m_device.ReadLongField(counterValueIndex(c), numbered("nvoCounter_%d", c - 1),
                                                              numbered("Counter_Out%d", c));
    for (int c = 1; c <= kCounters; ++c)
        m_enables[std::size_t(c - 1)] = m_device.ReadBitField(
            counterEnableIndex(c), numbered("nviCounterEnable_%d", c - 1), numbered("CounterEnable_In%d", c));
}

void CResetCountersRuntimesDlg::ReadRuntimes()
{
    // The indexes fetched, one a line; the run times are read without it when it cannot be written.
    QFile trace(platform::logFilePath(QString::fromLatin1(commstr::NVDATA_FILE)));
    const bool tracing = trace.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    for (int k = 1; k <= kRuntimes; ++k) {
        if (tracing)
            trace.write(QByteArray::number(runtimeValueIndex(k)) + '\n');
        m_values[std::size_t(kCounters + k - 1)] = m_device.ReadLongField(
            runtimeValueIndex(k), numbered("nvoRuntime_%d", k - 1), numbered("Runtime_Out%d", k));
    }
    for (int k = 1; k <= kRuntimes; ++k)
        m_enables[std::size_t(kCounters + k - 1)] = m_device.ReadBitField(
            runtimeEnableIndex(k), numbered("nviRuntimeEnable_%d", k - 1), numbered("RuntimeEnable_In%d", k));
}

void CResetCountersRuntimesDlg::ShowValues()
{
    for (int c = 0; c < kCounters; ++c)
        m_counterValues[std::size_t(c)]->setText(counterdlg::ValueText(m_values[std::size_t(c)]));
    for (int k = 0; k < kRuntimes; ++k)
        m_runtimeValues[std::size_t(k)]->setText(counterdlg::ValueText(m_values[std::size_t(kCounters + k)]));
    for (std::size_t i = 0; i < m_enableBoxes.size(); ++i)
        counterdlg::ShowEnable(m_enableBoxes[i], m_enables[i]);
}

void CResetCountersRuntimesDlg::OnPresetCounter(int counter)
{
    // Both entries are checked before either is sent.
    int entries[kCounters] = {};
    for (int c = 0; c < kCounters; ++c)
        if (!objdlg::ReadIntegerField(m_counterEntries[std::size_t(c)], 0, 65535, entries[c]))
            return;
    objdlg::WaitCursor wait;
    if (!m_device.WriteNVByIndex(counterPresetIndex(counter), 2, entries[counter - 1])) {
        platform::MessageBox(QString::fromLatin1(commstr::RESET_FAILED));
        return;
    }
    ReadCounters();
    ShowValues();
}

void CResetCountersRuntimesDlg::OnPresetRuntime(int runtime)
{
    int value = 0;
    if (!objdlg::ReadIntegerField(m_runtimeValues[std::size_t(runtime - 1)], 0, 65535, value))
        return;
    objdlg::WaitCursor wait;
    if (!m_device.WriteNVByIndex(runtimePresetIndex(runtime), 2, value)) {
        platform::MessageBox(QString::fromLatin1(commstr::RESET_FAILED));
        return;
    }
    ReadRuntimes();
    ShowValues();
}

void CResetCountersRuntimesDlg::OnEnableCounter(int counter)
{
    objdlg::WaitCursor wait;
    const bool on = counterdlg::TakeEnable(m_enableBoxes[std::size_t(counter - 1)]);
    if (!m_device.WriteNVByIndex(counterEnableIndex(counter), 1, on ? 1 : 0)) {
        platform::MessageBox(QString::fromLatin1(commstr::ENABLE_FAILED));
        return;
    }
    ReadCounters();
    ShowValues();
}

void CResetCountersRuntimesDlg::OnEnableRuntime(int runtime)
{
    objdlg::WaitCursor wait;
    const bool on = counterdlg::TakeEnable(m_enableBoxes[std::size_t(kCounters + runtime - 1)]);
    if (!m_device.WriteNVByIndex(runtimeEnableIndex(runtime), 1, on ? 1 : 0)) {
        platform::MessageBox(QString::fromLatin1(commstr::ENABLE_FAILED));
        return;
    }
    ReadRuntimes();
    ShowValues();
}

void CResetCountersRuntimesDlg::OnHelp()
{
    objdlg::ShowHelp(LoadString(IDS_HELP_RESET_COUNTERS));
}
