#include "RioInputs.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CDeviceAccess.h"
#include "NameTables.h"
#include "RioContext.h"
#include "RioKeys.h"
#include "RioStrings.h"

namespace remoteio {

namespace {

using pluginkit::CConfigImage;

const QString kIoSelect = QStringLiteral("nciIoSelect");
const QString kNames = QStringLiteral("InputNameInfo");

QString AnalogTypeField(int n)
{
    return n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n) : QStringLiteral("Ai%1VoltageInput").arg(n);
}

// The name fields of the ten inputs in the page's order.
QString NameField(int index)
{
    return index < 6 ? QStringLiteral("Ai%1Name").arg(index + 1) : QStringLiteral("Di%1Name").arg(index - 5);
}

// A list without a selection gives no text: the stored value stays.
bool SetType(CConfigImage& image, const QString& field, const QString& type)
{
    return type.isEmpty() || image.SetEnumName(field, type);
}

} // namespace

QString DefaultInputName(int index)
{
    return LoadString(IDS_DEFAULT_AI1 + index);
}

QString DefaultOutputName(int index)
{
    return LoadString(IDS_DEFAULT_DO1 + index);
}

void CRioInputs::Load(const ControllerData& module)
{
    const CConfigImage select = CConfigImage::NV(module, kIoSelect);
    const CConfigImage names = CConfigImage::FV(module, kNames);
    for (int n = 1; n <= 6; ++n)
        analogTypes[size_t(n - 1)] = select.EnumName(AnalogTypeField(n));
    ai5Unit = VoltageInputUnitCode(analogTypes[4]);
    ai6Unit = VoltageInputUnitCode(analogTypes[5]);
    for (int n = 1; n <= 4; ++n) {
        digitalStates[size_t(n - 1)] = select.EnumName(QStringLiteral("DigitalIn%1Sel1").arg(n));
        digitalModes[size_t(n - 1)] = select.EnumName(QStringLiteral("DigitalIn%1Sel2").arg(n));
    }
    for (int i = 0; i < 10; ++i)
        this->names[size_t(i)] = names.Text(NameField(i));
}

void CRioInputs::ApplyDefaults()
{
    for (int i = 0; i < 10; ++i) {
        const QString& type = i < 6 ? analogTypes[size_t(i)] : digitalStates[size_t(i - 6)];
        const char* unused = i < 4 ? kUnusedRai : i < 6 ? kUnusedVai : kUnusedDi;
        if (names[size_t(i)].isEmpty() || type == QLatin1String(unused))
            names[size_t(i)] = DefaultInputName(i);
    }
    ai5Unit = VoltageInputUnitCode(analogTypes[4]);
    ai6Unit = VoltageInputUnitCode(analogTypes[5]);
}

bool CRioInputs::IsInputName(const QString& name) const
{
    for (const QString& held : names)
        if (held.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

InputPoints CRioInputs::Points() const
{
    InputPoints points;
    points.analogTypes = analogTypes;
    points.digitalStates = digitalStates;
    points.names = names;
    points.ai5Unit = ai5Unit;
    points.ai6Unit = ai6Unit;
    return points;
}

bool WriteMasterInputEntries(const CRioContext& context, const MasterLink& link, const CRioInputs& inputs,
                             QString* why)
{
    return WriteMasterTable(
        link,
        [&](nametables::UserAttributeTable& table) {
            return WriteInputEntries(table, link.master, context.m_CurrentController, link.slot, inputs.Points(),
                                     context.m_NodeAddressFlag);
        },
        why);
}

InputSaveResult SaveInputs(CRioContext& context, CRioInputs& inputs)
{
    return StoreModule(context.m_CurrentController,
                       [&](pluginkit::CImageSet& images) { return WriteInputs(context, inputs, images); });
}

InputSaveResult WriteInputs(CRioContext& context, CRioInputs& inputs, pluginkit::CImageSet& images)
{
    InputSaveResult result;
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return result;
    const ControllerData& module = context.m_CurrentController;
    inputs.ApplyDefaults();

    CConfigImage& select = images.Image(kIoSelect);
    CConfigImage& names = images.Image(kNames);
    for (int n = 1; n <= 6; ++n) {
        SetType(select, AnalogTypeField(n), inputs.analogTypes[size_t(n - 1)]);
        select.SetByte(QStringLiteral("Ai%1Unit").arg(n),
                       n == 5 ? inputs.ai5Unit : n == 6 ? inputs.ai6Unit : kResistiveUnit);
    }
    for (int n = 1; n <= 4; ++n) {
        SetType(select, QStringLiteral("DigitalIn%1Sel1").arg(n), inputs.digitalStates[size_t(n - 1)]);
        SetType(select, QStringLiteral("DigitalIn%1Sel2").arg(n), inputs.digitalModes[size_t(n - 1)]);
    }
    for (int i = 0; i < 10; ++i)
        names.SetText(NameField(i), inputs.names[size_t(i)]);
    select.SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);

    images.Image("nciRioSendT").SetWord(QStringLiteral("RioObjSendT"), std::uint16_t(context.m_nRefreshTime * 10));
    images.Image("nciRioRcvT")
        .SetWord(QStringLiteral("RioObjRcvT"), std::uint16_t(context.m_nFailureDetectTime * 10));
    images.Image("nciDeviceName").SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(module.Controller_Name));
    images.Image("nciApplVer").SetByte(QStringLiteral("ApplicationType"), 0);

    const MasterLink link = FindMaster(*db, module, QLatin1String(kInputSlotNv), kInputSlotNvs);
    result.masterNotRead = link.associated && !link.read;
    if (link.read && link.slot >= 0) {
        QString why;
        if (!WriteMasterInputEntries(context, link, inputs, &why)) {
            RefuseMasterNames(module, link, why);
            return result;
        }
        result.entriesWritten = true;
    }
    result.stored = true;
    return result;
}

int CheckInputName(int index, const QString& newName, const QString& oldName, const QString& controllerName,
                   const std::array<QString, 10>& others, const std::function<bool(const QString&)>& isOutputName)
{
    if (newName.compare(oldName, Qt::CaseInsensitive) == 0)
        return 0;
    if (newName.compare(controllerName, Qt::CaseInsensitive) == 0)
        return IDS_SAME_AS_CONTROLLER;
    for (int i = 0; i < 10; ++i)
        if (i != index && others[size_t(i)].compare(newName, Qt::CaseInsensitive) == 0)
            return IDS_DUPLICATE_NAME;
    if (isOutputName && isOutputName(newName))
        return IDS_DUPLICATE_NAME;
    return 0;
}

} // namespace remoteio
