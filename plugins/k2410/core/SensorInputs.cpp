/*
 * Connects the thermostat's sensor inputs to outputs of other controllers and reports the bindings
 * that do not work. Each input is handled as a text: one with a colon names a network source, one
 * without is a fallback such as the local sensor. FindNetworkSource makes that text from a stored
 * binding, ReadNetworkSource resolves it again, and the bind and unbind functions build on the
 * latter. UpdateSensorBindings compares the texts with the last saved ones inside the store, and
 * CheckSensorBindings reads the resulting bindings afterwards. The global project and catalogue
 * databases and the context's current controller are shared by these steps.
 */
#include "SensorInputs.h"

#include "BindingEffects.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CK2410Context.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "K2410Strings.h"

#include <vector>

namespace k2410 {

namespace {

constexpr unsigned char kAcknowledged = 2;

// InputSpec indexes this table with SensorInput, so the rows must stay in the enum's order. The
// tags must differ from each other and from kScheduleBindingTag (-303); a changed tag would no
// longer match bindings already stored with the old one.
const std::array<SensorInputSpec, kSensorInputCount> kInputs{{
    {"nviSpaceTemp", -304, IDS_LOCAL, IDS_ROOM_TEMP_SOURCE_DELETED, IDS_ROOM_TEMP_UNBIND_FAILED,
     IDS_ROOM_TEMP_BIND_FAILED, IDS_ROOM_TEMP_SOURCE_WARNING},
    {"nviSpaceRH", -305, IDS_LOCAL, IDS_HUMIDITY_SOURCE_DELETED, IDS_HUMIDITY_UNBIND_FAILED, IDS_HUMIDITY_BIND_FAILED,
     IDS_HUMIDITY_SOURCE_WARNING},
    {"nviOutdoorTemp", -306, IDS_REMOTE, IDS_OUTDOOR_SOURCE_DELETED, IDS_OUTDOOR_UNBIND_FAILED,
     IDS_OUTDOOR_BIND_FAILED, IDS_OUTDOOR_SOURCE_WARNING},
    {"nviOccSensor", -307, IDS_NONE, IDS_OCCUPANCY_SOURCE_DELETED, IDS_OCCUPANCY_UNBIND_FAILED,
     IDS_OCCUPANCY_BIND_FAILED, IDS_OCCUPANCY_SOURCE_WARNING},
}};

using pluginkit::ControllerByNode;
using pluginkit::NVPointText;

// The lines of a finding without its heading line.
QString Lines(const QString& finding)
{
    // "Heading\r\nA\r\nB\r\n" gives "A\r\nB\r\n", so the findings of several bindings can be
    // joined under one heading. A finding without a line break has no lines to give.
    const int end = finding.indexOf(QStringLiteral("\r\n"));
    return end < 0 ? QString() : finding.mid(end + 2);
}

} // namespace

const SensorInputSpec& InputSpec(int input)
{
    // at() throws for a value outside the table, kSensorInputCount included.
    return kInputs.at(std::size_t(input));
}

// Looks for a binding into this input that carries the tag and uses the first row found.
// SourceGone means no such row, or a row whose controller is not in the project; an input that
// never had a source gives it too. SourceUnknown means there is no database, or the catalogue
// cannot name the input or the output. The text is written only with SourceFound.
SourceResult FindNetworkSource(const ControllerData& thermostat, const QString& nv, QString& text, int tag)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    const auto input = pluginkit::CatalogueNV(thermostat.Controller_Type, nv);
    if (!db || !input)
        return SourceUnknown;
    CNVBindDetails pattern;
    pattern.Network_ID = thermostat.Network_ID;
    pattern.Input_Controller_ID = thermostat.Controller_ID;
    pattern.Input_Subnet_ID = thermostat.Subnet_ID;
    pattern.Input_NV_Index = input->NV_Index;
    pattern.Explicit_Binding = tag;
    std::vector<CNVBindDetails> rows;
    db->QueryForBindingDetails(pattern, rows, 1);
    if (rows.empty())
        return SourceGone;
    ControllerData source;
    if (!ControllerByNode(*db, thermostat.Network_ID, rows.front().Output_Subnet_ID, rows.front().Output_Controller_ID,
                          source))
        return SourceGone;
    const QString point = NVPointText(source.Controller_Type, rows.front().Output_NV_Index);
    if (point.isEmpty())
        return SourceUnknown;
    text = source.Controller_Name + QLatin1Char(':') + point;
    return SourceFound;
}

bool ReadNetworkSource(int networkId, const QString& text, NetworkSource& source)
{
    // The first colon separates the two parts, so a controller's name must not hold one, while the
    // point text may.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0 || !m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return false;
    if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, text.left(colon), source.controller))
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = source.controller.Controller_Type;
    nv.AliasNVName = text.mid(colon + 1);
    // The point text is tried first because that is what FindNetworkSource writes. Use the source
    // only after true: the controller may already be filled in when the point is not found.
    if (m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingAlias(nv)) {
        source.nv = nv.NV_Name;
        return true;
    }
    // A source written by name rather than by point text.
    if (pluginkit::CatalogueNV(source.controller.Controller_Type, text.mid(colon + 1))) {
        source.nv = text.mid(colon + 1);
        return true;
    }
    return false;
}

bool BindNetworkSource(CK2410Context& context, const QString& nv, const QString& text, int tag)
{
    const ControllerData& thermostat = context.m_CurrentController;
    NetworkSource source;
    if (!ReadNetworkSource(thermostat.Network_ID, text, source))
        return false;
    pluginkit::CNVBindHelper helper(short(thermostat.Network_ID), context.m_pfnControllerChanged);
    return helper.BindNVsMarkingControllers(&source.controller, &thermostat, source.nv, nv, 0, kAcknowledged, tag) != 0;
}

// The removal goes by names, not by the tag. The old text is resolved first, so a controller
// renamed or deleted since the last save gives false before any removal is tried.
bool UnbindNetworkSource(CK2410Context& context, const QString& nv, const QString& text)
{
    const ControllerData& thermostat = context.m_CurrentController;
    NetworkSource source;
    if (!ReadNetworkSource(thermostat.Network_ID, text, source))
        return false;
    pluginkit::CNVBindHelper helper(short(thermostat.Network_ID), context.m_pfnControllerChanged);
    return helper.UnbindNVsByNameMarkingControllers(&source.controller, &thermostat, source.nv, nv) != 0;
}

bool UpdateSensorBindings(CK2410Context& context, std::array<QString, kSensorInputCount>& texts,
                          const std::array<QString, kSensorInputCount>& lastSaved, QString& errors,
                          QStringList& unbindFailures)
{
    bool result = true;
    // Puts the input back to its fallback text and makes the whole call return false; the loop
    // still goes on to the other inputs. The fallback texts must hold no colon, or the next store
    // would take them for network sources.
    const auto reset = [&](int input) {
        texts[std::size_t(input)] = LoadString(InputSpec(input).resetId);
        if (input == HumidityInput)
            context.m_shared.HumiditySensorText = texts[std::size_t(input)];
        else if (input == OutdoorInput)
            context.m_shared.OutdoorSensorText = texts[std::size_t(input)];
        result = false;
    };
    for (int input = 0; input < kSensorInputCount; ++input) {
        // Copies, because reset overwrites the entry in texts while both values are still in use.
        const QString now = texts[std::size_t(input)], before = lastSaved[std::size_t(input)];
        if (now == before)
            continue;
        const SensorInputSpec& spec = InputSpec(input);
        const QString nv = QLatin1String(spec.nv);
        // The old source goes before the new one is bound. From "A:Temp" to "B:Temp" is an unbind
        // and a bind, from a fallback to "B:Temp" only a bind, from "A:Temp" to a fallback only an
        // unbind. When the unbind fails, the new source is not tried.
        if (before.contains(QLatin1Char(':')) && !UnbindNetworkSource(context, nv, before)) {
            unbindFailures << LoadString(spec.unbindFailedId);
            reset(input);
            continue;
        }
        if (now.contains(QLatin1Char(':')) && !BindNetworkSource(context, nv, now, spec.tag)) {
            errors += LoadString(spec.bindFailedId);
            reset(input);
        }
    }
    return result;
}

QString CheckSensorBindings(CK2410Context& context)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return {};
    const ControllerData& thermostat = context.m_CurrentController;
    const int network = thermostat.Network_ID;
    QString badSelectors, stopped, receivers;
    // Declared outside the loop, so that the search for receivers gets the same list for all the
    // inputs.
    QStringList seenGroups;
    for (int input = 0; input < kSensorInputCount; ++input) {
        const auto destination = pluginkit::CatalogueNV(thermostat.Controller_Type, QLatin1String(InputSpec(input).nv));
        if (!destination)
            continue;
        const std::vector<CNVBindDetails> rows = pluginkit::NVBindings(*db, thermostat, false, destination->NV_Index);
        if (rows.empty())
            continue;
        // The selector the input itself holds. A binding works only when its own selector is the
        // same, so each row is compared with it below. An input without a selector is passed over,
        // its receivers too.
        short allotted = 0;
        if (!db->GetSelectorAllocated(network, thermostat.Subnet_ID, thermostat.Controller_ID, destination->NV_Index,
                                      allotted))
            continue;
        for (const CNVBindDetails& row : rows) {
            ControllerData source;
            if (!ControllerByNode(*db, network, row.Output_Subnet_ID, row.Output_Controller_ID, source))
                continue;
            const auto sourceNV = pluginkit::CatalogueNVByIndex(source.Controller_Type, row.Output_NV_Index);
            if (!sourceNV)
                continue;
            if (row.NV_Selector_Alloted != allotted)
                badSelectors += QStringLiteral("%1:%2->%3:%4\r\n")
                                    .arg(source.Controller_Name, sourceNV->AliasNVName, thermostat.Controller_Name,
                                         destination->AliasNVName);
            stopped += Lines(pluginkit::FindBindingsThatStopWorking(*db, *sourceNV, source, thermostat));
        }
        receivers += Lines(pluginkit::FindImplicitReceivers(*db, *destination, thermostat, seenGroups));
    }
    QString text;
    if (!badSelectors.isEmpty())
        text += QStringLiteral("Following binding(s) do not work because the destination has invalid selector "
                               "assigned to it:\r\n%1")
                    .arg(badSelectors);
    if (!stopped.isEmpty())
        text += QStringLiteral("The current configuration has caused the following bindings to stop working:\r\n") +
                stopped;
    if (!receivers.isEmpty())
        text += QStringLiteral("Following controllers will also receive NV updates from the given source "
                               "controllers,even if they are not explicitly assigned:\r\n") +
                receivers;
    return text;
}

// The errors of the store come before the findings, and the pointer to the help is added only when
// there is something to show.
QString BindingWarningText(const QString& errors, const QString& findings)
{
    const QString text = errors + findings;
    return text.isEmpty() ? text : text + QLatin1String(kReferToHelp);
}

} // namespace k2410
