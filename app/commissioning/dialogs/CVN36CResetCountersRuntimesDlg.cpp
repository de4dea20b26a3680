/*
 * Shows and resets the pulse counters and loop run times of one controller. The project's database
 * decides which rows are usable, and the device supplies the values. On the first exec(),
 * OnInitDialog finds the counters and loops, then reads and shows their values. Counters are
 * written to the device one at a time, while run times pass through a hex image of the whole file:
 * the shown loop is decoded from it, edits are encoded back and that loop's block is written. An
 * enabled Set button doubles as the mark of unwritten edits, so code that refills the fields
 * disables it afterwards.
 */
#include "CVN36CResetCountersRuntimesDlg.h"

#include "CConfigImage.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CommissioningStrings.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "CounterDialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "ProjectRecords.h"
#include "VN36C.h"
#include "strings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDigitalInputs = models::vn36c::kDigitalInputs;
// The kinds of digital input that count pulses: slow and fast.
constexpr short kSlowCounter = 5;
constexpr short kFastCounter = 6;

// The device's indexes of counter c (1, 2).
int counterValueIndex(int c) { return 183 + c; }
// Three adjoining pairs for counters 1 and 2: enables at 180 and 181, presets at 182 and 183,
// values at 184 and 185.
int counterEnableIndex(int c) { return 179 + c; }
int counterPresetIndex(int c) { return 181 + c; }

// Stage k (1 to 16) of a loop: EPID stages 1-4, then SEQ1, SEQ2 and SEQ3 stages 1-4.
QString stageLabel(int loopNumber, int k)
{
    // Four stages to a group: k = 7 gives group 6 / 4 = 1 and stage 6 % 4 + 1 = 3, so loop 2
    // yields "ControlLoop2_SEQ1_STAGE3".
    static const char* const groups[] = {"EPID", "SEQ1", "SEQ2", "SEQ3"};
    return QStringLiteral("ControlLoop%1_%2_STAGE%3").arg(loopNumber).arg(QLatin1String(groups[(k - 1) / 4])).arg((k - 1) % 4 + 1);
}

// Both numbers count from 1. The dialog keeps loops from 0, so callers pass loop + 1; a plain loop
// would address the run times of the loop before it.
QString runtimeField(int loopNumber, int k)
{
    return QStringLiteral("ControlLoop%1_RunTime_%2").arg(loopNumber).arg(k);
}

QLabel* label(QWidget* parent, const QString& text, const QString& objectName = {})
{
    auto* l = new QLabel(text, parent);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    return l;
}

} // namespace

// Builds the widgets and their connections; the values come later, in OnInitDialog. The name is
// moved into its member first and m_device is built from that member, which relies on
// m_strControllerName being declared before m_device.
CVN36CResetCountersRuntimesDlg::CVN36CResetCountersRuntimesDlg(QString controllerName, QWidget* parent)
    : QDialog(parent), m_strControllerName(std::move(controllerName)), m_device(m_strControllerName)
{
    setObjectName(QStringLiteral("1559"));
    setWindowTitle(QString::fromLatin1(commstr::RESET_CAPTION));
    // The header's initializer leaves zeros here, and 0 is a valid loop. With -1 in the unused
    // entries, CurrentLoop() reports "no loop" when none is configured.
    m_nLoopNumbers.fill(-1);

    auto* counters = new QGroupBox(QStringLiteral("Counters"), this);
    auto* counterGrid = new QGridLayout(counters);
    for (int c = 1; c <= kCounters; ++c) {
        const auto i = std::size_t(c - 1);
        m_counterLabels[i] = label(counters, QStringLiteral("COUNTER%1").arg(c), QStringLiteral("CounterLabel%1").arg(c));
        m_counterFields[i] = counterdlg::NumberField(counters, QStringLiteral("CounterValue%1").arg(c));
        // Sends the field's key and focus events through eventFilter(), which checks the number
        // when the operator leaves the field.
        m_counterFields[i]->installEventFilter(this);
        m_counterUnits[i] = label(counters, QStringLiteral("Counts"));
        m_counterSets[i] = counterdlg::Button(counters, QStringLiteral("CounterSet%1").arg(c), "Set");
        m_counterEnableBoxes[i] = counterdlg::EnableBox(counters, QStringLiteral("CounterEnable%1").arg(c));
        counterGrid->addWidget(m_counterLabels[i], c - 1, 0);
        counterGrid->addWidget(m_counterFields[i], c - 1, 1);
        counterGrid->addWidget(m_counterUnits[i], c - 1, 2);
        counterGrid->addWidget(m_counterSets[i], c - 1, 3);
        counterGrid->addWidget(m_counterEnableBoxes[i], c - 1, 4);
        connect(m_counterSets[i], &QPushButton::clicked, this, [this, c] { OnSetCounter(c); });
        // clicked is emitted for the operator's action but not for setChecked(), so showing a flag
        // read from the device does not write it back.
        connect(m_counterEnableBoxes[i], &QCheckBox::clicked, this, [this, c] { OnEnableCounter(c); });
    }
    m_counterRefresh = counterdlg::Button(counters, QStringLiteral("CounterRefresh"), "Refresh");
    counterGrid->addWidget(m_counterRefresh, 0, 5, 2, 1);
    connect(m_counterRefresh, &QPushButton::clicked, this, &CVN36CResetCountersRuntimesDlg::OnRefreshCounters);

    auto* runtimes = new QGroupBox(QStringLiteral("RunTimes"), this);
    auto* runtimeLayout = new QVBoxLayout(runtimes);
    auto* loopRow = new QHBoxLayout;
    m_loopLabel = label(runtimes, QStringLiteral("LoopName"));
    m_loops = new QComboBox(runtimes);
    m_loops->setObjectName(QStringLiteral("LoopCombo"));
    m_loops->setMinimumContentsLength(16);
    m_set = counterdlg::Button(runtimes, QStringLiteral("RuntimeSet"), "Set");
    m_clear = counterdlg::Button(runtimes, QStringLiteral("RuntimeClear"), "Clear");
    m_refresh = counterdlg::Button(runtimes, QStringLiteral("RuntimeRefresh"), "Refresh");
    loopRow->addWidget(m_loopLabel);
    loopRow->addWidget(m_loops, 1);
    loopRow->addWidget(m_set);
    loopRow->addWidget(m_clear);
    loopRow->addWidget(m_refresh);
    runtimeLayout->addLayout(loopRow);
    auto* runtimeGrid = new QGridLayout;
    for (int k = 1; k <= kStages; ++k) {
        const auto i = std::size_t(k - 1);
        // Odd stages on the left, even ones on the right.
        const int row = (k - 1) / 2;
        // Each half takes three columns, 0 to 2 and 4 to 6, with column 3 as the gap. Stage 6
        // lands in row 2, column 4.
        const int column = (k - 1) % 2 * 4;
        m_runtimeLabels[i] = label(runtimes, QStringLiteral("RUNTIME_%1").arg(k), QStringLiteral("RuntimeLabel%1").arg(k));
        m_runtimeFields[i] = counterdlg::NumberField(runtimes, QStringLiteral("RuntimeValue%1").arg(k));
        m_runtimeFields[i]->installEventFilter(this);
        m_runtimeUnits[i] = label(runtimes, QStringLiteral("Hrs."));
        runtimeGrid->addWidget(m_runtimeLabels[i], row, column);
        runtimeGrid->addWidget(m_runtimeFields[i], row, column + 1);
        runtimeGrid->addWidget(m_runtimeUnits[i], row, column + 2);
        // An edit by the operator is a change to write.
        connect(m_runtimeFields[i], &QLineEdit::textEdited, this, [this] {
            // textEdited is not emitted by setText(), so ShowRuntimes() does not come through
            // here. Without an image there is nothing to encode the edit into, and the buttons
            // stay as they are.
            if (!m_strImage.isEmpty()) {
                m_set->setEnabled(true);
                m_clear->setEnabled(true);
            }
        });
    }
    runtimeGrid->setColumnMinimumWidth(3, 16);
    runtimeLayout->addLayout(runtimeGrid);
    connect(m_set, &QPushButton::clicked, this, &CVN36CResetCountersRuntimesDlg::OnSetRuntimes);
    connect(m_clear, &QPushButton::clicked, this, &CVN36CResetCountersRuntimesDlg::OnClearRuntimes);
    connect(m_refresh, &QPushButton::clicked, this, &CVN36CResetCountersRuntimesDlg::OnRefreshRuntimes);

    QPushButton* help = counterdlg::Button(this, QStringLiteral("9"), "Help");
    QPushButton* close = counterdlg::Button(this, QStringLiteral("2"), "Close");
    // Enter ends the dialog as Escape does.
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counters);
    layout->addWidget(runtimes);
    layout->addLayout(buttons);
    connect(help, &QPushButton::clicked, this, &CVN36CResetCountersRuntimesDlg::OnHelp);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

CVN36CResetCountersRuntimesDlg::~CVN36CResetCountersRuntimesDlg() = default;

// Initializes on the first run. If the node does not answer, the window is never shown and the
// caller gets Rejected.
int CVN36CResetCountersRuntimesDlg::exec()
{
    if (!m_initialized && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

// The order matters: names and configured loops fill the combo box and m_nLoopNumbers, which
// CurrentLoop() needs before ReadRuntimes() can decode a loop. EnableLoopRows() clears the fields,
// so it has to run before ShowRuntimes().
int CVN36CResetCountersRuntimesDlg::OnInitDialog()
{
    m_initialized = true;
    objdlg::WaitCursor wait;
    if (!m_device.QueryStatus()) {
        platform::MessageBox(QString::fromLatin1(commstr::NODE_NOT_RESPONDING));
        return 0;
    }
    m_bConfigured.fill(0);
    m_runtimeValues.fill(std::nullopt);
    ReadLoopNames();
    SetUpCounters();
    FindConfiguredLoops();
    // Configured loops are packed at the front of the arrays, so combo index e and array entry e
    // stay the same thing.
    for (int e = 0; e < kLoops; ++e)
        if (m_bConfigured[std::size_t(e)])
            m_loops->addItem(m_strLoopNames[std::size_t(m_nLoopNumbers[std::size_t(e)])]);
    if (m_loops->count() > 0)
        m_loops->setCurrentIndex(0);
    m_nCurrentEntry = 0;
    ReadCounters();
    ReadRuntimes();
    EnableLoopRows(CurrentLoop());
    ShowCounters();
    ShowRuntimes();
    // EnableLoopRows() may have enabled Set, yet nothing has been edited so far.
    m_set->setEnabled(false);
    SetRuntimeLabels();
    // Connected last, so that filling the combo box above does not run OnSelchangeLoop() on a
    // half-prepared dialog.
    connect(m_loops, &QComboBox::currentIndexChanged, this, &CVN36CResetCountersRuntimesDlg::OnSelchangeLoop);
    return 1;
}

// Turns the combo entry into a loop number from 0. An entry outside the array, such as the -1 of
// an empty combo box, gives -1, as does an entry without a loop.
int CVN36CResetCountersRuntimesDlg::CurrentLoop() const
{
    return m_nCurrentEntry >= 0 && m_nCurrentEntry < kLoops ? m_nLoopNumbers[std::size_t(m_nCurrentEntry)] : -1;
}

// Reads the names of all loops, configured or not, because it runs before FindConfiguredLoops().
// Without a project database or controller the names stay empty.
void CVN36CResetCountersRuntimesDlg::ReadLoopNames()
{
    CProject* project = CurrentProject();
    const CController* controller = m_device.Controller();
    if (!project || !project->ProjectDatabase() || !controller)
        return;
    ControllerData record;
    FillControllerData(*controller, record);
    const nametables::ObjectNameTable names(*project->ProjectDatabase(), record);
    for (int n = 1; n <= kLoops; ++n)
        names.Read(nametables::Loop::Control, n, m_strLoopNames[std::size_t(n - 1)]);
}

// Assigns the first two pulse-counting inputs, in input order, to counters 1 and 2. With kind 5 on
// input 3 and kind 6 on input 7, m_nCounterInputs becomes {3, 7}. Rows left without an input are
// blanked and disabled.
void CVN36CResetCountersRuntimesDlg::SetUpCounters()
{
    m_nCounterInputs.fill(0);
    CProject* project = CurrentProject();
    const CController* controller = m_device.Controller();
    if (project && project->ProjectDatabase() && controller) {
        ControllerData record;
        FillControllerData(*controller, record);
        ControllerFileVariable inputs(*project->ProjectDatabase(), record, QStringLiteral("Digital_Input_Config"));
        std::size_t found = 0;
        // The test on found ends the scan once both counters have an input, which also keeps the
        // write below inside the array.
        for (int i = 1; i <= kDigitalInputs && found < m_nCounterInputs.size(); ++i) {
            short kind = 0;
            if (inputs.GetBits(QStringLiteral("Kind%1").arg(i), kind) && (kind == kSlowCounter || kind == kFastCounter))
                m_nCounterInputs[found++] = i;
        }
        const nametables::UserAttributeTable names(*project->ProjectDatabase(), record);
        for (std::size_t c = 0; c < m_nCounterInputs.size(); ++c) {
            // An unassigned counter has input 0; the test below then skips the lookup, and its
            // label keeps the constructor's "COUNTER1" or "COUNTER2".
            const int entry = nametables::AttributeEntry(record.Controller_Type, QStringLiteral("Digital_Input_"),
                                                         m_nCounterInputs[c]);
            QString name;
            if (m_nCounterInputs[c] && names.Name(entry, name))
                m_counterLabels[c]->setText(name);
        }
    }
    bool any = false;
    for (std::size_t c = 0; c < m_nCounterInputs.size(); ++c) {
        const bool present = m_nCounterInputs[c] != 0;
        any = any || present;
        if (!present)
            m_counterFields[c]->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{m_counterLabels[c], m_counterFields[c], m_counterUnits[c],
                                                          m_counterSets[c], m_counterEnableBoxes[c]})
            w->setEnabled(present);
    }
    // Refresh serves both counters, so one present counter is enough to enable it.
    m_counterRefresh->setEnabled(any);
}

// A loop is offered when its type is not 0 and it drives an analog output or at least one stage
// output. Without a project database or controller no loop is found, and the run-time half of the
// dialog stays disabled.
void CVN36CResetCountersRuntimesDlg::FindConfiguredLoops()
{
    CProject* project = CurrentProject();
    const CController* controller = m_device.Controller();
    if (!project || !project->ProjectDatabase() || !controller)
        return;
    ControllerData record;
    FillControllerData(*controller, record);
    std::size_t entry = 0;
    for (int n = 1; n <= kLoops; ++n) {
        ControllerFileVariable config(*project->ProjectDatabase(), record, models::vn36c::LoopConfiguration(models::Loop::Control, n));
        short type = 0;
        std::uint8_t analogOutput = 0;
        config.GetBits(QStringLiteral("Type"), type);
        config.GetByte(QStringLiteral("AO_Index1"), analogOutput);
        bool anyOutput = analogOutput != 0;
        // Kept by loop number, not by combo entry, and for unconfigured loops too.
        // EnableLoopRows() looks it up the same way.
        std::array<std::uint8_t, kStages>& outputs = m_stageOutputs[std::size_t(n - 1)];
        for (int k = 1; k <= kStages; ++k) {
            outputs[std::size_t(k - 1)] = 0;
            config.GetByte(QStringLiteral("DO_Index%1").arg(k), outputs[std::size_t(k - 1)]);
            anyOutput = anyOutput || outputs[std::size_t(k - 1)] != 0;
        }
        // Entries are filled without gaps: if loops 2 and 5 qualify, m_nLoopNumbers starts {1, 4}
        // and the rest stay -1. A loop with just an analog output is listed too, but its stage
        // rows are all disabled.
        if (type != 0 && anyOutput) {
            m_bConfigured[entry] = 1;
            m_nLoopNumbers[entry] = n - 1;
            ++entry;
        }
    }
}

// Network variable names count from 0, their fields from 1: counter 2 is read at index 185 as
// nvoCounter_1 with field Counter_Out2. Counters without an input are read as well; ShowCounters()
// leaves them out.
void CVN36CResetCountersRuntimesDlg::ReadCounters()
{
    for (int c = 1; c <= kCounters; ++c)
        m_counterValues[std::size_t(c - 1)] = m_device.ReadLongField(
            counterValueIndex(c), QStringLiteral("nvoCounter_%1").arg(c - 1), QStringLiteral("Counter_Out%1").arg(c));
    for (int c = 1; c <= kCounters; ++c)
        m_counterEnables[std::size_t(c - 1)] =
            m_device.ReadBitField(counterEnableIndex(c), QStringLiteral("nviCounterEnable_%1").arg(c - 1),
                                  QStringLiteral("CounterEnable_In%1").arg(c));
}

// Fetches the whole file, covering every loop, so that changing loops later needs no device
// access. Both images change together and just on success; after a failed read the previous image,
// if there is one, is decoded again.
void CVN36CResetCountersRuntimesDlg::ReadRuntimes()
{
    const CController* controller = m_device.Controller();
    QString image;
    if (controller && runtimefile::ReadFileVariable(*controller, QString::fromLatin1(runtimefile::kFileVariable), image)) {
        m_strImage = image;
        m_strDeviceImage = image;
    }
    DecodeLoopRuntimes();
}

// Builds a new object from the hex text on each call. Changes made to it are lost unless the
// caller stores its Hex() back in m_strImage.
pluginkit::CConfigImage CVN36CResetCountersRuntimesDlg::RuntimeImage() const
{
    return pluginkit::CConfigImage::FromHex(ctype::VN36C, pluginkit::ImageKind::FV,
                                            QString::fromLatin1(runtimefile::kFileVariable), m_strImage);
}

// Takes the current loop's stages out of the image. Without a loop or an image the values stay as
// they were, which after OnInitDialog's reset means no value.
void CVN36CResetCountersRuntimesDlg::DecodeLoopRuntimes()
{
    const int loop = CurrentLoop();
    if (loop < 0 || m_strImage.isEmpty())
        return;
    const pluginkit::CConfigImage image = RuntimeImage();
    for (int k = 1; k <= kStages; ++k) {
        std::uint16_t value = 0;
        // A stage that cannot be read becomes nullopt and is shown as "UNAVAILABLE", so it is not
        // mistaken for a run time of 0.
        m_runtimeValues[std::size_t(k - 1)] =
            image.Read(runtimeField(loop + 1, k), value) ? std::optional<std::uint16_t>(value) : std::nullopt;
    }
}

// Works on a copy and replaces m_strImage at the very end, so an invalid field halfway through
// leaves the image untouched. The loop is a parameter because OnSelchangeLoop() encodes the loop
// being left.
bool CVN36CResetCountersRuntimesDlg::EncodeLoopRuntimes(int loop)
{
    pluginkit::CConfigImage image = RuntimeImage();
    for (int k = 1; k <= kStages; ++k) {
        // A stage the loop does not drive keeps what the device holds for it.
        QLineEdit* field = m_runtimeFields[std::size_t(k - 1)];
        if (!field->isEnabled())
            continue;
        int value = 0;
        if (!objdlg::ReadIntegerField(field, 0, 65535, value))
            return false;
        image.SetWord(runtimeField(loop + 1, k), std::uint16_t(value));
    }
    if (!image.IsKnown())
        return false;
    m_strImage = image.Hex();
    return true;
}

// Unlike EncodeLoopRuntimes(), this covers all sixteen stages, including those the loop does not
// drive.
void CVN36CResetCountersRuntimesDlg::ZeroLoopRuntimes(int loop)
{
    pluginkit::CConfigImage image = RuntimeImage();
    for (int k = 1; k <= kStages; ++k)
        image.SetWord(runtimeField(loop + 1, k), 0);
    if (image.IsKnown())
        m_strImage = image.Hex();
}

// Sends one loop's block and keeps the two images in step: success copies the block into the
// device image, failure copies it back from there. Other loops' blocks are not touched in either
// image.
bool CVN36CResetCountersRuntimesDlg::WriteLoopBlock(int loop)
{
    // Two hex digits per byte, so the block of loop number 2 starts at digit 4 * kBlockBytes.
    constexpr int blockDigits = 2 * runtimefile::kBlockBytes;
    const CController* controller = m_device.Controller();
    objdlg::WaitCursor wait;
    if (controller && runtimefile::WriteLoopBlock(*controller, m_strImage, loop)) {
        m_strDeviceImage.replace(blockDigits * loop, blockDigits, m_strImage.mid(blockDigits * loop, blockDigits));
        return true;
    }
    // The device kept its values: so does the image.
    m_strImage.replace(blockDigits * loop, blockDigits, m_strDeviceImage.mid(blockDigits * loop, blockDigits));
    return false;
}

// Blanks and disables the rows, then enables those whose stage has an output. Callers must follow
// with ShowRuntimes() to fill the fields again.
void CVN36CResetCountersRuntimesDlg::EnableLoopRows(int loop)
{
    for (int k = 0; k < kStages; ++k) {
        m_runtimeFields[std::size_t(k)]->clear();
        m_runtimeFields[std::size_t(k)]->setEnabled(false);
        m_runtimeLabels[std::size_t(k)]->setEnabled(false);
        m_runtimeUnits[std::size_t(k)]->setEnabled(false);
    }
    const bool shown = loop >= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_loops, m_loopLabel, m_refresh})
        w->setEnabled(shown);
    // Nothing to set or clear before the device's image was read.
    m_clear->setEnabled(shown && !m_strImage.isEmpty());
    // All callers disable Set again after refilling the fields, since OnSelchangeLoop() takes an
    // enabled Set for unwritten edits.
    m_set->setEnabled(shown && !m_strImage.isEmpty());
    if (!shown)
        return;
    for (int k = 0; k < kStages; ++k) {
        const bool used = m_stageOutputs[std::size_t(loop)][std::size_t(k)] != 0;
        m_runtimeFields[std::size_t(k)]->setEnabled(used);
        m_runtimeLabels[std::size_t(k)]->setEnabled(used);
        m_runtimeUnits[std::size_t(k)]->setEnabled(used);
    }
}

// Names the rows after the current loop's stages: for loop number 0, row 5 reads
// "ControlLoop1_SEQ1_STAGE1". Without a loop the neutral names return.
void CVN36CResetCountersRuntimesDlg::SetRuntimeLabels()
{
    const int loop = CurrentLoop();
    for (int k = 1; k <= kStages; ++k)
        m_runtimeLabels[std::size_t(k - 1)]->setText(loop >= 0 ? stageLabel(loop + 1, k)
                                                               : QStringLiteral("RUNTIME_%1").arg(k));
}

void CVN36CResetCountersRuntimesDlg::ShowCounters()
{
    for (std::size_t c = 0; c < m_counterFields.size(); ++c) {
        // A counter without an input keeps the blank field that SetUpCounters() left, rather than
        // a value that belongs to no input.
        if (!m_nCounterInputs[c])
            continue;
        m_counterFields[c]->setText(counterdlg::ValueText(m_counterValues[c]));
        counterdlg::ShowEnable(m_counterEnableBoxes[c], m_counterEnables[c]);
    }
}

void CVN36CResetCountersRuntimesDlg::ShowRuntimes()
{
    // Without a loop the fields stay blank, as EnableLoopRows() left them. With one, the disabled
    // rows are filled too, so the values of unused stages can still be seen.
    if (CurrentLoop() < 0)
        return;
    for (std::size_t k = 0; k < m_runtimeFields.size(); ++k)
        m_runtimeFields[k]->setText(counterdlg::ValueText(m_runtimeValues[k]));
}

// Writes the entered number to the counter's preset, not to the value that ReadCounters() reads.
// The field is not reread here; Refresh does that.
void CVN36CResetCountersRuntimesDlg::OnSetCounter(int counter)
{
    int value = 0;
    if (!objdlg::ReadIntegerField(m_counterFields[std::size_t(counter - 1)], 0, 65535, value))
        return;
    objdlg::WaitCursor wait;
    if (!m_device.WriteNVByIndex(counterPresetIndex(counter), 2, value))
        platform::MessageBox(QString::fromLatin1(commstr::RESET_FAILED));
}

void CVN36CResetCountersRuntimesDlg::OnEnableCounter(int counter)
{
    objdlg::WaitCursor wait;
    // Settled before the write, because a half-checked box has no on or off to send.
    const bool on = counterdlg::TakeEnable(m_counterEnableBoxes[std::size_t(counter - 1)]);
    if (!m_device.WriteNVByIndex(counterEnableIndex(counter), 1, on ? 1 : 0))
        platform::MessageBox(QString::fromLatin1(commstr::ENABLE_FAILED));
}

// Does not query the node first, unlike OnRefreshRuntimes(): a counter that cannot be read shows
// "UNAVAILABLE" and the dialog stays open.
void CVN36CResetCountersRuntimesDlg::OnRefreshCounters()
{
    objdlg::WaitCursor wait;
    ReadCounters();
    ShowCounters();
}

// Encodes the fields into the image, then writes the loop's block. An invalid field ends it before
// anything reaches the device.
void CVN36CResetCountersRuntimesDlg::OnSetRuntimes()
{
    const int loop = CurrentLoop();
    if (loop < 0 || m_strImage.isEmpty() || !EncodeLoopRuntimes(loop))
        return;
    // After a failed write Set stays enabled and the typed values stay in the fields, so the
    // operator can press it again.
    if (WriteLoopBlock(loop))
        m_set->setEnabled(false);
}

void CVN36CResetCountersRuntimesDlg::OnClearRuntimes()
{
    const int loop = CurrentLoop();
    if (loop < 0 || m_strImage.isEmpty())
        return;
    ZeroLoopRuntimes(loop);
    if (!WriteLoopBlock(loop))
        return;
    // The block just written is all zeros, so the display is set from that without another read.
    m_runtimeValues.fill(std::uint16_t(0));
    ShowRuntimes();
    m_set->setEnabled(false);
    // Nothing is left to clear until an edit, a refresh or a change of loop enables the button
    // again.
    m_clear->setEnabled(false);
}

// Reads the file anew and refills the fields, dropping unwritten edits without a question. A node
// that does not answer ends the dialog with the cancel result.
void CVN36CResetCountersRuntimesDlg::OnRefreshRuntimes()
{
    if (!m_device.QueryStatus()) {
        platform::MessageBox(QString::fromLatin1(commstr::NODE_NOT_RESPONDING));
        reject();
        return;
    }
    objdlg::WaitCursor wait;
    ReadRuntimes();
    EnableLoopRows(CurrentLoop());
    ShowRuntimes();
    m_set->setEnabled(false);
}

// Offers to write the edits of the loop being left, then shows the new one from the image, without
// reading the device.
void CVN36CResetCountersRuntimesDlg::OnSelchangeLoop()
{
    // The combo box already shows the new loop, but m_nCurrentEntry still holds the old entry
    // until it is updated below.
    const int previous = CurrentLoop();
    if (m_set->isEnabled() && previous >= 0) {
        if (platform::MessageBox(QString::fromLatin1(commstr::UPDATE_PREVIOUS_CHANGE), platform::MB_YESNO) ==
            platform::IDYES) {
            // This has to happen before the rows change: the fields still hold the previous loop's
            // values, and its stage outputs decide which of them are enabled.
            if (EncodeLoopRuntimes(previous))
                WriteLoopBlock(previous);
        } else {
            m_set->setEnabled(false);
        }
    }
    // Comes first, as the steps below get the new loop from CurrentLoop().
    m_nCurrentEntry = m_loops->currentIndex();
    EnableLoopRows(CurrentLoop());
    DecodeLoopRuntimes();
    ShowRuntimes();
    m_set->setEnabled(false);
    SetRuntimeLabels();
}

void CVN36CResetCountersRuntimesDlg::OnHelp()
{
    objdlg::ShowHelp(LoadString(IDS_HELP_RESET_COUNTERS));
}

bool CVN36CResetCountersRuntimesDlg::IsRuntimeField(QObject* object) const
{
    return std::find(m_runtimeFields.begin(), m_runtimeFields.end(), object) != m_runtimeFields.end();
}

// Compares pointers, so a null object is no entry field; closeEvent() depends on this when no
// widget has the focus.
bool CVN36CResetCountersRuntimesDlg::IsEntryField(QObject* object) const
{
    return IsRuntimeField(object) ||
           std::find(m_counterFields.begin(), m_counterFields.end(), object) != m_counterFields.end();
}

// Watches the number fields without consuming their events: everything is passed on to QDialog.
bool CVN36CResetCountersRuntimesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (IsEntryField(watched)) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter and Escape end the dialog: the field is not checked on the way out.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
                m_bClosing = true;
        } else if (event->type() == QEvent::FocusOut && !m_bClosing) {
            auto* field = static_cast<QLineEdit*>(watched);
            // The number itself is not used; the call is made for its range check. Blank fields
            // and "UNAVAILABLE" are left out, so that leaving an unread value raises no message.
            int value = 0;
            if (field->isEnabled() && !field->text().isEmpty() &&
                field->text() != QLatin1String(commstr::VALUE_UNAVAILABLE))
                objdlg::ReadIntegerField(field, 0, 65535, value);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CVN36CResetCountersRuntimesDlg::closeEvent(QCloseEvent* event)
{
    // Set before the base class closes the window, because the focused field loses its focus then
    // and would otherwise be checked on the way out.
    if (IsEntryField(focusWidget()))
        m_bClosing = true;
    QDialog::closeEvent(event);
}
