/*
 * Puts the controller's loops into manual mode for a test, sends them output values and returns
 * them to automatic. What a loop has to test comes from the project through ReadTestedLoops, and
 * EnabledOutputsFor and OutputLabelsFor turn that into what can be operated and how it is named;
 * the two test classes talk to the device. A manual value is sent after the mode, once the status
 * has been polled for it. CControlLoopTest also keeps the last image it fetched, so that Set
 * changes fields in it instead of building a new one.
 */
#include "LoopTests.h"

#include "CHmrContext.h"
#include "CImageSet.h"
#include "Clock.h"
#include "ControlLoops.h"
#include "HmrStrings.h"
#include "ManualMode.h"
#include "MessageBox.h"

namespace vn36a {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;
using pluginkit::ManualModeForm;
using pluginkit::ModeWrite;

namespace {

QString Text(int id)
{
    return LoadString(id);
}

// The loops report their state at fixed indexes: a control loop's mode in byte 14, a start/stop
// loop's in byte 2 (bits 0-1 both).
constexpr int kControlLoopStatus = 220;
// Start/stop loops use two index ranges: Set polls from this one after sending a mode, ReadModes
// reads from the next. Both take the mode from the same byte.
constexpr int kStartStopModeStatus = 226;
constexpr int kStartStopStatus = 254;
constexpr int kControlLoopModeByte = 14;
constexpr int kStartStopModeByte = 2;
// The start/stop loops' mode NVs follow the control loops'.
constexpr int kFirstStartStopModeNv = vn::kControlLoops;
constexpr int kModeWait = 2000;
constexpr int kAttempts = 3;

// The order is relied on elsewhere: EnabledOutputsFor takes index 0 as the modulating output or
// first stage and index 4 as the auxiliary, and the texts of OutputLabelsFor follow the same
// positions.
const char* const kOutputFields[kControlLoopOutputs] = {"ModStage1", "Stage2", "Stage3", "Stage4", "AuxControl"};

QString Numbered(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

// True means that the write failed and the user has seen a message, so callers stop or go on
// without adding one of their own.
bool Told(ModeWrite outcome)
{
    if (outcome == ModeWrite::Sent)
        return false;
    platform::MessageBox(outcome == ModeWrite::NoSelector ? Text(IDS_FETCH_SELECTOR_FAILED) : Text(IDS_UPDATE_NV_FAILED));
    return true;
}

// Byte 14 needs a status of at least 15 bytes; a shorter one gives no mode, which is distinct from
// mode 0. The mask drops the other bits, so 0x07 reads as 3.
std::optional<int> ModeIn(const std::optional<QByteArray>& status, int byte)
{
    if (!status || status->size() <= byte)
        return std::nullopt;
    return std::uint8_t(status->at(byte)) & 0x03;
}

// The cast keeps 0xFF at 255; a plain char may be signed and would give -1.
std::optional<int> FirstByte(const std::optional<QByteArray>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    return std::uint8_t(value->at(0));
}

// The mode sent until the status the device reports shows one, at most three times.
bool WriteModeUntilShown(pluginkit::CDeviceAccess& device, int modeNv, int mode, int statusIndex, int byte)
{
    // False means only that a write failed. After the third attempt the result is true even if the
    // status still shows no mode.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (Told(pluginkit::WriteManualMode(device, ManualModeForm{std::uint8_t(mode), modeNv}, kModeWait)))
            return false;
        // A status that is missing or too short counts as 0 and leads to another attempt. Any
        // other mode ends the loop; it is not compared with the one sent.
        if (ModeIn(device.FetchNV(statusIndex), byte).value_or(0) != 0)
            break;
    }
    return true;
}

// Shows the message itself, so callers only have to return on an empty result.
std::optional<CConfigImage> FetchOrTell(pluginkit::CDeviceAccess& device, const QString& nv)
{
    std::optional<CConfigImage> image = device.FetchImage(nv);
    if (!image)
        platform::MessageBox(Text(IDS_FETCH_NV_FAILED));
    return image;
}

} // namespace

// Reads the project's configuration, not the device, so the result describes the loops as they are
// set up there. The assignments give type and modStage; the output fields come from each loop's
// own image, numbered from 1.
std::array<TestedLoop, vn::kControlLoops> ReadTestedLoops(CHmrContext& context)
{
    pluginkit::CProjectImages images(context.m_CurrentController);
    ControlLoops loops;
    ReadLoopAssignments(context, images, loops);
    std::array<TestedLoop, vn::kControlLoops> tested;
    for (int i = 0; i < vn::kControlLoops; ++i) {
        TestedLoop& loop = tested[std::size_t(i)];
        loop.type = loops[std::size_t(i)].type;
        loop.modStage = loops[std::size_t(i)].modStage;
        const CConfigImage& config = images.Image(models::vn36a::LoopConfiguration(models::Loop::Control, i + 1));
        for (int k = 0; k < kControlLoopOutputs; ++k)
            config.Read(QLatin1String(kOutputFields[k]), loop.outputs[std::size_t(k)]);
    }
    return tested;
}

// Relies on the order of the type codes: those above Unconfigured up to HeatPump count as loops,
// so a new type beyond HeatPump would get no outputs until the test is widened.
EnabledOutputs EnabledOutputsFor(int mode, const TestedLoop& loop)
{
    EnabledOutputs enabled;
    // A type the device does not know counts as no loop.
    if (mode != loopmode::Manual || loop.type <= looptype::Unconfigured || loop.type > looptype::HeatPump)
        return enabled;
    // Set ahead of the branch because it holds for modulating and staged loops alike.
    enabled.auxiliary = loop.outputs[4] != 0;
    // A flexible loop with modStage 0 has one modulating output: with outputs[0] assigned, percent
    // is enabled and the stages stay off. With another modStage the same entry enables the first
    // stage instead.
    if (IsFlexibleLoop(loop.type) && loop.modStage == 0) {
        enabled.percent = loop.outputs[0] != 0;
        return enabled;
    }
    for (int s = 0; s < kStages; ++s)
        enabled.stages[std::size_t(s)] = loop.outputs[std::size_t(s)] != 0;
    return enabled;
}

// An unknown or unconfigured type gives no labels at all, so the caller must test the result
// before using it.
std::optional<std::array<QString, kControlLoopOutputs>> OutputLabelsFor(int type)
{
    switch (type) {
    case looptype::Thermostat:
        return std::array<QString, kControlLoopOutputs>{"Heat1", "Heat2", "Cool1", "Cool2", "Fan"};
    case looptype::HeatPump:
        return std::array<QString, kControlLoopOutputs>{"Compressor1", "Compressor2", "Auxiliary Heat",
                                                        "Reversing Valve", "Fan"};
    case looptype::PidFast:
    case looptype::NonLinearFast:
    case looptype::PidSlow:
    case looptype::NonLinearSlow:
        return std::array<QString, kControlLoopOutputs>{"Stage 1", "Stage 2", "Stage 3", "Stage 4", "Auxiliary Out"};
    default:
        return std::nullopt;
    }
}

// --- control loops

std::optional<ControlLoopState> CControlLoopTest::Fetch(int n)
{
    // Variable names count loops from 0 and field names from 1: loop 2 is read from nviFTManVal_2,
    // field FTManDataCmd3.
    const std::optional<int> mode = FirstByte(m_device.FetchNV(Numbered("nviManualMode_", n)));
    if (!mode) {
        platform::MessageBox(Text(IDS_FETCH_NV_FAILED));
        return std::nullopt;
    }
    ControlLoopState state;
    state.mode = *mode;
    std::optional<CConfigImage> values = FetchOrTell(m_device, Numbered("nviFTManVal_", n));
    if (!values)
        return std::nullopt;
    const int number = n + 1;
    state.percent = values->Float(Numbered("FTManDataCmd", number));
    // A byte other than 0 or 1 is neither on nor off and is passed on as unknown.
    const auto onOff = [](std::uint8_t byte) -> std::optional<bool> {
        return byte <= 1 ? std::optional<bool>(byte == 1) : std::nullopt;
    };
    for (int s = 0; s < kStages; ++s)
        state.stages[std::size_t(s)] =
            onOff(values->Byte(QStringLiteral("FTManData%1_Stage%2").arg(number).arg(s + 1)));
    state.auxiliary = onOff(values->Byte(QStringLiteral("FTManData%1_AuxDO").arg(number)));
    // Kept only once everything has been read, so a failed fetch leaves the earlier image and its
    // loop number in step.
    m_kept = std::move(values);
    m_keptLoop = n;
    return state;
}

bool CControlLoopTest::Set(int n, const ControlLoopState& state)
{
    // Tested before anything is sent, so a refused percentage leaves both the device and the kept
    // image as they were.
    if (state.percent < kLowestPercent || state.percent > kHighestPercent) {
        platform::MessageBox(Text(IDS_PERCENT_RANGE));
        return false;
    }
    // An image of another loop must not be reused, because its field names carry that loop's
    // number. On a failed fetch the number goes to -1, so the next call fetches again.
    if (m_keptLoop != n || !m_kept) {
        m_kept = FetchOrTell(m_device, Numbered("nviFTManVal_", n));
        m_keptLoop = m_kept ? n : -1;
        if (!m_kept)
            return false;
    }
    const int number = n + 1;
    m_kept->SetFloat(Numbered("FTManDataCmd", number), float(state.percent));
    // An unknown state is written as off: a stage byte of 255 read by Fetch goes back as 0 if the
    // state is passed on unchanged.
    for (int s = 0; s < kStages; ++s)
        m_kept->SetByte(QStringLiteral("FTManData%1_Stage%2").arg(number).arg(s + 1),
                        state.stages[std::size_t(s)].value_or(false) ? 1 : 0);
    m_kept->SetByte(QStringLiteral("FTManData%1_AuxDO").arg(number), state.auxiliary.value_or(false) ? 1 : 0);
    // The mode goes first and the values follow only in manual mode. In another mode they stay in
    // the kept image and are not sent.
    if (!WriteModeUntilShown(m_device, n, state.mode, kControlLoopStatus + n, kControlLoopModeByte))
        return false;
    if (state.mode != loopmode::Manual)
        return true;
    return m_device.UpdateNVOrTell(*m_kept, Text(IDS_FETCH_SELECTOR_FAILED), Text(IDS_UPDATE_NV_FAILED));
}

// Goes through all the loops even after one was found, so a later fetch that fails still makes the
// whole answer empty. A caller must tell that apart from false.
std::optional<bool> CControlLoopTest::AnyNotAutomatic()
{
    bool any = false;
    for (int n = 0; n < vn::kControlLoops; ++n) {
        const std::optional<int> mode = FirstByte(m_device.FetchNV(Numbered("nviManualMode_", n)));
        if (!mode) {
            platform::MessageBox(Text(IDS_FETCH_NV_FAILED));
            return std::nullopt;
        }
        any = any || *mode == loopmode::Disabled || *mode == loopmode::Manual;
    }
    return any;
}

// A failed write is reported and the remaining loops are still released. The writes do not wait
// one by one; a single pause after the last covers them.
void CControlLoopTest::ReleaseAll()
{
    for (int n = 0; n < vn::kControlLoops; ++n)
        Told(pluginkit::WriteManualMode(m_device, ManualModeForm{ManualModeForm::Automatic, n}, 0));
    platform::clock().sleep(kModeWait);
}

// --- start/stop loops

std::array<std::optional<int>, vn::kStartStopLoops> CStartStopTest::ReadModes()
{
    std::array<std::optional<int>, vn::kStartStopLoops> modes;
    // Stops at the first loop without a usable status, and the later entries stay empty: if loop 1
    // fails, only entry 0 has a mode. No message is shown here.
    for (int i = 0; i < vn::kStartStopLoops; ++i) {
        modes[std::size_t(i)] = ModeIn(m_device.FetchNV(kStartStopStatus + i), kStartStopModeByte);
        if (!modes[std::size_t(i)])
            break;
    }
    return modes;
}

// In manual mode the answer is the value commanded, otherwise the output state that the device
// reports; the two come from different variables and fields. An empty result means that the fetch
// failed and was reported.
std::optional<bool> CStartStopTest::OutputOn(int i, int mode)
{
    const bool manual = mode == loopmode::Manual;
    const std::optional<CConfigImage> image =
        FetchOrTell(m_device, Numbered(manual ? "nviStStpManVal_" : "nvoSSStatusP_", i));
    if (!image)
        return std::nullopt;
    return image->Bits(Numbered(manual ? "StStpManDat_In" : "SSStatOutStatus", i + 1)) != 0;
}

// An empty entry leaves its loop untouched, mode included. The first failure ends the call, and
// loops handled before it keep what they were sent.
bool CStartStopTest::Set(const std::array<std::optional<bool>, vn::kStartStopLoops>& manualValues)
{
    for (int i = 0; i < vn::kStartStopLoops; ++i) {
        const std::optional<bool> on = manualValues[std::size_t(i)];
        if (!on)
            continue;
        if (!WriteModeUntilShown(m_device, kFirstStartStopModeNv + i, loopmode::Manual, kStartStopModeStatus + i,
                                 kStartStopModeByte))
            return false;
        std::optional<CConfigImage> value = FetchOrTell(m_device, Numbered("nviStStpManVal_", i));
        if (!value)
            return false;
        // Changes one field in the image just fetched, so whatever else it holds goes back as it
        // was read.
        value->SetBits(Numbered("StStpManDat_In", i + 1), *on ? 1 : 0);
        if (!m_device.UpdateNVOrTell(*value, Text(IDS_FETCH_SELECTOR_FAILED), Text(IDS_UPDATE_NV_FAILED)))
            return false;
    }
    return true;
}

// The modes are used only when allAutomatic is false. A loop whose mode is manual is then skipped
// and stays as the test left it, while the others are sent their mode with a short pause each.
void CStartStopTest::Leave(const std::array<int, vn::kStartStopLoops>& modes, bool allAutomatic)
{
    constexpr int kAllAutomaticWait = 1000;
    constexpr int kModePause = 50;
    for (int i = 0; i < vn::kStartStopLoops; ++i) {
        const ManualModeForm form{std::uint8_t(allAutomatic ? loopmode::Automatic : modes[std::size_t(i)]),
                                  kFirstStartStopModeNv + i};
        if (!allAutomatic && modes[std::size_t(i)] == loopmode::Manual)
            continue;
        Told(pluginkit::WriteManualMode(m_device, form, allAutomatic ? 0 : kModePause));
    }
    // The writes above were sent without a pause in this case, so one wait follows them all.
    if (allAutomatic)
        platform::clock().sleep(kAllAutomaticWait);
}

} // namespace vn36a
