-- Catalogue of the VN36A building manager (controller type 5).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (5,   'VN36A',             'HMR',   'VN36A-HMR',   10, 'vn36a.bmp',    'HMRDLL',           3, 1, 2, 4, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files:
-- request 17 (the 12-byte file request), position 16, status 15 and in-use 11 go together; the
-- schedules travel in memory file 1 through the file directory. The project's refresh time goes to
-- NVs 2 and 4 and its failure-detect time to NV 3, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (5, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (5, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (5, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (5, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (5, 'nciHmrSendT', 2, 2, 0, 107, 0, 1, 0, 0, '0226', 'Send Heartbeat', 0),
  (5, 'nciHmrRcvT', 3, 2, 0, 107, 0, 1, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (5, 'nciNodeSendT', 4, 2, 0, 107, 0, 1, 0, 0, '0226', 'Minimum Send Time', 0),
  (5, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0),
  (5, 'nciDeviceName', 19, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (5, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000204', 'Program Version', 0),
  (5, 'nciApplVer', 18, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (5, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (5, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (5, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (5, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoOutsideTemp', 7, 2, 1, 105, 1, 0, '0000', 'Outside Temperature'),
  (5, 'nviTimeSet',     8, 7, 0,  84, 1, 0, '00000000000000', 'Time Set');

-- The outside humidity and the building's occupancy, which thermostats may take as their sensors,
-- and the input a wireless receiver's sensor-node output is bound to (the restore checks that
-- binding at index 13).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoOutsideRH',  12, 2, 1,  81, 1, 0, '0000', 'Outside Humidity'),
  (5, 'nviSensorNode', 13, 2, 0,   0, 1, 0, '0000', 'Sensor Node'),
  (5, 'nvoOccupancy',  14, 1, 1, 109, 1, 0, 'ff', 'Building Occupancy');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (5, 'nvoOutsideTemp', 'OutsideTemp', 0, 0, 0, 105, 62, 0, '', 'Outside Temp', 8, 1, 1, -40, 60),
  (5, 'HMR_General',    'SiteNumber',  0, 0, 0,   0, 95, 0, '', 'Site Number', 0, 2, 1, 0, 999),
  (5, 'HMR_General',    'DstEnable',   2, 0, 1,   0, 95, 0, '', 'Daylight Saving', 0, 2, 2, 0, 1),
  (5, 'HMR_General',    'TimeFormat',  2, 1, 1,   0, 95, 0, '', 'Time Format', 0, 2, 3, 0, 1);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (5, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (5, 'nciApplVer',    '000000000000', 6);

-- File variables per application version: the configuration reads the rows of version 2.4.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'HMR_Points',    0, 1, 16,  8, 16, 1, 1,   '2.4'),
  (5, 'HMR_General',   0, 1,  1,  0,  8, 1, 1,   '2.4'),
  (5, 'HMR_General',   0, 1,  1,  0,  6, 1, 1,   '2.3'),
  (5, 'HMR_Schedules', 1, 2,  8,  0, 16, 1, 1.9, '2.4'),
  (5, 'HMR_TrendLog',  2, 3,  1,  0, 32, 0, -0.5, '2.4');
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('HMR_General', '0001000000000000', 5),
  ('HMR_Points',  '00000000000000000000000000000000', 5),
  ('HMR_Schedules', '0000000000000000', 5),
  ('HMR_Schedules', '0000000000000000', 5);

-- Remote points the building manager takes from other controllers, and their defaults.
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('AI', 5, 3,  0, 3, 105, 'nvoSpaceTemp',  'SpaceTemp', 1, 'VAV Space Temp');
INSERT INTO "HMRRemotePoints" ("Remote_Point_name", "Remote_point", "Bound_Type") VALUES
  ('Remote Point 1', 1, 0), ('Remote Point 2', 2, 0);

INSERT INTO "Sensors" ("Controller_Type", "SensorType", "Sensor_Name", "Sensor_In_Low", "Sensor_In_High", "Output_High",
                       "Output_Low") VALUES
  (5, 'Temperature', '10K Thermistor', -40, 120, 120, -40),
  (5, 'Temperature', '20K Thermistor', -40, 120, 120, -40),
  (5, 'Humidity',    '0-10 V Humidity', 0, 10, 100, 0);

INSERT INTO "Controller_Log_Type_Info" ("Controller_Type", "Log_Type", "FV_Config", "FV_Log", "Controller_Name") VALUES
  (5, 'Trend', 'HMR_TrendConfig', 'HMR_TrendLog', 'VN36A'),
  (5, 'Alarm', 'HMR_AlarmConfig', 'HMR_AlarmLog', 'VN36A'),
  (5, 'Bypass', 'HMR_BypassConfig', 'HMR_BypassLog', 'VN36A'),
  (5, 'Energy', 'HMR_EnergyConfig', 'HMR_EnergyLog', 'VN36A'),
  (5, 'Runtime', 'HMR_RuntimeConfig', 'HMR_RuntimeLog', 'VN36A');

INSERT INTO "ControllerAlarmsLog" ("Controller_Type_ID", "Alarm_Log_Number", "Alarm_String") VALUES
  (5, 1, 'Power failure'), (5, 2, 'Battery low'), (5, 70, 'Clock not set'), (5, 71, 'Schedule memory lost'),
  (5, 72, 'Trend memory full'), (5, 255, 'Unknown alarm');

INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (5, 1, 'nvoOutsideTemp', 7, 'Building Manager'),
  (5, 1, 'nviTimeSet', 8, 'Building Manager');

-- What the alarm history names: the devices of the device-failure alarms (subnet and node of each,
-- "Subnet_C<n>"/"Node_C<n>"), the user's names of the digital inputs, and the alarm points by object
-- and attribute id.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'Alarm_Application',         3, 1, 1, 0, 42, 0, 1, '2.4'),
  (5, 'User_Attribute_Name_Table', 4, 1, 1, 0, 3303, 0, 1, '2.4'),
  (5, 'HMR_DigitalInputs',         5, 1, 1, 0, 4, 0, 1, '2.4');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'Alarm_Application', 'Subnet_C1', 0, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C1', 1, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C2', 2, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C2', 3, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C3', 4, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C3', 5, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C4', 6, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C4', 7, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C5', 8, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C5', 9, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C6', 10, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C6', 11, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C7', 12, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C7', 13, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C8', 14, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C8', 15, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C9', 16, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C9', 17, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C10', 18, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C10', 19, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C11', 20, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C11', 21, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C12', 22, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C12', 23, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C13', 24, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C13', 25, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C14', 26, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C14', 27, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C15', 28, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C15', 29, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C16', 30, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C16', 31, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C17', 32, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C17', 33, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C18', 34, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C18', 35, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C19', 36, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C19', 37, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C20', 38, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C20', 39, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Subnet_C21', 40, 0, 0, 0, ''),
  (5, 'Alarm_Application', 'Node_C21', 41, 0, 0, 0, '');

-- The user attribute table: a header (table type, record count) and 100 records of 33 bytes from
-- byte 3, record k at 3 + 33 (k - 1): its name (18 characters), unit, the subnet and node that carry
-- the value, object and attribute ids, NV index, byte and bit offsets, data type, length, scale and
-- SNVT type. Records 1-8 name the analog inputs, 9-12 the digital inputs, 13-14 the analog outputs,
-- 15-22 the digital outputs, 23-30 the logic functions, 31-84 points of other controllers (31-60
-- the inputs of the remote I/O modules of slots 0-2).
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'User_Attribute_Name_Table', lower(hex(zeroblob(3303))), 5;
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 100),
  name(first, last, base) AS (VALUES (1, 8, 'Analog_Input_'), (9, 12, 'Digital_Input_'), (13, 14, 'Analog_Output_'),
                                     (15, 22, 'Digital_Output_'), (23, 30, 'Logic_Function_')),
  field(base, offset) AS (VALUES ('EUI_', 18), ('Subnet_', 19), ('Node_', 20), ('ObjectID_', 21),
                                 ('AttributeID_', 23), ('Nvindex_', 25), ('ByteOffset_', 27), ('BitOffset_', 28),
                                 ('Datatype_', 29), ('Length_', 30), ('Scale_', 31), ('SNVTtype_', 32))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName")
SELECT 5, 'User_Attribute_Name_Table', 'TableType', 0, 0, 0, 0, '' FROM k WHERE n = 1
UNION ALL
SELECT 5, 'User_Attribute_Name_Table', 'Num_of_AttributeRecords', 1, 0, 0, 0, '' FROM k WHERE n = 1
UNION ALL
SELECT 5, 'User_Attribute_Name_Table', name.base || (n - name.first + 1), 3 + 33 * (n - 1), 0, 18, 36, ''
FROM k JOIN name ON n BETWEEN name.first AND name.last
UNION ALL
SELECT 5, 'User_Attribute_Name_Table', 'Attribute_Name_' || n, 3 + 33 * (n - 1), 0, 18, 36, '' FROM k WHERE n BETWEEN 31 AND 84
UNION ALL
SELECT 5, 'User_Attribute_Name_Table', field.base || n, 3 + 33 * (n - 1) + field.offset, 0, 0, 0, '' FROM k, field;
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (5, 'HMR_DigitalInputs', 'DigitalInput1', 0, 0, 0, 95, 95, 0, '', 'Digital Input 1', 0, 0, 380, 0, 1),
  (5, 'HMR_DigitalInputs', 'DigitalInput2', 1, 0, 0, 95, 95, 0, '', 'Digital Input 2', 0, 0, 381, 0, 1),
  (5, 'HMR_DigitalInputs', 'DigitalInput3', 2, 0, 0, 95, 95, 0, '', 'Digital Input 3', 0, 0, 382, 0, 1),
  (5, 'HMR_DigitalInputs', 'DigitalInput4', 3, 0, 0, 95, 95, 0, '', 'Digital Input 4', 0, 0, 383, 0, 1);

-- The network's clock, power total and cascade chain, bound by name when controllers are added
-- and deleted: each output and the inputs it feeds share one SNVT and size.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoTimeOut',    20, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (5, 'nvoKWTotalOut', 22, 2, 1, 28, 1, 0, '0000', 'KW Total Out'),
  (5, 'nviKWTotalIn',  23, 2, 0, 28, 1, 0, '0000', 'KW Total In'),
  (5, 'nvoCascadeOut', 24, 2, 1, 28, 1, 0, '0000', 'Cascade Out'),
  (5, 'nviCascadeIn', 289, 2, 0, 28, 1, 0, '0000', 'Cascade In');

-- The loops' configurations: a start/stop loop's digital output and a flexible thermostat loop's
-- stage and auxiliary outputs, each naming a local point as (number << 8) | kind; a thermostat
-- loop's type and modulating stage in byte 0 and its control-input unit in byte 1. No defaults yet: a project holds them only where its
-- catalogue lists some.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version")
SELECT 5, 'Start_Stop_Config' || i, 6, 1, 1, 4 * (i - 1), 4, 1, 1, '2.4' FROM n
UNION ALL
SELECT 5, 'Flex_ThermSt_Config' || i, 7, 1, 1, 12 * (i - 1), 12, 1, 1, '2.4' FROM n WHERE i <= 6;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8),
  f(name, offset) AS (VALUES ('ModStage1', 2), ('Stage2', 4), ('Stage3', 6), ('Stage4', 8), ('AuxControl', 10))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Start_Stop_Config' || i, 'DigitalOutSS', 0, 0, 0 FROM n
UNION ALL
SELECT 5, 'Flex_ThermSt_Config' || i, 'Type', 0, 0, 4 FROM n WHERE i <= 6
UNION ALL
SELECT 5, 'Flex_ThermSt_Config' || i, 'ModStage', 0, 4, 1 FROM n WHERE i <= 6
UNION ALL
SELECT 5, 'Flex_ThermSt_Config' || i, 'EU_index_control_ai', 1, 0, 0 FROM n WHERE i <= 6
UNION ALL
SELECT 5, 'Flex_ThermSt_Config' || i, f.name, f.offset, 0, 0 FROM n, f WHERE i <= 6;

-- File 8 (3303 bytes, written whole and in sequence by a full download): the names of the inputs,
-- outputs and logic functions, and the alarm texts.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'IOandLogic_Name_Table', 8, 1, 1,  0,    2023, 1, 1, '2.4'),
  (5, 'Alarm_Text_Table',      8, 1, 40, 2023, 1280, 1, 1, '2.4');
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'IOandLogic_Name_Table', lower(hex(zeroblob(2023))), 5
UNION ALL
SELECT 'Alarm_Text_Table', lower(hex(zeroblob(1280))), 5;

-- The clock that Network Time reads (10) and sets (9), as SNVT_time_stamp: year (high byte first),
-- month, day, hour 0-23, minute, second. The time input is also the one a time master's output
-- feeds.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoClock',    10, 7, 1, 84, 0, 0, '00000000000000', 'Clock'),
  (5, 'nviTimeIn',    9, 7, 0, 84, 1, 0, '00000000000000', 'Time In');

-- The two pulse counters and fifteen run-time meters at their fixed indexes: run time k is enabled
-- at 168 + k, preset at 183 + k and read at 198 + k; counter c is enabled at 213 + c, preset at
-- 215 + c and read at 217 + c. The number in an NV name counts from 0, in a field name from 1.
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nviRuntimeEnable_' || (n - 1), 168 + n, 1, 0, 0, 0, 0, '01', 'Runtime ' || n || ' Enable' FROM k
UNION ALL
SELECT 5, 'nviRuntimePreset_' || (n - 1), 183 + n, 2, 0, 124, 0, 0, '0000', 'Runtime ' || n || ' Preset' FROM k
UNION ALL
SELECT 5, 'nvoRuntime_' || (n - 1), 198 + n, 2, 1, 124, 0, 0, '0000', 'Runtime ' || n FROM k
UNION ALL
SELECT 5, 'nviCounterEnable_' || (n - 1), 213 + n, 1, 0, 0, 0, 0, '01', 'Counter ' || n || ' Enable' FROM k WHERE n <= 2
UNION ALL
SELECT 5, 'nviCounterPreset_' || (n - 1), 215 + n, 2, 0, 8, 0, 0, '0000', 'Counter ' || n || ' Preset' FROM k WHERE n <= 2
UNION ALL
SELECT 5, 'nvoCounter_' || (n - 1), 217 + n, 2, 1, 8, 0, 0, '0000', 'Counter ' || n FROM k WHERE n <= 2;

WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName")
SELECT 5, 'nvoRuntime_' || (n - 1), 'Runtime_Out' || n, 0, 0, 0, 124, '' FROM k
UNION ALL
SELECT 5, 'nviRuntimeEnable_' || (n - 1), 'RuntimeEnable_In' || n, 0, 0, 1, 0, '' FROM k
UNION ALL
SELECT 5, 'nvoCounter_' || (n - 1), 'Counter_Out' || n, 0, 0, 0, 8, '' FROM k WHERE n <= 2
UNION ALL
SELECT 5, 'nviCounterEnable_' || (n - 1), 'CounterEnable_In' || n, 0, 0, 1, 0, '' FROM k WHERE n <= 2;

-- Alarms: bit k of byte b of nvoAlarmStatus is set while alarm 8b + k + 1 is active; nvoAlarmLog
-- holds the last five log entries (alarm n into alarm, 128 + n back to normal, 0 empty).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoAlarmStatus', 26, 16, 1, 0, 0, 0, '00000000000000000000000000000000', 'Alarm Status'),
  (5, 'nvoAlarmLog',    27,  5, 1, 0, 0, 0, '0000000000', 'Alarm Log');

-- The names of the six control loops, eight start/stop loops and eight schedules, 18 characters
-- each, then the controller's own name: file 9, sent with the configuration.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'Object_Name_Table', 9, 1, 1, 0, 414, 1, 1, '2.4');
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'Object_Name_Table', lower(hex(zeroblob(414))), 5;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Object_Name_Table', 'FTLoopName_' || i, 18 * i, 0, 18 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'Object_Name_Table', 'SSLoopName_' || i, 108 + 18 * i, 0, 18 FROM n
UNION ALL
SELECT 5, 'Object_Name_Table', 'SchedName_' || i, 252 + 18 * i, 0, 18 FROM n
UNION ALL
SELECT 5, 'Object_Name_Table', 'NodeObjectName_0', 396, 0, 18 FROM n WHERE i = 0;

-- The input a VN36B global schedule drives (transfer mechanism 5 marks the schedule input), and the
-- slots of the remote I/O modules: slot k takes module k's analog inputs at "nviRioAi_<k>", of the
-- size and SNVT type of the module's "nvoRioAi".
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (5, 'nviTodEvent', 28, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5),
  (5, 'nviRioAi_0', 29, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 1 Inputs', 0),
  (5, 'nviRioAi_1', 30, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 2 Inputs', 0),
  (5, 'nviRioAi_2', 31, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 3 Inputs', 0);

-- The 24 command outputs "nvoRemoteCmd_<n>" at 77 + n, of the size and SNVT type of a module's
-- "nviRemoteCmd[j]": slot k's module takes n = 8k to 8k + 7, the others command other controllers.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 23)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoRemoteCmd_' || n, 77 + n, 2, 1, 95, 1, 0, '0000', 'Remote Command ' || (n + 1) FROM k;

-- The alarm input that the VN31 controllers and the wireless receivers report to.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nviAlarm', 25, 2, 0, 0, 1, 0, '0000', 'Alarm');

-- What the configuration sheet reads and writes of the points. The send and receive times of NVs 2
-- to 4 (tenths of a second; the commissioning also writes them by index), kept by the project.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'nciHmrSendT', 'HmrObjSendT', 0, 0, 0, 107, 'Send Heartbeat'),
  (5, 'nciHmrRcvT', 'HmrObjRcvT', 0, 0, 0, 107, 'Receive Heartbeat'),
  (5, 'nciNodeSendT', 'NodeObjSendT', 0, 0, 0, 107, 'Minimum Send Time');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (5, 'nciHmrSendT', '0226', 2),
  (5, 'nciHmrRcvT', '0bb8', 2),
  (5, 'nciNodeSendT', '0226', 2);

-- The kinds of the inputs and outputs, by the names the pages show and store.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (5, 'hmr_ai_kind_t', 'Unconfigured', 0), (5, 'hmr_ai_kind_t', 'Resistive', 1), (5, 'hmr_ai_kind_t', 'Voltage', 2),
  (5, 'hmr_ai_kind_t', '20KNTC', 3),
  (5, 'hmr_ao_kind_t', 'UnConfigured', 0), (5, 'hmr_ao_kind_t', 'Modulated', 1), (5, 'hmr_ao_kind_t', 'Digital', 2),
  (5, 'hmr_di_kind_t', 'Unconfigured', 0), (5, 'hmr_di_kind_t', 'BooleanSwitch', 1),
  (5, 'hmr_di_kind_t', 'BooleanToggle', 2), (5, 'hmr_di_kind_t', 'Counter_Slow', 3),
  (5, 'hmr_di_kind_t', 'Counter_Fast', 4), (5, 'hmr_di_kind_t', 'PulseMeter_Slow', 5),
  (5, 'hmr_di_kind_t', 'PulseMeter_Fast', 6),
  (5, 'hmr_do_kind_t', 'Unconfigured', 0), (5, 'hmr_do_kind_t', 'Digital', 1),
  (5, 'hmr_do_kind_t', 'Pulse_Width_Modulated', 2), (5, 'hmr_do_kind_t', 'Float1 Open', 3),
  (5, 'hmr_do_kind_t', 'Float1 Close', 4), (5, 'hmr_do_kind_t', 'Float2 Open', 5),
  (5, 'hmr_do_kind_t', 'Float2 Close', 6);
UPDATE "Controller_Field" SET "Data_Type" = CASE "NVName"
    WHEN 'Analog_Input_Config' THEN 'hmr_ai_kind_t' WHEN 'Analog_Output_Config' THEN 'hmr_ao_kind_t'
    WHEN 'Digital_Input_Config' THEN 'hmr_di_kind_t' ELSE 'hmr_do_kind_t' END
WHERE "Controller_Type_ID" = 5 AND "Field_Name" LIKE 'Kind%'
  AND "NVName" IN ('Analog_Input_Config', 'Analog_Output_Config', 'Digital_Input_Config', 'Digital_Output_Config');

-- The NVs the user attribute table points the device at, at the indexes its interface fixes. The
-- analog inputs' readings (240 + n, floats in each input's native unit) and their calibration
-- offsets (273 + n, kept by the project); the manual values of the control loops (234 + l: the
-- modulating command, the four stages and the auxiliary output) and of the start/stop loops
-- (265 + l); the logic functions' outputs, functions 1-4 at 358 and 5-8 at 359. The number in an NV
-- name counts from 0, in a field name from 1.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoAISensor_' || i, 240 + i, 4, 1, 0, 0, 0, '00000000', 'Analog Input ' || (i + 1) FROM n
UNION ALL
SELECT 5, 'nciAiCalOffset_' || i, 273 + i, 4, 0, 0, 0, 1, '00000000', 'Calibration Offset ' || (i + 1) FROM n
UNION ALL
SELECT 5, 'nviFTManVal_' || i, 234 + i, 9, 0, 0, 0, 0, '000000000000000000', 'Control Loop ' || (i + 1) || ' Manual' FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'nviStStpManVal_' || i, 265 + i, 1, 0, 0, 0, 0, '00', 'Start/Stop Loop ' || (i + 1) || ' Manual' FROM n
UNION ALL
SELECT 5, 'nvoLogicOutput_' || i, 358 + i, 16, 1, 0, 0, 0, '00000000000000000000000000000000', 'Logic Outputs ' || (4 * i + 1) || '-' || (4 * i + 4) FROM n WHERE i <= 1;
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize")
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
SELECT 5, 'nciAiCalOffset_' || i, '00000000', 4 FROM n;

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7),
  stage(s) AS (VALUES (1), (2), (3), (4))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "FieldAliasName", "ObjectID", "AttributeID")
SELECT 5, 'nvoAISensor_' || i, 'AISensor_' || i, 0, 0, 4, 0, 95, 3, 'Analog Input ' || (i + 1), 3, i + 1 FROM n
UNION ALL
SELECT 5, 'nciAiCalOffset_' || i, 'AiCalOffset_' || i, 0, 0, 4, 0, 95, 3, 'Calibration Offset ' || (i + 1), 3, 9 + i FROM n
UNION ALL
SELECT 5, 'nviFTManVal_' || i, 'FTManDataCmd' || (i + 1), 0, 0, 4, 0, 98, 3, 'Loop ' || (i + 1) || ' Command', 10 + i, 11 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'nviFTManVal_' || i, 'FTManData' || (i + 1) || '_Stage' || s, 3 + s, 0, 0, 0, 251, 2,
       'Loop ' || (i + 1) || ' Stage ' || s, 10 + i, 11 + s FROM n, stage WHERE i <= 5
UNION ALL
SELECT 5, 'nviFTManVal_' || i, 'FTManData' || (i + 1) || '_AuxDO', 8, 0, 0, 0, 251, 2, 'Loop ' || (i + 1) || ' Auxiliary', 10 + i, 16 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'nviStStpManVal_' || i, 'StStpManDat_In' || (i + 1), 0, 0, 0, 0, 251, 2, 'Start/Stop Loop ' || (i + 1), 20 + i, 7 FROM n
UNION ALL
SELECT 5, 'nvoLogicOutput_' || (i / 4), 'LogicFunc_Out' || (i + 1), 4 * (i % 4), 0, 4, 0, 95, 3, 'Logic Function ' || (i + 1), 4, i + 1 FROM n;
