#pragma once
// A generic controller's points for the program's own tests, kept out of the shipped catalogues: on
// the FCU (controller type 10) of a private catalogue copy, a bindable temperature output
// ("nvoSpaceTemp" 6; the input "nviSpaceTemp" 7 that its fields and lists name is the shipped one),
// configuration NVs ("nciSetpoints" 8, "nciFanConfig" 10) with
// their defaults, a status output ("nvoUnitStatus" 9) with enumerations, bound NVs and logical object
// points, and a configuration file variable "FCU_Parameters" (the model then
// says it moves file variables). The tests of bindings, restore, network groups, monitoring, the
// catalogue queries, the value codec, commissioning and replication use them as any controller's
// points; the FCU's own pages neither read nor write them. The building manager (type 5) takes two of
// them as remote points and feeds the FCU's "nviSpaceTemp" from its outdoor temperature. The VAV II
// (type 3) gets two outputs of its own, "nvoSpaceTemp" 6 and "nvoFlow" 10, for the tests that bind
// between boxes of one model.
//
//     testsupport::TempDir catalogues;
//     testsupport::UseCataloguesWithGenericPoints(catalogues);   // every shipped catalogue, privately
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "ControllerModels.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

inline constexpr const char* kGenericPointsSql = R"sql(
UPDATE "Controller" SET "HasFileVariables" = 1 WHERE "Type_ID" = 10;
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoSpaceTemp',  6,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (10, 'nciSetpoints',  8, 12, 0, 106, 0, 1, '0960096008fc07d007d00708', 'Setpoints'),
  (10, 'nvoUnitStatus', 9, 10, 1, 112, 1, 0, '00000000000000000000', 'Unit Status'),
  (10, 'nciFanConfig', 10,  1, 0,   0, 0, 1, '10', 'Fan Configuration');

-- Fields: 16-bit temperatures in hundredths of a degree; the fan configuration packs bit fields.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (10, 'nvoSpaceTemp',  'SpaceTemp',             0, 0, 0, 105, 62, 0, '',           'FCU Space Temp',      8, 1, 1, -10, 50),
  (10, 'nviSpaceTemp',  'RemoteTemp',            0, 0, 0, 105, 62, 0, '',           'FCU Remote Temp',     0, 1, 2, -10, 50),
  (10, 'nciSetpoints',  'occupied_cool',         0, 0, 0, 105, 62, 0, '',           'Occupied Cooling',    8, 2, 1, 10, 35),
  (10, 'nciSetpoints',  'standby_cool',          2, 0, 0, 105, 62, 0, '',           'Standby Cooling',     8, 2, 2, 10, 35),
  (10, 'nciSetpoints',  'unoccupied_cool',       4, 0, 0, 105, 62, 0, '',           'Unoccupied Cooling',  8, 2, 3, 10, 35),
  (10, 'nciSetpoints',  'occupied_heat',         6, 0, 0, 105, 62, 0, '',           'Occupied Heating',    8, 2, 4, 10, 35),
  (10, 'nciSetpoints',  'standby_heat',          8, 0, 0, 105, 62, 0, '',           'Standby Heating',     8, 2, 5, 10, 35),
  (10, 'nciSetpoints',  'unoccupied_heat',      10, 0, 0, 105, 62, 0, '',           'Unoccupied Heating',  8, 2, 6, 10, 35),
  (10, 'nvoUnitStatus', 'mode',                  0, 0, 0, 112, 95, 7, 'hvac_t',     'Unit Mode',           8, 3, 1, 0, 0),
  (10, 'nvoUnitStatus', 'heat_output_primary',   1, 0, 0, 112, 98, 0, '',           'Heating Output',      8, 3, 2, 0, 100),
  (10, 'nvoUnitStatus', 'heat_output_secondary', 3, 0, 0, 112, 98, 0, '',           'Heating Output 2',    0, 3, 3, 0, 100),
  (10, 'nvoUnitStatus', 'cool_output',           5, 0, 0, 112, 98, 0, '',           'Cooling Output',      8, 3, 4, 0, 100),
  (10, 'nvoUnitStatus', 'econ_output',           7, 0, 0, 112, 98, 0, '',           'Economiser Output',   0, 3, 5, 0, 100),
  (10, 'nvoUnitStatus', 'fan_output',            9, 0, 0, 112, 98, 0, '',           'Fan Output',          8, 3, 6, 0, 100),
  (10, 'nciFanConfig',  'FanMode',               0, 0, 2,   0, 95, 8, 'fan_mode_t', 'Fan Mode',            8, 4, 1, 0, 0),
  (10, 'nciFanConfig',  'FanContinuous',         0, 2, 1,   0, 95, 0, '',           'Fan Continuous',      0, 4, 2, 0, 1),
  (10, 'nciFanConfig',  'FanSpeeds',             0, 4, 3,   0, 95, 0, '',           'Fan Speeds',          0, 4, 3, 1, 3);

INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (10, 'hvac_t', 'HVAC_AUTO', 0), (10, 'hvac_t', 'HVAC_HEAT', 1), (10, 'hvac_t', 'HVAC_MRNG_WRMUP', 2),
  (10, 'hvac_t', 'HVAC_COOL', 3), (10, 'hvac_t', 'HVAC_NIGHT_PURGE', 4), (10, 'hvac_t', 'HVAC_PRE_COOL', 5),
  (10, 'hvac_t', 'HVAC_OFF', 6),
  (10, 'fan_mode_t', 'FAN_AUTO', 0), (10, 'fan_mode_t', 'FAN_ON', 1), (10, 'fan_mode_t', 'FAN_OFF', 2);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (10, 'nciSetpoints',  '0960096008fc07d007d00708', 12),
  (10, 'nciFanConfig',  '10', 1);

INSERT INTO "Bound_NV" ("Controller_Type", "NVName", "Direction") VALUES
  (10, 'nvoSpaceTemp', 1), (10, 'nviSpaceTemp', 0);

INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (10, 8500, 'nvoSpaceTemp', 6, 'Space Comfort Controller'),
  (10, 8500, 'nviSpaceTemp', 7, 'Space Comfort Controller'),
  (10, 8500, 'nvoUnitStatus', 9, 'Space Comfort Controller');

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (10, 'FCU_Parameters', 0, 1, 1, 0, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('FCU_Parameters', '00010203', 10);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('FCU_Parameters', '04050607', 10);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (10, 'FCU_Parameters', 'ValveStroke', 0, 0, 0, 0, 73, 0, '', 'Valve Stroke Time', 0, 5, 1, 0, 600),
  (10, 'FCU_Parameters', 'MinFanSpeed', 2, 0, 0, 0, 98, 0, '', 'Minimum Fan Speed', 0, 5, 2, 0, 100);
)sql";

inline constexpr const char* kVav2GenericPointsSql = R"sql(
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nvoSpaceTemp', 6,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (3, 'nvoFlow',     10,  2, 1,  15, 1, 0, '0000', 'Air Flow');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (3, 'nvoSpaceTemp', 'SpaceTemp', 0, 0, 0, 105, 62, 0, '', 'VAV Space Temp', 8, 1, 1, -10, 50),
  (3, 'nvoFlow',      'Flow',      0, 0, 0,  15, 87, 0, '', 'VAV Air Flow',   8, 2, 1, 0, 5000);
)sql";

inline constexpr const char* kGenericRemotePointsSql = R"sql(
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('AI', 5, 10, 0, 3, 105, 'nvoSpaceTemp',  'SpaceTemp', 1, 'FCU Space Temp'),
  ('AI', 5, 10, 0, 1, 112, 'nvoUnitStatus', '',          1, 'FCU Unit Status');
INSERT INTO "Associate" ("Master_Controller_type", "Remote_Controller_Type", "Master_nv", "Remote_nv", "Master_nv_type",
                         "Remote_IO") VALUES
  (5, 10, 'nvoOutsideTemp', 'nviSpaceTemp', 105, 0);
)sql";

// The statements run on a catalogue file (a private copy); fails when the check finds no row.
inline ::testing::AssertionResult RunCatalogueSql(const QString& catalogueFile, const char* sql, const char* check)
{
    CCorvexDatabase catalogue;
    if (catalogue.OpenFile(catalogueFile) != 1)
        return ::testing::AssertionFailure() << "cannot open " << catalogueFile.toStdString();
    for (const QString& statement : QString::fromLatin1(sql).split(QLatin1String(";\n"), Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            catalogue.ExecuteSQL(statement);
    const bool added = catalogue.Scalar(QLatin1String(check)).toInt() > 0;
    catalogue.CloseConnection();
    return added ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "rows not added";
}

// The generic points added to the FCU's rows of its catalogue file (a private copy).
inline ::testing::AssertionResult AddGenericPoints(const QString& catalogueFile)
{
    return RunCatalogueSql(catalogueFile, kGenericPointsSql,
                           "SELECT COUNT(*) FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = 10 AND "
                           "\"NV_Name\" = 'nvoSpaceTemp'");
}
// The VAV II's two outputs added to its catalogue file (a private copy).
inline ::testing::AssertionResult AddVav2GenericPoints(const QString& catalogueFile)
{
    return RunCatalogueSql(catalogueFile, kVav2GenericPointsSql,
                           "SELECT COUNT(*) FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = 3 AND "
                           "\"NV_Name\" = 'nvoFlow'");
}
// The building manager's remote points of them added to its catalogue file (a private copy).
inline ::testing::AssertionResult AddGenericRemotePoints(const QString& catalogueFile)
{
    return RunCatalogueSql(catalogueFile, kGenericRemotePointsSql,
                           "SELECT COUNT(*) FROM \"RemotePointSel\" WHERE \"Remote_controller_type\" = 10");
}

// Every shipped catalogue copied into dir, the FCU's and the VAV II's with the generic points, and the program's
// catalogue folder pointed there (until the test sets it again).
inline ::testing::AssertionResult UseCataloguesWithGenericPoints(const TempDir& dir)
{
    const QDir shipped(binDirectory() + QStringLiteral("/Database"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        if (name == QLatin1String("project.mdb"))
            continue;
        QFile::remove(dir.file(name));
        if (!QFile::copy(shipped.filePath(name), dir.file(name)))
            return ::testing::AssertionFailure() << "cannot copy " << name.toStdString();
        QFile::setPermissions(dir.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ::testing::AssertionResult added = AddGenericPoints(dir.file(QLatin1String(models::Of(ctype::FCU).catalogue)));
    if (added)
        added = AddVav2GenericPoints(dir.file(QLatin1String(models::Of(ctype::VAVII).catalogue)));
    if (added)
        added = AddGenericRemotePoints(dir.file(QLatin1String(models::Of(ctype::VN36A).catalogue)));
    if (added)
        SetGenericDatabaseFolder(dir.path());
    return added;
}

} // namespace testsupport
