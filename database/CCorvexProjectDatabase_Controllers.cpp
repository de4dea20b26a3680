// Adding a controller with every row it needs, editing and removing it, its device name, and the
// controller numbers of a subnet.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "NameTables.h"
#include "ProjectDatabaseSupport.h"

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

namespace {

constexpr int kHighestNumber = 120;
constexpr ushort kBarNumber = 124;   // "|" itself, the separator
constexpr ushort kBarStandIn = 0x80; // written for 124
const QChar kSeparator = QLatin1Char('|');

bool HasFileVariables(int type)
{
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->CheckHasFileVariables(type);
}

QChar EncodeNumber(unsigned char number)
{
    return QChar(number == kBarNumber ? kBarStandIn : ushort(number));
}

unsigned char DecodeNumber(QChar c)
{
    return c.unicode() == kBarStandIn ? static_cast<unsigned char>(kBarNumber) : static_cast<unsigned char>(c.unicode());
}

// The subnet's pool row; a missing row is an error of the project, as at any other change.
void OpenPool(CRecordSet& set, int networkId, int subnetId)
{
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2").arg(networkId).arg(subnetId));
    set.Open();
    if (set.IsEOF())
        throw CDBException(QStringLiteral("No controller-number row for network %1, subnet %2.")
                               .arg(networkId)
                               .arg(subnetId));
}

} // namespace

int CCorvexProjectDatabase::Add_controller_to_database(ControllerData controller)
{
    const int network = controller.Network_ID;
    const unsigned char subnet = controller.Subnet_ID;
    const unsigned char node = controller.Controller_ID;
    const int type = controller.Controller_Type;

    // Any failure, a database error included, rolls the whole controller back.
    CTransaction transaction(*this);
    if (!transaction.IsActive())
        return 0;
    CRecordSet set(*this, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("Controller_ID", int(node));
    set.SetValue("Network_ID", network);
    set.SetValue("Subnet_ID", int(subnet));
    set.SetValue("Controller_Name", controller.Controller_Name);
    set.SetValue("Neuron_ID", controller.Neuron_ID);
    set.SetValue("Controller_Type", type);
    set.SetValue("Config_State", controller.Config_State);
    set.SetValue("Last_UpdatedTime", int(controller.Last_UpdatedTime));
    set.SetValue("Network_State", controller.Network_State);
    set.SetValue("ModelType", int(controller.ModelType));
    set.SetValue("TimeBase", 1);
    if (models::Of(type).Is(models::VN31Row))
        set.SetValue("VN31", 1);
    set.Update();
    set.Close();

    if (models::Of(type).Is(models::NoDevice))
        return transaction.Commit() ? 1 : 0;

    if (!Add_Default_AddrTable_Entries(network, subnet, node) || !AddControllerEntryToConfigNvTable(network, subnet, node, type)
        || !AddControllerEntryToBoundTable(network, subnet, node, type))
        return 0;
    WriteDatabaseTrace(QStringLiteral("Check has file variable"));
    if (HasFileVariables(type) && !CopyFileVarsFromGenToProjDbs(network, subnet, node, type))
        return 0;
    WriteDatabaseTrace(QStringLiteral("Check has file variable end"));

    int tables = 1;
    if (type == ctype::VN36A)
        tables = AddHMRTables(network, subnet, node, controller.Controller_Name);
    else if (type == ctype::M5100)
        tables = AddM51Tables(network, subnet, node, controller.Controller_Name);
    else if (type == ctype::VN36C)
        tables = AddTDXTables(network, subnet, node, controller.Controller_Name);
    if (!tables)
        return 0;
    return transaction.Commit() ? 1 : 0;
}

int CCorvexProjectDatabase::Edit_controller_in_database(ControllerData controller)
{
    const int network = controller.Network_ID;
    try {
        CRecordSet set(*this, QStringLiteral("Controllers"));
        set.SetFilter(NodeFilter(network, controller.Subnet_ID, controller.Controller_ID));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        // The rename and its cascades are one change.
        CTransaction transaction(*this);
        if (!transaction.IsActive())
            return 0;
        QString storedName = set.Text("Controller_Name");
        QString storedNeuronId = set.Text("Neuron_ID");
        if (storedName.compare(controller.Controller_Name, Qt::CaseSensitive) != 0) {
            // Names are unique within a network only: other networks keep theirs.
            ExecuteSQL(QStringLiteral("UPDATE \"HMRGeneralPoll\" SET \"ControllerName\" = ? WHERE \"NetworkID\" = ? AND "
                                      "\"ControllerName\" = ?"),
                       {controller.Controller_Name, network, storedName});
            ExecuteSQL(QStringLiteral("UPDATE \"HMRRemotePoints\" SET \"Remote_Controller_Name\" = ? WHERE "
                                      "\"Network_ID\" = ? AND \"Remote_Controller_Name\" = ?"),
                       {controller.Controller_Name, network, storedName});
        }
        if (storedNeuronId.compare(controller.Neuron_ID, Qt::CaseSensitive) != 0) {
            SetNVChangedStatus(network, controller.Subnet_ID, controller.Controller_ID, 1);
            WriteDatabaseTrace(QStringLiteral("Check has file variable 1"));
            if (HasFileVariables(controller.Controller_Type))
                SetFVChangedStatus(network, controller.Subnet_ID, controller.Controller_ID, 1);
            WriteDatabaseTrace(QStringLiteral("End Check has file variable 1"));
            SetResetTimeBaseFieldOfTheController(controller.Subnet_ID, network, controller.Controller_ID, 1);
        }
        set.Edit();
        set.SetValue("Controller_Name", controller.Controller_Name);
        set.SetValue("Neuron_ID", controller.Neuron_ID);
        set.SetValue("Config_State", controller.Config_State);
        set.Update();
        return transaction.Commit() ? 1 : 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
}

int CCorvexProjectDatabase::Delete_controller_from_database(int networkId, unsigned char subnetId,
                                                            unsigned char controllerId)
{
    CRecordSet set(*this, QStringLiteral("Controllers"));
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    while (!set.IsEOF())
        set.Delete();
    return 1;
}

int CCorvexProjectDatabase::UpdateDeviceNameInDatabase(ControllerData controller)
{
    nametables::ObjectNameTable table(*this, controller);
    return table.SetNodeName(controller.Controller_Name) && table.Store() ? 1 : 0;
}

// --- Controller numbers ---

void CCorvexProjectDatabase::AddEntryInUniqContIDTable(int networkId, unsigned char subnetId)
{
    ExecuteSQL(QStringLiteral("INSERT INTO \"UniqueContrID\" (\"Network_ID\", \"Subnet_ID\", \"NextConID\", \"Deleted\") "
                              "VALUES (?, ?, 1, '')"),
               {networkId, int(subnetId)});
}

void CCorvexProjectDatabase::GetUniqueControllerID(int& networkId, unsigned char& subnetId, unsigned char& number)
{
    // A pool out of step with the subnet (a restored project's, say) may offer a number a controller
    // holds: such numbers are passed over.
    const auto held = [&](int candidate) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Network_ID\" = ? AND "
                                     "\"Subnet_ID\" = ? AND \"Controller_ID\" = ?"),
                      {networkId, int(subnetId), candidate})
                   .toInt() > 0;
    };
    CRecordSet set(*this, QStringLiteral("UniqueContrID"));
    OpenPool(set, networkId, subnetId);
    const int firstNext = set.Int("NextConID");
    int next = firstNext;
    int found = 0;
    while (next != 0 && !found) {
        if (!held(next))
            found = next;
        next = next + 1 > kHighestNumber ? 0 : next + 1;
    }
    const QString firstDeleted = set.Text("Deleted");
    QString deleted = firstDeleted;
    while (!found && !deleted.isEmpty()) {
        const unsigned char reused = DecodeNumber(deleted[0]);
        deleted = deleted.mid(deleted.size() > 1 && deleted[1] == kSeparator ? 2 : 1);
        if (!held(reused))
            found = reused;
    }
    if (next != firstNext || deleted != firstDeleted) {
        set.Edit();
        set.SetValue("NextConID", next);
        set.SetValue("Deleted", deleted);
        set.Update();
    }
    if (found)
        number = static_cast<unsigned char>(found);
}

void CCorvexProjectDatabase::AddDeletedContIDs(int networkId, unsigned char subnetId, unsigned char number)
{
    if (number == models::Of(ctype::VN36B).fixedNode)
        return;
    CRecordSet set(*this, QStringLiteral("UniqueContrID"));
    OpenPool(set, networkId, subnetId);
    QString deleted = set.Text("Deleted");
    set.Edit();
    set.SetValue("Deleted", deleted + EncodeNumber(number) + kSeparator);
    set.Update();
}

void CCorvexProjectDatabase::RemoveDeletedContID(int networkId, unsigned char subnetId, unsigned char number)
{
    CRecordSet set(*this, QStringLiteral("UniqueContrID"));
    OpenPool(set, networkId, subnetId);
    const QString deleted = set.Text("Deleted");
    QString kept;
    for (const QString& entry : deleted.split(kSeparator, Qt::SkipEmptyParts))
        if (DecodeNumber(entry[0]) != number)
            kept += entry.left(1) + kSeparator;
    if (kept == deleted)
        return;
    set.Edit();
    set.SetValue("Deleted", kept);
    set.Update();
}

int CCorvexProjectDatabase::GetControllersWithControllerIDGreaterThan120(int networkId, unsigned char subnetId,
                                                                        QStringList& names)
{
    CRecordSet set(*this, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("\"Controller_ID\" > 120 AND \"Network_ID\" = %1 AND \"Subnet_ID\" = %2")
                      .arg(networkId)
                      .arg(int(subnetId)));
    if (!OpenOrFail(set))
        return 0;
    int found = 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.Int("Controller_Type") == ctype::VN36B)
            continue;
        names << set.Text("Controller_Name");
        found = 1;
    }
    return found;
}

int CCorvexProjectDatabase::RepairDeletedControllerIDInUniqueContIDTable(int)
{
    CRecordSet set(*this, QStringLiteral("UniqueContrID"));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        QString deleted = set.Text("Deleted");
        if (deleted.isEmpty())
            continue;
        QString kept;
        for (const QString& entry : deleted.split(kSeparator, Qt::SkipEmptyParts)) {
            if (DecodeNumber(entry[0]) <= kHighestNumber)
                kept += entry.left(1) + kSeparator;
        }
        if (kept == deleted)
            continue;
        set.Edit();
        set.SetValue("Deleted", kept);
        set.Update();
    }
    return 1;
}
