#include "ControllerConfig.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "SheetPlan.h"
#include "PointValues.h"
#include "UnitView.h"
#include "BuildingManagers.h"
#include "VN36A.h"
#include "VN36C.h"

#include <algorithm>
#include <vector>

namespace monitoring {

namespace {
constexpr const char* kUserAttributeTable = "User_Attribute_Name_Table";
} // namespace

ControllerConfig::ControllerConfig(const CControllerDBListAndUpdate& controller, Teller tell)
    : m_controller(controller), m_tell(std::move(tell))
{
}

bool ControllerConfig::IsProjectCopyCurrent()
{
    if (m_projectCopyCurrent)
        return true;
    if (m_controller.ConfigState() != 2)
        return false;
    pluginkit::CDeviceAccess device(m_controller.Get_NeuronID(), m_controller.Get_Controller_Type());
    const std::optional<bool> current = device.IsProjectCopyCurrent(m_controller.Key());
    if (!current) {
        Tell(LoadString(IDS_NV_READ_FAILED));
        return false;
    }
    m_projectCopyCurrent = *current;
    return m_projectCopyCurrent;
}

bool ControllerConfig::ReadFileVariable(const QString& fvName, QString& hex)
{
    const int type = m_controller.Get_Controller_Type();
    if (IsProjectCopyCurrent()) {
        hex = pluginkit::CConfigImage::FV(m_controller.Key(), fvName).Hex();
        // The project's units come with the first loop of their kind.
        const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
        if (fvName == QLatin1String(kUserAttributeTable))
            m_userAttrFromProject = LoadUserAttributesFromProject();
        else if (model && fvName == model->LoopConfiguration(models::Loop::Control, 1))
            m_loopUnitsFromProject = LoadLoopUnitsFromProject();
        else if (model && fvName == model->LoopConfiguration(models::Loop::Logic, 1))
            m_logicUnitsFromProject = LoadLogicUnitsFromProject();
        return true;
    }
    pluginkit::CDeviceAccess device(m_controller.Get_NeuronID(), type);
    // The image is the catalogue's length of the file variable, never more, never less.
    const auto failed = [&](const QString& reason) {
        return LoadString(IDS_FV_FETCH_FAILED_OF).arg(fvName, m_controller.Name(), reason);
    };
    pluginkit::CDeviceAccess::ReadMessages messages;
    messages.heldByAnotherTool = LoadString(IDS_LOGGED_ON_ELSEWHERE);
    messages.failed = failed(LoadString(IDS_FV_NOT_TRANSFERRED));
    messages.shortImage = [&](int sent, int length) { return failed(LoadString(IDS_FV_SHORT).arg(sent).arg(length)); };
    messages.noVersion = failed(LoadString(IDS_FV_NO_VERSION));
    messages.notInCatalogue = failed(LoadString(IDS_FV_NOT_PLACED));
    messages.tell = [this](const QString& text) { Tell(text); };
    const std::optional<pluginkit::CConfigImage> image = device.ReadFileVariableOrTell(fvName, messages);
    if (!image)
        return false;
    hex = QString::fromLatin1(image->Bytes().toHex());
    return true;
}

void ControllerConfig::Tell(const QString& text)
{
    m_told = true;
    if (m_tell)
        m_tell(text);
}

bool ControllerConfig::ReadUserAttributeTable()
{
    const int type = m_controller.Get_Controller_Type();
    if (!HasConfigurationPages(type))
        return true;
    return ReadFileVariable(QLatin1String(kUserAttributeTable), m_userAttrTable);
}

bool ControllerConfig::LoadUserAttributesFromProject()
{
    const int type = m_controller.Get_Controller_Type();
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    if (!m_pDLLProjDbsPtr || !model)
        return false;
    if (type == ctype::VN36C && !LoadObjectValuesFromProject())
        return false;
    const extlists::ExtensionList list =
        extlists::ExtensionList::Read(*m_pDLLProjDbsPtr, m_controller.Key(), model->analogInputUnits, kUserAttributes,
                                      extlists::ReadMode::AllOrNothing);
    if (list.StoredCount() != kUserAttributes)
        return false;
    for (int k = 0; k < kUserAttributes; ++k) {
        const std::optional<extlists::UnitItem> item = list.Unit(k);
        if (!item)
            return false;
        const std::optional<extlists::ItemUnits> units =
            extlists::UnitsOf(*m_pDLLProjDbsPtr, *item, m_controller.Get_Project_Unit());
        m_userAttrName[size_t(k)] = item->name;
        m_userAttrUnit[size_t(k)] = units ? units->shown : 95;
    }
    return true;
}

bool ControllerConfig::LoadObjectValuesFromProject()
{
    const extlists::ExtensionList list =
        extlists::ExtensionList::Read(*m_pDLLProjDbsPtr, m_controller.Key(), models::vn36c::record::DigitalInputNames,
                                      kUserAttributes, extlists::ReadMode::ItemByItem);
    if (!list.Stored())
        return false;
    // Taken in order up to the first item that does not split.
    int taken = 0;
    for (; taken < kUserAttributes; ++taken) {
        const std::optional<extlists::StateItem> item = list.State(taken);
        if (!item)
            break;
        m_objectValue[size_t(taken)] = item->code;
    }
    m_objectValuesFromProject = taken == kUserAttributes && list.StoredCount() == kUserAttributes;
    return true;
}

std::optional<pluginkit::CConfigImage> ControllerConfig::ReadImage(const QString& fvName)
{
    QString hex;
    if (!ReadFileVariable(fvName, hex))
        return std::nullopt;
    return pluginkit::CConfigImage::FromHex(m_controller.Get_Controller_Type(), pluginkit::ImageKind::FV, fvName, hex);
}

bool ControllerConfig::ReadObjectNameTable()
{
    return ReadFileVariable(QStringLiteral("Object_Name_Table"), m_objectNameTable);
}

bool ControllerConfig::ReadVN36ALoopConfig()
{
    using models::vn36a::LoopKind;
    m_loopUnit.fill(95);
    for (int i = 1; i <= models::vn36a::kControlLoops; ++i) {
        const std::optional<pluginkit::CConfigImage> read =
            ReadImage(models::vn36a::LoopConfiguration(models::Loop::Control, i));
        if (!read)
            return false;
        const pluginkit::CConfigImage& image = *read;
        const size_t k = size_t(i - 1);
        m_loopEUIndex[k] = image.Byte(QStringLiteral("EU_index_control_ai"));
        if (!m_loopUnitsFromProject)
            m_loopUnit[k] = ShownUnit(m_loopEUIndex[k], m_controller.Metric());
        // 0 none, 1 staged, 2 modulating.
        const LoopKind kind = models::vn36a::LoopKindOf(image.Bits(QStringLiteral("Type")));
        m_loopKind[k] = kind == LoopKind::None                                                   ? 0
                        : kind == LoopKind::Staged || image.Bits(QStringLiteral("ModStage")) == 1 ? 1
                                                                                                  : 2;
    }
    for (int j = 1; j <= kStartStopLoops; ++j) {
        const std::optional<pluginkit::CConfigImage> read =
            ReadImage(models::vn36a::LoopConfiguration(models::Loop::StartStop, j));
        if (!read)
            return false;
        const pluginkit::CConfigImage& image = *read;
        m_ssConfigured[size_t(j - 1)] = image.Word(QLatin1String(models::vn36a::kStartStopOutputField)) != 0;
    }
    return true;
}

bool FlexibleLoopConfig::Monitored() const
{
    return (type == 1 || type == 2) && (analogOutput[0] || std::find(stage.begin(), stage.end(), true) != stage.end());
}

bool ControllerConfig::ReadVN36CLoopConfig()
{
    if (!ReadFlexibleLoopConfig())
        return false;
    for (int j = 1; j <= kStartStopLoops; ++j) {
        const std::optional<pluginkit::CConfigImage> read =
            ReadImage(models::vn36c::LoopConfiguration(models::Loop::StartStop, j));
        if (!read)
            return false;
        const pluginkit::CConfigImage& image = *read;
        // The VN36C keeps the output in one byte.
        m_ssConfigured[size_t(j - 1)] = image.Byte(QLatin1String(models::vn36a::kStartStopOutputField)) != 0;
    }
    return ReadVN36CLogicConfig();
}

bool ControllerConfig::ReadVN36CLogicConfig()
{
    // The project's units, if any, come with the first loop's read.
    m_logicUnit.fill(95);
    m_logicValue.fill(95);
    for (int k = 1; k <= models::vn36c::kLogicLoops; ++k) {
        const std::optional<pluginkit::CConfigImage> read =
            ReadImage(models::vn36c::LoopConfiguration(models::Loop::Logic, k));
        if (!read)
            return false;
        const pluginkit::CConfigImage& image = *read;
        m_logicConfigured[size_t(k - 1)] =
            image.Byte(QStringLiteral("OR_DO")) != 0 || image.Byte(QStringLiteral("DCAO_AO")) != 0;
    }
    return true;
}

bool ControllerConfig::LoadLogicUnitsFromProject()
{
    if (!m_pDLLProjDbsPtr || m_controller.Get_Controller_Type() != ctype::VN36C)
        return false;
    const extlists::ExtensionList list =
        extlists::ExtensionList::Read(*m_pDLLProjDbsPtr, m_controller.Key(), models::vn36c::record::LogicLoopUnits,
                                      models::vn36c::kLogicLoops, extlists::ReadMode::ItemByItem);
    for (int k = 0; k < models::vn36c::kLogicLoops; ++k) {
        const std::optional<extlists::UnitItem> item = list.Unit(k);
        const std::optional<extlists::ItemUnits> units =
            item ? extlists::UnitsOf(*m_pDLLProjDbsPtr, *item, m_controller.Get_Project_Unit()) : std::nullopt;
        if (!units)
            return false;
        m_logicUnit[size_t(k)] = units->shown;
        m_logicValue[size_t(k)] = units->source;
    }
    return true;
}

bool ControllerConfig::ReadFlexibleLoopConfig()
{
    for (FlexibleLoopConfig& loop : m_flexibleLoops)
        loop.unit = 95;
    for (int i = 1; i <= models::vn36c::kControlLoops; ++i) {
        const std::optional<pluginkit::CConfigImage> read =
            ReadImage(models::vn36c::LoopConfiguration(models::Loop::Control, i));
        if (!read)
            return false;
        const pluginkit::CConfigImage& image = *read;
        // A field the image lacks reads as not set.
        const auto set = [&image](const QString& field) { return image.HasField(field) && image.Byte(field) != 0; };
        FlexibleLoopConfig& loop = m_flexibleLoops[size_t(i - 1)];
        loop.type = image.HasField(QStringLiteral("Type")) ? image.Bits(QStringLiteral("Type")) : 0;
        for (int j = 0; j < 4; ++j)
            loop.analogOutput[size_t(j)] = set(QStringLiteral("AO_Index%1").arg(j + 1));
        for (int j = 0; j < 16; ++j)
            loop.stage[size_t(j)] = set(QStringLiteral("DO_Index%1").arg(j + 1));
        loop.auxiliary = set(QStringLiteral("AuxIndex"));
        const QString sensor = QStringLiteral("EUIndexControlAI");
        loop.sensorUnit = image.HasField(sensor) ? image.Byte(sensor) : 95;
        if (!m_loopUnitsFromProject)
            loop.unit = ShownUnit(loop.sensorUnit, m_controller.Metric());
    }
    return true;
}

bool ControllerConfig::LoadLoopUnitsFromProject()
{
    // The VN36A's six loops or the VN36C's ten.
    const int type = m_controller.Get_Controller_Type();
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    if (!m_pDLLProjDbsPtr || !model || !HasConfigurationPages(type))
        return false;
    const bool vn36a = type == ctype::VN36A;
    const int loops = model->LoopCount(models::Loop::Control);
    const extlists::ExtensionList list = extlists::ExtensionList::Read(
        *m_pDLLProjDbsPtr, m_controller.Key(), model->control.unitsRecord, loops, extlists::ReadMode::AllOrNothing);
    if (list.StoredCount() != loops)
        return false;
    std::vector<int> shown;
    for (int k = 0; k < loops; ++k) {
        const std::optional<extlists::UnitItem> item = list.Unit(k);
        const std::optional<extlists::ItemUnits> units =
            item ? extlists::UnitsOf(*m_pDLLProjDbsPtr, *item, m_controller.Get_Project_Unit()) : std::nullopt;
        if (!units)
            return false;
        shown.push_back(units->shown);
    }
    for (int k = 0; k < loops; ++k) {
        if (vn36a)
            m_loopUnit[size_t(k)] = shown[size_t(k)];
        else
            m_flexibleLoops[size_t(k)].unit = shown[size_t(k)];
    }
    return true;
}

} // namespace monitoring
