-- Catalogue of the remote I/O (controller type 6).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (6,   'Remote I/O',        'VN31',  'VN31-RIO',    10, 'rio.bmp',      'Remoteio',         2, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version). The module's file variables travel as memory files through
-- the file directory; the file-transfer NVs stand beside it. The project's refresh time goes to NVs 2
-- and 28 (the module's send time) and its failure-detect time to NV 27 (its receive time), by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (6, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (6, 'nciRioRcvT', 27, 2, 0, 107, 0, 1, 0, 0, '0BB8', 'Receive Time', 0),
  (6, 'nciRioSendT', 28, 2, 0, 107, 0, 1, 0, 0, '0226', 'Send Time', 0),
  (6, 'nciDeviceName', 29, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (6, 'nroPgmVer', 30, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (6, 'nviInUse', 31, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (6, 'nviFileReq', 32, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (6, 'nviFilePos', 33, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (6, 'nvoFileStatus', 34, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (6, 'nroFileDirectory', 35, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0),
  (6, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (6, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (6, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (6, 'nciRioSendT', 'RioObjSendT', 0, 0, 0, 107, ''),
  (6, 'nciRioRcvT', 'RioObjRcvT', 0, 0, 0, 107, ''),
  (6, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (6, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (6, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The module's points as its master (a VN36A or VN36C) binds them: the eight command inputs that
-- drive the digital outputs, the four digital inputs, and the six analog inputs in one NV. Each pairs
-- with a master NV of its size and SNVT type.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 6, 'nviRemoteCmd[' || n || ']', 3 + n, 2, 0, 95, 1, 0, '0000', 'Remote Command ' || (n + 1) FROM k
UNION ALL
SELECT 6, 'nvoRemoteDigIn[' || n || ']', 11 + n, 2, 1, 95, 1, 0, '0000', 'Digital Input ' || (n + 1) FROM k WHERE n < 4
UNION ALL
SELECT 6, 'nvoRioAi', 26, 24, 1, 0, 1, 0, '000000000000000000000000000000000000000000000000', 'Analog Inputs' FROM k WHERE n = 0;
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit")
SELECT 6, 'nviRemoteCmd[' || (n - 1) || ']', 'Cmd' || n || 'Value', 0, 0, 0, 95, 98, 2, '', 'Command ' || n || ' Value', 0, 4, 2 * n - 1, 0, 100 FROM k
UNION ALL
SELECT 6, 'nviRemoteCmd[' || (n - 1) || ']', 'Cmd' || n || 'State', 1, 0, 0, 95, 95, 2, '', 'Command ' || n || ' State', 0, 4, 2 * n, 0, 1 FROM k
UNION ALL
SELECT 6, 'nvoRemoteDigIn[' || (n - 1) || ']', 'DI' || n || 'Value', 0, 0, 0, 95, 98, 2, '', 'DI' || n || ' Value', 8, 1, 2 * n - 1, 0, 100 FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nvoRemoteDigIn[' || (n - 1) || ']', 'DI' || n || 'State', 1, 0, 0, 95, 95, 2, '', 'DI' || n || ' State', 8, 1, 2 * n, 0, 1 FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nvoRioAi', 'AI' || n || 'FLInput', 4 * (n - 1), 0, 4, 0, 62, 3, '', 'AI' || n || ' Input', 8, 3, n, -40, 120 FROM k WHERE n <= 6;

-- The selection of the inputs and outputs: the six analog inputs' sensors and units, the four
-- digital inputs' active state and mode, the line frequency and the function of each of the eight
-- digital outputs (digit k of a type names the command input "nviRemoteCmd[k - 1]" that drives it).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (6, 'nciIoSelect', 39, 29, 0, 0, 0, 1, '0000000000003e3e3e3e00000000000000000000000000000000000000', 'IO Selection');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (6, 'nciIoSelect', '0000000000003e3e3e3e00000000000000000000000000000000000000', 29);
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 6, 'nciIoSelect', 'Ai' || n || 'ResistiveInput', n - 1, 0, 0, 0, 95, 8, 'rio_resistive_t', '' FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nciIoSelect', 'Ai' || n || 'VoltageInput', n - 1, 0, 0, 0, 95, 8, 'rio_voltage_t', '' FROM k WHERE n IN (5, 6)
UNION ALL
SELECT 6, 'nciIoSelect', 'Ai' || n || 'Unit', 5 + n, 0, 0, 0, 95, 2, '', '' FROM k WHERE n <= 6
UNION ALL
SELECT 6, 'nciIoSelect', 'DigitalIn' || n || 'Sel1', 11 + n, 0, 0, 0, 95, 8, 'rio_di_state_t', '' FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nciIoSelect', 'DigitalIn' || n || 'Sel2', 15 + n, 0, 0, 0, 95, 8, 'rio_di_mode_t', '' FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nciIoSelect', 'FiftySixtyHz', 20, 0, 1, 0, 95, 6, '', '' FROM k WHERE n = 1
UNION ALL
SELECT 6, 'nciIoSelect', 'DigitalOut' || n || 'Select', 20 + n, 0, 0, 0, 95, 8, 'rio_output_t', '' FROM k;
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (6, 'rio_resistive_t', 'UNUSED_RAI', 0), (6, 'rio_resistive_t', 'DISCHARGE_TEMP_PT3000', 1),
  (6, 'rio_resistive_t', 'OUTDOOR_TEMP_PT3000', 2), (6, 'rio_resistive_t', 'RETURN_TEMP_PT3000', 3),
  (6, 'rio_resistive_t', 'DISCHARGE_TEMP_20KNTC', 4), (6, 'rio_resistive_t', 'RETURN_TEMP_20KNTC', 5),
  (6, 'rio_resistive_t', 'SPACE_TEMP_K2450', 6),
  (6, 'rio_voltage_t', 'UNUSED_VAI', 0), (6, 'rio_voltage_t', 'RTN_HUM_S4420C_AI', 1),
  (6, 'rio_voltage_t', 'RETURN_ENTHALPY_AI', 2), (6, 'rio_voltage_t', 'OD_HUM_S4420C_AI', 3),
  (6, 'rio_voltage_t', 'OUTDOOR_ENTHALPY_AI', 4), (6, 'rio_voltage_t', 'FIL_ST_PRESS_DIFF_AI', 5),
  (6, 'rio_voltage_t', 'SPACE_CO2_AI', 6), (6, 'rio_voltage_t', 'MONITOR_SENSOR1_AI', 7),
  (6, 'rio_voltage_t', 'RTN_HUM_S4420B_AI', 8), (6, 'rio_voltage_t', 'OD_HUM_S4420B_AI', 9),
  (6, 'rio_di_state_t', 'UNUSED_DI', 0), (6, 'rio_di_state_t', 'ACTIVE_SHORT', 1), (6, 'rio_di_state_t', 'ACTIVE_OPEN', 2),
  (6, 'rio_di_mode_t', 'MOMENTARY', 0), (6, 'rio_di_mode_t', 'MAINTAINED', 1),
  (6, 'rio_output_t', 'UNUSED_OUT', 0);
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue")
SELECT 6, 'rio_output_t', 'DISCRETE' || n, n FROM k
UNION ALL
SELECT 6, 'rio_output_t', 'MODULATE' || n, 8 + n FROM k
UNION ALL
SELECT 6, 'rio_output_t', 'FLOAT' || n || '_OPEN', 16 + n FROM k
UNION ALL
SELECT 6, 'rio_output_t', 'FLOAT' || n || '_CLOSE', 24 + n FROM k;

-- Points kept from the first catalogue of the module, moved beside the rest.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (6, 'nvoDigitalIn1',  36, 2, 1, 95, 1, 0, '0000', 'Digital Input 1'),
  (6, 'nviDigitalOut1', 37, 2, 0, 95, 1, 0, '0000', 'Digital Output 1'),
  (6, 'nvoAnalogIn1',   38, 2, 1, 105, 1, 0, '0000', 'Analog Input 1');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (6, 'nvoDigitalIn1',  'value', 0, 0, 0, 95, 3, 0, '', 'DI1 Value', 8, 1, 1, 0, 100),
  (6, 'nvoDigitalIn1',  'state', 1, 0, 0, 95, 95, 0, '', 'DI1 State', 8, 1, 2, 0, 1),
  (6, 'nviDigitalOut1', 'value', 0, 0, 0, 95, 3, 0, '', 'DO1 Value', 0, 2, 1, 0, 100),
  (6, 'nviDigitalOut1', 'state', 1, 0, 0, 95, 95, 0, '', 'DO1 State', 0, 2, 2, 0, 1),
  (6, 'nvoAnalogIn1',   'value', 0, 0, 0, 105, 62, 0, '', 'AI1 Value', 8, 3, 1, -40, 120);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (6, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (6, 'nciRioSendT',   '0226', 2),
  (6, 'nciRioRcvT',    '0bb8', 2),
  (6, 'nciApplVer',    '000000000000', 6);

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (6, 'RIO_CustomSensors', 0, 2, 2, 0, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('RIO_CustomSensors', '0000000000000000', 6);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (6, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The user's names and units of the inputs and the names of the outputs, and the inputs' alarm points by object and attribute id
-- (digital inputs 39, 41, 43, 45; analog inputs 57 to 62).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (6, 'InputNameInfo',   1, 2, 1, 0, 330, 0, 1),
  (6, 'RIO_InputAlarms', 2, 2, 1, 0, 16, 0, 1);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (6, 'InputNameInfo', 'Ai1Name', 0, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai2Name', 18, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai3Name', 36, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai4Name', 54, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai5Name', 72, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai6Name', 90, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai1Unit', 108, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai2Unit', 109, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai3Unit', 110, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai4Unit', 111, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai5Unit', 112, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai6Unit', 113, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Di1Name', 114, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di2Name', 132, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di3Name', 150, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di4Name', 168, 0, 18, 36, '');
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName")
SELECT 6, 'InputNameInfo', 'Do' || n || 'Name', 186 + 18 * (n - 1), 0, 18, 36, '' FROM k;
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (6, 'RIO_InputAlarms', 'Di1Alarm', 0, 0, 0, 95, 95, 0, '', 'DI1 Alarm', 0, 0, 39, 0, 1),
  (6, 'RIO_InputAlarms', 'Di2Alarm', 1, 0, 0, 95, 95, 0, '', 'DI2 Alarm', 0, 0, 41, 0, 1),
  (6, 'RIO_InputAlarms', 'Di3Alarm', 2, 0, 0, 95, 95, 0, '', 'DI3 Alarm', 0, 0, 43, 0, 1),
  (6, 'RIO_InputAlarms', 'Di4Alarm', 3, 0, 0, 95, 95, 0, '', 'DI4 Alarm', 0, 0, 45, 0, 1),
  (6, 'RIO_InputAlarms', 'Ai1Alarm', 4, 0, 0, 105, 95, 0, '', 'AI1 Alarm', 0, 0, 57, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai2Alarm', 6, 0, 0, 105, 95, 0, '', 'AI2 Alarm', 0, 0, 58, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai3Alarm', 8, 0, 0, 105, 95, 0, '', 'AI3 Alarm', 0, 0, 59, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai4Alarm', 10, 0, 0, 105, 95, 0, '', 'AI4 Alarm', 0, 0, 60, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai5Alarm', 12, 0, 0, 105, 95, 0, '', 'AI5 Alarm', 0, 0, 61, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai6Alarm', 14, 0, 0, 105, 95, 0, '', 'AI6 Alarm', 0, 0, 62, 0, 0);
