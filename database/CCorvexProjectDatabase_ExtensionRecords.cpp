// Extension records: free texts of the plug-ins per controller, record type, object and attribute,
// kept in pieces of 255 characters read back in order of addition.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ExtensionLists.h"
#include "ProjectDatabaseSupport.h"

#include <QHash>

using projectdb::OpenOrFail;

namespace {

constexpr int kPieceLength = 255;
// Commissioning snapshots belong to the controller they were taken of.
constexpr int kAddressSnapshot = 1;
constexpr int kSelectorSnapshot = 2;

bool IsSnapshot(int type)
{
    return type == kAddressSnapshot || type == kSelectorSnapshot;
}

QString ControllerFilter(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"Network_Id\" = %1 AND \"Subnet_Id\" = %2 AND \"Controller_Id\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

void AddPiece(CRecordSet& set, int networkId, int subnetId, int controllerId, int objectId, int attributeId, int type,
              const QString& piece)
{
    set.AddNew();
    set.SetValue("Network_Id", networkId);
    set.SetValue("Subnet_Id", subnetId);
    set.SetValue("Controller_Id", controllerId);
    set.SetValue("Object_Id", objectId);
    set.SetValue("Attribute_Id", attributeId);
    set.SetValue("ExtenRec_Type_Id", type);
    set.SetValue("ExtenRec_Data", piece);
    set.Update();
}

} // namespace

int CCorvexProjectDatabase::AddExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               short type, const QString& text, int objectId, int attributeId)
{
    try {
        // The old record goes only when the new one is complete.
        CTransaction tx(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE ") + ControllerFilter(networkId, subnetId, controllerId)
                       + QStringLiteral(" AND \"ExtenRec_Type_Id\" = ?"),
                   {int(type)});
        CRecordSet set(*this, "ExtenRec_Data");
        set.SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(set))
            return 0;
        qsizetype at = 0;
        do {
            AddPiece(set, networkId, subnetId, controllerId, objectId, attributeId, type, text.mid(at, kPieceLength));
            at += kPieceLength;
        } while (at < text.size());
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::AddExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               short type, const QStringList& items, const QString& separator,
                                               int objectId, int attributeId)
{
    if (networkId == 0 || subnetId == 0 || controllerId == 0 || type == 0 || items.isEmpty())
        return 0;
    QString text;
    for (const QString& item : items)
        text += item + separator;
    return AddExtensionRecord(networkId, subnetId, controllerId, type, text, objectId, attributeId);
}

int CCorvexProjectDatabase::GetExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               short type, QString& text, int objectId, int attributeId)
{
    try {
        CRecordSet set(*this, "ExtenRec_Data");
        set.SetFilter(ControllerFilter(networkId, subnetId, controllerId)
                      + QStringLiteral(" AND \"ExtenRec_Type_Id\" = %1 AND \"Object_Id\" = %2 AND \"Attribute_Id\" = %3")
                            .arg(type)
                            .arg(objectId)
                            .arg(attributeId));
        set.SetSort(QStringLiteral("\"ID\" ASC"));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        text.clear();
        for (; !set.IsEOF(); set.MoveNext())
            text += set.Text("ExtenRec_Data");
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::GetExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               short type, QStringList& items, int objectId, int attributeId)
{
    if (networkId == 0 || subnetId == 0 || controllerId == 0)
        return 0;
    QString text;
    if (!GetExtensionRecord(networkId, subnetId, controllerId, type, text, objectId, attributeId))
        return 0;
    items.clear();
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype colon = text.indexOf(QLatin1Char(':'), at);
        if (colon < 0)
            return 0;
        items << text.mid(at, colon - at);
        at = colon + 1;
    }
    return 1;
}

int CCorvexProjectDatabase::DeleteExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                  short type)
{
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE ") + ControllerFilter(networkId, subnetId, controllerId)
                       + QStringLiteral(" AND \"ExtenRec_Type_Id\" = ?"),
                   {int(type)});
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::Remove_ExtenRecords_Of_The_Controller(int networkId, unsigned char subnetId,
                                                                  unsigned char controllerId)
{
    if (networkId == 0 || subnetId == 0 || controllerId == 0)
        return 0;
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE ") + ControllerFilter(networkId, subnetId, controllerId));
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::ReplicateExtensionRecords(int sourceNetworkId, unsigned char sourceSubnetId,
                                                      unsigned char sourceControllerId, int targetNetworkId,
                                                      unsigned char targetSubnetId, unsigned char targetControllerId)
{
    try {
        CRecordSet source(*this, "ExtenRec_Data");
        source.SetFilter(ControllerFilter(sourceNetworkId, sourceSubnetId, sourceControllerId));
        source.SetSort(QStringLiteral("\"ID\" ASC"));
        if (!OpenOrFail(source))
            return 0;
        if (source.IsEOF())
            return 1;
        CTransaction tx(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE ")
                   + ControllerFilter(targetNetworkId, targetSubnetId, targetControllerId));
        CRecordSet target(*this, "ExtenRec_Data");
        target.SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(target))
            return 0;
        for (; !source.IsEOF(); source.MoveNext()) {
            int type = source.Int("ExtenRec_Type_Id");
            QString piece = source.Text("ExtenRec_Data");
            if (IsSnapshot(type) || piece.isEmpty())
                continue;
            AddPiece(target, targetNetworkId, targetSubnetId, targetControllerId, source.Int("Object_Id"),
                     source.Int("Attribute_Id"), type, piece);
        }
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::GetExtensionRecordsFromSource(int networkId, unsigned char subnetId,
                                                          unsigned char controllerId, QVariant* out)
{
    if (!out)
        return 0;
    CRecordSet set(*this, "ExtenRec_Data");
    set.SetFilter(ControllerFilter(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return 1;
    static const char* const kColumns[] = {"Network_Id", "Subnet_Id",        "Controller_Id", "Object_Id",
                                           "Attribute_Id", "ExtenRec_Type_Id", "ExtenRec_Data"};
    QVariantList rows;
    for (; !set.IsEOF(); set.MoveNext()) {
        QVariantList row;
        for (const char* column : kColumns) {
            QVariant value = set.Value(column);
            row << (QLatin1String(column) == QLatin1String("ExtenRec_Data") ? QVariant(value.toString())
                                                                             : QVariant(value.toInt()));
        }
        row << QVariant();
        rows << QVariant(row);
    }
    *out = QVariant(rows);
    return 1;
}

int CCorvexProjectDatabase::CopyExtensionRecordsToDest(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, QVariant* in)
{
    if (!in)
        return 0;
    if (!in->isValid())
        return 1;
    if (in->typeId() != QMetaType::QVariantList)
        return 0;
    const QVariantList rows = in->toList();
    *in = QVariant();
    auto number = [](const QVariant& v) {
        bool ok = false;
        int n = v.toInt(&ok);
        return v.typeId() != QMetaType::QString && ok ? n : 0;
    };
    try {
        CTransaction tx(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE ") + ControllerFilter(networkId, subnetId, controllerId));
        for (const QVariant& rowValue : rows) {
            if (rowValue.typeId() != QMetaType::QVariantList)
                return 0;
            const QVariantList row = rowValue.toList();
            if (row.size() < 7)
                return 0;
            int type = number(row[5]);
            QString piece = row[6].typeId() == QMetaType::QString ? row[6].toString() : QString();
            if (IsSnapshot(type) || piece.isEmpty())
                continue;
            ExecuteSQL(QStringLiteral("INSERT INTO \"ExtenRec_Data\" (\"Network_Id\", \"Subnet_Id\", \"Controller_Id\", "
                                      "\"Object_Id\", \"Attribute_Id\", \"ExtenRec_Type_Id\", \"ExtenRec_Data\") "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {networkId, int(subnetId), int(controllerId), number(row[3]), number(row[4]), type, piece});
        }
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::GetEUIndexFromExtensionRecord(ControllerData& controller, NVFieldDetails& field,
                                                          unsigned char& unitIndex)
{
    const extlists::ExtensionReference reference = extlists::ExtensionReference::Decode(field.CAREFID);
    const std::optional<QString> item = extlists::ReferencedItem(*this, controller, field);
    if (!item || (reference.form != extlists::ExtensionReference::Unit
                  && reference.form != extlists::ExtensionReference::State))
        return 0;
    const std::optional<std::uint8_t> unit = extlists::TrailingUnitCode(*item);
    if (!unit)
        return 0;
    unitIndex = *unit;
    return 1;
}

int CCorvexProjectDatabase::UpdateTabInfoStruct(ControllerData controller, QList<TabInfo>& tabs)
{
    for (TabInfo& tab : tabs)
        if (tab.TemplateType > 399)
            UpdateTabInfoFromExtRecIfAny(controller, &tab);
    return 1;
}

int CCorvexProjectDatabase::UpdateTabInfoFromExtRecIfAny(ControllerData controller, TabInfo* tab)
{
    if (!tab)
        return 0;
    QString text;
    if (!GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                            static_cast<short>(tab->TemplateType), text, 0, 0))
        return 0;
    // Items "NV~field~label", each followed by ":"; the last ":" may be missing. A later item of the
    // same NV and field wins.
    QHash<QString, QString> labels;
    for (const QString& item : text.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const std::optional<extlists::LabelItem> label = extlists::LabelItem::Parse(item))
            labels.insert(label->nv + QLatin1Char(':') + label->field, label->label);
    for (MonitorPointInfo& point : tab->Points) {
        auto found = labels.constFind(point.NVName + QLatin1Char(':') + point.NVField);
        if (found == labels.constEnd()) {
            point.RowNo = 255;
            continue;
        }
        point.Label = *found;
        point.RowNo = 0;
    }
    return 1;
}
