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

-- The user's names and units of the inputs and outputs, and the inputs' alarm points by object and attribute id
-- (digital inputs 39, 41, 43, 45; analog inputs 57 to 62). The digital points' units follow the names: a module
-- image stored before them reads no unit (95) there.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (6, 'InputNameInfo',   1, 2, 1, 0, 342, 1, 1),
  (6, 'RIO_InputAlarms', 2, 2, 1, 0, 16, 0, 1);
-- A new module names nothing yet: the Inputs and Outputs pages give the unnamed points their default
-- names when they store.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT 'InputNameInfo', lower(hex(zeroblob(330))) || '5f5f5f5f5f5f5f5f5f5f5f5f', 6;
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
SELECT 6, 'InputNameInfo', 'Do' || n || 'Name', 186 + 18 * (n - 1), 0, 18, 36, '' FROM k
UNION ALL
SELECT 6, 'InputNameInfo', 'Di' || n || 'Unit', 329 + n, 0, 0, 0, '' FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'InputNameInfo', 'Do' || n || 'Unit', 333 + n, 0, 0, 0, '' FROM k;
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

-- The timing of the outputs and the inputs' deltas and calibration offsets. PWM times are tenths of a
-- second (period, zero time, full time of each function; 25.6 s, 0.1 s and 25.5 s at first), float
-- periods whole seconds (90 at first). The deltas that make the module send a reading again: four
-- temperatures (delta F x 128), humidity (% x 200), pressure (in. wc x 1024), voltage (V x 1024),
-- current (mA x 128) and CO2 (ppm). The offsets of the six analog inputs in the same units.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (6, 'nciPWMConfig1',  40, 24, 0, 0, 0, 1, '0100000100ff0100000100ff0100000100ff0100000100ff', 'PWM Configuration 1'),
  (6, 'nciPWMConfig2',  41, 24, 0, 0, 0, 1, '0100000100ff0100000100ff0100000100ff0100000100ff', 'PWM Configuration 2'),
  (6, 'nciFloatConfig', 42, 16, 0, 0, 0, 1, '005a005a005a005a005a005a005a005a', 'Float Configuration'),
  (6, 'nciDelta',       43, 18, 0, 0, 0, 1, '00400040004000400190000a0066000d0032', 'Deltas'),
  (6, 'nciConfig',      44, 12, 0, 0, 0, 1, '000000000000000000000000', 'Calibration Offsets');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (6, 'nciPWMConfig1',  '0100000100ff0100000100ff0100000100ff0100000100ff', 24),
  (6, 'nciPWMConfig2',  '0100000100ff0100000100ff0100000100ff0100000100ff', 24),
  (6, 'nciFloatConfig', '005a005a005a005a005a005a005a005a', 16),
  (6, 'nciDelta',       '00400040004000400190000a0066000d0032', 18),
  (6, 'nciConfig',      '000000000000000000000000', 12);
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 6, CASE WHEN n <= 4 THEN 'nciPWMConfig1' ELSE 'nciPWMConfig2' END, 'DO' || n || '.PWM.period', 6 * ((n - 1) % 4), 0, 0, 0, 95, 2, '', '' FROM k
UNION ALL
SELECT 6, CASE WHEN n <= 4 THEN 'nciPWMConfig1' ELSE 'nciPWMConfig2' END, 'DO' || n || '.PWM.percent_time', 6 * ((n - 1) % 4) + 2, 0, 0, 0, 95, 2, '', '' FROM k
UNION ALL
SELECT 6, CASE WHEN n <= 4 THEN 'nciPWMConfig1' ELSE 'nciPWMConfig2' END, 'DO' || n || '.PWM.delta_time', 6 * ((n - 1) % 4) + 4, 0, 0, 0, 95, 2, '', '' FROM k
UNION ALL
SELECT 6, 'nciFloatConfig', 'DO' || n || '.floatPeriod', 2 * (n - 1), 0, 0, 0, 95, 2, '', '' FROM k
UNION ALL
SELECT 6, 'nciDelta', 'deltatemp[' || (n - 1) || ']', 2 * (n - 1), 0, 0, 0, 95, 1, '', '' FROM k WHERE n <= 4
UNION ALL
SELECT 6, 'nciConfig', 'OffsetCal' || n || 'AI' || n, 2 * (n - 1), 0, 0, 0, 95, 1, '', '' FROM k WHERE n <= 4;
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (6, 'nciDelta', 'deltahum', 8, 0, 0, 0, 95, 2, '', ''),
  (6, 'nciDelta', 'deltapres', 10, 0, 0, 0, 95, 1, '', ''),
  (6, 'nciDelta', 'deltavolt', 12, 0, 0, 0, 95, 1, '', ''),
  (6, 'nciDelta', 'deltacurrent', 14, 0, 0, 0, 95, 1, '', ''),
  (6, 'nciDelta', 'deltaCO2', 16, 0, 0, 0, 95, 2, '', ''),
  (6, 'nciConfig', 'VoltageOffsetCal1AI5', 8, 0, 0, 0, 95, 1, '', ''),
  (6, 'nciConfig', 'VoltageOffsetCal2AI6', 10, 0, 0, 0, 95, 1, '', '');

-- The live readings of the six analog inputs, as the calibration and test screens read them: the
-- resistive inputs in hundredths of a degree C, humidity in % x 200, pressure in Pa (kPa x 1000),
-- CO2 in ppm, current and voltage in tenths; and the manual-mode input of the test screen.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 3)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 6, 'nvoRemoteTemp[' || n || ']', 15 + n, 2, 1, 105, 1, 0, '0000', 'Remote Temperature ' || (n + 1) FROM k
UNION ALL
SELECT 6, 'nvoRemotePres[' || n || ']', 19 + n, 2, 1, 113, 1, 0, '0000', 'Remote Pressure ' || (n + 1) FROM k WHERE n < 2
UNION ALL
SELECT 6, 'nvoRemoteHum[' || n || ']', 21 + n, 2, 1, 81, 1, 0, '0000', 'Remote Humidity ' || (n + 1) FROM k WHERE n < 2;
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (6, 'nvoRemoteCO2',     23, 2, 1, 29, 1, 0, '0000', 'Remote CO2'),
  (6, 'nvoRemoteVolt',    24, 2, 1, 44, 1, 0, '0000', 'Remote Voltage'),
  (6, 'nvoRemoteCurrent', 25, 2, 1, 1, 1, 0, '0000', 'Remote Current'),
  (6, 'nviManualMode',    45, 1, 0, 0, 0, 0, '00', 'Manual Mode');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (6, 'nvoRemoteTemp[0]', 'AI1Input', 0, 0, 0, 105, 62, 1, '', 'AI1 Temperature', -273, 327),
  (6, 'nvoRemoteTemp[1]', 'AI2Input', 0, 0, 0, 105, 62, 1, '', 'AI2 Temperature', -255, 327),
  (6, 'nvoRemoteTemp[2]', 'AI3Input', 0, 0, 0, 105, 62, 1, '', 'AI3 Temperature', -255, 327),
  (6, 'nvoRemoteTemp[3]', 'AI4Input', 0, 0, 0, 105, 62, 1, '', 'AI4 Temperature', -255, 327),
  (6, 'nvoRemotePres[0]', 'AI5PInput', 0, 0, 0, 113, 53, 1, '', 'AI5 Pressure', -32.76, 32.76),
  (6, 'nvoRemotePres[1]', 'AI6PInput', 0, 0, 0, 113, 53, 1, '', 'AI6 Pressure', -32.76, 32.76),
  (6, 'nvoRemoteHum[0]', 'AI5HInput', 0, 0, 0, 81, 98, 1, '', 'AI5 Humidity', -163.84, 163.83),
  (6, 'nvoRemoteHum[1]', 'AI6HInput', 0, 0, 0, 81, 98, 1, '', 'AI6 Humidity', -163.84, 163.83),
  (6, 'nvoRemoteCO2', 'CO2In', 0, 0, 0, 29, 96, 2, '', 'CO2', 0, 65535),
  (6, 'nvoRemoteVolt', 'VoltageInSens', 0, 0, 0, 44, 5, 1, '', 'Voltage', -20, 200),
  (6, 'nvoRemoteCurrent', 'CurrentInSens', 0, 0, 0, 1, 2, 1, '', 'Current', -20, 200),
  (6, 'nviManualMode', 'ManualMode', 0, 0, 0, 0, 95, 2, '', 'Manual Mode', 0, 2);

-- Monitoring pages, laid out as the test screen groups its readings: the analog inputs by the NV of
-- each sensor kind, the digital inputs and the manual mode, and on a second tab the commands of the
-- eight output functions (16-bit, 0.005 %, as the remote I/O page reads them). The pages read the
-- fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "Size" = 2,
                              "Scaling" = CASE WHEN "NVName" LIKE 'nvoRemoteTemp%' THEN 0.01
                                               WHEN "NVName" LIKE 'nvoRemoteHum%' THEN 0.005
                                               WHEN "NVName" = 'nvoRemoteCO2' THEN 1 ELSE 0.1 END
WHERE "Controller_Type_ID" = 6 AND ("NVName" LIKE 'nvoRemoteTemp[%' OR "NVName" LIKE 'nvoRemotePres[%'
                                  OR "NVName" LIKE 'nvoRemoteHum[%'
                                  OR "NVName" IN ('nvoRemoteCO2', 'nvoRemoteVolt', 'nvoRemoteCurrent'));
-- The digital inputs' states stay the unsigned bytes the building managers' point records copy.
UPDATE "Controller_Field" SET "FieldDataType" = 8, "Size" = 1, "Data_Type" = 'rio_manual_mode_t'
WHERE "Controller_Type_ID" = 6 AND "NVName" = 'nviManualMode' AND "Field_Name" = 'ManualMode';
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "SNVT_Type", "Engg_Units", "FieldDataType", "Scaling", "FieldAliasName", "LowLimit", "HighLimit")
SELECT 6, 'nviRemoteCmd[' || (n - 1) || ']', 'Cmd' || n || '_%', 0, 0, 2, 95, 98, 1, 0.005, 'Command ' || n, 0, 100 FROM k;
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (6, 'rio_manual_mode_t', 'Automatic', 0), (6, 'rio_manual_mode_t', 'Manual', 2);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (6, 0, 'Inputs', 0), (6, 1, 'Outputs', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Analog Inputs', 6), (2, 'Digital Inputs', 6), (3, 'Outputs', 6), (4, 'Mode and Status', 6);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (6, 0, 0, 0, 'AI1 temperature', 'nvoRemoteTemp[0]',  'AI1Input',      1, 15, 1),
  (6, 0, 0, 1, 'AI2 temperature', 'nvoRemoteTemp[1]',  'AI2Input',      1, 16, 1),
  (6, 0, 0, 2, 'AI3 temperature', 'nvoRemoteTemp[2]',  'AI3Input',      1, 17, 1),
  (6, 0, 0, 3, 'AI4 temperature', 'nvoRemoteTemp[3]',  'AI4Input',      1, 18, 1),
  (6, 0, 0, 4, 'AI5 pressure',    'nvoRemotePres[0]',  'AI5PInput',     1, 19, 1),
  (6, 0, 0, 5, 'AI6 pressure',    'nvoRemotePres[1]',  'AI6PInput',     1, 20, 1),
  (6, 0, 0, 6, 'AI5 humidity',    'nvoRemoteHum[0]',   'AI5HInput',     1, 21, 1),
  (6, 0, 0, 7, 'AI6 humidity',    'nvoRemoteHum[1]',   'AI6HInput',     1, 22, 1),
  (6, 0, 0, 8, 'CO2',             'nvoRemoteCO2',      'CO2In',         1, 23, 1),
  (6, 0, 0, 9, 'Voltage',         'nvoRemoteVolt',     'VoltageInSens', 1, 24, 1),
  (6, 0, 0, 10, 'Current',        'nvoRemoteCurrent',  'CurrentInSens', 1, 25, 1),
  (6, 0, 1, 0, 'DI1',             'nvoRemoteDigIn[0]', 'DI1State',      1, 11, 2),
  (6, 0, 1, 1, 'DI2',             'nvoRemoteDigIn[1]', 'DI2State',      1, 12, 2),
  (6, 0, 1, 2, 'DI3',             'nvoRemoteDigIn[2]', 'DI3State',      1, 13, 2),
  (6, 0, 1, 3, 'DI4',             'nvoRemoteDigIn[3]', 'DI4State',      1, 14, 2),
  (6, 0, 1, 4, 'Manual mode',     'nviManualMode',     'ManualMode',    1, 45, 4),
  (6, 1, 0, 0, 'Command 1',       'nviRemoteCmd[0]',   'Cmd1_%',        1, 3, 3),
  (6, 1, 0, 1, 'Command 2',       'nviRemoteCmd[1]',   'Cmd2_%',        1, 4, 3),
  (6, 1, 0, 2, 'Command 3',       'nviRemoteCmd[2]',   'Cmd3_%',        1, 5, 3),
  (6, 1, 0, 3, 'Command 4',       'nviRemoteCmd[3]',   'Cmd4_%',        1, 6, 3),
  (6, 1, 1, 0, 'Command 5',       'nviRemoteCmd[4]',   'Cmd5_%',        1, 7, 3),
  (6, 1, 1, 1, 'Command 6',       'nviRemoteCmd[5]',   'Cmd6_%',        1, 8, 3),
  (6, 1, 1, 2, 'Command 7',       'nviRemoteCmd[6]',   'Cmd7_%',        1, 9, 3),
  (6, 1, 1, 3, 'Command 8',       'nviRemoteCmd[7]',   'Cmd8_%',        1, 10, 3);

-- What an operator display shows of the controller (object kind 1); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (6, 1, 'nvoRemoteTemp[0]', 0, 'Remote I/O'),
  (6, 1, 'nvoRemoteTemp[1]', 1, 'Remote I/O'),
  (6, 1, 'nvoRemoteTemp[2]', 2, 'Remote I/O'),
  (6, 1, 'nvoRemoteTemp[3]', 3, 'Remote I/O'),
  (6, 1, 'nvoRemoteHum[0]', 4, 'Remote I/O'),
  (6, 1, 'nvoRemoteHum[1]', 5, 'Remote I/O'),
  (6, 1, 'nvoRemotePres[0]', 6, 'Remote I/O'),
  (6, 1, 'nvoRemotePres[1]', 7, 'Remote I/O'),
  (6, 1, 'nvoRemoteCO2', 8, 'Remote I/O'),
  (6, 1, 'nvoRemoteDigIn[0]', 9, 'Remote I/O'),
  (6, 1, 'nvoRemoteDigIn[1]', 10, 'Remote I/O'),
  (6, 1, 'nvoRemoteDigIn[2]', 11, 'Remote I/O'),
  (6, 1, 'nvoRemoteDigIn[3]', 12, 'Remote I/O');

-- The remote I/O page reads a digital input's state by name; its kind stays the unsigned byte the
-- building managers' point records copy.
UPDATE "Controller_Field" SET "Data_Type" = 'rio_switch_state_t'
WHERE "Controller_Type_ID" = 6 AND "NVName" LIKE 'nvoRemoteDigIn[%' AND "Field_Name" LIKE 'DI_State';
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (6, 'rio_switch_state_t', 'OFF', 0), (6, 'rio_switch_state_t', 'ON', 1);
