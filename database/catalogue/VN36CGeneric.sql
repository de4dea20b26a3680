-- Catalogue of the VN36C plant controller (controller type 30).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (30,  'VN36C',             'TDX',   'VN36C-TDX',   10, 'vn36c.bmp',    'VN36CController',  3, 1, 3, 0, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 8
-- (request 15, the 12-byte file request, position 14, status 13), through which files 1 and 3 travel.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (30, 'nviInUse', 8, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (30, 'nviFileReq', 15, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (30, 'nviFilePos', 14, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (30, 'nvoFileStatus', 13, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (30, 'nciDeviceName', 9, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (30, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000300', 'Program Version', 0),
  (30, 'nciApplVer', 123, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (30, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (30, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (30, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (30, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (30, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (30, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoPlantStatus', 7, 2, 1,   0, 1, 0, '0000', 'Plant Status'),
  (30, 'nvoOutsideTemp', 10, 2, 1, 105, 1, 0, '0000', 'Outside Temperature');

-- The send and receive times: the project's refresh time goes to NVs 2 and 4 and its failure-detect
-- time to NV 3, by index, in tenths of a second.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nciTdxSendT',  2, 2, 0, 107, 0, 1, '0226', 'Send Time'),
  (30, 'nciTdxRcvT',   3, 2, 0, 107, 0, 1, '0bb8', 'Receive Time'),
  (30, 'nciNodeSendT', 4, 2, 0, 107, 0, 1, '0226', 'Node Send Time');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (30, 'nciTdxSendT',  'TdxObjSendT',  0, 0, 0, 107, ''),
  (30, 'nciTdxRcvT',   'TdxObjRcvT',   0, 0, 0, 107, ''),
  (30, 'nciNodeSendT', 'NodeObjSendT', 0, 0, 0, 107, '');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (30, 'nvoPlantStatus',    'Running',        0, 0, 1, 0, 95, 0, '', 'Plant Running', 8, 1, 1, 0, 1),
  (30, 'nvoPlantStatus',    'Alarm',          0, 1, 1, 0, 95, 0, '', 'Plant Alarm',   8, 1, 2, 0, 1),
  (30, 'nvoOutsideTemp',    'OutsideTemp',    0, 0, 0, 105, 62, 0, '', 'TDX Outside Temp', 8, 2, 1, -40, 60),
  (30, 'Object_Name_Table', 'FTLoopName_0',   0, 0, 18, 0, 95, 0, '', 'Loop Name 1', 0, 3, 1, 0, 0),
  (30, 'Object_Name_Table', 'FTLoopName_1',  18, 0, 18, 0, 95, 0, '', 'Loop Name 2', 0, 3, 2, 0, 0);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (30, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (30, 'nciApplVer',    '000000000000', 6),
  (30, 'nciTdxSendT',   '0226', 2),
  (30, 'nciTdxRcvT',    '0bb8', 2),
  (30, 'nciNodeSendT',  '0226', 2);

-- Files 1 and 3 go whole in a full download; the object names follow the loops' configurations in
-- file 1 (which end at byte 520), the set points open file 3.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'Object_Name_Table', 1, 1, 1, 520, 918, 1, 1),
  (30, 'TDX_Config',        0, 2, 1, 800, 8, 1, 1),
  (30, 'Set_Point_Config',  3, 1, 1, 0, 64, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'Object_Name_Table', lower(hex(zeroblob(918))), 30;
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('TDX_Config',        '0000000000000000', 30),
  ('Set_Point_Config',  '00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000', 30);

INSERT INTO "Controller_Log_Type_Info" ("Controller_Type", "Log_Type", "FV_Config", "FV_Log", "Controller_Name") VALUES
  (30, 'Runtime', 'TDX_RuntimeConfig', 'TDX_RuntimeLog', 'VN36C');

-- The names of the 50 control objects in "Object_Name_Table", 18 characters each: 10 flexible loops,
-- 8 start/stop loops, 32 logic loops, then the controller's own name. Projects stored before the
-- names grew to 18 characters hold the 50 names at 16 characters each (800 bytes).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Object_Name_Table', 'FlexibleControlLoopName_' || i, 18 * (i - 1), 0, 18 FROM n WHERE i <= 10
UNION ALL
SELECT 30, 'Object_Name_Table', 'SSControlLoopName_' || i, 180 + 18 * (i - 1), 0, 18 FROM n WHERE i <= 8
UNION ALL
SELECT 30, 'Object_Name_Table', 'LogicLoopName_' || i, 324 + 18 * (i - 1), 0, 18 FROM n
UNION ALL
SELECT 30, 'Object_Name_Table', 'NodeObjectName_0', 900, 0, 18 FROM n WHERE i = 1;

-- The loops' configurations in file 1, which tell whether each loop drives an output: a start/stop
-- loop its digital output, a logic loop a digital or analog output, a flexible loop of a type (low four
-- bits of byte 0) an analog output or one of 16 digital outputs.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32)
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy")
SELECT 30, 'Flexible_Loop_Config' || i, 1, 1, 1, 20 * (i - 1), 20, 1, 1 FROM n WHERE i <= 10
UNION ALL
SELECT 30, 'Start_Stop_Config' || i, 1, 1, 1, 200 + 8 * (i - 1), 8, 1, 1 FROM n WHERE i <= 8
UNION ALL
SELECT 30, 'Logic_Configuration' || i, 1, 1, 1, 264 + 8 * (i - 1), 8, 1, 1 FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32),
  d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 16)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Flexible_Loop_Config' || i, 'Type', 0, 0, 4 FROM n WHERE i <= 10
UNION ALL
SELECT 30, 'Flexible_Loop_Config' || i, 'AO_Index1', 1, 0, 0 FROM n WHERE i <= 10
UNION ALL
SELECT 30, 'Flexible_Loop_Config' || i, 'DO_Index' || k, 1 + k, 0, 0 FROM n, d WHERE i <= 10
UNION ALL
SELECT 30, 'Start_Stop_Config' || i, 'DigitalOutSS', 0, 0, 0 FROM n WHERE i <= 8
UNION ALL
SELECT 30, 'Logic_Configuration' || i, 'OR_DO', 0, 0, 0 FROM n
UNION ALL
SELECT 30, 'Logic_Configuration' || i, 'DCAO_AO', 1, 0, 0 FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32)
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'Flexible_Loop_Config' || i, lower(hex(zeroblob(20))), 30 FROM n WHERE i <= 10
UNION ALL
SELECT 'Start_Stop_Config' || i, lower(hex(zeroblob(8))), 30 FROM n WHERE i <= 8
UNION ALL
SELECT 'Logic_Configuration' || i, lower(hex(zeroblob(8))), 30 FROM n;

-- Schedule inputs: the whole controller's, and object j + 1's "nviTodEventIn_<j>": the loops' (objects
-- 1 to 18) at index 72 + j, the logic loops' (objects 19 to 50) from 188 on.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (30, 'nviTodEvent', 252, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 0);
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviTodEventIn_' || n, CASE WHEN n < 18 THEN 72 + n ELSE 188 + n - 18 END, 4, 0, 128, 1, 0, '00000000',
       'Object ' || (n + 1) || ' Schedule' FROM j;

-- The cascade chain, bound by name when controllers are added and deleted.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoCascadeOut', 290, 2, 1, 28, 1, 0, '0000', 'Cascade Out'),
  (30, 'nviCascadeIn',  291, 2, 0, 28, 1, 0, '0000', 'Cascade In');

-- Demand-limit shed inputs: the whole controller's at 53, object j + 1's "nviDlcShedIn_<j>" at 54 + j
-- for the loops (objects 1 to 18), from 220 on for the logic loops.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nviDlcShed', 53, 2, 0, 95, 1, 0, '0000', 'DLC Shed');
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviDlcShedIn_' || n, CASE WHEN n < 18 THEN 54 + n ELSE 220 + n - 18 END, 2, 0, 95, 1, 0, '0000',
       'Object ' || (n + 1) || ' DLC Shed' FROM j;
-- Pulse counters on up to two digital inputs: counter c is enabled at 179 + c, preset at 181 + c and
-- read at 183 + c.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nviCounterEnable_0', 180, 1, 0, 0, 0, 0, '01', 'Counter 1 Enable'),
  (30, 'nviCounterEnable_1', 181, 1, 0, 0, 0, 0, '01', 'Counter 2 Enable'),
  (30, 'nviCounterPreset_0', 182, 2, 0, 8, 0, 0, '0000', 'Counter 1 Preset'),
  (30, 'nviCounterPreset_1', 183, 2, 0, 8, 0, 0, '0000', 'Counter 2 Preset'),
  (30, 'nvoCounter_0',       184, 2, 1, 8, 0, 0, '0000', 'Counter 1'),
  (30, 'nvoCounter_1',       185, 2, 1, 8, 0, 0, '0000', 'Counter 2');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (30, 'nviCounterEnable_0', 'CounterEnable_In1', 0, 0, 1, 0, ''),
  (30, 'nviCounterEnable_1', 'CounterEnable_In2', 0, 0, 1, 0, ''),
  (30, 'nvoCounter_0',       'Counter_Out1',      0, 0, 0, 8, ''),
  (30, 'nvoCounter_1',       'Counter_Out2',      0, 0, 0, 8, '');

-- The digital inputs in file 3: the kind of each (low four bits of its byte; 5 and 6 are the slow
-- and fast pulse counters) and the user's names of the points (16 characters each).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'Digital_Input_Config',      3, 1, 8, 64, 8, 1, 1),
  (30, 'User_Attribute_Name_Table', 3, 1, 1, 72, 2496, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('Digital_Input_Config', '0000000000000000', 30);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'User_Attribute_Name_Table', lower(hex(zeroblob(2496))), 30;
WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Digital_Input_Config', 'Kind' || n, n - 1, 0, 4 FROM i
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', 'Digital_Input_' || n, 128 + 16 * (n - 1), 0, 16 FROM i;

-- The states of the digital inputs: field "on_off[n]" of "nvoDISensor" is input n + 1. Its name and
-- its state texts are the user's, entry n of extension record 208 (a name and a digital unit; the
-- reference packs record type, entry, kind 2 and, in its top byte, the entry kind again).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoDISensor', 34, 8, 1, 0, 0, 0, '0000000000000000', 'Digital Inputs');
WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "Engg_Units", "FieldAliasName", "CAREFID", "Properties")
SELECT 30, 'nvoDISensor', 'on_off[' || n || ']', n, 0, 0, 251, 'DISwitch' || (n + 1) || '_LogicalState',
       208 + 256 * n + 2 * 65536 + 2 * 16777216, 8 FROM i;

-- The run-time meters of the flexible loops, kept on the device only (file 4, read and written by
-- file transfer): 32 bytes for loop n, its sixteen stages' hours as 16-bit values.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'FT_Runtime', 4, 1, 10, 0, 320, 0, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10),
  k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 16)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'FT_Runtime', 'ControlLoop' || i || '_RunTime_' || j, 32 * (i - 1) + 2 * (j - 1), 0, 0 FROM n, k;

-- Alarms: bit k of byte b of nvoAlarmStatus is set while alarm 8b + k + 1 is active; nvoAlarmLog
-- holds the last five log entries (alarm n into alarm, 128 + n back to normal, 0 empty).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoAlarmStatus', 186, 16, 1, 0, 0, 0, '00000000000000000000000000000000', 'Alarm Status'),
  (30, 'nvoAlarmLog',    187,  5, 1, 0, 0, 0, '0000000000', 'Alarm Log');
INSERT INTO "ControllerAlarmsLog" ("Controller_Type_ID", "Alarm_Log_Number", "Alarm_String") VALUES
  (30, 60, 'Supply fan failure'), (30, 61, 'Low water flow'), (30, 62, 'High discharge pressure'),
  (30, 63, 'Analog input out of range');

-- The remote I/O modules of slots 0 to 2, each bound to its module by the pairs of NVs of one size
-- and SNVT type: the 24 command outputs "nvoRemoteCmd_<k>" (90 + k; slot s drives its module's
-- "nviRemoteCmd[j]" from k = 8s + j), also the controller's remote analog outputs; the module's four
-- digital inputs into "nviRemoteSensor_<4s + n>" (124 + 4s + n); its analog inputs into
-- "nviRioAi_<s>" (136 + s); and the 24 spare digital command outputs "nvoDigCmdFree_<k>" (329 + k).
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 23)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nvoRemoteCmd_' || n, 90 + n, 2, 1, 95, 1, 0, '0000', 'Remote Output ' || (n + 1) FROM k
UNION ALL
SELECT 30, 'nviRemoteSensor_' || n, 124 + n, 2, 0, 95, 1, 0, '0000', 'Remote Sensor ' || (n + 1) FROM k WHERE n < 12
UNION ALL
SELECT 30, 'nviRioAi_' || n, 136 + n, 24, 0, 0, 1, 0, '000000000000000000000000000000000000000000000000',
       'RIO Slot ' || (n + 1) || ' Inputs' FROM k WHERE n < 3
UNION ALL
SELECT 30, 'nvoDigCmdFree_' || n, 329 + n, 2, 1, 95, 1, 0, '0000', 'Spare Digital Output ' || (n + 1) FROM k;

-- The remote I/O inputs' entries of the user attribute table, 31 to 60 (slot s, analog input i at
-- 31 + 6s + i, digital input n at 49 + 4s + n): their names (18 characters) and where each value
-- stands, after the names and units of the controller's own points.
WITH RECURSIVE k(n) AS (SELECT 31 UNION ALL SELECT n + 1 FROM k WHERE n < 60),
  field(base, offset) AS (VALUES ('Subnet_', 0), ('Node_', 1), ('ObjectID_', 2), ('AttributeID_', 4), ('Nvindex_', 6),
                                 ('ByteOffset_', 8), ('BitOffset_', 9), ('Datatype_', 10), ('Length_', 11),
                                 ('Scale_', 12), ('SNVTtype_', 13), ('EUI_', 14))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'User_Attribute_Name_Table', 'Remote_Sensor_AI_' || (n - 30), 1506 + 18 * (n - 31), 0, 18 FROM k WHERE n <= 48
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', 'Remote_Sensor_DI_' || (n - 48), 1506 + 18 * (n - 31), 0, 18 FROM k WHERE n > 48
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', field.base || n, 2046 + 15 * (n - 31) + field.offset, 0, 0 FROM k, field;

-- The remote I/O outputs' entries 131 to 154 (slot s, output j at 131 + 8s + j): their names and where
-- the loop that drives each output commands it, in the bytes before the inputs' entries; the table
-- keeps its length, so images stored before these entries were named read as they were.
WITH RECURSIVE k(n) AS (SELECT 131 UNION ALL SELECT n + 1 FROM k WHERE n < 154),
  field(base, offset) AS (VALUES ('Subnet_', 0), ('Node_', 1), ('ObjectID_', 2), ('AttributeID_', 4), ('Nvindex_', 6),
                                 ('ByteOffset_', 8), ('BitOffset_', 9), ('Datatype_', 10), ('Length_', 11),
                                 ('Scale_', 12), ('SNVTtype_', 13), ('EUI_', 14))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'User_Attribute_Name_Table', 'Remote_DO_' || (n - 130), 714 + 18 * (n - 131), 0, 18 FROM k
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', field.base || n, 1146 + 15 * (n - 131) + field.offset, 0, 0 FROM k, field;

-- The table's header: its type (1) and the number of entries it counts (155), in bytes no entry of the
-- layout takes.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size") VALUES
  (30, 'User_Attribute_Name_Table', 'TableType', 256, 0, 0),
  (30, 'User_Attribute_Name_Table', 'Num_of_AttributeRecords', 257, 0, 0);

-- The eight analog inputs' readings (floats, each in the unit its input is configured for) at their
-- fixed indexes 18 to 25.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nvoAISensor_' || n, 18 + n, 4, 1, 0, 1, 0, '00000000', 'Analog Input ' || (n + 1) FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Engg_Units", "FieldAliasName")
SELECT 30, 'nvoAISensor_' || n, 'AISensor_' || n, 0, 0, 4, 3, 95, 'Analog Input ' || (n + 1) FROM k;

-- Monitoring tab 1 (tab 0 is the local inputs' and error log's): the plant's status and outside
-- temperature, the first analog inputs and the first alarms. The page reads the fields by their kind,
-- size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 7, "Data_Type" = 'tdx_on_off_t'
WHERE "Controller_Type_ID" = 30 AND "NVName" = 'nvoPlantStatus' AND "Field_Name" IN ('Running', 'Alarm');
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.01
WHERE "Controller_Type_ID" = 30 AND "NVName" = 'nvoOutsideTemp' AND "Field_Name" = 'OutsideTemp';
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nvoAlarmLog', 'LastEvent', 0, 0, 1, 2, '', 'Last Alarm Event'
UNION ALL
SELECT 30, 'nvoAlarmStatus', 'Alarm' || (n + 1), 0, n, 1, 7, 'tdx_alarm_t', 'Alarm ' || (n + 1)
FROM (WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7) SELECT n FROM k);
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_on_off_t', 'OFF', 0), (30, 'tdx_on_off_t', 'ON', 1),
  (30, 'tdx_alarm_t', 'NORMAL', 0), (30, 'tdx_alarm_t', 'ALARM', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (30, 1, 'Status', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Plant', 30), (2, 'Analog Inputs', 30), (3, 'Alarms', 30);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (30, 1, 0, 0, 'Plant running',       'nvoPlantStatus', 'Running',     1, 7, 1),
  (30, 1, 0, 1, 'Plant alarm',         'nvoPlantStatus', 'Alarm',       1, 7, 1),
  (30, 1, 0, 2, 'Outside temperature', 'nvoOutsideTemp', 'OutsideTemp', 1, 10, 1),
  (30, 1, 0, 3, 'Analog input 1',      'nvoAISensor_0',  'AISensor_0',  1, 18, 2),
  (30, 1, 0, 4, 'Analog input 2',      'nvoAISensor_1',  'AISensor_1',  1, 19, 2),
  (30, 1, 0, 5, 'Analog input 3',      'nvoAISensor_2',  'AISensor_2',  1, 20, 2),
  (30, 1, 0, 6, 'Analog input 4',      'nvoAISensor_3',  'AISensor_3',  1, 21, 2),
  (30, 1, 1, 0, 'Alarm 1',             'nvoAlarmStatus', 'Alarm1',      1, 186, 3),
  (30, 1, 1, 1, 'Alarm 2',             'nvoAlarmStatus', 'Alarm2',      1, 186, 3),
  (30, 1, 1, 2, 'Alarm 3',             'nvoAlarmStatus', 'Alarm3',      1, 186, 3),
  (30, 1, 1, 3, 'Alarm 4',             'nvoAlarmStatus', 'Alarm4',      1, 186, 3),
  (30, 1, 1, 4, 'Alarm 5',             'nvoAlarmStatus', 'Alarm5',      1, 186, 3),
  (30, 1, 1, 5, 'Alarm 6',             'nvoAlarmStatus', 'Alarm6',      1, 186, 3),
  (30, 1, 1, 6, 'Alarm 7',             'nvoAlarmStatus', 'Alarm7',      1, 186, 3),
  (30, 1, 1, 7, 'Alarm 8',             'nvoAlarmStatus', 'Alarm8',      1, 186, 3),
  (30, 1, 1, 8, 'Last alarm event',    'nvoAlarmLog',    'LastEvent',   1, 187, 3);
