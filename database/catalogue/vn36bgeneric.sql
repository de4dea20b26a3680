-- Catalogue of the VN36B controller (controller type 43).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (43,  'VN36B',             'VN36B', 'VN36B',       10, 'vn36b.bmp',    'vn36bconfig',      1, 1, 1, 0, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (43, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (43, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (43, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (43, 'nciApplVer', 9, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (43, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (43, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (43, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (43, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (43, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (43, 'nvoAlarm',    6, 2, 1,  0, 1, 0, '0000', 'Alarm'),
  (43, 'nviTimeSet',  7, 7, 0, 84, 1, 0, '00000000000000', 'Time Set'),
  (43, 'nvoDemand',   8, 2, 1, 81, 1, 0, '0000', 'Demand');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (43, 'nviTimeSet', 'year',   0, 0, 0, 84, 95, 0, '', 'Year',   0, 1, 1, 0, 0),
  (43, 'nviTimeSet', 'month',  2, 0, 0, 84, 95, 0, '', 'Month',  0, 1, 2, 1, 12),
  (43, 'nviTimeSet', 'day',    3, 0, 0, 84, 95, 0, '', 'Day',    0, 1, 3, 1, 31),
  (43, 'nviTimeSet', 'hour',   4, 0, 0, 84, 95, 0, '', 'Hour',   0, 1, 4, 0, 23),
  (43, 'nviTimeSet', 'minute', 5, 0, 0, 84, 95, 0, '', 'Minute', 0, 1, 5, 0, 59),
  (43, 'nviTimeSet', 'second', 6, 0, 0, 84, 95, 0, '', 'Second', 0, 1, 6, 0, 59),
  (43, 'nvoDemand',  'Demand', 0, 0, 0, 81, 98, 0, '', 'Demand Level', 8, 2, 1, 0, 100);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (43, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (43, 'nciApplVer',    '000000000000', 6);

-- Schedule outputs: "nvoTodEventCmd_<k>_<j>" sends global schedule k to a whole controller (j 0) or to
-- a VN36C's object j + 1; demand-limit outputs: "nvoDlcShed_<k>_<j>" sheds load k the same way.
WITH RECURSIVE
  k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 19),
  j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 43, 'nvoTodEventCmd_' || k.n || '_' || j.n, 100 + 50 * k.n + j.n, 4, 1, 128, 1, 0, '00000000',
       'Schedule ' || (k.n + 1) || ' Event ' || (j.n + 1)
FROM k, j ORDER BY k.n, j.n;

WITH RECURSIVE
  k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 49),
  j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 43, 'nvoDlcShed_' || k.n || '_' || j.n, 1100 + 50 * k.n + j.n, 2, 1, 95, 1, 0, '0000',
       'Load ' || (k.n + 1) || ' Shed ' || (j.n + 1)
FROM k, j ORDER BY k.n, j.n;

-- Demand-limit control: the settings, then 50 loads of 65 bytes from byte 39 (Int 8 bits, Long 16,
-- Double 32, Float a 32-bit float, a load name 30 characters).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (43, 'Demand_Limit_Control_Config', 0, 1, 1, 0, 3289, 1, 1),
  (43, 'Load_Assignment_File',        0, 1, 120, 3289, 720, 1, 1);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size") VALUES
  (43, 'Demand_Limit_Control_Config', 'DlcServiceDisable',       0, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'GlobalScheduleKey',       1, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'PulseMeterSubnetId',      5, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'PulseMeterNodeId',        6, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'OccupiedPeakSetPoint',    7, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'UnOccupiedPeakSetPoint', 11, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'StandByPeakSetPoint',    15, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'OccupiedDeadBand',       19, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'UnOccupiedDeadBand',     23, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'StandByDeadBand',        27, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'DemandWindowPeriod',     31, 0, 0),
  (43, 'Demand_Limit_Control_Config', 'StagingInterval',        35, 0, 0);

WITH RECURSIVE
  load(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM load WHERE n < 50),
  field(name, offset, size, position) AS (VALUES
    ('LoadNumber_', 0, 0, 1), ('LoadName_', 2, 30, 2), ('ShedType_', 32, 0, 3), ('MinShedTime_', 33, 0, 4),
    ('MaxShedTime_', 35, 0, 5), ('MinOntime_', 37, 0, 6), ('IsEnabled_', 39, 0, 7), ('SubnetID_', 40, 0, 8),
    ('NodeID_', 41, 0, 9), ('ObjectID_', 42, 0, 10), ('NvIndex_', 44, 0, 11), ('NvFieldIndex_', 46, 0, 12),
    ('NvFieldDataType_', 48, 0, 13), ('DisplayUnit_', 49, 0, 14), ('SysUnit_', 53, 0, 15), ('IsAbove_', 57, 0, 16),
    ('IsBelow_', 61, 0, 17))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 43, 'Demand_Limit_Control_Config', field.name || load.n, 39 + 65 * (load.n - 1) + field.offset, 0, field.size
FROM load, field ORDER BY load.n, field.position;

-- The load-object table: 120 entries of 6 bytes.
WITH RECURSIVE
  entry(m) AS (SELECT 1 UNION ALL SELECT m + 1 FROM entry WHERE m < 120),
  field(name, offset, position) AS (VALUES ('LoadNumber_', 0, 1), ('SubnetID_', 2, 2), ('NodeID_', 3, 3),
                                           ('ObjectID_', 4, 4))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 43, 'Load_Assignment_File', field.name || entry.m, 6 * (entry.m - 1) + field.offset, 0, 0
FROM entry, field ORDER BY entry.m, field.position;

-- Defaults of a VN36B never configured: no global schedule, no pulse meter, setpoints 1000, 100 and
-- 200 kW, deadbands 100, 10 and 20 kW, a 15-minute window, 20 s staging; every load unconfigured with
-- no unit (95); every load-object entry free.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'Demand_Limit_Control_Config',
       '00' || 'ffffffff' || '00' || '00' || '000003e8' || '00000064' || '000000c8' || '00000064' || '0000000a'
       || '00000014' || '0000000f' || '00000014'
       || replace(hex(zeroblob(50)), '00',
                  'ffff' || lower(hex(zeroblob(30))) || '00' || '0000' || '0000' || '0000' || '00' || '00' || '00'
                  || '0000' || '0000' || '0000' || '00' || '0000005f' || '0000005f' || '00000000' || '00000000'),
       43;
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'Load_Assignment_File', replace(hex(zeroblob(120)), '00', 'ffff00000000'), 43;
