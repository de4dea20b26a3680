// Images of a controller's file variables: rows of at most 64 hex digits per FV, joined in ID order.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

#include <cmath>
#include <map>

using projectdb::OpenOrFail;

namespace {

constexpr int kPieceDigits = 64;

QString ControllerRows(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

void SelectNamed(CRecordSet& set, int networkId, int subnetId, int controllerId, const QString& name)
{
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId)
                      + QStringLiteral(" AND \"FileVarName\" = ? COLLATE BINARY"),
                  {name});
    set.SetSort(QStringLiteral("\"ID\" ASC"));
}

void AddRow(CRecordSet& set, int networkId, int subnetId, int controllerId, int type, const QString& name,
            const QString& data)
{
    set.AddNew();
    set.SetValue("Network_ID", networkId);
    set.SetValue("Subnet_ID", subnetId);
    set.SetValue("Controller_ID", controllerId);
    set.SetValue("Controller_Type_ID", type & 0xFF);
    set.SetValue("FileVarName", name);
    set.SetValue("FileVarData", data);
    set.SetValue("ChangedOrNot", 1);
    set.Update();
}

int SetFlags(CRecordSet& set, unsigned char state)
{
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.SetValue("ChangedOrNot", int(state));
        set.Update();
    }
    return 1;
}

} // namespace

int CCorvexProjectDatabase::CopyFileVarsFromGenToProjDbs(int networkId, unsigned char subnetId,
                                                         unsigned char controllerId, int type)
{
    auto catalogue = projectdb::OpenCatalogue(type);
    if (!catalogue)
        return 0;
    CRecordSet set(*this, "Controller_File_Variable_Data");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    CRecordSet templ(*catalogue, "Controller_File_Variable_Data");
    templ.SetFilter(QStringLiteral("\"Controller_Type_ID\" = %1").arg(type));
    templ.SetSort(QStringLiteral("\"FileVarName\" ASC, \"ID\" ASC"));
    if (!OpenOrFail(templ) || templ.IsEOF())
        return 0;
    try {
        for (; !templ.IsEOF(); templ.MoveNext())
            AddRow(set, networkId, subnetId, controllerId, type, templ.Text("FileVarName"), templ.Text("FileVarData"));
    } catch (const CDBException&) {
        // A controller with part of its file variables would download a broken file: report it.
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::GetFVDataFromProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 const QString& name, QString& value)
{
    value.clear();
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        value += set.Text("FileVarData");
    return 1;
}

int CCorvexProjectDatabase::SplitFVDataStringToMany(const QString& value, int count, QStringList& pieces)
{
    for (int k = 0; k < count; ++k)
        pieces << value.mid(qsizetype(k) * kPieceDigits, kPieceDigits);
    return 1;
}

int CCorvexProjectDatabase::GetConfigFVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                         QStringList& names, QStringList& values)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC, \"FileVarName\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    QString previous;
    bool first = true;
    for (; !set.IsEOF(); set.MoveNext()) {
        QString name = set.Text("FileVarName");
        if (first || name != previous)
            names << name;
        previous = name;
        first = false;
    }
    // Values pair with every entry of the names list, also those the caller put there.
    for (qsizetype i = values.size(); i < names.size(); ++i) {
        QString value;
        GetFVDataFromProjDbs(networkId, subnetId, controllerId, names[i], value);
        values << value;
    }
    return 1;
}

int CCorvexProjectDatabase::SetFVChangedStatus(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               unsigned char state)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId));
    return SetFlags(set, state);
}

int CCorvexProjectDatabase::SetChangedOrNotStatusForFV(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, const QString& name,
                                                       unsigned char state)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    return SetFlags(set, state);
}

int CCorvexProjectDatabase::GetChangedOrNotStatusForFV(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, const QString& name,
                                                       unsigned char& state)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    state = static_cast<unsigned char>(set.Int("ChangedOrNot"));
    return 1;
}

int CCorvexProjectDatabase::CopyDefaultFVValuesOnDecommision(int networkId, unsigned char subnetId,
                                                             unsigned char controllerId, int type)
{
    auto catalogue = projectdb::OpenCatalogue(type);
    if (!catalogue)
        return 0;
    CRecordSet set(*this, "Controller_File_Variable_Data");
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    if (!OpenOrFail(set))
        return 0;
    CRecordSet templ(*catalogue, "Controller_File_Variable_Data");
    templ.SetFilter(QStringLiteral("\"Controller_Type_ID\" = %1").arg(type));
    templ.SetSort(QStringLiteral("\"ID\" ASC"));
    if (!OpenOrFail(templ) || templ.IsEOF())
        return 0;
    // Each FV gets its own default pieces, in order, whatever order the catalogue's rows have.
    std::map<QString, QStringList> defaults;
    for (; !templ.IsEOF(); templ.MoveNext())
        defaults[templ.Text("FileVarName")] << templ.Text("FileVarData");
    std::map<QString, qsizetype> used;
    try {
        for (; !set.IsEOF(); set.MoveNext()) {
            QString name = set.Text("FileVarName");
            auto found = defaults.find(name);
            qsizetype k = used[name]++;
            if (found == defaults.end() || k >= found->second.size())
                continue;
            set.Edit();
            set.SetValue("FileVarData", found->second[k]);
            set.SetValue("ChangedOrNot", 1);
            set.Update();
        }
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

namespace {

std::optional<QStringList> PiecesInOrder(CCorvexDatabase& db, int networkId, int subnetId, int controllerId)
{
    CRecordSet set(db, "Controller_File_Variable_Data");
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"FileVarName\" ASC, \"ID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return std::nullopt;
    QStringList pieces;
    for (; !set.IsEOF(); set.MoveNext())
        pieces << set.Text("FileVarData");
    return pieces;
}

} // namespace

// Walks the target's rows and the pieces in step; rows of FVs that may not be copied keep their
// data and their piece is skipped.
static int WritePieces(CCorvexProjectDatabase& db, const QStringList& pieces, int networkId, unsigned char subnetId,
                       unsigned char controllerId)
{
    CRecordSet set(db, "Controller_File_Variable_Data");
    set.SetFilter(ControllerRows(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"FileVarName\" ASC, \"ID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return 0;
    ControllerData target;
    target.Network_ID = networkId;
    target.Subnet_ID = subnetId;
    target.Controller_ID = controllerId;
    db.Get_controller(target);
    QString previous;
    bool copyable = false;
    for (qsizetype i = 0; i < pieces.size() && !set.IsEOF(); ++i, set.MoveNext()) {
        QString name = set.Text("FileVarName");
        if (i == 0 || name != previous)
            copyable = db.FileVarCanBeCopied(target.Controller_Type, name) != 0;
        previous = name;
        if (!copyable)
            continue;
        set.Edit();
        set.SetValue("FileVarData", pieces[i]);
        set.Update();
    }
    return 1;
}

int CCorvexProjectDatabase::CopyConfigFVInfoFromSourceToTarget(int targetNetworkId, unsigned char targetSubnetId,
                                                               unsigned char targetControllerId, int sourceNetworkId,
                                                               unsigned char sourceSubnetId,
                                                               unsigned char sourceControllerId)
{
    std::optional<QStringList> pieces;
    try {
        pieces = PiecesInOrder(*this, sourceNetworkId, sourceSubnetId, sourceControllerId);
    } catch (const CDBException&) {
        return 0;
    }
    if (!pieces)
        return 0;
    return WritePieces(*this, *pieces, targetNetworkId, targetSubnetId, targetControllerId);
}

int CCorvexProjectDatabase::CopyConfigFVInfoFromSource(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, QStringList& pieces)
{
    try {
        auto found = PiecesInOrder(*this, networkId, subnetId, controllerId);
        if (!found)
            return 0;
        pieces << *found;
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::CopyConfigFVInfoToDest(const QStringList& pieces, int networkId, unsigned char subnetId,
                                                   unsigned char controllerId)
{
    try {
        return WritePieces(*this, pieces, networkId, subnetId, controllerId);
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::FileVarCanBeCopied(int type, const QString& name)
{
    auto catalogue = projectdb::OpenCatalogue(type);
    if (!catalogue)
        return 0;
    CRecordSet set(*catalogue, "Controller_File_Variable_Info");
    set.SetFilter(QStringLiteral("\"Name\" = ? AND \"Type_ID\" = %1").arg(type), {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return -1;
    return int(std::trunc(set.Double("CopyOrNotCopy")));
}

int CCorvexProjectDatabase::AddNewFVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                  unsigned char type, const QString& name, const QString& value)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set))
        return 0;
    if (set.IsEOF())
        AddRow(set, networkId, subnetId, controllerId, type, name, value);
    return 1;
}
