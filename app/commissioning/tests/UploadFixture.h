#pragma once
// What the upload tests of the engine and of its dialogs share: simulated devices whose values all
// differ from the project's defaults, the VN36A's name table and loop configurations listed among its
// defaults in the test's catalogue copy, and a dump of every table an upload writes.
#include "CommissioningFixture.h"

#include "CCorvexDatabase.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"
#include "QueryRows.h"

namespace uploadtest {

// Commissioned devices: an FCU, a VN36A of version 2.4 with its LON files and its schedule memory file, a K2410 whose
// nvoData1 reports system mode 2 and sub-base type 4 and whose nciConfig, an H1017's, lists two heat stages it cannot have, and the other models that report a model.
inline const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000901 state=4 domain=123456 subnet=1 node=1
  nv 8 nciSetpoints 12 0a0b0c0d0e0f101112131415
  nv 10 nciFanConfig 1 25
  nv 12 nvoSensor 12 000600000000000000000834
  nv 18 nciDeviceName 18 46435520506c616e74000000000000000000
  file 0 8 8877665544332211
device HMR type=5 neuron=04A5C1000902 state=4 domain=123456 subnet=1 node=2
  nv 5 nroPgmVer 7 0000000002043c
  file 1 7935
  file 8 3303
device THERMO type=46 neuron=04A5C1000903 state=4 domain=123456 subnet=1 node=3
  nv 16 nciSetpoints 12 0102030405060708090a0b0c
  nv 8 nvoData1 6 020400000000
  file 0 64
  file 1 30
  file 2 9 840201000100100200
  file 3 27 07070672067200000000466e232d28633c00005a00462803060508
  file 4 4 03020a01
device DEZAD type=1 neuron=04A5C1000904 state=4 domain=123456 subnet=1 node=4
device VAV type=3 neuron=04A5C1000905 state=4 domain=123456 subnet=1 node=5
device HYD type=11 neuron=04A5C1000906 state=4 domain=123456 subnet=1 node=6
)";

// The VN36A's loop FVs that the shipped catalogue lays out without listing them among the defaults: a
// VN36A added afterwards holds them.
inline void ListVN36ALoopsAndNames()
{
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(ctype::VN36A)), 1);
    const auto list = [&](const QString& name, int length) {
        catalogue.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                             "\"FileVarData\") VALUES (?, ?, ?)",
                             {ctype::VN36A, name, QString(2 * length, QLatin1Char('0'))});
    };
    for (int n = 1; n <= 8; ++n)
        list(QStringLiteral("Start_Stop_Config%1").arg(n), 4);
    for (int n = 1; n <= 6; ++n)
        list(QStringLiteral("Flex_ThermSt_Config%1").arg(n), 12);
    catalogue.CloseConnection();
}

// Every row of the tables an upload writes, in a fixed order.
inline QStringList ProjectDump(CCorvexDatabase& db)
{
    QStringList rows;
    for (const char* table : {"Config_NV", "Controller_File_Variable_Data", "Controllers", "ExtenRec_Data",
                              "HMRLocalPoints", "Objects"})
        rows << QString::fromLatin1(table)
             << testsupport::queryRows(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(QLatin1String(table)));
    return rows;
}

// The bytes as the project stores them: lower-case hex.
inline QString Hex(const lonproto::Bytes& bytes)
{
    return QString::fromStdString(lonproto::hex(bytes)).toLower();
}

} // namespace uploadtest
