// Images of a node's address, domain and NV selector tables, entry by entry as hex text, and the
// comparison with the snapshots taken when the node was last commissioned.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::FromHex;
using projectdb::NodeFilter;
using projectdb::OpenOrFail;
using projectdb::ToHex;

namespace {

// Rows per node that the default add creates, with entry indexes 0 to 14.
constexpr int kAddressEntries = 15;
// Five bytes as ten hex digits: 00 80 00 00 00. The leading 00 is what EditDomainIndexInAddressTbl
// looks for when it passes over an unused entry, so the two must stay in step.
const QString kUnusedAddressEntry = QStringLiteral("0080000000");
// Value of byte 0 in an entry that addresses one single node. Renumbering touches no other kind of
// entry.
constexpr unsigned char kSubnetNodeAddress = 1;
// Top bit of the byte that holds a node number; the low seven bits are the number itself. Node 5
// with the bit set is 0x85. In an address entry the bit tells domain index 0 (clear) from a
// non-zero one (set).
constexpr unsigned char kDomainBit = 0x80;
// Byte of a subnet/node entry that holds the destination subnet.
constexpr int kDestinationSubnetByte = 4;
// Kinds under which GetExtensionRecord finds the two commissioning images. Swapping them would
// compare an address image with a selector image, and every node would look changed.
constexpr short kAddressSnapshot = 1;
constexpr short kSelectorSnapshot = 2;

// The index counts only within one node's table, so the node's three ids have to be part of the
// condition.
QString AddressFilter(int networkId, int subnetId, int controllerId, int index)
{
    return NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Address_ID_In_Controller\" = %1").arg(index);
}

QString DomainFilter(int networkId, int subnetId, int controllerId, int index)
{
    return NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Domain_Index\" = %1").arg(index);
}

// Fills the row that the caller has begun with AddNew or Edit; the caller also ends it with
// Update. The key columns are written as well, which a new row needs and which changes nothing in
// a row that was found by the same key. The 15 bytes become 30 hex digits.
void WriteDomainRow(CRecordSet& set, const DomainTableRecord& r)
{
    set.SetValue("Network_ID", r.Network_ID);
    set.SetValue("Subnet_ID", int(r.Subnet_ID));
    set.SetValue("Controller_ID", int(r.Controller_ID));
    set.SetValue("Domain_Index", int(r.Domain_Index));
    set.SetValue("Domain_Data", ToHex(r.Domain_Bytes, 15));
}

// Puts text at position at of image, which is first padded with '0' to length.
void Splice(QString& image, qsizetype length, qsizetype at, const QString& text)
{
    // A stored text may be shorter than a full image, or empty. Without the padding, position 16
    // could lie past its end and the text would have nowhere to go.
    if (image.size() < length)
        image += QString(length - image.size(), QLatin1Char('0'));
    // Positions count hex digits, two to a byte, so position 16 is byte 8. As many digits go out
    // as come in, which keeps all later bytes in place.
    image.replace(at, text.size(), text);
}

} // namespace

// Writes all the unused entries in one transaction. It does not look for rows the node already
// has.
int CCorvexProjectDatabase::Add_Default_AddrTable_Entries(int networkId, unsigned char subnetId,
                                                          unsigned char controllerId)
{
    try {
        CTransaction tx(*this);
        // One flat list, five values per row and 75 in all. The order within a row has to follow
        // the column list given to InsertRows, since nothing but position ties a value to its
        // column.
        QVariantList values;
        for (int index = 0; index < kAddressEntries; ++index)
            values << int(controllerId) << networkId << int(subnetId) << index << kUnusedAddressEntry;
        projectdb::InsertRows(*this, QStringLiteral("Controller_Address"),
                              QStringLiteral("\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Address_ID_In_Controller\", "
                                             "\"Address_Data\""),
                              5, values);
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
}

// Creates domain entries 0 and 1 for a node. Layout of the 15 bytes: 0-5 domain id, 6 subnet, 7
// node number with the top bit set, 8 id length, 9-14 key. EditDomain relies on the same layout,
// there counted in hex digits.
int CCorvexProjectDatabase::Add_Default_DomainTable_Entries(int networkId, unsigned char subnetId,
                                                            unsigned char controllerId)
{
    DomainTableRecord entry;
    entry.Network_ID = networkId;
    entry.Subnet_ID = subnetId;
    entry.Controller_ID = controllerId;
    // Key bytes 9-14 stay zero: no key is built into the program.
    entry.Domain_Bytes[6] = subnetId;
    // Node 5 is stored as 0x85. The OR yields an int, hence the cast back to a byte.
    entry.Domain_Bytes[7] = static_cast<unsigned char>(controllerId | kDomainBit);
    try {
        CTransaction tx(*this);
        CRecordSet set(*this, "Controller_Domain");
        // A condition that is false for every row: the set opens empty and serves only to add.
        set.SetFilter(QStringLiteral("0"));
        set.Open();
        for (unsigned char index : {0, 1}) {
            entry.Domain_Index = index;
            // Entry 1 gets a one-byte id, 2C, and so length 1 in byte 8; entry 0 gets an all-zero
            // id of length 0. Both bytes are set on each pass because the same record is reused
            // for the two rows.
            entry.Domain_Bytes[0] = index == 1 ? 0x2C : 0;
            entry.Domain_Bytes[8] = index == 1 ? 1 : 0;
            set.AddNew();
            WriteDomainRow(set, entry);
            set.Update();
        }
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
}

// The caller fills in the three node ids and Address_Index; Address_Bytes comes back. When the
// result is 0, because the row is missing or the read failed, the bytes are left as they were.
int CCorvexProjectDatabase::Get_Controller_Address_Record_From_Database(ControllerAddressRecord& record)
{
    // Read for every request a commission sends: one column straight from a kept statement.
    static const QString entry = QStringLiteral(
        "SELECT \"Address_Data\" FROM \"Controller_Address\" WHERE \"Controller_ID\" = ? AND \"Network_ID\" = ? "
        "AND \"Subnet_ID\" = ? AND \"Address_ID_In_Controller\" = ? ORDER BY rowid LIMIT 1");
    QVariant data;
    // Kept apart from data, because a row whose column is NULL is still a row that was found.
    bool found = false;
    try {
        // The values follow the question marks of the statement: controller, network, subnet,
        // index. That is not the order the other methods pass their ids in.
        Run(entry,
            {int(record.Controller_ID), record.Network_ID, int(record.Subnet_ID), int(record.Address_Index)},
            [&](CStatementRows& rows) {
                if (rows.next()) {
                    data = rows.value(0);
                    found = true;
                }
            });
    } catch (const CDBException&) {
        return 0;
    }
    if (!found)
        return 0;
    FromHex(data.toString(), record.Address_Bytes, 5);
    return 1;
}

// Changes an existing entry and never adds one: 0 means that the row is missing or could not be
// opened. An exception thrown while writing is not caught here and goes on to the caller.
int CCorvexProjectDatabase::Update_Controller_Address_Record(ControllerAddressRecord& record)
{
    CRecordSet set(*this, "Controller_Address");
    set.SetFilter(AddressFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID, record.Address_Index));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Edit();
    set.SetValue("Address_Data", ToHex(record.Address_Bytes, 5));
    set.Update();
    return 1;
}

// Adds or replaces the entry of one network variable. The row is looked up by NV_Index, so a
// variable that gets a new selector keeps its row; the update and get methods below look up by
// Selector_ID instead.
int CCorvexProjectDatabase::Add_Record_in_Selector_table(NVSelectorRecord record)
{
    CRecordSet set(*this, "Controller_Network_Selector");
    set.SetFilter(NodeFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID)
                  + QStringLiteral(" AND \"NV_Index\" = %1").arg(record.NV_Index));
    if (!OpenOrFail(set))
        return 0;
    if (set.IsEOF()) {
        set.AddNew();
        // The key columns are needed only for a new row; an existing one was found by these very
        // values.
        set.SetValue("Network_ID", record.Network_ID);
        set.SetValue("Subnet_ID", int(record.Subnet_ID));
        set.SetValue("Controller_ID", int(record.Controller_ID));
        set.SetValue("NV_Index", int(record.NV_Index));
    } else {
        set.Edit();
    }
    // Runs after AddNew as well as after Edit, so both paths end with the same selector and data.
    set.SetValue("Selector_ID", int(record.Selector_ID));
    set.SetValue("NVSelector_Data", ToHex(record.Selector_Bytes, 3));
    set.Update();
    return 1;
}

// Finds the row by Selector_ID and rewrites only its three data bytes; the selector number and
// NV_Index stay. To give a variable another selector, use Add_Record_in_Selector_table.
int CCorvexProjectDatabase::Update_Record_in_Selector_table(NVSelectorRecord record)
{
    try {
        CRecordSet set(*this, "Controller_Network_Selector");
        set.SetFilter(NodeFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID)
                      + QStringLiteral(" AND \"Selector_ID\" = %1").arg(record.Selector_ID));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Edit();
        set.SetValue("NVSelector_Data", ToHex(record.Selector_Bytes, 3));
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Selector_ID goes in with the node ids and only Selector_Bytes comes back; NV_Index in the record
// is not filled.
int CCorvexProjectDatabase::Get_Record_in_Selector_table(NVSelectorRecord& record)
{
    CRecordSet set(*this, "Controller_Network_Selector");
    set.SetFilter(NodeFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID)
                  + QStringLiteral(" AND \"Selector_ID\" = %1").arg(record.Selector_ID));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    FromHex(set.Text("NVSelector_Data"), record.Selector_Bytes, 3);
    return 1;
}

int CCorvexProjectDatabase::Add_Record_in_Domain_table(DomainTableRecord record)
{
    try {
        // A node has one entry per index: a second add replaces the first.
        CRecordSet set(*this, "Controller_Domain");
        set.SetFilter(DomainFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID, record.Domain_Index));
        set.Open();
        if (set.IsEOF())
            set.AddNew();
        else
            set.Edit();
        // Shared by both branches: a new row gets its key here, a replaced one has the same key
        // written again.
        WriteDomainRow(set, record);
        set.Update();
        return 1;
    } catch (const CDBException&) {
        return 0;
    }
}

// Unlike the add method, this one returns 0 when the node has no entry with that index, and it
// writes only the data column.
int CCorvexProjectDatabase::Update_Record_in_Domain_table(DomainTableRecord record)
{
    try {
        CRecordSet set(*this, "Controller_Domain");
        set.SetFilter(DomainFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID, record.Domain_Index));
        set.Open();
        if (set.IsEOF())
            return 0;
        set.Edit();
        set.SetValue("Domain_Data", ToHex(record.Domain_Bytes, 15));
        set.Update();
        return 1;
    } catch (const CDBException&) {
        return 0;
    }
}

// The node ids and Domain_Index select the row; Domain_Bytes is filled only when the row exists.
int CCorvexProjectDatabase::Get_Record_in_Domain_table(DomainTableRecord& record)
{
    CRecordSet set(*this, "Controller_Domain");
    set.SetFilter(DomainFilter(record.Network_ID, record.Subnet_ID, record.Controller_ID, record.Domain_Index));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    FromHex(set.Text("Domain_Data"), record.Domain_Bytes, 15);
    return 1;
}

// The two lists run in parallel: entries[i] belongs to the variable nvIndexes[i]. Both are
// appended to, not cleared, and follow the order of the set, as no sort is asked for.
int CCorvexProjectDatabase::GetSelectorTableData(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 QStringList& entries, QStringList& nvIndexes)
{
    CRecordSet set(*this, "Controller_Network_Selector");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        entries << set.Text("NVSelector_Data");
        nvIndexes << QString::number(set.Int("NV_Index"));
    }
    return 1;
}

// Resets the text of each entry but keeps the rows, so the update methods, which need an existing
// row, still work afterwards. A node without entries gives 0.
int CCorvexProjectDatabase::CopyDefaultAddrTableEntriesOnDecommision(int networkId, unsigned char subnetId,
                                                                     unsigned char controllerId)
{
    CRecordSet set(*this, "Controller_Address");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.SetValue("Address_Data", kUnusedAddressEntry);
        set.Update();
    }
    return 1;
}

// Makes domainIndex the one entry that carries the domain in every node of the network. All other
// entries get a zero id and length, while subnet, node number and key survive in both cases.
int CCorvexProjectDatabase::EditDomain(int networkId, const QString& domainId, int domainIndex,
                                       const QString& domainLength)
{
    CRecordSet set(*this, "Controller_Domain");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    // Fixed widths keep the subnet, node and key digits where they belong whatever the caller passed.
    const QString id = domainId.left(12).leftJustified(12, QLatin1Char('0'));
    // A length is a number, so it is filled on the left: "1" becomes "01". The id is a byte
    // sequence and is filled on the right: "2C" becomes "2C0000000000".
    const QString length = domainLength.left(2).rightJustified(2, QLatin1Char('0'));
    for (; !set.IsEOF(); set.MoveNext()) {
        QString image = set.Text("Domain_Data");
        bool active = set.Int("Domain_Index") == domainIndex;
        // Digits 0-11 are the six id bytes.
        Splice(image, 30, 0, active ? id : QString(12, QLatin1Char('0')));
        // Digits 16-17 are the length byte. Digits 12-15, subnet and node number, are stepped
        // over, and the key from digit 18 on is not touched.
        Splice(image, 30, 16, active ? length : QStringLiteral("00"));
        set.Edit();
        set.SetValue("Domain_Data", image);
        set.Update();
    }
    return 1;
}

// Moves all used address entries of the network to a domain index. An entry has one bit for it, so
// only zero or non-zero counts.
int CCorvexProjectDatabase::EditDomainIndexInAddressTbl(int networkId, int domainIndex)
{
    CRecordSet set(*this, "Controller_Address");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        QString image = set.Text("Address_Data");
        // Unused entries keep their text, so they still equal kUnusedAddressEntry after a domain
        // change.
        if (image.startsWith(QLatin1String("00")))
            continue;
        unsigned char entry[5];
        FromHex(image, entry, 5);
        // Only the top bit changes: 0x05 becomes 0x85 for index 1, and 0x85 becomes 0x05 for index
        // 0.
        entry[1] = domainIndex != 0 ? (entry[1] | kDomainBit) : (entry[1] & ~kDomainBit);
        set.Edit();
        set.SetValue("Address_Data", ToHex(entry, 5));
        set.Update();
    }
    return 1;
}

// After a node was renumbered, corrects the entries by which nodes of the network address it. Here
// subnetId is the subnet of the renumbered node, not of the node that owns the entry.
void CCorvexProjectDatabase::UpdateControllerAddressTableEntries(int networkId, unsigned char newNode,
                                                                 unsigned char oldNode, unsigned char subnetId)
{
    CRecordSet set(*this, "Controller_Address");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    if (!OpenOrFail(set))
        return;
    for (; !set.IsEOF(); set.MoveNext()) {
        ControllerAddressRecord record;
        record.Network_ID = networkId;
        // Owner of the table row. The destination subnet is inside the entry's bytes.
        record.Subnet_ID = static_cast<unsigned char>(set.Int("Subnet_ID"));
        record.Controller_ID = static_cast<unsigned char>(set.Int("Controller_ID"));
        record.Address_Index = static_cast<unsigned char>(set.Int("Address_ID_In_Controller"));
        FromHex(set.Text("Address_Data"), record.Address_Bytes, 5);
        // Node numbers repeat across subnets: only entries that address the renumbered node match.
        if (record.Address_Bytes[0] != kSubnetNodeAddress || (record.Address_Bytes[1] & 0x7F) != oldNode
            || record.Address_Bytes[kDestinationSubnetByte] != subnetId)
            continue;
        // The new number takes the place of the old: node 9 is stored as 0x89.
        record.Address_Bytes[1] = static_cast<unsigned char>(newNode | kDomainBit);
        // Writes through a second record set, opened by the row's key, so this loop's set keeps
        // its place.
        Update_Controller_Address_Record(record);
        // The node that owns the entry is marked, not the renumbered one, because its own table
        // has changed.
        SetControllerConfigState(networkId, record.Subnet_ID, record.Controller_ID, 1);
    }
}

// Returns 1 for changed and 0 for unchanged. The image is handed back in both cases; 15 entries of
// ten digits make 150 characters. It stays empty when the table cannot be opened.
int CCorvexProjectDatabase::CheckIfAddrDataHasChangedAfterCommissioning(int networkId, unsigned char subnetId,
                                                                        unsigned char controllerId, QString& image)
{
    image.clear();
    CRecordSet set(*this, "Controller_Address");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    // The entries are joined into one text, so a different row order alone would look like a
    // change.
    set.SetSort(QStringLiteral("\"Address_ID_In_Controller\" ASC"));
    // Unreadable counts as changed: the node is downloaded again rather than left stale.
    if (!OpenOrFail(set))
        return 1;
    for (; !set.IsEOF(); set.MoveNext())
        image += set.Text("Address_Data");
    QString snapshot;
    // A node without a stored snapshot has nothing to match and counts as changed.
    if (!GetExtensionRecord(networkId, subnetId, controllerId, kAddressSnapshot, snapshot, 0, 0))
        return 1;
    // Hex digits mean the same in either case, so "0A" and "0a" are no difference.
    return image.compare(snapshot, Qt::CaseInsensitive) == 0 ? 0 : 1;
}

// Same contract as the address check: 1 for changed, with the current image handed back.
int CCorvexProjectDatabase::CheckIfNVSelDataHasChangedAfterCommissioning(int networkId, unsigned char subnetId,
                                                                         unsigned char controllerId, QString& image)
{
    image.clear();
    CRecordSet set(*this, "Controller_Network_Selector");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    // Fixes the order of the joined text, as in the address check.
    set.SetSort(QStringLiteral("\"NV_Index\" ASC"));
    if (!OpenOrFail(set))
        return 1;
    // Variables may be missing from the table, so each entry carries its index: variable 3 with
    // data 400A12 gives ":3:400A12". The same data under another index then shows as a change.
    for (; !set.IsEOF(); set.MoveNext())
        image += QStringLiteral(":%1:").arg(set.Int("NV_Index")) + set.Text("NVSelector_Data");
    QString snapshot;
    if (!GetExtensionRecord(networkId, subnetId, controllerId, kSelectorSnapshot, snapshot, 0, 0))
        return 1;
    return image.compare(snapshot, Qt::CaseInsensitive) == 0 ? 0 : 1;
}
