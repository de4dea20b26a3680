// The set-point knob range record (extension record 212) of the VN31 controllers whose wall module
// has a knob, derived from the knob setting stored in the project: whether the knob sets the set
// point or an offset to it, and its limits in the unit the model keeps them in.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"

#include <QStringList>
#include <optional>

namespace {

constexpr short kSetPointRangeRecord = 212;

const QString kDEZADAbsolute = QStringLiteral("TempName~Temperature~-1~-1~64~50~90:");
const QString kVAV2Absolute = QStringLiteral("TempName~Temperature~-1~-1~64~55~90:");
const QString kFahrenheitRelative = QStringLiteral("TempName~Temperature - Delta~-1~-1~144~-9~9:");
const QString kCelsiusAbsolute = QStringLiteral("TempName~Temperature~-1~-1~62~12~30:");
const QString kCelsiusRelative = QStringLiteral("TempName~Temperature - Delta~-1~-1~143~-5~5:");

// A stored configuration NV (or file variable) decoded under the controller's type; one the project
// does not hold reads nothing.
class StoredSetting {
public:
    StoredSetting(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name, bool fileVariable)
        : m_image(db, controller, fileVariable ? pluginkit::ImageKind::FV : pluginkit::ImageKind::NV, name)
    {
    }
    std::optional<short> Bits(const QString& field) const
    {
        short value = 0;
        if (m_image.StoredSize() == 0 || !m_image.ReadBits(field, value))
            return std::nullopt;
        return value;
    }

private:
    pluginkit::CConfigImage m_image;
};

int StoreRange(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& text)
{
    return db.AddExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                 kSetPointRangeRecord, text, 0, 0)
               ? 1
               : 0;
}

// The FCU, CHC and HYD keep the knob in their wall module's configuration, with limits in Celsius.
int AddWallModuleRangeRecord(CCorvexProjectDatabase* db, const ControllerData& controller)
{
    if (!db)
        return 0;
    StoredSetting wallModule(*db, controller, QStringLiteral("nciWallMod"), false);
    const std::optional<short> useKnob = wallModule.Bits(QStringLiteral("use_wall_mod_st_pt"));
    const std::optional<short> knob = wallModule.Bits(QStringLiteral("set_pnt_knob"));
    if (!useKnob || !knob || *useKnob != 1)
        return 1;
    if (*knob == 2)
        return StoreRange(*db, controller, kCelsiusAbsolute);
    if (*knob == 0)
        return StoreRange(*db, controller, kCelsiusRelative);
    return 1;
}

} // namespace

int CProject::AddSetPointLimitRecords()
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    using Add = int (CProject::*)(const ControllerData&);
    struct Model {
        int type;
        Add add;
    };
    static constexpr Model kModels[] = {
        {ctype::DEZAD, &CProject::AddRERIVSetPointLimitRecord}, {ctype::VAVII, &CProject::AddVAV2SetPointLimitRecord},
        {ctype::FCU, &CProject::AddFCUSetPointLimitRecord},     {ctype::CHC, &CProject::AddCHCSetPointLimitRecord},
        {ctype::HYD, &CProject::AddHYDSetPointLimitRecord},
    };
    repair::ForEachController(db, [&](const QString&, int networkId, const QString& name) {
        ControllerData controller;
        // A controller that cannot be read, or whose record cannot be stored, does not stop the others.
        if (db.GetControllerDetailsFromName(networkId, name, controller))
            for (const Model& model : kModels)
                if (model.type == controller.Controller_Type)
                    (this->*model.add)(controller);
        return true;
    });
    return 1;
}

int CProject::AddRERIVSetPointLimitRecord(const ControllerData& controller)
{
    if (!m_pProjectDatabase)
        return 0;
    StoredSetting config(*m_pProjectDatabase, controller, QStringLiteral("nciConfig"), false);
    const std::optional<short> knob = config.Bits(QStringLiteral("SetPtKnob"));
    if (!knob)
        return 0;
    return StoreRange(*m_pProjectDatabase, controller, *knob == 0 ? kFahrenheitRelative : kDEZADAbsolute);
}

int CProject::AddVAV2SetPointLimitRecord(const ControllerData& controller)
{
    if (!m_pProjectDatabase)
        return 0;
    StoredSetting select(*m_pProjectDatabase, controller, QStringLiteral("nciIoSelect"), true);
    const std::optional<short> knob = select.Bits(QStringLiteral("ResistiveIn1Select"));
    if (!knob)
        return 1;
    if (*knob == 1)
        return StoreRange(*m_pProjectDatabase, controller, kFahrenheitRelative);
    if (*knob == 0)
        return StoreRange(*m_pProjectDatabase, controller, kVAV2Absolute);
    return 1;
}

int CProject::AddFCUSetPointLimitRecord(const ControllerData& controller)
{
    return AddWallModuleRangeRecord(m_pProjectDatabase.get(), controller);
}

int CProject::AddCHCSetPointLimitRecord(const ControllerData& controller)
{
    return AddWallModuleRangeRecord(m_pProjectDatabase.get(), controller);
}

int CProject::AddHYDSetPointLimitRecord(const ControllerData& controller)
{
    return AddWallModuleRangeRecord(m_pProjectDatabase.get(), controller);
}
