#pragma once
// The two tables in which a building manager (VN36A) and a plant controller (VN36C) name their loops
// and their points: "Object_Name_Table" and "User_Attribute_Name_Table". One reader of each for every
// module, over the controller's stored image and the catalogue layout of its model.
#include "BuildingManagers.h"
#include "CNVUtility.h"
#include "PointRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class CCorvexProjectDatabase;

// One whole entry of a "User_Attribute_Name_Table": the point's name and where its value lies (the
// node without the domain bit; unit 95 is no unit). A record beside ControllerData and the others, so
// that it does not meet nametables::AttributeEntry, the entry number of a name field. An entry for a
// field of a controller's NV:
//
//     AttributeEntry e{pointrecords::FromField(field, nvIndex), name};
//     e.subnet = source.Subnet_ID;  e.node = source.Controller_ID;  e.unit = unit;
//     table.SetEntry(3, e, pluginkit::DeriveNodeAddressFlag(networkId));
struct AttributeEntry : pointrecords::PointRecord {
    QString name;
};

namespace nametables {

inline const QString kObjectNameTable = QStringLiteral("Object_Name_Table");
inline const QString kUserAttributeTable = QStringLiteral("User_Attribute_Name_Table");
// The header of a "User_Attribute_Name_Table", its first bytes: "TableType" and
// "Num_of_AttributeRecords".
inline constexpr int kAttributeHeaderBytes = 3;

// The kinds of loop a model names, each numbered from 1.
using Loop = models::Loop;

// How many loops of the kind the model names; 0 for a model without the table.
int LoopCount(int type, Loop kind);
// The name field of loop n of the kind; empty when the model has no such loop.
QString LoopNameField(int type, Loop kind, int n);

// A controller's "Object_Name_Table". Names are 18 characters; an image stored with 16 characters
// a name (shorter than the layout) is read in that older layout, never past its end, and stored in
// the new one.
class ObjectNameTable {
public:
    ObjectNameTable(CCorvexProjectDatabase& db, const ControllerData& controller);
    ObjectNameTable(const ObjectNameTable&) = delete;
    ObjectNameTable& operator=(const ObjectNameTable&) = delete;

    bool Loaded() const { return m_loaded; }
    // The name of loop n of the kind; false (name untouched) when not loaded or no such loop. A VN36C
    // loop whose stored name is empty reads as the name the VN36C's pages give it ("Control_Loop_3").
    bool Read(Loop kind, int n, QString& name) const;
    // The name, empty when it cannot be read.
    QString Name(Loop kind, int n) const;
    // Every loop's name in the model's order: control, start/stop, logic loops (schedules left out).
    // False, with nothing listed, when one cannot be read.
    bool Names(QStringList& names) const;
    bool SetName(Loop kind, int n, const QString& name);
    // The controller's own name in the table.
    bool SetNodeName(const QString& name);
    // Stores the image as it is now; true when the database took it.
    bool Store();

private:
    bool ReadOldLayout(int index, QString& name) const;
    bool Upgrade();

    CCorvexProjectDatabase& m_db;
    ControllerData m_controller;
    QByteArray m_image; // the stored bytes
    mutable CNVUtility m_codec;
    bool m_loaded = false;
    bool m_oldLayout = false;
};

// The number of a user attribute entry's name field: "Analog_Input_3", "Attribute_Name_40",
// "Remote_Sensor_AI_8"; empty for an entry the model does not name.
QString AttributeNameField(int type, int entry);
// The entry whose name field is base + n ("Digital_Input_", 2); 0 when the model names none.
int AttributeEntry(int type, const QString& base, int n);
// How many entries the model's table holds; 0 for a model without the table.
int AttributeEntries(int type);

// The entries the model's plug-in writes: 1 to 100 of a VN36A, 1 to 154 of a VN36C; 0 for a model
// without the table.
int LastWrittenEntry(int type);

// A controller's "User_Attribute_Name_Table", an entry's fields by entry number. An image stored
// shorter than the catalogue's reads as the catalogue's default where it ends, and is stored whole.
class UserAttributeTable {
public:
    UserAttributeTable(CCorvexProjectDatabase& db, const ControllerData& controller);
    UserAttributeTable(const UserAttributeTable&) = delete;
    UserAttributeTable& operator=(const UserAttributeTable&) = delete;

    bool Loaded() const { return m_loaded; }
    bool Name(int entry, QString& name) const;
    bool SetName(int entry, const QString& name);
    // The unit of entry n alone (its "EUI_" field).
    bool Unit(int entry, std::uint8_t& unit) const;
    bool SetUnit(int entry, std::uint8_t unit);
    // Entry n whole; an entry without a name field reads an empty name. Nothing when the table is not
    // loaded, the model has no such entry or a field cannot be read.
    std::optional<::AttributeEntry> Entry(int entry) const;
    // Writes entry n whole (the name where the entry has a name field), the node with the domain bit
    // (0x80 or 0); data type and length as given. False, nothing written, for an entry beyond
    // LastWrittenEntry; false when a field refused.
    bool SetEntry(int entry, const ::AttributeEntry& e, std::uint8_t domainBit);
    // Subnet to SNVT type become 0; the name becomes empty and the unit 95 unless keepNameAndUnit.
    // False, nothing written, for an entry beyond LastWrittenEntry.
    bool ClearEntry(int entry, bool keepNameAndUnit);
    // "TableType" and "Num_of_AttributeRecords": 1 and 100 for a VN36A, 1 and 155 for a VN36C.
    bool SetHeader(int tableType, int count);
    bool Header(int& tableType, int& count) const;
    // A byte or 16-bit field of an entry by its base name ("EUI_", "Node_", "Nvindex_").
    bool Byte(const QString& base, int entry, std::uint8_t& value) const;
    bool SetByte(const QString& base, int entry, std::uint8_t value);
    bool Word(const QString& base, int entry, unsigned short& value) const;
    bool SetWord(const QString& base, int entry, unsigned short value);
    // The codec over the image, for what the entry operations do not name.
    CNVUtility& Codec() { return m_codec; }
    bool Store();

private:
    CCorvexProjectDatabase& m_db;
    ControllerData m_controller;
    mutable CNVUtility m_codec;
    bool m_loaded = false;
};

} // namespace nametables
