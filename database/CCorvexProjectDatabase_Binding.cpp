// Binding rows of output to input network variables, the bindable NVs of each node, and the
// per-network pool of NV selectors. The binding engine calls these inside its own transaction.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

// Selectors from 0x3000 on are those LonTalk keeps for unbound NVs.
constexpr int kSelectorLimit = 0x3000;

QString BindingFilter(int networkId, int outputController, int inputController, int outputNv, int inputNv,
                      int outputSubnet, int inputSubnet)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Output_Controller_ID\" = %2 AND \"Input_Controller_ID\" = %3 AND "
                          "\"Output_NV_Index\" = %4 AND \"Input_NV_Index\" = %5 AND \"Output_Subnet_ID\" = %6 AND "
                          "\"Input_Subnet_ID\" = %7")
        .arg(networkId)
        .arg(outputController)
        .arg(inputController)
        .arg(outputNv)
        .arg(inputNv)
        .arg(outputSubnet)
        .arg(inputSubnet);
}

// The bindings in which the NV of the node takes part on the given side.
QString SideFilter(int networkId, int subnetId, int controllerId, int nvIndex, bool outputSide)
{
    const char* side = outputSide ? "Output" : "Input";
    return QStringLiteral("\"Network_ID\" = %1 AND \"%2_Subnet_ID\" = %3 AND \"%2_Controller_ID\" = %4 AND "
                          "\"%2_NV_Index\" = %5")
        .arg(networkId)
        .arg(QLatin1String(side))
        .arg(subnetId)
        .arg(controllerId)
        .arg(nvIndex);
}

void ReadBinding(const CRecordSet& set, NVBindDetails& d)
{
    d.Network_ID = set.Int("Network_ID");
    d.Output_Controller_ID = set.Int("Output_Controller_ID");
    d.Output_Subnet_ID = set.Int("Output_Subnet_ID");
    d.Output_NV_Index = set.Int("Output_NV_Index");
    d.Input_Controller_ID = set.Int("Input_Controller_ID");
    d.Input_Subnet_ID = set.Int("Input_Subnet_ID");
    d.Input_NV_Index = set.Int("Input_NV_Index");
    d.Binding_Type = set.Int("Binding_Type");
    d.SN_or_Group = set.Int("SN_or_Group");
    d.Service_Type = static_cast<unsigned char>(set.Int("Service_Type"));
    d.NV_Selector_Alloted = set.Int("NV_Selector_Alloted");
    d.Explicit_Binding = set.Int("Explicit_Binding");
}

int NvNames(CCorvexDatabase& db, int networkId, int subnetId, int controllerId, int direction, QStringList* list)
{
    if (!list)
        return 0;
    CRecordSet set(db, "Bound_NV");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3 AND "
                                 "\"Direction\" = %4")
                      .arg(networkId)
                      .arg(subnetId)
                      .arg(controllerId)
                      .arg(direction));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        *list << set.Text("NVName");
    return 1;
}

} // namespace

int CCorvexProjectDatabase::AddControllerEntryToBoundTable(int networkId, unsigned char subnetId,
                                                           unsigned char controllerId, int type)
{
    if (!CatalogueFile(type))
        return 0;
    // A project without the table fails here, also for a type without rows.
    CRecordSet set(*this, "Bound_NV");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    static const QString templateRows = QStringLiteral(
        "SELECT \"NVName\", \"Direction\", \"Bound_Unbound\", \"NVSelector\", \"Bound_Type\", \"Bound_Details\" "
        "FROM \"Bound_NV\" WHERE \"Controller_Type\" = ? ORDER BY rowid");
    const std::vector<QVariantList>* rows = CatalogueRows(type, templateRows);
    if (!rows)
        return 0;
    try {
        QVariantList values;
        values.reserve(qsizetype(rows->size()) * 10);
        for (const QVariantList& row : *rows) {
            values << networkId << int(subnetId) << int(controllerId) << type;
            values.append(row);
        }
        projectdb::InsertRows(*this, QStringLiteral("Bound_NV"),
                              QStringLiteral("\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                                             "\"NVName\", \"Direction\", \"Bound_Unbound\", \"NVSelector\", "
                                             "\"Bound_Type\", \"Bound_Details\""),
                              10, values);
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::GetControllerOutputNv(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                  QStringList* list)
{
    return NvNames(*this, networkId, subnetId, controllerId, 1, list);
}

int CCorvexProjectDatabase::GetControllerInputNv(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 QStringList* list)
{
    return NvNames(*this, networkId, subnetId, controllerId, 0, list);
}

int CCorvexProjectDatabase::Check_if_already_bound(int networkId, int outputController, int inputController,
                                                   int outputNv, int inputNv, unsigned char outputSubnet,
                                                   unsigned char inputSubnet)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(BindingFilter(networkId, outputController, inputController, outputNv, inputNv, outputSubnet, inputSubnet));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

short CCorvexProjectDatabase::Checkifselectoralloted(int networkId, int outputController, int inputController,
                                                     int outputNv, int inputNv, unsigned char outputSubnet,
                                                     unsigned char inputSubnet)
{
    for (bool outputSide : {true, false}) {
        CRecordSet set(*this, "Controller_Binding");
        set.SetFilter(outputSide ? SideFilter(networkId, outputSubnet, outputController, outputNv, true)
                                 : SideFilter(networkId, inputSubnet, inputController, inputNv, false));
        if (!OpenOrFail(set))
            return -1;
        if (!set.IsEOF())
            return static_cast<short>(set.Int("NV_Selector_Alloted"));
    }
    return -1;
}

int CCorvexProjectDatabase::AddtoBindingTable(int networkId, unsigned char outputController,
                                              unsigned char inputController, short outputNv, short inputNv,
                                              unsigned char outputSubnet, unsigned char inputSubnet, short selector,
                                              short snOrGroup, short bindingType, unsigned char serviceType,
                                              int explicitBinding)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    try {
        set.AddNew();
        set.SetValue("Network_ID", networkId);
        set.SetValue("Output_Controller_ID", int(outputController));
        set.SetValue("Input_Controller_ID", int(inputController));
        set.SetValue("Output_NV_Index", int(outputNv));
        set.SetValue("Input_NV_Index", int(inputNv));
        set.SetValue("Output_Subnet_ID", int(outputSubnet));
        set.SetValue("Input_Subnet_ID", int(inputSubnet));
        set.SetValue("NV_Selector_Alloted", int(selector));
        set.SetValue("SN_or_Group", int(snOrGroup));
        set.SetValue("Binding_Type", int(bindingType));
        set.SetValue("Service_Type", int(serviceType));
        set.SetValue("Explicit_Binding", explicitBinding);
        set.SetValue("Updated", 1);
        return set.Update() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
}

int CCorvexProjectDatabase::RemovefromBindingTable(int networkId, unsigned char outputController,
                                                   unsigned char inputController, short outputNv, short inputNv,
                                                   unsigned char outputSubnet, unsigned char inputSubnet,
                                                   short selector, short /*unused*/)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(BindingFilter(networkId, outputController, inputController, outputNv, inputNv, outputSubnet, inputSubnet)
                  + QStringLiteral(" AND \"NV_Selector_Alloted\" = %1").arg(selector));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Delete();
    return 1;
}

int CCorvexProjectDatabase::IsBindingExplicit(int networkId, unsigned char outputController,
                                              unsigned char inputController, short outputNv, short inputNv,
                                              unsigned char outputSubnet, unsigned char inputSubnet)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(BindingFilter(networkId, outputController, inputController, outputNv, inputNv, outputSubnet, inputSubnet));
    return OpenOrFail(set) && !set.IsEOF() && set.Int("Explicit_Binding") > 0 ? 1 : 0;
}

int CCorvexProjectDatabase::CheckNVBound(int networkId, int subnetId, int controllerId, int outputSide, int nvIndex)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(SideFilter(networkId, subnetId, controllerId, nvIndex, outputSide != 0));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

int CCorvexProjectDatabase::IsNVBinded(int networkId, int subnetId, int controllerId, int nvIndex, int outputSide,
                                       NVBindDetails& details)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(SideFilter(networkId, subnetId, controllerId, nvIndex, outputSide != 0));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    ReadBinding(set, details);
    return 1;
}

int CCorvexProjectDatabase::GetSrcNvBindDetails(int networkId, int subnetId, int controllerId, int nvIndex,
                                                NVBindDetails& details)
{
    return IsNVBinded(networkId, subnetId, controllerId, nvIndex, 1, details);
}

int CCorvexProjectDatabase::GetDestNvBindDetails(int networkId, int subnetId, int controllerId, int nvIndex,
                                                 NVBindDetails& details)
{
    return IsNVBinded(networkId, subnetId, controllerId, nvIndex, 0, details);
}

int CCorvexProjectDatabase::Allocate_NewSelector(int networkId, short& selector)
{
    CRecordSet released(*this, "UniqueSelector");
    released.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Deleted\" = 1").arg(networkId));
    if (!OpenOrFail(released))
        return 0;
    if (!released.IsEOF()) {
        short value = static_cast<short>(released.Int("Next_Selector"));
        released.Delete();
        selector = value;
        return 1;
    }
    CRecordSet counter(*this, "UniqueSelector");
    counter.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Deleted\" = 0").arg(networkId));
    if (!OpenOrFail(counter) || counter.IsEOF())
        return 0;
    int next = counter.Int("Next_Selector");
    // An exhausted pool is a failure, never a selector of -1 handed out as a success.
    if (next < 0 || next + 1 >= kSelectorLimit)
        return 0;
    counter.Edit();
    counter.SetValue("Next_Selector", next + 1);
    counter.Update();
    selector = static_cast<short>(next);
    return 1;
}

int CCorvexProjectDatabase::SetSelector_AsDeleted_In_UniqueSel_Table(int networkId, int selector)
{
    CRecordSet set(*this, "UniqueSelector");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Deleted\" = 1 AND \"Next_Selector\" = %2").arg(networkId).arg(selector));
    if (!OpenOrFail(set))
        return 0;
    if (!set.IsEOF())
        return 1;
    set.AddNew();
    set.SetValue("Network_ID", networkId);
    set.SetValue("Next_Selector", selector);
    set.SetValue("Deleted", 1);
    return set.Update() ? 1 : 0;
}

int CCorvexProjectDatabase::GetSelectorAllocated(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 int nvIndex, short& selector)
{
    CRecordSet set(*this, "Controller_Network_Selector");
    set.SetFilter(projectdb::NodeFilter(networkId, subnetId, controllerId)
                  + QStringLiteral(" AND \"NV_Index\" = %1").arg(nvIndex));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    unsigned char bytes[3];
    projectdb::FromHex(set.Text("NVSelector_Data"), bytes, 3);
    selector = static_cast<short>((bytes[0] & 0x3F) << 8 | bytes[1]);
    return 1;
}

int CCorvexProjectDatabase::GetBoundNVPairs(int networkId, std::vector<unsigned short>& pairs)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    set.SetSort(QStringLiteral("\"Output_Controller_ID\" ASC, \"Input_Controller_ID\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        for (const char* column : {"Output_Controller_ID", "Output_Subnet_ID", "Output_NV_Index", "Input_Controller_ID",
                                   "Input_Subnet_ID", "Input_NV_Index"})
            pairs.push_back(static_cast<unsigned short>(set.Int(column)));
    return 1;
}

int CCorvexProjectDatabase::GetBindingRecords(int networkId, unsigned char subnetId, unsigned char controllerId,
                                              std::vector<unsigned char>& outputControllers,
                                              std::vector<unsigned char>& inputControllers,
                                              std::vector<quint32>& outputNvs, std::vector<quint32>& inputNvs)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND ((\"Output_Subnet_ID\" = %2 AND \"Output_Controller_ID\" = %3) OR "
                                 "(\"Input_Subnet_ID\" = %2 AND \"Input_Controller_ID\" = %3))")
                      .arg(networkId)
                      .arg(int(subnetId))
                      .arg(int(controllerId)));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        outputControllers.push_back(static_cast<unsigned char>(set.Int("Output_Controller_ID")));
        inputControllers.push_back(static_cast<unsigned char>(set.Int("Input_Controller_ID")));
        outputNvs.push_back(quint32(set.Int("Output_NV_Index")));
        inputNvs.push_back(quint32(set.Int("Input_NV_Index")));
    }
    return 1;
}

int CCorvexProjectDatabase::GetBoundNVsDetailsOfNV(ControllerData node, short nvIndex, short& count,
                                                   std::vector<quint32>& partners, int outputSide)
{
    count = 0;
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(SideFilter(node.Network_ID, node.Subnet_ID, node.Controller_ID, nvIndex, outputSide != 0));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    const char* side = outputSide ? "Input" : "Output";
    for (; !set.IsEOF(); set.MoveNext(), ++count)
        for (const char* column : {"_Controller_ID", "_Subnet_ID", "_NV_Index"})
            partners.push_back(quint32(set.Int(QLatin1String(side) + QLatin1String(column))));
    return 1;
}

int CCorvexProjectDatabase::QueryForBindingDetails(const CNVBindDetails& pattern, std::vector<CNVBindDetails>& result,
                                                   int explicitFlag)
{
    QString filter = QStringLiteral("\"Network_ID\" = %1").arg(pattern.Network_ID);
    const std::pair<const char*, int> members[] = {
        {"Output_Controller_ID", pattern.Output_Controller_ID}, {"Output_Subnet_ID", pattern.Output_Subnet_ID},
        {"Output_NV_Index", pattern.Output_NV_Index},           {"Input_Controller_ID", pattern.Input_Controller_ID},
        {"Input_Subnet_ID", pattern.Input_Subnet_ID},           {"Input_NV_Index", pattern.Input_NV_Index},
        {"Binding_Type", pattern.Binding_Type},
    };
    for (const auto& [column, value] : members)
        if (value != CNVBindDetails::kAny)
            filter += QStringLiteral(" AND \"%1\" = %2").arg(QLatin1String(column)).arg(value);
    if (pattern.SN_or_Group != CNVBindDetails::kAnyGroup)
        filter += QStringLiteral(" AND \"SN_or_Group\" = %1").arg(pattern.SN_or_Group);
    if (explicitFlag)
        filter += QStringLiteral(" AND \"Explicit_Binding\" = %1").arg(pattern.Explicit_Binding);
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(filter);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        CNVBindDetails found;
        ReadBinding(set, found);
        result.push_back(found);
    }
    return 1;
}

int CCorvexProjectDatabase::GetSourceContNamesForDuplicateBindings(ControllerData node, int nvIndex,
                                                                   QStringList& names)
{
    names.clear();
    try {
        // Each binding names its output controller within its output subnet.
        QSqlQuery q = Query(QStringLiteral("SELECT c.\"Controller_Name\" FROM \"Controller_Binding\" b JOIN \"Controllers\" c "
                                           "ON c.\"Network_ID\" = b.\"Network_ID\" AND c.\"Subnet_ID\" = b.\"Output_Subnet_ID\" "
                                           "AND c.\"Controller_ID\" = b.\"Output_Controller_ID\" "
                                           "WHERE b.\"Network_ID\" = ? AND b.\"Input_Subnet_ID\" = ? AND "
                                           "b.\"Input_Controller_ID\" = ? AND b.\"Input_NV_Index\" = ? AND "
                                           "b.\"Explicit_Binding\" <> 1 ORDER BY b.\"ID\""),
                            {node.Network_ID, int(node.Subnet_ID), int(node.Controller_ID), nvIndex});
        while (q.next())
            names << q.value(0).toString();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}
