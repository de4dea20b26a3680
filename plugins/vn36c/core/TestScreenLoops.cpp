#include "TestScreenLoops.h"

#include "CEngineeringUnit.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "UnitView.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

namespace vn = models::vn36c;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;

const QString kRequestNv = QStringLiteral("nviRequest");
const QString kFetchFailed = QStringLiteral("Failed in Fetch NV Selector");
constexpr int kModeWaitMilliseconds = 2000;
constexpr int kResetTries = 3;
constexpr int kFirstStatusIndex[] = {236, 246, 254}; // control, start/stop, logic

QString Numbered(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

vn::Object ObjectKind(TestedKind kind)
{
    switch (kind) {
    case TestedKind::Control: return vn::Object::ControlLoop;
    case TestedKind::StartStop: return vn::Object::StartStopLoop;
    case TestedKind::Logic: break;
    }
    return vn::Object::LogicLoop;
}

int ObjectOf(TestedKind kind, int n)
{
    return vn::ObjectNumber(ObjectKind(kind), n + 1);
}

QString StatusNv(TestedKind kind, int n)
{
    switch (kind) {
    case TestedKind::Control: return Numbered("nvoFTStatus_", n);
    case TestedKind::StartStop: return Numbered("nvoStStpStatus_", n);
    case TestedKind::Logic: break;
    }
    return Numbered("nvoLLStatus_", n);
}

// The mode in a status value; nothing when the value is too short to hold it.
std::optional<int> ModeIn(TestedKind kind, const QByteArray& value)
{
    const int at = kind == TestedKind::Control ? 14 : kind == TestedKind::StartStop ? 2 : 0;
    if (value.size() <= at)
        return std::nullopt;
    const int byte = std::uint8_t(value[at]);
    return kind == TestedKind::Logic ? byte : byte & 0x03;
}

int RequestCode(int mode)
{
    return mode == loopmode::Automatic ? 0 : mode == loopmode::Disabled ? 1 : 13;
}

void Tell(const QString& text)
{
    platform::MessageBox(text, platform::MB_OK);
}

} // namespace

bool TestedControlLoop::Listed() const
{
    const auto any = [](const auto& flags) { return std::find(flags.begin(), flags.end(), true) != flags.end(); };
    return type != 0 && (any(analogOutput) || any(stage) || auxiliary);
}

std::vector<int> TestSheetData::ListedControlLoops() const
{
    std::vector<int> listed;
    for (int n = 0; n < int(control.size()); ++n)
        if (control[std::size_t(n)].Listed())
            listed.push_back(n);
    return listed;
}

std::vector<int> TestSheetData::ListedLogicLoops() const
{
    std::vector<int> listed;
    for (int n = 0; n < int(logic.size()); ++n)
        if (logic[std::size_t(n)].Listed())
            listed.push_back(n);
    return listed;
}

int& TestSheetData::LastMode(TestedKind kind, int n)
{
    return lastMode[std::size_t(ObjectOf(kind, n) - 1)];
}

bool TestSheetData::AnyLoopNotAutomatic() const
{
    return std::find_if(lastMode.begin(), lastMode.end(), [](int mode) { return mode != loopmode::Automatic; }) !=
           lastMode.end();
}

TestSheetData ReadTestSheetData(const ControllerData& controller)
{
    TestSheetData data;
    const CConfigImage names = CConfigImage::FV(controller, QStringLiteral("Object_Name_Table"));
    const auto nameOf = [&](vn::Object kind, int n) {
        const QString field = vn::ObjectNameField(kind, n);
        return names.HasField(field) ? names.Text(field).trimmed() : QString();
    };
    for (int n = 0; n < vn::kControlLoops; ++n) {
        TestedControlLoop& loop = data.control[std::size_t(n)];
        loop.name = nameOf(vn::Object::ControlLoop, n + 1);
        const CConfigImage config = CConfigImage::FV(controller, vn::LoopConfiguration(models::Loop::Control, n + 1));
        loop.type = config.Bits(QStringLiteral("Type"));
        for (int j = 0; j < 4; ++j)
            loop.analogOutput[std::size_t(j)] = config.Byte(Numbered("AO_Index", j + 1)) != 0;
        for (int k = 0; k < 16; ++k)
            loop.stage[std::size_t(k)] = config.Byte(Numbered("DO_Index", k + 1)) != 0;
        loop.auxiliary = config.Byte(QStringLiteral("AuxIndex")) != 0;
    }
    for (int n = 0; n < vn::kStartStopLoops; ++n) {
        TestedStartStopLoop& loop = data.startStop[std::size_t(n)];
        loop.name = nameOf(vn::Object::StartStopLoop, n + 1);
        loop.output = CConfigImage::FV(controller, vn::LoopConfiguration(models::Loop::StartStop, n + 1))
                          .Byte(QStringLiteral("DigitalOutSS")) != 0;
    }
    for (int n = 0; n < vn::kLogicLoops; ++n) {
        TestedLogicLoop& loop = data.logic[std::size_t(n)];
        loop.name = nameOf(vn::Object::LogicLoop, n + 1);
        const CConfigImage config = CConfigImage::FV(controller, vn::LoopConfiguration(models::Loop::Logic, n + 1));
        loop.digitalOutput = config.Byte(QStringLiteral("OR_DO")) != 0;
        loop.analogOutput = config.Byte(QStringLiteral("DCAO_AO")) != 0;
    }
    return data;
}

std::array<LogicUnit, models::vn36c::kLogicLoops> ReadLogicUnits(const ControllerData& controller, bool metric)
{
    std::array<LogicUnit, vn::kLogicLoops> units{};
    const extlists::ExtensionList record = extlists::ExtensionList::Read(
        controller, vn::record::LogicLoopUnits, vn::kLogicLoops, extlists::ReadMode::ItemByItem);
    for (int n = 0; n < vn::kLogicLoops; ++n) {
        const std::optional<extlists::UnitItem> item = record.Has(n) ? record.Unit(n) : std::nullopt;
        if (!item)
            continue;
        int unit = metric ? item->metric : item->british;
        if (unit == -1) {
            const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item->measure);
            unit = defaults ? (metric ? defaults->metric : defaults->british) : pluginkit::UnitView::kNoUnit;
        }
        units[std::size_t(n)] = {unit, item->native};
    }
    return units;
}

ManualControls ManualControlsOf(const TestedControlLoop& loop)
{
    ManualControls controls;
    for (int j = 0; j < 4; ++j) {
        bool staged = false;
        for (int s = 0; s < 4; ++s) {
            const int k = 4 * j + s;
            if (loop.stage[std::size_t(k)]) {
                controls.stage[std::size_t(k)] = true;
                staged = true;
            } else if (!staged && loop.analogOutput[std::size_t(j)]) {
                controls.percent[std::size_t(j)] = true;
            }
        }
    }
    controls.auxiliary = loop.auxiliary;
    return controls;
}

CLoopTester::CLoopTester(const ControllerData& controller, TestSheetData& data)
    : m_controller(controller), m_data(data), m_device(controller)
{
}

std::optional<CConfigImage> CLoopTester::Fetch(const QString& nv)
{
    std::optional<CConfigImage> image = m_device.FetchCatalogueImage(nv);
    if (!image)
        Tell(kFetchFailed);
    return image;
}

bool CLoopTester::Update(const QString& nv, const QByteArray& bytes, const QString& selectorFailed)
{
    return m_device.UpdateNVOrTell(nv, bytes, selectorFailed, LoadString(IDS_UPDATE_NV_FAILED));
}

std::optional<int> CLoopTester::ReadMode(TestedKind kind, int n)
{
    const std::optional<CConfigImage> status = Fetch(StatusNv(kind, n));
    const std::optional<int> mode = status ? ModeIn(kind, status->Bytes()) : std::nullopt;
    if (!mode)
        return std::nullopt;
    m_data.LastMode(kind, n) = *mode;
    if (kind == TestedKind::StartStop) {
        const QString field = Numbered("SSStatOutStatus", n + 1);
        m_startStopOutput = status->HasField(field) ? std::optional<bool>(status->Number(field) != 0) : std::nullopt;
    }
    return mode;
}

bool CLoopTester::SendMode(TestedKind kind, int n, int mode, const QString& selectorFailed)
{
    const std::optional<NetworkVariableDetails> request = pluginkit::CatalogueNV(m_controller.Controller_Type, kRequestNv);
    const std::optional<std::uint16_t> selector = request ? m_device.FetchSelector(request->NV_Index) : std::nullopt;
    if (!selector) {
        Tell(selectorFailed);
        return false;
    }
    int& last = m_data.LastMode(kind, n);
    const int previous = last;
    last = mode;
    if (mode == previous)
        return true;
    const int object = ObjectOf(kind, n);
    QByteArray bytes;
    bytes.append(char(object >> 8)).append(char(object)).append(char(RequestCode(mode)));
    if (!m_device.UpdateSelector(*selector, bytes)) {
        Tell(LoadString(IDS_UPDATE_NV_FAILED));
        return false;
    }
    platform::clock().sleep(kModeWaitMilliseconds);
    return true;
}

bool CLoopTester::SendAllAutomatic()
{
    return Update(kRequestNv, QByteArray(3, '\0'), kFetchFailed);
}

std::optional<ControlManualValues> CLoopTester::ReadControlManual(int n)
{
    const std::optional<CConfigImage> image = Fetch(Numbered("nviFTManVal_", n));
    if (!image || image->Bytes().size() < 18)
        return std::nullopt;
    ControlManualValues values;
    for (int j = 0; j < 4; ++j)
        values.percent[std::size_t(j)] = image->Float(Numbered("FlexManPerCmd_", j));
    const QByteArray& bytes = image->Bytes();
    values.stages = std::bitset<16>(std::uint8_t(bytes[16]) | (std::uint16_t(std::uint8_t(bytes[17])) << 8));
    values.auxiliary = image->Byte(QStringLiteral("FlexManAuxDO")) != 0;
    return values;
}

bool CLoopTester::WriteControlManual(int n, const ControlManualValues& values)
{
    const QString nv = Numbered("nviFTManVal_", n);
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(m_controller.Controller_Type, nv);
    CConfigImage image = CConfigImage::FromBytes(m_controller.Controller_Type, ImageKind::NV, nv,
                                                 QByteArray(details ? details->NV_Size : 0, '\0'));
    for (int j = 0; j < 4; ++j)
        image.SetFloat(Numbered("FlexManPerCmd_", j), values.percent[std::size_t(j)]);
    image.SetByte(QStringLiteral("FlexManAuxDO"), values.auxiliary ? 1 : 0);
    QByteArray bytes = image.Bytes();
    if (bytes.size() >= 18) {
        const unsigned long stages = values.stages.to_ulong();
        bytes[16] = char(stages & 0xFF);
        bytes[17] = char((stages >> 8) & 0xFF);
    }
    return Update(nv, bytes, kFetchFailed);
}

bool CLoopTester::WriteStartStopManual(int n, bool on)
{
    const QString nv = Numbered("nviStStpManVal_", n);
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(m_controller.Controller_Type, nv);
    QByteArray bytes(details ? std::max<int>(details->NV_Size, 1) : 1, '\0');
    bytes[0] = on ? 1 : 0;
    return Update(nv, bytes, kFetchFailed);
}

std::optional<LogicManualValues> CLoopTester::ReadLogicManual(int n)
{
    const std::optional<CConfigImage> image = Fetch(Numbered("nviLogicManVal_", n));
    if (!image)
        return std::nullopt;
    return LogicManualValues{image->Float(QStringLiteral("LogicManValAO")),
                             image->Number(QStringLiteral("LogicManValDO")) == 1};
}

bool CLoopTester::WriteLogicManual(int n, const LogicManualValues& values)
{
    const QString nv = Numbered("nviLogicManVal_", n);
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(m_controller.Controller_Type, nv);
    CConfigImage image = CConfigImage::FromBytes(m_controller.Controller_Type, ImageKind::NV, nv,
                                                 QByteArray(details ? details->NV_Size : 0, '\0'));
    image.SetFloat(QStringLiteral("LogicManValAO"), values.analog);
    image.SetNumber(QStringLiteral("LogicManValDO"), values.digital ? 1 : 0);
    return Update(nv, image.Bytes(), kFetchFailed);
}

QStringList CLoopTester::ResetLoopsToAuto()
{
    const struct {
        TestedKind kind;
        int loops;
        int first;
    } order[] = {{TestedKind::StartStop, vn::kStartStopLoops, kFirstStatusIndex[1]},
                 {TestedKind::Control, vn::kControlLoops, kFirstStatusIndex[0]},
                 {TestedKind::Logic, vn::kLogicLoops, kFirstStatusIndex[2]}};
    QStringList notAutomatic;
    for (int attempt = 0; attempt < kResetTries; ++attempt) {
        SendAllAutomatic();
        platform::clock().sleep(kModeWaitMilliseconds);
        notAutomatic.clear();
        const bool last = attempt + 1 == kResetTries;
        for (const auto& kind : order) {
            if (!notAutomatic.isEmpty() && !last)
                break;
            for (int n = 0; n < kind.loops; ++n) {
                const std::optional<QByteArray> value = m_device.FetchNV(kind.first + n);
                if (!value) {
                    Tell(kFetchFailed);
                    return {};
                }
                const std::optional<int> mode = ModeIn(kind.kind, *value);
                m_data.LastMode(kind.kind, n) = mode.value_or(loopmode::Automatic);
                if (mode.value_or(loopmode::Automatic) != loopmode::Automatic) {
                    const QString name = kind.kind == TestedKind::Control ? m_data.control[std::size_t(n)].name
                                         : kind.kind == TestedKind::StartStop ? m_data.startStop[std::size_t(n)].name
                                                                               : m_data.logic[std::size_t(n)].name;
                    notAutomatic << (name.isEmpty() ? vn::DefaultObjectName(ObjectKind(kind.kind), n + 1) : name);
                    // Before the last try the first such loop is enough to start again.
                    if (!last)
                        break;
                }
            }
        }
        if (notAutomatic.isEmpty())
            return {};
    }
    Tell(LoopsNotInAutoText(notAutomatic));
    return notAutomatic;
}

QString LoopsNotInAutoText(const QStringList& names)
{
    return QStringLiteral("These loops are still not in Auto Mode: %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace vn36c
