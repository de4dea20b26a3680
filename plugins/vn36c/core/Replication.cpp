/*
 * Serves two host requests on a controller context: listing the inputs that feed the network math
 * functions, and blanking attribute entries of remote I/O slots without a module. The first only
 * reads and appends to the caller's lists; the second edits the attribute table in memory and
 * stores it once at the end.
 */
#include "Replication.h"

#include "AttributeEntries.h"
#include "CCorvexProjectDatabase.h"
#include "CVN36CContext.h"
#include "MathFunctions.h"
#include "NameTables.h"
#include "PluginExports.h"
#include "RemoteIOSlots.h"
#include "VN36C.h"

namespace vn36c {

void AppendNetworkMathSources(CVN36CContext& context, UnconfiguredPointLists& lists)
{
    MathFunctions math(context);
    math.ReadNetworkMathNames();
    if (!math.ReadNetworkMathInputs())
        return;
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        const NetworkMathFunction& function = math.m_network[std::size_t(k)];
        for (int j = 0; j < kMathInputs; ++j) {
            if (!function.inputs[std::size_t(j)].IsSet())
                continue;
            // The three lists are appended together, so one position in each describes the same
            // usage.
            lists.objectNames << DefaultNetworkMathFunctionName(k);
            lists.userNames << function.name;
            lists.pointNames << QStringLiteral("Analog Input%1").arg(j + 1);
        }
    }
}

int BlankOutUnassociatedRioEntries(CVN36CContext& context)
{
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    if (!db)
        return 0;
    const ControllerData& controller = context.m_CurrentController;
    nametables::UserAttributeTable table(*db, controller);
    if (!table.Loaded())
        return 0;
    bool blanked = false;
    for (int slot = 0; slot < models::rioslots::kSlots; ++slot) {
        unsigned char subnet = 0, node = 0;
        QString name;
        // The order of the calls matters: the first fills subnet and node, which the second uses
        // to look up the module's name. A failed lookup or an empty name counts as not associated.
        const bool associated =
            db->GetAssosiatedRioSubnetNode(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                           models::rioslots::AnalogInput(slot),
                                           QLatin1String(models::rioslots::kModuleAnalogOutput), subnet, node) &&
            db->GetControllerNameFromID(controller.Network_ID, subnet, node, name) && !name.isEmpty();
        if (associated)
            continue;
        // Set even if the slot's entries were blank already, so one unassociated slot is enough to
        // have the table stored. For slot 1 the entries are 37 to 42, 53 to 56 and 139 to 146.
        blanked = true;
        for (int i = 0; i < 6; ++i)
            ClearUserAttributeEntry(models::vn36c::RioAnalogInputEntry(slot, i), table, 1);
        for (int n = 0; n < 4; ++n)
            ClearUserAttributeEntry(models::vn36c::RioDigitalInputEntry(slot, n), table, 1);
        for (int j = 0; j < 8; ++j)
            ClearUserAttributeEntry(models::vn36c::RioOutputEntry(slot, j), table, 1);
    }
    return !blanked || table.Store() ? 1 : 0;
}

} // namespace vn36c
