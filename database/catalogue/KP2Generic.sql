-- Catalogue of the Keypane 2.0 (controller type 35).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (35,  'Keypane 2.0',       'KP',    'KEYPANE-2',    8, 'keypane2.bmp', 'Keypane2',         2, 1, 2, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (35, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (35, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (35, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000200', 'Program Version', 0),
  (35, 'nciApplVer', 7, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (35, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (35, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (35, 'nciApplVer',    '000000000000', 6);

-- The alarms the display receives from the VN36A building managers it shows, bound to each one's
-- "nvoLocalBusAlarm" (same size and SNVT type).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (35, 'nviLocalBusAlarm', 1, 29, 0, 88, 1, 0, '0000000000000000000000000000000000000000000000000000000000', 'Local Bus Alarm');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (35, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (35, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (35, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (35, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (35, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, ''),
  (35, 'nroPgmVer', 'NodeType', 0, 0, 3, 36, ''),
  (35, 'nroPgmVer', 'MajorVersion', 3, 0, 0, 0, ''),
  (35, 'nroPgmVer', 'MinorVersion', 4, 0, 0, 0, ''),
  (35, 'nroPgmVer', 'BugVersion', 5, 0, 0, 0, '');

-- The display's configuration: file variables in memory files (class 2, the directory at
-- nroFileDirectory), all downloadable. The display's own description gives the fields, their access
-- widths and the capacities (204 devices in 3 records of 68, 270 objects in 3 records of 90,
-- 40 points per object, 8 splash rows, 50 groups, 4 VN36A devices, 4 VN36A and 10 VN36C objects with
-- local inputs); the texts' lengths, the order of the fields and the files are this catalogue's own:
-- each text as long as what it carries (group names 28, the splash rows' 30, the display's line, and
-- labels 18, object, input and alarm names 18 as the VN36A and VN36C name them), entries one after
-- the other.
--   file 0: the counts of devices, objects and groups, and the pass codes
--   file 1: the device list          file 2: the object list        file 3: the points of the objects
--   file 4: the splash rows          file 5: the groups             file 6: the VN36As' point alarms
--   file 7: the VN36A objects' local inputs                          file 8: the VN36C objects'
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy")
SELECT 35, '_nciNumPDL', 0, 2, 1, 0, 2, 1, 1
UNION ALL SELECT 35, '_nciNumLDL', 0, 2, 1, 2, 2, 1, 1
UNION ALL SELECT 35, '_nciNumGDL', 0, 2, 1, 4, 2, 1, 1
UNION ALL SELECT 35, 'NciPassword', 0, 2, 1, 6, 12, 1, 1
UNION ALL SELECT 35, '_nciPDL_' || i, 1, 2, 1, 204 * (i - 1), 204, 1, 1 FROM n WHERE i <= 3
UNION ALL SELECT 35, '_nciLDL_' || i, 2, 2, 1, 2700 * (i - 1), 2700, 1, 1 FROM n WHERE i <= 3
UNION ALL SELECT 35, '_nciNVSelectionInfo', 3, 2, 1, 0, 1890, 1, 1
UNION ALL SELECT 35, '_nciSplashScreenInfo', 4, 2, 1, 0, 432, 1, 1
UNION ALL SELECT 35, '_nciGroupEntryTable', 5, 2, 1, 0, 3200, 1, 1
UNION ALL SELECT 35, '_nciPointAlarmsInfoHmr' || i, 6, 2, 1, 962 * (i - 1), 962, 1, 1 FROM n WHERE i <= 4
UNION ALL SELECT 35, '_nciHmrLocalInputsInfo' || i, 7, 2, 1, 350 * (i - 1), 350, 1, 1 FROM n WHERE i <= 4
UNION ALL SELECT 35, '_nciTdxLocalInputsInfo' || i, 8, 2, 1, 466 * (i - 1), 466, 1, 1 FROM n;

-- Nothing configured: every record starts as zero bytes (no devices, objects or groups; pass codes 0000).
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT "Name", lower(hex(zeroblob("FileVarLen"))), 35 FROM "Controller_File_Variable_Info" WHERE "Type_ID" = 35;

-- Counts (16 bits) and the pass codes (three texts of 4 digits, one digit a byte).
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size") VALUES
  (35, '_nciNumPDL', 'nciNumPDL', 0, 0, 0),
  (35, '_nciNumLDL', 'nciNumLDL', 0, 0, 0),
  (35, '_nciNumGDL', 'nciNumGDL', 0, 0, 0),
  (35, 'NciPassword', 'Password_1', 0, 0, 4),
  (35, 'NciPassword', 'Password_2', 4, 0, 4),
  (35, 'NciPassword', 'Password_3', 8, 0, 4);

-- Device list: device k of a record in 3 bytes (subnet, node address with the domain bit, model).
WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3),
  k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 68),
  f(name, at) AS (VALUES ('bySubnet_', 0), ('byNodeAddress_', 1), ('byModelTypeIndex_', 2))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciPDL_' || n, f.name || i, 3 * (i - 1) + f.at, 0, 0 FROM r, k, f;

-- Object list: object k of a record in 30 bytes (device, name, object, kind, units status image of
-- 6 bytes, schedule reference).
WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3),
  k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 90),
  f(name, at, size) AS (VALUES ('byPhysDevIndex_', 0, 0), ('sName_', 1, 18), ('byObjectIndex_', 19, 0), ('eType_', 20, 0),
                               ('stStatus_', 21, 6), ('bySchedPhyIndex_', 27, 0), ('bySchedIndex_', 28, 0),
                               ('bySchedType_', 29, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciLDL_' || n, f.name || i, 30 * (i - 1) + f.at, 0, f.size FROM r, k, f;

-- Points of object m in 7 bytes: primary point, count, then the 40 selection bits, point j at bit
-- (j - 1) mod 8 of byte 2 + (j - 1) / 8.
WITH RECURSIVE m(o) AS (SELECT 1 UNION ALL SELECT o + 1 FROM m WHERE o < 270),
  j(b) AS (SELECT 1 UNION ALL SELECT b + 1 FROM j WHERE b < 40)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciNVSelectionInfo', 'PrimaryNV_Index_' || o, 7 * (o - 1), 0, 0 FROM m
UNION ALL
SELECT 35, '_nciNVSelectionInfo', 'NVCount_' || o, 7 * (o - 1) + 1, 0, 0 FROM m
UNION ALL
SELECT 35, '_nciNVSelectionInfo', 'NVSelection_' || b || '_' || o, 7 * (o - 1) + 2 + (b - 1) / 8, (b - 1) % 8, 1 FROM m, j;

-- Splash row r in 54 bytes: kind, column and text (plain rows), object position, point and label
-- (point rows).
WITH RECURSIVE k(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM k WHERE r < 8),
  f(name, at, size) AS (VALUES ('DataType_', 0, 0), ('ColumnNo_', 1, 0), ('DisplayText_', 2, 30), ('LDLIndex_', 32, 0),
                               ('NVIndex_', 34, 0), ('NVLabel_', 36, 18))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciSplashScreenInfo', f.name || r, 54 * (r - 1) + f.at, 0, f.size FROM k, f;

-- Group g in 64 bytes: name, count of objects (16 bits), then one bit per object, object m at bit
-- (m - 1) mod 8 of byte 30 + (m - 1) / 8.
WITH RECURSIVE k(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM k WHERE g < 50),
  m(o) AS (SELECT 1 UNION ALL SELECT o + 1 FROM m WHERE o < 270)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciGroupEntryTable', 'GroupName_' || g, 64 * (g - 1), 0, 28 FROM k
UNION ALL
SELECT 35, '_nciGroupEntryTable', 'ObjectCount_' || g, 64 * (g - 1) + 28, 0, 0 FROM k
UNION ALL
SELECT 35, '_nciGroupEntryTable', 'LogicalObject_' || o || '_' || g, 64 * (g - 1) + 30 + (o - 1) / 8, (o - 1) % 8, 1
FROM k, m;

-- A VN36A's point alarms: its node and subnet, then alarm s in 22 bytes (the point's node and
-- subnet, object and attribute ids of 16 bits, text of 18); A1 to A20 are slots 1 to 20, D1 to D20
-- 21 to 40.
WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 4),
  k(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM k WHERE s < 40),
  f(name, at, size) AS (VALUES ('NodeID_', 0, 0), ('SubentID_', 1, 0), ('ObjectID_', 2, 0), ('AttributeID_', 4, 0),
                               ('AlarmText_', 6, 18))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, '_nciPointAlarmsInfoHmr' || n, 'HMR_NodeID', 0, 0, 0 FROM r
UNION ALL
SELECT 35, '_nciPointAlarmsInfoHmr' || n, 'HMR_SubentID', 1, 0, 0 FROM r
UNION ALL
SELECT 35, '_nciPointAlarmsInfoHmr' || n, f.name || s, 2 + 24 * (s - 1) + f.at, 0, f.size FROM r, k, f;

-- Local inputs of a VN36A (12) or VN36C (16) object: the controller's subnet and node, then input i in
-- 29 bytes (NV index of 16 bits, byte and bit offset, data type, length, scale, the four units, name).
WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 10),
  k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 16),
  rec(name, count, inputs) AS (VALUES ('_nciHmrLocalInputsInfo', 4, 12), ('_nciTdxLocalInputsInfo', 10, 16)),
  f(name, at, size) AS (VALUES ('NvIndex_', 0, 0), ('ByteOffset_', 2, 0), ('BitOffset_', 3, 0), ('DataType_', 4, 0),
                               ('Length_', 5, 0), ('Scale_', 6, 0), ('Native_Unit_', 7, 0), ('English_Unit_', 8, 0),
                               ('Metric_Unit_', 9, 0), ('User_Unit_', 10, 0), ('Name_', 11, 18))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 35, rec.name || n, 'SubentID', 0, 0, 0 FROM rec, r WHERE n <= rec.count
UNION ALL
SELECT 35, rec.name || n, 'NodeID', 1, 0, 0 FROM rec, r WHERE n <= rec.count
UNION ALL
SELECT 35, rec.name || n, f.name || i, 2 + 29 * (i - 1) + f.at, 0, f.size FROM rec, r, k, f
WHERE n <= rec.count AND i <= rec.inputs;
