#include "FlowCalibrationDevice.h"

#include "CConfigImage.h"
#include "CatalogueFields.h"
#include "DeviceFileVariables.h"
#include "SensorCalibration.h"
#include "StoreScope.h"
#include "VavFVs.h"
#include "VavStrings.h"
#include "VavUnits.h"

#include <cmath>
#include <vector>

namespace flowbox {

namespace {

using units::kCfmPerLitre;
using units::kCubicMetresPerHourPerLitre;
using units::kMetresPerSecondPerFootMinute;
constexpr double kLitresPerCfm = 1 / kCfmPerLitre;
constexpr double kLitresPerCubicMetreHour = 1 / kCubicMetresPerHourPerLitre;
constexpr double kFeetMinutePerMetreSecond = 1 / kMetresPerSecondPerFootMinute;
constexpr double kSquareFeetPerSquareMetre = 1 / units::kSquareMetresPerSquareFoot;
constexpr int kLargestFlow = 65534; // l/s, the device's 16-bit flow
constexpr float kNoVelocity = 1.0e7f;

// A flow is shown and typed as a whole figure: both ways go to the nearest, so that a flow shown
// (and written back with the flow limits) is the step it came from.
int NearestFigure(double value, double scale)
{
    return int(std::lround(value * scale));
}

// The calibration's own arithmetic on its points works in whole figures truncated toward zero.
int TruncatedFigure(double value, double scale)
{
    return int(pluginkit::ScaleTowardZero(value, scale));
}

} // namespace

QString ModeText(int mode)
{
    switch (mode) {
    case 1: return QStringLiteral("in Heat");
    case 2: return QStringLiteral("in Cool");
    case 3: return QStringLiteral("in Reheat");
    case 4: return QStringLiteral("in MornWarm");
    case 5: return QStringLiteral("in NightPurge");
    case 8: return QStringLiteral("in TrackFlow");
    case 9: return QStringLiteral("in ManualPos");
    case 10: return QStringLiteral("in ManualFlow");
    case 11: return QStringLiteral("in FreezeProtect");
    case 16: return QStringLiteral("in Manual");
    default: return QStringLiteral("not in Manual_Pos");
    }
}

int FlowUnits::FlowShown(int litresPerSecond) const
{
    if (!metric)
        return NearestFigure(litresPerSecond, kCfmPerLitre);
    return litres ? litresPerSecond : NearestFigure(litresPerSecond, kCubicMetresPerHourPerLitre);
}

int FlowUnits::FlowToLitres(int shown) const
{
    if (!metric)
        return NearestFigure(shown, kLitresPerCfm);
    return litres ? shown : NearestFigure(shown, kLitresPerCubicMetreHour);
}

float FlowUnits::Velocity(float feetPerMinute) const
{
    return metric ? float(double(feetPerMinute) * kMetresPerSecondPerFootMinute) : feetPerMinute;
}

int FlowUnits::PointShown(int raw) const
{
    const int feetPerMinute = raw / 8;
    return metric ? TruncatedFigure(feetPerMinute, kMetresPerSecondPerFootMinute) : feetPerMinute;
}

int FlowUnits::PointRaw(int shown) const
{
    return (metric ? TruncatedFigure(shown, kFeetMinutePerMetreSecond) : shown) * 8;
}

float FlowUnits::VelocityOfFlow(float flow, float area) const
{
    if (!(area > 0.0f))
        return kNoVelocity;
    const double perArea = double(flow) / double(area);
    if (!metric)
        return float(perArea);
    return float(perArea * (litres ? 0.001 : 0.00027777778));
}

float FlowUnits::DuctArea(int raw) const
{
    const double squareMetres = raw * 0.0002;
    return float(metric ? squareMetres : squareMetres * kSquareFeetPerSquareMetre);
}

QString FlowUnits::FlowUnitText() const
{
    return LoadString(!metric ? IDS_CFM : litres ? IDS_LITRES_PER_SECOND : IDS_CUBIC_METRES_PER_HOUR);
}

int FlowUnits::FlowTolerance() const
{
    return !metric ? 21 : litres ? 10 : 36;
}

float FlowUnits::HighVelocityLimit() const
{
    return metric ? 17.0f : 3500.0f;
}

float FlowUnits::LowVelocityLimit() const
{
    return metric ? 5.0f : 1000.0f;
}

int FlowUnits::FlowLimitShown() const
{
    return FlowShown(kLargestFlow);
}

CFlowDevice::CFlowDevice(const ControllerData& controller, FlowUnits units)
    : m_controller(controller), m_units(units), m_device(controller)
{
}

std::optional<int> CFlowDevice::ReadControllerMode()
{
    const std::optional<pluginkit::CConfigImage> data = m_device.FetchImage(QLatin1String(nv::Data));
    if (!data || data->Bytes().size() < 2)
        return std::nullopt;
    return std::uint8_t(data->Bytes().at(1));
}

std::optional<CFlowDevice::FlowData> CFlowDevice::ReadFlowData()
{
    const std::optional<pluginkit::CConfigImage> data = m_device.FetchImage(QLatin1String(nv::Data));
    if (!data)
        return std::nullopt;
    return FlowData{m_units.FlowShown(data->Word(QStringLiteral("BoxFlowControlPt"))),
                    m_units.FlowShown(data->Word(QStringLiteral("BoxFlow"))),
                    data->Byte(QStringLiteral("DamperPos")) >> 1};
}

std::optional<std::pair<float, float>> CFlowDevice::ReadFlowVelocities()
{
    const std::optional<pluginkit::CConfigImage> io = m_device.FetchImage(QLatin1String(nv::Io));
    if (!io)
        return std::nullopt;
    return std::pair{m_units.Velocity(float(io->SignedWord(QStringLiteral("FlowSensor")) * 0.125)),
                     m_units.Velocity(float(io->SignedWord(QStringLiteral("FlowUncorrected")) * 0.125))};
}

namespace {

const char* const kActual[] = {"CalActualLow", "CalActualMid", "CalActualHi"};
const char* const kApparent[] = {"CalApparentLow", "CalApparentMid", "CalApparentHi"};

} // namespace

std::optional<CalibrationPoint> CFlowDevice::ReadCalibrationPoint(int point)
{
    if (point < Low || point > Hi)
        return std::nullopt;
    bool read = false;
    const pluginkit::CConfigImage image = ReadDeviceImage(m_device, QLatin1String(dfv::FieldCalibration), &read);
    if (!read)
        return std::nullopt;
    return CalibrationPoint{image.SignedWord(QLatin1String(kActual[point])),
                            image.SignedWord(QLatin1String(kApparent[point]))};
}

bool CFlowDevice::WriteCalibrationPoint(int point, const CalibrationPoint& raw)
{
    return WriteCalibrationPoints({{point, raw}});
}

bool CFlowDevice::WriteCalibrationPoints(std::initializer_list<std::pair<int, CalibrationPoint>> points)
{
    for (const auto& [point, raw] : points)
        if (point < Low || point > Hi)
            return false;
    bool read = false;
    pluginkit::CConfigImage image = ReadDeviceImage(m_device, QLatin1String(dfv::FieldCalibration), &read);
    if (!read)
        return false;
    for (const auto& [point, raw] : points) {
        image.SetSignedWord(QLatin1String(kActual[point]), std::int16_t(raw.actual));
        image.SetSignedWord(QLatin1String(kApparent[point]), std::int16_t(raw.apparent));
    }
    return WriteDeviceFileVariable(m_device, QLatin1String(dfv::FieldCalibration), image.Bytes()) != 0;
}

bool CFlowDevice::WriteFieldCalibration(const CalibrationPoint& low, const CalibrationPoint& mid,
                                        const CalibrationPoint& hi)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
        m_controller.Controller_Type, pluginkit::ImageKind::FV, QLatin1String(dfv::FieldCalibration), QByteArray(12, 0));
    const CalibrationPoint* points[] = {&low, &mid, &hi};
    for (int i = Low; i <= Hi; ++i) {
        image.SetSignedWord(QLatin1String(kActual[i]), std::int16_t(points[i]->actual));
        image.SetSignedWord(QLatin1String(kApparent[i]), std::int16_t(points[i]->apparent));
    }
    return WriteDeviceFileVariable(m_device, QLatin1String(dfv::FieldCalibration), image.Bytes()) != 0;
}

std::optional<std::pair<int, int>> CFlowDevice::ReadFlowLimits()
{
    bool maxRead = false, minRead = false;
    const pluginkit::CConfigImage maximum = ReadDeviceImage(m_device, QLatin1String(dfv::MaxFlow), &maxRead);
    const pluginkit::CConfigImage minimum = ReadDeviceImage(m_device, QLatin1String(dfv::MinFlow), &minRead);
    if (!maxRead || !minRead)
        return std::nullopt;
    return std::pair{m_units.FlowShown(maximum.Word(QStringLiteral("MaxFlow"))),
                     m_units.FlowShown(minimum.Word(QStringLiteral("MinFlow")))};
}

float CFlowDevice::ReadDuctArea()
{
    bool read = false;
    const pluginkit::CConfigImage area = ReadDeviceImage(m_device, QLatin1String(dfv::DuctArea), &read);
    // Unread, the image holds the catalogue's default area, not the box's.
    return read ? m_units.DuctArea(area.Word(QStringLiteral("DuctArea"))) : 0.0f;
}

int CFlowDevice::ReadDamperMotorTime()
{
    return ReadDeviceImage(m_device, QLatin1String(fv::Config)).Word(QStringLiteral("uiDamperMtrTimeS0"));
}

float CFlowDevice::ReadDamperDriveVelocity()
{
    const pluginkit::CConfigImage aux2 = ReadDeviceImage(m_device, QLatin1String(dfv::Aux2));
    int metresPerSecond = 100;
    for (int n = 0; n <= 9; ++n)
        if (aux2.Bits(QStringLiteral("DamperDrive%1").arg(n)) != 0) {
            metresPerSecond = 10 * n;
            break;
        }
    return m_units.metric ? float(metresPerSecond) : float(metresPerSecond * kFeetMinutePerMetreSecond);
}

std::optional<int> CFlowDevice::ReadZeroFlowCorrection()
{
    bool read = false;
    const pluginkit::CConfigImage offset = ReadDeviceImage(m_device, QLatin1String(dfv::ZeroOffset), &read);
    if (!read)
        return std::nullopt;
    return offset.Word(QStringLiteral("ZeroFlowCorrection")) >> 12;
}

std::optional<std::uint8_t> CFlowDevice::ReadManualState()
{
    const std::optional<pluginkit::CConfigImage> value = m_device.FetchImage(QLatin1String(nv::ManOverride));
    if (!value)
        return std::nullopt;
    return value->Byte(QStringLiteral("ManualState"));
}

CFlowDevice::Sent CFlowDevice::SendOverride(const QByteArray& value)
{
    m_failedSelector.reset();
    const std::optional<NetworkVariableDetails> details =
        pluginkit::CatalogueNV(m_controller.Controller_Type, QLatin1String(nv::ManOverride));
    const std::optional<std::uint16_t> selector = details ? m_device.FetchSelector(details->NV_Index) : std::nullopt;
    if (!selector)
        return Sent::SelectorFailed;
    if (!m_device.UpdateSelector(*selector, value)) {
        m_failedSelector = selector;
        m_failedValue = value;
        return Sent::UpdateFailed;
    }
    return Sent::Done;
}

CFlowDevice::Sent CFlowDevice::WriteManualOverride(int mode, int state, int shownFlow)
{
    std::optional<pluginkit::CConfigImage> value = m_device.FetchImage(QLatin1String(nv::ManOverride));
    if (!value)
        return Sent::FetchFailed;
    if (mode == 0 || mode == 1)
        value->SetByte(QStringLiteral("ManualState"), std::uint8_t(state));
    if (mode == 1 || mode == 2)
        value->SetWord(QStringLiteral("ManualFlow"), std::uint16_t(m_units.FlowToLitres(shownFlow)));
    return SendOverride(value->Bytes().left(value->Size()));
}

CFlowDevice::Sent CFlowDevice::WriteManualState(std::uint8_t state)
{
    std::optional<pluginkit::CConfigImage> value = m_device.FetchImage(QLatin1String(nv::ManOverride));
    if (!value)
        return Sent::FetchFailed;
    QByteArray bytes = value->Bytes().left(value->Size());
    if (bytes.isEmpty())
        return Sent::FetchFailed;
    bytes[0] = char(state);
    return SendOverride(bytes);
}

bool CFlowDevice::ResendManualOverride()
{
    if (!m_failedSelector)
        return false;
    const std::uint16_t selector = *m_failedSelector;
    m_failedSelector.reset();
    if (m_device.UpdateSelector(selector, m_failedValue))
        return true;
    m_failedSelector = selector;
    return false;
}

bool CFlowDevice::WriteFlowLimits(int maximum, int minimum)
{
    const struct {
        const char* image;
        const char* field;
        int shown;
    } flows[] = {{dfv::MaxFlow, "MaxFlow", maximum}, {dfv::MinFlow, "MinFlow", minimum}};
    std::vector<pluginkit::CConfigImage> images;
    for (const auto& f : flows) {
        images.push_back(pluginkit::CConfigImage::FV(m_controller, QLatin1String(f.image)));
        images.back().SetWord(QLatin1String(f.field), std::uint16_t(m_units.FlowToLitres(f.shown)));
    }
    // Both limits in the project first, in one store; the device only once the project kept them.
    if (!pluginkit::StoreProject(m_controller.Controller_Name,
                                 [&] { return images[0].Store() && images[1].Store(); }))
        return false;
    bool written = true;
    for (const pluginkit::CConfigImage& image : images)
        written = WriteDeviceFileVariable(m_device, image.Name(), image.Bytes()) != 0 && written;
    return written;
}

int CFlowDevice::CalibrationFlag() const
{
    return pluginkit::CConfigImage::FV(m_controller, QLatin1String(fv::Misc)).Byte(QStringLiteral("CalibrationFlag"));
}

bool CFlowDevice::SetCalibrationFlag(int flag)
{
    pluginkit::CConfigImage misc = pluginkit::CConfigImage::FV(m_controller, QLatin1String(fv::Misc));
    misc.SetByte(QStringLiteral("CalibrationFlag"), std::uint8_t(flag));
    return pluginkit::StoreProject(m_controller.Controller_Name, [&] { return misc.Store(); });
}

} // namespace flowbox
