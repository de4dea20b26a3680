#pragma once
// Records in which catalogue answers travel. Members are filled from the catalogue columns of the
// same name; 16-bit columns are widened with their sign, byte columns read as unsigned.
#include <QList>
#include <QString>
#include <array>

// One network variable of one controller type (a "Controller_NV" row).
struct NetworkVariableDetails {
    unsigned char Controller_TypeID = 0;
    QString NV_Name;
    QString AliasNVName;
    int NV_Index = 0;
    unsigned char NV_Size = 0;
    unsigned char Array_Size = 0;
    unsigned char Offline = 0;
    unsigned char Bindable = 0;
    unsigned char Direction = 0; // 0 input, 1 output
    unsigned char Service_Type = 0;
    unsigned char Authenticated = 0;
    unsigned char Priority = 0;
    unsigned char SNVT_Type = 0;
    unsigned char Elements = 0;
    unsigned char Polled = 0;
    unsigned char Config = 0;
    QString Default_NVData; // hex text, two digits per byte
    unsigned char TarnMechType = 0;
};

// The catalogue row of one controller type (a "Controller" row without its plug-in name).
struct Controller_Details {
    int Type_ID = 0;
    QString Type_Name;
    QString Exten_Type;
    QString Product_String;
    int No_Of_NVs = 0;
    QString Bitmap_File_Name;
    unsigned char HasFileVariables = 0;
    unsigned char ChannelType = 0;
    unsigned char MajorVersion = 0;
    unsigned char MinorVersion = 0;
    unsigned char AddrTableEntries = 0;
    unsigned char MessageTags = 0;
    QString FirmwareFileName;
};

// One field of a network variable or file variable (a "Controller_Field" row).
struct NVFieldDetails {
    unsigned char Controller_Type_ID = 0;
    QString NVName;
    QString Field_Name;
    QString Data_Type; // names the enumeration in "Enum"
    int Byte_Offset = 0;
    unsigned char BitFieldOffset = 0; // least significant bit of a bit field, 0 = bit 0
    unsigned char Size = 0;           // bits for a bit field, bytes for a text or byte array
    int SNVT_Type = 0;
    unsigned char Scale2 = 0;
    int Engg_Units = 95; // 95: no unit
    unsigned char FieldDataType = 0;
    QString FieldAliasName;
    int CAREFID = 0;
    unsigned char ChangeType = 0;
    int Properties = 0; // non-zero puts the alias into the alias lists
    float LowLimit = 0;
    float HighLimit = 0;
    float Scaling = 0;
    int ObjectID = 0;
    int AttributeID = 0;
};

// One cached field: members 3 to 20 of NVFieldDetails, in the same order.
struct CCorvexNVFields {
    QString Field_Name;
    QString Data_Type;
    int Byte_Offset = 0;
    unsigned char BitFieldOffset = 0;
    unsigned char Size = 0;
    int SNVT_Type = 0;
    unsigned char Scale2 = 0;
    int Engg_Units = 95;
    unsigned char FieldDataType = 0;
    QString FieldAliasName;
    int CAREFID = 0;
    unsigned char ChangeType = 0;
    int Properties = 0;
    float LowLimit = 0;
    float HighLimit = 0;
    float Scaling = 0;
    int ObjectID = 0;
    int AttributeID = 0;
};

// Copies members 3 to 20 of a field record.
inline void CopyFieldDetails(const CCorvexNVFields& from, NVFieldDetails& to)
{
    to.Field_Name = from.Field_Name;
    to.Data_Type = from.Data_Type;
    to.Byte_Offset = from.Byte_Offset;
    to.BitFieldOffset = from.BitFieldOffset;
    to.Size = from.Size;
    to.SNVT_Type = from.SNVT_Type;
    to.Scale2 = from.Scale2;
    to.Engg_Units = from.Engg_Units;
    to.FieldDataType = from.FieldDataType;
    to.FieldAliasName = from.FieldAliasName;
    to.CAREFID = from.CAREFID;
    to.ChangeType = from.ChangeType;
    to.Properties = from.Properties;
    to.LowLimit = from.LowLimit;
    to.HighLimit = from.HighLimit;
    to.Scaling = from.Scaling;
    to.ObjectID = from.ObjectID;
    to.AttributeID = from.AttributeID;
}

// One "Associate" row: an NV association of a master type with a remote type.
struct AssociateInfo {
    QString MasterNV;
    QString RemoteNV;
    int MasterNVType = 0;
    unsigned char RemoteIO = 0;
};

// One "Enum" row.
struct EnumInfo {
    QString DataType;
    QString EnumName;
    int EnumValue = 0;
};

// One monitored value on a monitoring page.
struct MonitorPointInfo {
    unsigned char RowNo = 0;
    unsigned char ColNo = 0;
    QString Label;
    QString NVName;
    QString NVField;
    unsigned char FieldType = 0;
    int Reserved = 0;
    int GroupBoxID = 0;
};

// One NV (NVIndex >= 0) or file variable (NVIndex -1) that a monitoring page fetches.
struct MonitorNVInfo {
    QString NVName;
    int NVIndex = 0;
    std::array<unsigned char, 32> Value{}; // the fetched raw value
};

// One monitoring page.
struct TabInfo {
    unsigned char TabNo = 0; // 0-13
    QString Title;           // set by the monitoring side
    QList<MonitorPointInfo> Points;
    QList<MonitorNVInfo> NVList;
    int TemplateType = 0; // set by the monitoring side
};
