#include "PostUpload.h"

#include "CCorvexGenericDatabase.h"
#include "CConfigImage.h"
#include "CK2410Context.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "MessageBox.h"

#include <QStringList>

#include <initializer_list>

namespace k2410 {

namespace {

constexpr int kThermostatType = ctype::K2410;

bool IsValid(const NVFieldDetails& field, short value)
{
    switch (field.FieldDataType) {
    case pluginkit::FieldSigned:
    case pluginkit::FieldUnsigned:
    case pluginkit::FieldBits:
        return float(value) >= field.LowLimit && float(value) <= field.HighLimit;
    case pluginkit::FieldBitsEnum:
    case pluginkit::FieldEnum: {
        unsigned char type = std::uint8_t(kThermostatType), low = std::uint8_t(value & 0xff);
        QString dataType = field.Data_Type, name;
        return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetEnumStringFromGenDbs(type, dataType, low, name);
    }
    default:
        return true;
    }
}

// Sets each field that is not 0 to 0; true when one was.
bool Clear(pluginkit::CConfigImage& image, std::initializer_list<const char*> fields)
{
    bool changed = false;
    for (const char* field : fields)
        if (image.Bits(QLatin1String(field)) != 0) {
            image.SetBits(QLatin1String(field), 0);
            changed = true;
        }
    return changed;
}

// The rules between sensors, outputs and stages; true when one changed the image.
bool ApplyRules(pluginkit::CConfigImage& image, const pluginkit::CEnumStringTable& table)
{
    bool corrected = false;
    const auto text = [&](const char* field, const QString& list) {
        return image.BitsEnumText(QLatin1String(field), table, list);
    };
    if (MatchesStringId(text("oDAirSensor", lists::OdSensor()), IDS_NONE))
        corrected |= Clear(image, {"heatLockout", "coolLockout"});
    if (MatchesStringId(text("dischAirSensor", lists::DischSensor()), IDS_NONE))
        corrected |= Clear(image, {"enableDAHiLimit", "enableDALoLimit"});
    const QString aux = text("auxOpMode", lists::AuxOpMode());
    if (MatchesStringId(text("humiditySensor", lists::HumSensor()), IDS_NONE) &&
        (MatchesStringId(aux, IDS_SIMPLE_DEHUMID) || MatchesStringId(aux, IDS_DEHUMID_HOTGAS))) {
        image.SetBits(QStringLiteral("auxOpMode"),
                      short(table.GetValueFromText(LoadString(IDS_TIME_OF_DAY), lists::AuxOpMode())));
        corrected = true;
    }

    const QString heatField = QStringLiteral("maxHeatStgs"), coolField = QStringLiteral("maxCoolStgs"),
                  auxField = QStringLiteral("auxHeatStgs");
    const short heat = image.Bits(heatField), cool = image.Bits(coolField), auxHeat = image.Bits(auxField);
    const bool h1009 = MatchesStringId(text("subBaseType", lists::SubType()), IDS_K2410H1009);
    if (h1009 && MatchesStringId(text("heatPump", lists::Ttype()), IDS_STANDARD)) {
        if (cool == 4 && heat == 3) {
            image.SetBits(heatField, 3);
            image.SetBits(coolField, 3);
            corrected = true;
        }
    } else if (h1009) {
        if (auxHeat >= 3 || cool >= 3) {
            image.SetBits(heatField, 0);
            image.SetBits(auxField, 1);
            image.SetBits(coolField, 2);
            corrected = true;
        }
    } else if (heat >= 2 || cool >= 3) {
        image.SetBits(heatField, 0);
        image.SetBits(coolField, 0);
        corrected = true;
    }
    return corrected;
}

} // namespace

std::optional<QString> CorrectUploadedImage(CK2410Context& context, const QString& fvName,
                                            const QString& uploadedHex, bool& corrected)
{
    corrected = false;
    const int type = context.m_CurrentController.Controller_Type;
    pluginkit::CConfigImage uploaded =
        pluginkit::CConfigImage::FromHex(type, pluginkit::ImageKind::FV, fvName, uploadedHex);
    QString defaultHex, name = fvName;
    QStringList fields;
    if (!uploaded.IsKnown() || !m_pDLLGenDbsPtr ||
        !m_pDLLGenDbsPtr->GetFVDataFromGenDbs(std::uint8_t(type), name, defaultHex) ||
        !m_pDLLGenDbsPtr->GetNVFields(std::uint8_t(kThermostatType), fvName, fields))
        return std::nullopt;
    const pluginkit::CConfigImage defaults =
        pluginkit::CConfigImage::FromHex(type, pluginkit::ImageKind::FV, fvName, defaultHex);
    if (!defaults.IsKnown())
        return std::nullopt;

    for (const QString& fieldName : fields) {
        const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(kThermostatType, fvName, fieldName);
        if (!field)
            continue;
        if (!IsValid(*field, uploaded.Bits(fieldName))) {
            uploaded.SetBits(fieldName, defaults.Bits(fieldName));
            corrected = true;
        }
    }
    corrected |= ApplyRules(uploaded, context.EnumTable());
    return uploaded.Hex();
}

int PostUpload(CK2410Context& context, const QString& fvName, const QString& uploadedHex)
{
    BuildEnumLists(context.EnumTable());
    bool corrected = false;
    const std::optional<QString> image = CorrectUploadedImage(context, fvName, uploadedHex, corrected);
    if (!image)
        return 0;
    pluginkit::CConfigImage stored = pluginkit::CConfigImage::FV(context.m_CurrentController, fvName);
    stored.SetHex(*image);
    if (!stored.Store())
        return 0;
    if (corrected)
        platform::MessageBox(LoadString(IDS_CORRECTED_ON_UPLOAD), platform::MB_OK | platform::MB_ICONINFORMATION);
    return 1;
}

} // namespace k2410
