// Images of a controller's file variables: rows of at most 64 hex digits per FV, joined in ID order.
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "ControllerValueRows.h"
#include "CNVUtility.h"
#include "CCorvexGenericDatabase_Rows.h"
#include "CStatementRows.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"
#include "ProjectImageReset.h"

#include <cmath>
#include <map>
#include <tuple>

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

namespace {

constexpr int kPieceDigits = 64;

const QString kVav2Misc = QStringLiteral("Vav2Miscellaneous");
constexpr int kVav2NewSize = 70;
constexpr int kVav2OldShortSize = 40;
constexpr int kVav2OldLongSize = 64;
constexpr int kVav2TextLength = 18;

void SelectNamed(CRecordSet& set, int networkId, int subnetId, int controllerId, const QString& name)
{
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId)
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

int SetFlags(CCorvexDatabase& db, CRecordSet& set, unsigned char state)
{
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    CTransaction tx(db);
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.SetValue("ChangedOrNot", int(state));
        set.Update();
    }
    return tx.Commit() ? 1 : 0;
}

} // namespace

int CCorvexProjectDatabase::CopyFileVarsFromGenToProjDbs(int networkId, unsigned char subnetId,
                                                         unsigned char controllerId, int type)
{
    CCorvexDatabase* catalogue = CatalogueFile(type);
    if (!catalogue)
        return 0;
    // A project without the table fails here, also for a type without rows.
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
        // A controller with part of its file variables would download a broken file: all or none.
        CTransaction tx(*this);
        // One prepared insert for every row; nothing is read back.
        const QString insert = QStringLiteral(
            "INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
            "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\", \"ChangedOrNot\") VALUES (?, ?, ?, ?, ?, ?, 1)");
        for (; !templ.IsEOF(); templ.MoveNext())
            ExecuteSQL(insert, {networkId, int(subnetId), int(controllerId), type & 0xFF, templ.Text("FileVarName"),
                                templ.Text("FileVarData")});
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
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
    // The old VAV II layouts were 40 and 64 bytes long; the current one is 70.
    if (name == kVav2Misc && (value.size() <= 2 * kVav2OldShortSize || value.size() == 2 * kVav2OldLongSize))
        ConvertVav2MiscValueToNewFormat(networkId, subnetId, controllerId, name, value);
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
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC, \"FileVarName\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    QStringList seen;
    for (; !set.IsEOF(); set.MoveNext()) {
        QString name = set.Text("FileVarName");
        // Rows added to an FV later lie after other FVs' rows: each FV is listed once.
        if (seen.contains(name))
            continue;
        seen << name;
        names << name;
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
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    return SetFlags(*this, set, state);
}

int CCorvexProjectDatabase::SetChangedOrNotStatusForFV(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, const QString& name,
                                                       unsigned char state)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    return SetFlags(*this, set, state);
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
    projectdb::DefaultsReset how;
    how.table = QStringLiteral("Controller_File_Variable_Data");
    how.typeColumn = QStringLiteral("Controller_Type_ID");
    how.nameColumn = QStringLiteral("FileVarName");
    how.copiedColumns = {QStringLiteral("FileVarData")};
    how.changedOrNot = 1;
    return projectdb::ResetRowsToCatalogueDefaults(*this, networkId, subnetId, controllerId, type, how);
}

namespace {

std::optional<QStringList> PiecesInOrder(CCorvexDatabase& db, int networkId, int subnetId, int controllerId)
{
    CRecordSet set(db, "Controller_File_Variable_Data");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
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
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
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
    return projectdb::CopyRowValuesBetween(*this, PiecesInOrder, WritePieces,
                                           {targetNetworkId, targetSubnetId, targetControllerId},
                                           {sourceNetworkId, sourceSubnetId, sourceControllerId});
}

int CCorvexProjectDatabase::CopyConfigFVInfoFromSource(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, QStringList& pieces)
{
    return projectdb::CopyRowValuesOut(*this, PiecesInOrder, {networkId, subnetId, controllerId}, pieces);
}

int CCorvexProjectDatabase::CopyConfigFVInfoToDest(const QStringList& pieces, int networkId, unsigned char subnetId,
                                                   unsigned char controllerId)
{
    return projectdb::CopyRowValuesIn(*this, WritePieces, pieces, {networkId, subnetId, controllerId});
}

int CCorvexProjectDatabase::FileVarCanBeCopied(int type, const QString& name)
{
    CCorvexDatabase* catalogue = CatalogueFile(type);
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

namespace {

ControllerData ReadController(CCorvexProjectDatabase& db, int networkId, unsigned char subnetId,
                              unsigned char controllerId)
{
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = subnetId;
    controller.Controller_ID = controllerId;
    db.Get_controller(controller);
    return controller;
}

// Writes the pieces into the FV's rows in ID order and marks them changed; pieces left over when
// the rows run out become rows of their own, and rows past the last piece are emptied so the image
// reads back as exactly the pieces.
void WriteImageRows(CRecordSet& set, const QStringList& pieces, int networkId, int subnetId, int controllerId,
                    int type, const QString& name)
{
    qsizetype k = 0;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext(), ++k) {
        set.Edit();
        set.SetValue("FileVarData", k < pieces.size() ? pieces[k] : QString());
        set.SetValue("ChangedOrNot", 1);
        set.Update();
    }
    for (; k < pieces.size(); ++k)
        AddRow(set, networkId, subnetId, controllerId, type, name, pieces[k]);
}

// The image over count rows of 64 digits each (one row takes it whole), written in one transaction.
bool WriteImage(CCorvexProjectDatabase& db, CRecordSet& set, const QString& image, int count, int networkId,
                int subnetId, int controllerId, int type, const QString& name)
{
    QStringList pieces;
    if (count > 1)
        db.SplitFVDataStringToMany(image, count, pieces);
    else
        pieces << image;
    try {
        CTransaction tx(db);
        WriteImageRows(set, pieces, networkId, subnetId, controllerId, type, name);
        return tx.Commit();
    } catch (const CDBException&) {
        return false;
    }
}

// The text in bytes [from, from + count), up to the first zero byte.
QString OldText(const unsigned char* bytes, int from, int count)
{
    QByteArray text;
    for (int i = from; i < from + count && bytes[i] != 0; ++i)
        text += char(bytes[i]);
    return QString::fromLatin1(text);
}

} // namespace

namespace {

// The catalogue's length of the controller's FV (the building manager's at the layout the project
// keeps); nothing when the catalogue does not describe it.
std::optional<int> CatalogueLengthOf(unsigned char type, const QString& name)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    QString version = type == ctype::VN36A ? QStringLiteral("2.4") : QString();
    QString fvName = name;
    int fileIndex = 0, offset = 0, length = 0;
    unsigned char fvClass = 0;
    if (!m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, fvName, fileIndex, offset, length, fvClass, version))
        return std::nullopt;
    return length;
}

} // namespace

int CCorvexProjectDatabase::SetFVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               const QString& name, const QString& value)
{
    ControllerData controller = ReadController(*this, networkId, subnetId, controllerId);
    unsigned char type = static_cast<unsigned char>(controller.Controller_Type);
    // Without the catalogue's length the value cannot be checked, and storing it as empty would
    // lose the FV.
    const std::optional<int> catalogueLength = CatalogueLengthOf(type, name);
    if (!catalogueLength)
        return 0;
    const int length = *catalogueLength;
    QString image = value;
    if (length != image.size() / 2 && 2 * qsizetype(length) < image.size())
        image.truncate(2 * qsizetype(length));

    QString stored;
    GetFVDataFromProjDbs(networkId, subnetId, controllerId, name, stored);
    if (stored.compare(image, Qt::CaseInsensitive) == 0)
        return 1;
    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    int rows = set.GetRecordCount();
    // A multi-row FV holds 64 digits a row: an image that does not fit would lose its tail.
    if (rows > 1 && image.size() > qsizetype(rows) * kPieceDigits)
        return 0;
    return WriteImage(*this, set, image, rows, networkId, subnetId, controllerId, type, name) ? 1 : 0;
}

bool CCorvexProjectDatabase::CutFVDataToCatalogueLength(const QList<int>& networkIds, std::vector<ImageCut>& cut)
{
    cut.clear();
    using NodeKey = std::tuple<qint64, qint64, qint64>; // network, subnet and controller ids
    // Each controller's model as its record gives it (the first row of its node).
    const QSet<int> networks(networkIds.cbegin(), networkIds.cend());
    std::map<NodeKey, unsigned char> types;
    Run(QStringLiteral("SELECT \"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\" FROM "
                       "\"Controllers\" ORDER BY \"ID\""),
        {}, [&](CStatementRows& rows) {
            while (rows.next()) {
                if (networks.contains(int(rows.integer(0))))
                    types.try_emplace({rows.integer(0), rows.integer(1), rows.integer(2)},
                                      static_cast<unsigned char>(rows.integer(3)));
            }
        });
    // Each model's lengths read once, by name as the catalogue's column compares it (the building
    // manager's at the layout the project keeps, as CatalogueLengthOf reads them; the first row of a
    // name counts), and each spelling looked up once.
    struct Lengths {
        QHash<QString, int> byFolded;
        QHash<QString, std::optional<int>> bySpelling;
    };
    std::map<unsigned char, Lengths> lengths;
    const auto lengthOf = [&](unsigned char type, const QString& name) {
        auto [at, added] = lengths.try_emplace(type);
        Lengths& model = at->second;
        if (added) {
            static const QString ofModel = QStringLiteral(
                "SELECT \"Name\", \"FileVarLen\" FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? "
                "ORDER BY rowid");
            static const QString ofLayout = QStringLiteral(
                "SELECT \"Name\", \"FileVarLen\" FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? "
                "AND \"Version\" = '2.4' ORDER BY rowid");
            if (const auto* rows = CatalogueRows(type, type == ctype::VN36A ? ofLayout : ofModel))
                for (const QVariantList& row : *rows) {
                    const QString folded = catalogue::FoldedName(row.value(0).toString());
                    if (!model.byFolded.contains(folded))
                        model.byFolded.insert(folded, short(row.value(1).toLongLong()));
                }
        }
        if (const auto known = model.bySpelling.constFind(name); known != model.bySpelling.cend())
            return *known;
        const auto found = model.byFolded.constFind(catalogue::FoldedName(name));
        return *model.bySpelling.insert(name, found != model.byFolded.cend() ? std::optional<int>(*found)
                                                                              : std::nullopt);
    };

    // First the images that may be too long, by the bytes of their rows: no image holds more hex
    // digits than bytes, and the bytes are known without decoding the text. An image's name compares
    // as the column does (without regard to case, the letters of ASCII only), and only rows of the
    // spelling of its first row belong to it.
    struct Image {
        QString name;
        QByteArray stored; // the name as the engine keeps it, to compare rows with
        std::optional<int> length;
        qint64 bytes = 0;
    };
    struct Node {
        unsigned char type = 0;
        int networkId = 0, subnetId = 0, controllerId = 0;
        std::vector<Image> images; // in the order of their first rows
        bool asModel = true;       // the images so far are those of modelImages, in their order
    };
    // A controller most often holds the images another of its model holds, in the same order: the
    // first such controller's are known by model, and the next one's that match them need no search
    // and no look-up of their length.
    std::map<unsigned char, std::vector<Image>> modelImages;
    // Two names as the column compares them.
    const auto sameFolded = [](const QString& a, const QString& b) {
        if (a.size() != b.size())
            return false;
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
        for (qsizetype i = 0; i < a.size(); ++i)
            if (fold(a[i].unicode()) != fold(b[i].unicode()))
                return false;
        return true;
    };
    std::map<NodeKey, Node> nodes;
    Node* node = nullptr;
    std::optional<NodeKey> current;
    Image* last = nullptr; // the image of the row before
    // In the table's order: no look-up of each row by the node index.
    Run(QStringLiteral("SELECT \"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"FileVarName\", "
                       "length(CAST(\"FileVarData\" AS BLOB)) FROM \"Controller_File_Variable_Data\" ORDER BY \"ID\""),
        {}, [&](CStatementRows& rows) {
            while (rows.next()) {
                const NodeKey key{rows.integer(0), rows.integer(1), rows.integer(2)};
                if (key != current) {
                    current = key;
                    last = nullptr;
                    node = nullptr;
                    if (const auto type = types.find(key); type != types.end()) {
                        auto [at, added] = nodes.try_emplace(key);
                        node = &at->second;
                        if (added) {
                            *node = {type->second, int(std::get<0>(key)), int(std::get<1>(key)),
                                     int(std::get<2>(key)), {}, true};
                            node->images.reserve(modelImages[node->type].size());
                        }
                        else
                            node->asModel = false; // its rows come again after other controllers' rows
                    }
                }
                if (!node)
                    continue;
                // Most rows name their model's next image: compared as stored, no string is made.
                const QByteArrayView stored = rows.storedBytes(3);
                if (!last || QByteArrayView(last->stored) != stored) {
                    last = nullptr;
                    std::vector<Image>& model = modelImages[node->type];
                    const std::size_t k = node->images.size();
                    if (node->asModel && k < model.size() && QByteArrayView(model[k].stored) == stored) {
                        last = &node->images.emplace_back(Image{model[k].name, model[k].stored, model[k].length, 0});
                    } else {
                        const QString name = rows.text(3);
                        // The first controller of its model that holds more makes the model's
                        // images longer; any other goes its own way.
                        const bool extends = node->asModel && k == model.size();
                        node->asModel = false;
                        for (Image& image : node->images)
                            if (sameFolded(image.name, name)) {
                                last = &image;
                                break;
                            }
                        if (!last) {
                            last = &node->images.emplace_back(
                                Image{name, stored.toByteArray(), lengthOf(node->type, name), 0});
                            if (extends) {
                                model.push_back({name, last->stored, last->length, 0});
                                node->asModel = true;
                            }
                        }
                    }
                }
                if (QByteArrayView(last->stored) == stored)
                    last->bytes += rows.integer(4);
            }
        });
    std::vector<ImageCut> overlong;
    for (const auto& [key, held] : nodes)
        for (const Image& image : held.images)
            if (image.length && image.bytes > 2 * qint64(*image.length))
                overlong.push_back({held.networkId, held.subnetId, held.controllerId, image.name, 0, *image.length});
    if (overlong.empty())
        return true;

    // Then each of those row by row in ID order: the digits the FV keeps; the rows and their changed
    // marks stay.
    CTransaction tx(*this);
    for (ImageCut& image : overlong) {
        CRecordSet set(*this, "Controller_File_Variable_Data");
        SelectNamed(set, image.networkId, image.subnetId, image.controllerId, image.name);
        if (!OpenOrFail(set))
            continue;
        qsizetype kept = 2 * qsizetype(image.length);
        for (; !set.IsEOF(); set.MoveNext()) {
            const QString piece = set.Text("FileVarData");
            if (piece.size() <= kept) {
                kept -= piece.size();
                continue;
            }
            image.digits += int(piece.size() - kept);
            set.Edit();
            set.SetValue("FileVarData", piece.left(kept));
            set.Update();
            kept = 0;
        }
        if (image.digits)
            cut.push_back(image);
    }
    if (cut.empty() || tx.Commit())
        return true;
    cut.clear();
    return false;
}

int CCorvexProjectDatabase::GetChangedConfigFVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                QStringList& names, QStringList& values)
{
    CRecordSet set(*this, "Controller_File_Variable_Data");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"ChangedOrNot\" = 1"));
    set.SetSort(QStringLiteral("\"ID\" ASC, \"FileVarName\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    unsigned char type =
        static_cast<unsigned char>(ReadController(*this, networkId, subnetId, controllerId).Controller_Type);
    WriteDatabaseTrace(QStringLiteral("Before GetFVInfoFromGenDbs"));
    QStringList seen;
    for (; !set.IsEOF(); set.MoveNext()) {
        QString name = set.Text("FileVarName");
        // Rows added to an FV later lie after other FVs' rows: each FV is listed once.
        if (seen.contains(name))
            continue;
        seen << name;
        WriteDatabaseTrace(QStringLiteral("Before GetFVInfoFromGenDbs") + name);
        int downloadable = 0;
        if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, downloadable))
            downloadable = 0;
        WriteDatabaseTrace(QStringLiteral("After GetFVInfoFromGenDbs") + name);
        if (downloadable)
            names << name;
    }
    for (qsizetype i = values.size(); i < names.size(); ++i) {
        QString value;
        GetFVDataFromProjDbs(networkId, subnetId, controllerId, names[i], value);
        values << value;
    }
    return int(names.size());
}

bool CCorvexProjectDatabase::HasChangedImages(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    static const QString changedNV = QStringLiteral(
        "SELECT 1 FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
        "AND \"ChangedOrNot\" = 1 LIMIT 1");
    static const QString changedFVs = QStringLiteral(
        "SELECT DISTINCT \"FileVarName\" FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ? AND "
        "\"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"ChangedOrNot\" = 1");
    const QVariantList node{int(controllerId), networkId, int(subnetId)};
    bool changed = false;
    QStringList names;
    try {
        Run(changedNV, node, [&](CStatementRows& rows) { changed = rows.next(); });
        if (changed)
            return true;
        Run(changedFVs, node, [&](CStatementRows& rows) {
            while (rows.next())
                names << rows.value(0).toString();
        });
    } catch (const CDBException&) {
        // A table that cannot be read holds nothing to download, as for the lists of changed images.
        return false;
    }
    if (names.isEmpty() || !m_pDLLGenDbsPtr)
        return false;
    auto type = static_cast<unsigned char>(ReadController(*this, networkId, subnetId, controllerId).Controller_Type);
    for (QString& name : names) {
        int downloadable = 0;
        if (m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, downloadable) && downloadable)
            return true;
    }
    return false;
}

int CCorvexProjectDatabase::GetDataFromProjDBSForFileIndexX(int networkId, unsigned char subnetId,
                                                            unsigned char controllerId, unsigned char type,
                                                            int fileIndex, int length, unsigned char* buffer,
                                                            QString* missing)
{
    if (!m_pDLLGenDbsPtr || !buffer || length < 0)
        return 0;
    QStringList names;
    if (!m_pDLLGenDbsPtr->GetFVsForFileIndexXInSortedOrderOfByteOffset(type, fileIndex, names))
        return 0;
    QString image;
    for (QString& name : names) {
        QString value;
        if (!GetFVDataFromProjDbs(networkId, subnetId, controllerId, name, value)) {
            if (missing)
                *missing = name;
            return 0;
        }
        int file = 0, offset = 0, size = 0;
        unsigned char fvClass = 0;
        unsigned char fvType = type;
        if (m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(fvType, name, file, offset, size, fvClass, QStringLiteral("2.4"))
            && size > 0) {
            const qsizetype digits = 2 * qsizetype(size);
            if (value.size() < digits) {
                QString fallback;
                m_pDLLGenDbsPtr->GetFVDataFromGenDbs(type, name, fallback);
                value += fallback.mid(value.size(), digits - value.size());
                value = value.leftJustified(digits, QLatin1Char('0'));
            }
            value.truncate(digits);
        }
        image += value;
    }
    projectdb::FromHex(image, buffer, length);
    return 1;
}

int CCorvexProjectDatabase::ConvertVav2MiscValueToNewFormat(int networkId, unsigned char subnetId,
                                                            unsigned char controllerId, const QString& name,
                                                            QString& value)
{
    unsigned char old[kVav2OldShortSize];
    projectdb::FromHex(value, old, kVav2OldShortSize);
    QByteArray seed = value.toLatin1().left(2 * kVav2NewSize);
    CNVUtility codec;
    QString fvName = kVav2Misc;
    // A layout the catalogue cannot place would turn the old image into a wrong new one that is
    // never converted again: then the stored image stays as it is.
    if (!codec.InitFV(ctype::VAVII, fvName, seed.constData(), kVav2NewSize))
        return 0;
    QString field = QStringLiteral("AsiaUnit");
    bool placed = codec.SetCharFieldType(field, old[0]) != 0;
    field = QStringLiteral("FlowPickupName");
    QString text = OldText(old, 1, kVav2TextLength);
    placed = codec.SetString(field, text) != 0 && placed;
    field = QStringLiteral("DuctAreaName");
    text = OldText(old, 1 + kVav2TextLength, kVav2TextLength);
    placed = codec.SetString(field, text) != 0 && placed;
    field = QStringLiteral("CalibrationFlag");
    placed = codec.SetCharFieldType(field, old[1 + 2 * kVav2TextLength]) != 0 && placed;
    if (!placed)
        return 0;
    QString converted;
    codec.GetFVResult(converted);

    CRecordSet set(*this, "Controller_File_Variable_Data");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    const int count = int(converted.size() / kPieceDigits) + 1;
    if (!WriteImage(*this, set, converted, count, networkId, subnetId, controllerId, ctype::VAVII, name))
        return 0;
    value = converted;
    return 1;
}
