/*
 * Picks the controllers and points that may be joined, vets one proposed binding, and records on
 * the destination what a changed binding means for scheduling and load shedding. The static rules
 * work from their arguments, while the compatibility checks read the two controllers held by the
 * object, so both must be set first or the answer is 0. Model facts come from the generic
 * catalogue, and the marks go to the open project's database, which is looked up again in each
 * call. A check answers 1 to go on and 0 to refuse.
 */
#include "CReferPointsDlg.h"

#include "BindingLookups.h"
#include "CController.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginHost.h"

#include <algorithm>

using namespace bindinglookups;

namespace {

constexpr int kScheduleEventSNVT = 128;

const QString kSchedulingFailed = QStringLiteral("Failed to set this object as scheduled in the database.");
const QString kShedFailed = QStringLiteral("Failed to set this object as DLC scheduled in the database.");

// The VN36C object a schedule or shed input belongs to: the decimal number after the first "_",
// plus one.
unsigned char objectOfInput(const QString& nvName)
{
    // "nviDlcShed_3" gives "3" and so object 4. Without an underscore the whole name is read:
    // "nviDlcShed" starts with a letter, so no digit is taken, the empty text converts to 0 and
    // the object is 1.
    const qsizetype underscore = nvName.indexOf(QLatin1Char('_'));
    const QString digits = underscore < 0 ? nvName : nvName.mid(underscore + 1);
    // Leading digits only, as a C conversion reads them.
    qsizetype end = 0;
    while (end < digits.size() && digits[end].isDigit())
        ++end;
    return static_cast<unsigned char>(digits.left(end).toInt() + 1);
}

} // namespace

// --- What may be bound ---

std::vector<CController*> CReferPointsDlg::OfferedControllers()
{
    std::vector<CController*> offered;
    CNetwork* network = openNetwork();
    if (!network)
        return offered;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers()) {
            if (isBindingExempt(controller->GetControllerType()))
                continue;
            offered.push_back(controller);
        }
    return offered;
}

QStringList CReferPointsDlg::SourcePoints(const CController& controller)
{
    QStringList aliases;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetControllerOutputNv(static_cast<unsigned char>(controller.GetControllerType()), aliases);
    return aliases;
}

QStringList CReferPointsDlg::DestinationPoints(const CController& source, const QString& sourcePointAlias,
                                               const CController& destination)
{
    // Stays 0 when the catalogue does not find the alias. The lookup goes by alias and not by NV
    // name, because aliases are what SourcePoints hands out.
    unsigned int snvt = 0;
    if (m_pDLLGenDbsPtr && !sourcePointAlias.isEmpty()) {
        NetworkVariableDetails point;
        point.Controller_TypeID = static_cast<unsigned char>(source.GetControllerType());
        point.AliasNVName = sourcePointAlias;
        if (m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingAlias(point))
            snvt = point.SNVT_Type;
    }
    QStringList aliases;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetControllerInputNv(static_cast<unsigned char>(destination.GetControllerType()), aliases, snvt);
    // A missing catalogue ends here too, with the same message, as the list was then never filled.
    if (aliases.isEmpty())
        platform::MessageBox(QStringLiteral("No Compatible NVs available in target Controller"));
    return aliases;
}

int CReferPointsDlg::CheckM5100Time(const CController& source, int sourceNVIndex, int destinationType)
{
    // All three conditions must hold to refuse: other outputs of an M5100 may go to any model as
    // far as this rule goes, and its time output may go to another M5100.
    if (source.GetControllerType() == ctype::M5100 && sourceNVIndex == models::Of(ctype::M5100).clock.outputIndex &&
        destinationType != ctype::M5100) {
        platform::MessageBox(
            QStringLiteral("M5100's time can be assigned to M5100 devices only. Binding cannot be added"));
        return 0;
    }
    return 1;
}

int CReferPointsDlg::CheckSameDestinationType(int previousType, const CController& destination)
{
    // A negative previous type means that nothing was chosen yet, so the first destination passes
    // whatever its type.
    if (previousType >= 0 && destination.GetControllerType() != previousType) {
        platform::MessageBox(QStringLiteral("The Selected Controller is  not the same type as previous one(s)"));
        return 0;
    }
    return 1;
}

// --- Checks of one binding ---

int CReferPointsDlg::AreNVsCompatible(const QString& sourceNV, const QString& destinationNV)
{
    if (!m_pSourceController || !m_pDestinationController || !m_pDLLGenDbsPtr)
        return 0;
    QString from = sourceNV, to = destinationNV;
    const short sourceType = m_pDLLGenDbsPtr->GetSNVTType(m_pSourceController->GetControllerType(), from);
    const short destinationType = m_pDLLGenDbsPtr->GetSNVTType(m_pDestinationController->GetControllerType(), to);
    // Type 0 marks an NV without a standard type. Types 128 and 128 match, 128 and 0 do not, 0 and
    // 128 are refused by the next test, and only 0 with 0 goes on to the comparison of
    // non-standard NVs.
    if (sourceType != 0)
        return sourceType == destinationType ? 1 : 0;
    if (destinationType != 0)
        return 0;
    return CompareNonStandardNVs(sourceNV, destinationNV);
}

int CReferPointsDlg::CheckNVsCompatible(const QString& sourceNV, const QString& destinationNV)
{
    if (AreNVsCompatible(sourceNV, destinationNV))
        return 1;
    platform::MessageBox(QStringLiteral("Selected  NVs are incompatible. Cannot add binding."));
    return 0;
}

int CReferPointsDlg::CompareNonStandardNVs(const QString& sourceNV, const QString& destinationNV)
{
    if (!m_pSourceController || !m_pDestinationController || !m_pDLLGenDbsPtr)
        return 0;
    const int sourceType = m_pSourceController->GetControllerType();
    const int destinationType = m_pDestinationController->GetControllerType();
    // The catalogue calls get copies, so the caller's names are still intact for the size lookup
    // below.
    QString from = sourceNV, to = destinationNV;
    if (!m_pDLLGenDbsPtr->Compare_nv(sourceType, from, destinationType, to))
        return 0;
    // A device refuses an update of another length than its input's: the sizes must agree.
    const auto source = nvByName(sourceType, sourceNV);
    // An NV that the catalogue cannot find by name counts as incompatible, since its size is
    // unknown.
    const auto destination = nvByName(destinationType, destinationNV);
    return source && destination && source->NV_Size == destination->NV_Size ? 1 : 0;
}

int CReferPointsDlg::ConfirmPowerChainChange(const QString& sourceNV, const QString& destinationNV, const bool* ask)
{
    CCorvexProjectDatabase* db = projectDatabase();
    CNetwork* network = openNetwork();
    if (!db || !network)
        return 1;
    // Both numbers start at 0 and the call's result is not used, so two zeros after it mean that
    // the network has no power master and there is no chain to protect.
    unsigned char subnet = 0, node = 0;
    db->GetPowerMaster(network->GetNetworkID(), subnet, node);
    if (subnet == 0 && node == 0)
        return 1;
    const bool chainNV = sourceNV == QLatin1String("nvoCascadeOut") || sourceNV == QLatin1String("nvoKWTotalOut") ||
                         destinationNV == QLatin1String("nviCascadeIn") || destinationNV == QLatin1String("nviKWTotalIn");
    // The question is put only when the caller passes a flag that is true; a null pointer means
    // consent without asking.
    if (!chainNV || !ask || !*ask)
        return 1;
    const int answer = platform::MessageBox(
        QStringLiteral("You are attempting to bind/unbind the CascadeOut/KWTotal network variables. This could break "
                       "the chain power master binding.Do you wish to continue?"),
        platform::MB_OKCANCEL);
    return answer == platform::IDCANCEL ? 0 : 1;
}

int CReferPointsDlg::CanDeleteBinding(int networkId, const NVBindDetails& binding, bool tell)
{
    CCorvexProjectDatabase* db = projectDatabase();
    // The arguments go in pairs, output before input: controllers, then NV indexes, then subnets.
    // Swapping a pair would ask about a different binding.
    if (db && db->IsBindingExplicit(networkId, static_cast<unsigned char>(binding.Output_Controller_ID),
                                    static_cast<unsigned char>(binding.Input_Controller_ID),
                                    static_cast<short>(binding.Output_NV_Index),
                                    static_cast<short>(binding.Input_NV_Index),
                                    static_cast<unsigned char>(binding.Output_Subnet_ID),
                                    static_cast<unsigned char>(binding.Input_Subnet_ID)))
        return 1;
    // Also reached when no project database is open: nothing then shows the binding to be the
    // user's, so it is refused.
    if (tell)
        platform::MessageBox(QStringLiteral("Cannot Delete Implicit Binding.\nThis binding has been created through "
                                            "configuration screen and cannot be deleted"));
    return 0;
}

// --- After a binding was made or removed ---

void CReferPointsDlg::UpdateScheduleAndShedMarks(NetworkVariableDetails, NetworkVariableDetails destination,
                                                 CController* destinationController, int removed)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db || !destinationController)
        return;
    // The type is tested before the name, so an input of the schedule type is handled as a
    // schedule even if its name contains "nviDlcShed". An input of neither kind leaves the
    // database untouched.
    const bool schedule = destination.SNVT_Type == kScheduleEventSNVT;
    const bool shed = !schedule && destination.NV_Name.contains(QLatin1String("nviDlcShed"));
    if (!schedule && !shed)
        return;
    const QString& failed = schedule ? kSchedulingFailed : kShedFailed;
    const int network = destinationController->GetNetworkID();

    if (destinationController->GetControllerType() != ctype::VN36C) {
        // A flag: removing one binding clears it even while another input of the kind stays bound.
        const int mark = removed ? 0 : 1;
        // Every model other than the VN36C comes this way, with one mark for the whole controller,
        // found by network and name.
        const int done = schedule ? db->MarkVN31AsScheduledOrNotScheduled(network, destinationController->GetName(), mark)
                                  : db->MarkVN31AsDemandLimitControlled(network, destinationController->GetName(), mark);
        if (!done)
            platform::MessageBox(failed);
        return;
    }

    // A VN36C keeps a count for each object instead of a flag. With Scheduled at 2, removing one
    // binding leaves 1 and the object is still scheduled; removing the second brings it to 0.
    CObjectData object;
    object.Network_ID = network;
    object.Subnet_ID = destinationController->GetSubnetID();
    object.Controller_ID = destinationController->GetNodeID();
    object.Object_ID = objectOfInput(destination.NV_Name);
    db->GetSingleObject(object);
    // The record as read is kept beside the changed copy because SetSingleObject takes both. The
    // reference below must therefore point into the copy.
    CObjectData changed = object;
    int& count = schedule ? changed.Scheduled : changed.DLCShed;
    // The count stops at 0, so a removal that was never counted cannot make it negative.
    if (!removed)
        ++count;
    else if (count > 0)
        --count;
    if (!db->SetSingleObject(object, changed))
        platform::MessageBox(failed);
}

int CReferPointsDlg::NotifyKeypaneOfSourceController(NetworkVariableDetails source)
{
    // Sources of any other mechanism type do not concern the plug-in, and 1 reports that nothing
    // was left undone.
    if (source.TarnMechType != 6)
        return 1;
    CCorvexProjectDatabase* db = projectDatabase();
    ControllerData record;
    int units = 0;
    if (db && m_pSourceController) {
        db->GetControllerDetailsFromName(m_pSourceController->GetNetworkID(), m_pSourceController->GetName(), record);
        units = projectEngineeringUnits(*db);
    }
    // Gives 1 once the plug-in's export was called and 0 when the plug-in or the export is
    // missing. No message is asked for in that case, and the export's own result is not passed on.
    return checkNodeInKeypane(record, units);
}
