-- Catalogue of the VN36C plant controller (controller type 30).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (30,  'VN36C',             'TDX',   'VN36C-TDX',   10, 'vn36c.bmp',    'VN36CController',  1, 1, 3, 0, 15, 1, '');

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
  (30, 'nciApplVer', 'Time2', 1, 0, 1, 0, ''),
  (30, 'nciApplVer', 'Time3', 2, 0, 1, 0, ''),
  (30, 'nciApplVer', 'Time4', 3, 0, 1, 0, ''),
  (30, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (30, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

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

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (30, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (30, 'nciApplVer',    '000000000000', 6),
  (30, 'nciTdxSendT',   '0226', 2),
  (30, 'nciTdxRcvT',    '0bb8', 2),
  (30, 'nciNodeSendT',  '0226', 2);

-- File 1 of the device holds the whole configuration from byte 0: every configuration file variable,
-- one after the other, in the order below, each as long as the fields its pages and dialogs keep,
-- and the bytes no page uses yet at the end (7734 bytes in all). File 3 holds the user attribute
-- table alone. A full download writes both whole; each file variable also travels alone by LON file
-- transfer at its own place.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32),
  map("Ord", "Name", "Len") AS (
    SELECT * FROM (VALUES (1, 'Analog_Input_Config', 136), (2, 'Analog_Output_Config', 54),
                          (3, 'Digital_Input_Config', 40), (4, 'Digital_Output_Config', 56),
                          (5, 'General_Poll_Config', 300))
    UNION ALL SELECT 100 + i, 'Flexible_Loop_Config' || i, 55 FROM n WHERE i <= 10
    UNION ALL SELECT * FROM (VALUES (200, 'Flexible_Loop_Parameters', 1410), (201, 'SetPoint_Config', 160),
                                    (202, 'Start_Stop_Parameters', 40))
    UNION ALL SELECT 300 + i, 'Start_Stop_Config' || i, 8 FROM n WHERE i <= 8
    UNION ALL SELECT 400, 'Math_Configuration', 390
    UNION ALL SELECT 500 + i, 'Logic_Configuration' || i, 112 FROM n
    UNION ALL SELECT * FROM (VALUES (600, 'Object_Name_Table', 918), (601, 'Spare_Config', 32)))
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy")
SELECT 30, "Name", 1, 1, 1, SUM("Len") OVER (ORDER BY "Ord") - "Len", "Len", 1, 1 FROM map ORDER BY "Ord";
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'User_Attribute_Name_Table', 3, 1, 1, 0, 5118, 1, 1);

-- A new controller's images are zeros, but for the units of the loops' three sensors: 95, no unit.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT "Name", lower(hex(zeroblob("FileVarLen"))), 30
FROM "Controller_File_Variable_Info" WHERE "Type_ID" = 30 AND "FileIndex" IN (1, 3) ORDER BY "FileIndex", "FileVarOffset";
UPDATE "Controller_File_Variable_Data" SET "FileVarData" = substr("FileVarData", 1, 44) || '5f5f5f' || substr("FileVarData", 51)
WHERE "Controller_Type_ID" = 30 AND "FileVarName" LIKE 'Flexible_Loop_Config%';

-- The inputs and outputs, one record per point: a byte of bit fields, then the numbers. An analog
-- input's kind and type, its ranges in ohms or volts and in its native unit; an analog output's kind
-- and currents in mA; a digital output's kind, energised state and floating-motor synchronisation, its
-- pulse widths and period (or motor speed) in tenths of a second. The digital inputs keep their kinds
-- in the first eight bytes, one a byte with the contact state and type, then each pulse meter's kWh per
-- pulse.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8),
  io(fv, count, stride, name, offset, bit, size) AS (VALUES
    ('Analog_Input_Config', 8, 17, 'Kind', 0, 0, 3), ('Analog_Input_Config', 8, 17, 'Type', 0, 3, 2),
    ('Analog_Input_Config', 8, 17, 'atod_input_low', 1, 0, 0), ('Analog_Input_Config', 8, 17, 'atod_input_high', 5, 0, 0),
    ('Analog_Input_Config', 8, 17, 'atod_output_low', 9, 0, 0),
    ('Analog_Input_Config', 8, 17, 'atod_output_high', 13, 0, 0),
    ('Analog_Output_Config', 6, 9, 'Kind', 0, 0, 3), ('Analog_Output_Config', 6, 9, 'MA_At_Zero', 1, 0, 0),
    ('Analog_Output_Config', 6, 9, 'MA_At_Hund', 5, 0, 0),
    ('Digital_Input_Config', 8, 1, 'Kind', 0, 0, 4), ('Digital_Input_Config', 8, 1, 'State', 0, 4, 1),
    ('Digital_Input_Config', 8, 1, 'Type', 0, 5, 2), ('Digital_Input_Config', 8, 4, 'KwScaleFactor', 8, 0, 0),
    ('Digital_Output_Config', 8, 7, 'Kind', 0, 0, 3), ('Digital_Output_Config', 8, 7, 'State', 0, 3, 1),
    ('Digital_Output_Config', 8, 7, 'Sync_Kind', 0, 4, 2), ('Digital_Output_Config', 8, 7, 'PW_At_Zero', 1, 0, 0),
    ('Digital_Output_Config', 8, 7, 'PW_At_Hund', 3, 0, 0), ('Digital_Output_Config', 8, 7, 'PW_Period', 5, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, io.fv, io.name || n.i, io.stride * (n.i - 1) + io.offset, io.bit, io.size FROM io JOIN n ON n.i <= io.count;

-- The general poll: 20 entries of 15 bytes, each the place of a field of another controller that the
-- controller polls (entry e for slot e - 1).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20),
  f(name, offset) AS (VALUES ('SubnetID_', 0), ('ControllerID_', 1), ('NVIndex_', 2), ('ObjectID_', 4), ('AttributeID_', 6),
                             ('SNVTType_', 8), ('ByteOffset_', 9), ('BitOffset_', 10), ('BitLength_', 11),
                             ('DataType_', 12), ('Scale_', 13), ('EUIndex_', 14))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'General_Poll_Config', f.name || n.i, 15 * (n.i - 1) + f.offset, 0, 0 FROM n, f;

-- The set points (40 floats in their native units) and the start/stop loops' parameters (override
-- priority, minimum on and off times, then the bypass time, 5 bytes a loop).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40),
  p(name, offset) AS (VALUES ('Override_Priority_', 0), ('MinOnTime_', 1), ('MinOffTime_', 2), ('BypassTime_', 3))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'SetPoint_Config', 'Setpoint' || i, 4 * (i - 1), 0, 0 FROM n
UNION ALL
SELECT 30, 'Start_Stop_Parameters', p.name || n.i, 5 * (n.i - 1) + p.offset, 0, 0 FROM n, p WHERE n.i <= 8;

-- The math functions: function n's operator, then its six inputs (13 bytes a function).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30),
  j(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM j WHERE k < 6)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Math_Configuration', 'Math_Operation_' || i, 13 * (i - 1), 0, 0 FROM n
UNION ALL
SELECT 30, 'Math_Configuration', 'AI_Index' || k || '_' || i, 13 * (i - 1) + 1 + 2 * (k - 1), 0, 0 FROM n, j;

-- The network math functions: their six operators (one byte each), and the inputs through which other
-- controllers feed them, "nviTemp_<k>" (355 + k) for the three temperature functions and
-- "nviTerminalLoad_<k>" (358 + k) for the three percent functions; up to six outputs are bound to each.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nciNvMathOp', 353, 6, 0, 0, 0, 1, '000000000000', 'Network Math Operators');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (30, 'nciNvMathOp', '000000000000', 6);
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 5)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'nciNvMathOp', 'Operation_' || n, n, 0, 0 FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 2)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviTemp_' || n, 355 + n, 2, 0, 105, 1, 0, '7fff', 'Network Math Temperature ' || (n + 1) FROM k
UNION ALL
SELECT 30, 'nviTerminalLoad_' || n, 358 + n, 2, 0, 81, 1, 0, '7fff', 'Network Math Percent ' || (n + 1) FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 2)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units")
SELECT 30, 'nviTemp_' || n, 'Temp_' || n, 0, 0, 0, 105, 62 FROM k
UNION ALL
SELECT 30, 'nviTerminalLoad_' || n, 'TerminalLoad_' || n, 0, 0, 0, 81, 98 FROM k;

-- The sources a network math function may take, by its kind: temperature outputs (SNVT 105) for
-- "NET_MATH_105", percent outputs (SNVT 81) for "NET_MATH_81", each listed by its NV alias. Remote I/O
-- modules (6) and K2410 thermostats (46).
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 3)
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly")
SELECT 'NET_MATH_105', 30, 6, 0, 1, 105, 'nvoRemoteTemp[' || n || ']', '', 1, 'Remote Temperature ' || (n + 1) FROM k
UNION ALL
SELECT 'NET_MATH_105', 30, 6, 0, 1, 105, 'nvoAnalogIn1', '', 1, 'Analog Input 1' FROM k WHERE n = 0
UNION ALL
SELECT 'NET_MATH_105', 30, 46, 0, 1, 105, 'nvoSpaceTemp', '', 1, 'Space Temperature' FROM k WHERE n = 0
UNION ALL
SELECT 'NET_MATH_81', 30, 6, 0, 1, 81, 'nvoRemoteHum[' || n || ']', '', 1, 'Remote Humidity ' || (n + 1) FROM k WHERE n < 2;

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

-- A flexible loop's configuration: its type, bias and action in byte 0, its outputs (the loop's
-- analog output 1 and the sixteen stages where they always stood, then analog outputs 2 to 4 and the
-- auxiliary output), the native units of its three sensors, then its inputs as 16-bit point indexes.
-- A loop drives an output when its type (low four bits of byte 0) is set and an output index is.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16),
  f(name, offset, bit, size) AS (VALUES
    ('Type', 0, 0, 4), ('ZeroFifty', 0, 4, 1), ('DirectReverse', 0, 5, 1), ('AO_Index1', 1, 0, 0),
    ('AO_Index2', 18, 0, 0), ('AO_Index3', 19, 0, 0), ('AO_Index4', 20, 0, 0), ('AuxIndex', 21, 0, 0),
    ('EUIndexControlAI', 22, 0, 0), ('EUIndexRecoveryAI', 23, 0, 0), ('EUIndexResetAI', 24, 0, 0),
    ('SensorIndex', 25, 0, 0), ('RecoveryIndex', 27, 0, 0), ('ResetIndex', 29, 0, 0), ('BypassIndex', 31, 0, 0),
    ('OccSensorIndex', 33, 0, 0), ('OffIndex', 35, 0, 0), ('DISetPtOvrRdIndex1', 37, 0, 0),
    ('DISetPtOvrRdIndex2', 39, 0, 0), ('DISetPtOvrRdIndex3', 41, 0, 0), ('DISetPtOvrRdIndex4', 43, 0, 0),
    ('SetPtOvrRdIndex1', 45, 0, 0), ('SetPtOvrRdIndex2', 47, 0, 0), ('SetPtOvrRdIndex3', 49, 0, 0),
    ('SetPtOvrRdIndex4', 51, 0, 0), ('AILimitIndex', 53, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Flexible_Loop_Config' || n.i, f.name, f.offset, f.bit, f.size FROM n, f WHERE n.i <= 10
UNION ALL
SELECT 30, 'Flexible_Loop_Config' || l.i, 'DO_Index' || d.i, 1 + d.i, 0, 0 FROM n l, n d WHERE l.i <= 10;

-- The flexible loops' parameters, 141 bytes a loop: the bit fields, the byte and 16-bit values, the
-- floats, the three sequencers' end points and the four stage groups' lead/lag and times.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10),
  f(name, offset, bit, size) AS (VALUES
    ('AuxDO_', 0, 0, 1), ('OverridePrio_', 0, 1, 1), ('FlexOffUnocc_', 0, 2, 1), ('AILimitMode_', 1, 0, 0),
    ('AuxMinOnTime_', 2, 0, 0), ('AuxMinOffTime_', 3, 0, 0), ('RecStep_', 4, 0, 0), ('StartupOutputValue_', 5, 0, 0),
    ('DeadBand_', 6, 0, 0), ('BypassTime_', 7, 0, 0), ('SetPtPreDelay_', 9, 0, 0), ('SetPtPostDelay_', 11, 0, 0),
    ('StartupRampTime_', 13, 0, 0), ('DBDelay_', 15, 0, 0), ('DlcBump_', 17, 0, 0), ('SetPtDeltaHi_', 21, 0, 0),
    ('SetPtDeltaLo_', 25, 0, 0), ('RecMaxRampRate_', 29, 0, 0), ('RecMinRampRate_', 33, 0, 0),
    ('RecMaxSensorValue_', 37, 0, 0), ('RecMinSensorValue_', 41, 0, 0), ('RecSetBckRampRate_', 45, 0, 0),
    ('ResetMaxSensorValue_', 49, 0, 0), ('ResetZeroSensorValue_', 53, 0, 0), ('ResetMaxAmount_', 57, 0, 0),
    ('Thrng_', 61, 0, 0), ('IGain_', 65, 0, 0), ('DGain_', 69, 0, 0)),
  s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 4),
  seq(name, offset) AS (VALUES ('Seq_X1_', 0), ('Seq_X2_', 4), ('Seq_Y1_', 8), ('Seq_Y2_', 12)),
  stage(name, offset) AS (VALUES ('LeadLag', 0), ('MinOnTime', 1), ('MinOffTime', 2), ('MinISOnTime', 3),
                                 ('MinISOffTime', 4))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Flexible_Loop_Parameters', f.name || n.i, 141 * (n.i - 1) + f.offset, f.bit, f.size FROM n, f
UNION ALL
SELECT 30, 'Flexible_Loop_Parameters', seq.name || s.k || '_' || n.i, 141 * (n.i - 1) + 73 + 16 * (s.k - 1) + seq.offset,
       0, 0 FROM n, s, seq WHERE s.k <= 3
UNION ALL
SELECT 30, 'Flexible_Loop_Parameters', stage.name || s.k || '_' || n.i, 141 * (n.i - 1) + 121 + 5 * (s.k - 1) + stage.offset,
       0, 0 FROM n, s, stage;

-- A start/stop loop: its output where it always stood, then its bypass, disable and occupancy inputs.
-- A logic loop: its OR block's digital and its DCAO block's analog output where they always stood,
-- then the three ACDO and three AND blocks (13 bytes each), the OR block and the DCAO block.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32),
  b(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM b WHERE k < 6),
  ss(name, offset) AS (VALUES ('DigitalOutSS', 0), ('BypassSS', 1), ('DisableSS', 3), ('OccupancySS', 5)),
  acdo(name, offset) AS (VALUES ('_AI1', 0), ('_AI2', 2), ('_Operator', 4), ('_Deadband', 5), ('_On_Delay_Time', 9),
                                ('_Off_Delay_Time', 11)),
  gate(name, offset) AS (VALUES ('_DI1', 0), ('_DI2', 2), ('_DI3', 4), ('_DI1_Neg', 6), ('_DI2_Neg', 7), ('_DI3_Neg', 8),
                                ('_On_Delay_Time', 9), ('_Off_Delay_Time', 11)),
  single(name, offset) AS (VALUES ('OR_DO', 0), ('DCAO_AO', 1), ('OR_On_Delay_Time', 98), ('OR_Off_Delay_Time', 100),
                                  ('DCAO_DI', 102), ('DCAO_AI1', 104), ('DCAO_AI2', 106), ('DCAO_On_Delay_Time', 108),
                                  ('DCAO_Off_Delay_Time', 110))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'Start_Stop_Config' || n.i, ss.name, ss.offset, 0, 0 FROM n, ss WHERE n.i <= 8
UNION ALL
SELECT 30, 'Logic_Configuration' || n.i, single.name, single.offset, 0, 0 FROM n, single
UNION ALL
SELECT 30, 'Logic_Configuration' || n.i, 'ACDO' || b.k || acdo.name, 2 + 13 * (b.k - 1) + acdo.offset, 0, 0
FROM n, b, acdo WHERE b.k <= 3
UNION ALL
SELECT 30, 'Logic_Configuration' || n.i, 'AND' || b.k || gate.name, 41 + 13 * (b.k - 1) + gate.offset, 0, 0
FROM n, b, gate WHERE b.k <= 3
UNION ALL
SELECT 30, 'Logic_Configuration' || n.i, 'OR_DI' || b.k, 80 + 2 * (b.k - 1), 0, 0 FROM n, b
UNION ALL
SELECT 30, 'Logic_Configuration' || n.i, 'OR_DI' || b.k || '_Neg', 92 + (b.k - 1), 0, 0 FROM n, b;

-- Schedule inputs: the whole controller's (393), and object j + 1's "nviTodEventIn_<j>": the loops'
-- (objects 1 to 18) at index 72 + j, the logic loops' (objects 19 to 50) from 396 on.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (30, 'nviTodEvent', 393, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 0);
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviTodEventIn_' || n, CASE WHEN n < 18 THEN 72 + n ELSE 396 + n - 18 END, 4, 0, 128, 1, 0, '00000000',
       'Object ' || (n + 1) || ' Schedule' FROM j;

-- The cascade chain, bound by name when controllers are added and deleted. Its power (kW) is
-- attribute 25 of object 100.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoCascadeOut', 290, 2, 1, 28, 1, 0, '0000', 'Cascade Out'),
  (30, 'nviCascadeIn',  291, 2, 0, 28, 1, 0, '0000', 'Cascade In');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldAliasName", "ObjectID", "AttributeID") VALUES
  (30, 'nvoCascadeOut', 'PowerOut', 0, 0, 0, 28, 48, 'Cascade Power Out', 100, 25);

-- Demand-limit shed inputs: the whole controller's at 53, object j + 1's "nviDlcShedIn_<j>" at 54 + j
-- for the loops (objects 1 to 18), from 361 on for the logic loops.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nviDlcShed', 53, 2, 0, 95, 1, 0, '0000', 'DLC Shed');
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 49)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviDlcShedIn_' || n, CASE WHEN n < 18 THEN 54 + n ELSE 361 + n - 18 END, 2, 0, 95, 1, 0, '0000',
       'Object ' || (n + 1) || ' DLC Shed' FROM j;

-- The loops' status outputs at their fixed indexes: control loop n's "nvoFTStatus_<n>" at 236 + n,
-- start/stop loop n + 1's "nvoStStpStatus_<n>" at 246 + n. Their effective occupancy is what a
-- building manager's bypass log watches; each field names its loop's object (control loops 1 to 10,
-- start/stop loops 11 to 18), which the poll entry carries.
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 9)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nvoFTStatus_' || n, 236 + n, 27, 1, 0, 1, 0, lower(hex(zeroblob(27))),
       'Control Loop ' || (n + 1) || ' Status' FROM j
UNION ALL
SELECT 30, 'nvoStStpStatus_' || n, 246 + n, 9, 1, 0, 1, 0, lower(hex(zeroblob(9))),
       'Start Stop Loop ' || (n + 1) || ' Status' FROM j WHERE n < 8;
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 9)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "ObjectID")
SELECT 30, 'nvoFTStatus_' || n, 'FlexStatEffOcc_' || n, 15, 0, 1, n + 1 FROM j
UNION ALL
SELECT 30, 'nvoStStpStatus_' || n, 'SSStatEffOcc' || (n + 1), 3, 0, 1, n + 11 FROM j WHERE n < 8;

-- What the diagnostics read of the loops' status outputs: a control loop's mode in bits 0-1 of byte 14
-- of its "nvoFTStatus_<n>", a start/stop loop's in bits 0-1 of byte 2 and its output's state in byte 0;
-- logic loop n's "nvoLLStatus_<n>" at 254 + n: its mode in byte 0, its OR block's state in byte 1, its
-- DCAO block's value (float, native unit) from byte 2.
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 31)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nvoLLStatus_' || n, 254 + n, 6, 1, 0, 1, 0, lower(hex(zeroblob(6))), 'Logic Loop ' || (n + 1) || ' Status'
FROM j;
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 31)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "FieldDataType", "ObjectID")
SELECT 30, 'nvoStStpStatus_' || n, 'SSStatOutStatus' || (n + 1), 0, 0, 0, 0, n + 11 FROM j WHERE n < 8
UNION ALL
SELECT 30, 'nvoLLStatus_' || n, 'LLStatManualMode' || n, 0, 0, 0, 0, n + 19 FROM j
UNION ALL
SELECT 30, 'nvoLLStatus_' || n, 'LLStatDigitalOut' || n, 1, 0, 0, 0, n + 19 FROM j
UNION ALL
SELECT 30, 'nvoLLStatus_' || n, 'LLStatAnalogOut' || n, 2, 0, 4, 3, n + 19 FROM j;

-- The node object's request input (index 0): the object number, high byte first, then the request
-- code (0 normal, 1 disabled, 13 manual control; object 0 addresses every loop).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nviRequest', 0, 3, 0, 92, 0, 0, '000000', 'Object Request');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (30, 'nviRequest', 'ObjectId', 0, 0, 0, 92, ''),
  (30, 'nviRequest', 'ObjectRequest', 2, 0, 0, 92, '');

-- Pulse counters on up to two digital inputs: counter c is enabled at 179 + c, preset at 181 + c and
-- read at 183 + c, its count attribute 25 + c of object 100.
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

-- The states of the digital inputs: field "on_off[n]" of "nvoDISensor" is input n, attribute 16 + n of
-- object 100. Its name and its state texts are the user's, entry n - 1 of extension record 208 (a name
-- and a digital unit; the reference packs record type, entry, kind 2 and, in its top byte, the entry
-- kind again).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoDISensor', 34, 8, 1, 0, 0, 0, '0000000000000000', 'Digital Inputs');
WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "Engg_Units", "FieldAliasName", "CAREFID", "Properties", "ObjectID", "AttributeID")
SELECT 30, 'nvoDISensor', 'on_off[' || (n + 1) || ']', n, 0, 0, 251, 'DISwitch' || (n + 1) || '_LogicalState',
       208 + 256 * n + 2 * 65536 + 2 * 16777216, 8, 100, 17 + n FROM i;
UPDATE "Controller_Field" SET "ObjectID" = 100, "AttributeID" = 25 + CAST(substr("Field_Name", 12) AS INTEGER)
WHERE "Controller_Type_ID" = 30 AND "NVName" LIKE 'nvoCounter\_%' ESCAPE '\' AND "Field_Name" LIKE 'Counter\_Out%' ESCAPE '\';

-- The run-time meters of the flexible loops, kept on the device only (file 4, read and written by
-- file transfer): 32 bytes for loop n, its sixteen stages' hours as 16-bit values.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'FT_Runtime', 4, 1, 10, 0, 320, 0, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10),
  k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 16)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'FT_Runtime', 'ControlLoop' || i || '_RunTime_' || j, 32 * (i - 1) + 2 * (j - 1), 0, 0 FROM n, k;

-- Alarms (394, 395): bit k of byte b of nvoAlarmStatus is set while alarm 8b + k + 1 is active; nvoAlarmLog
-- holds the last five log entries (alarm n into alarm, 128 + n back to normal, 0 empty).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoAlarmStatus', 394, 16, 1, 0, 0, 0, '00000000000000000000000000000000', 'Alarm Status'),
  (30, 'nvoAlarmLog',    395,  5, 1, 0, 0, 0, '0000000000', 'Alarm Log');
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

-- The user attribute table, file 3 alone: its header (the table's type, 1, and the number of entries
-- it counts, 155, as 16 bits), then 155 entries of an 18-character name and 15 bytes that say where
-- the point's value stands. The remote I/O entries 31 to 60 and 131 to 154 keep the places they had
-- before the table grew (names, then places, in runs of their own), so images stored then read as
-- they were; the header and the other entries (1 to 30, 61 to 130, 155) fill the bytes before and
-- after them in order, as if those were one run: entry by entry, the name then the place. Entry 155
-- is counted but never named.
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 155),
  field(base, offset) AS (VALUES ('Subnet_', 0), ('Node_', 1), ('ObjectID_', 2), ('AttributeID_', 4), ('Nvindex_', 6),
                                 ('ByteOffset_', 8), ('BitOffset_', 9), ('Datatype_', 10), ('Length_', 11),
                                 ('Scale_', 12), ('SNVTtype_', 13), ('EUI_', 14)),
  entry(n, name, nameAt, placeAt) AS (
    SELECT n, CASE WHEN n <= 48 THEN 'Remote_Sensor_AI_' || (n - 30) ELSE 'Remote_Sensor_DI_' || (n - 48) END,
           1506 + 18 * (n - 31), 2046 + 15 * (n - 31) FROM k WHERE n BETWEEN 31 AND 60
    UNION ALL
    SELECT n, 'Remote_DO_' || (n - 130), 714 + 18 * (n - 131), 1146 + 15 * (n - 131) FROM k WHERE n BETWEEN 131 AND 154
    UNION ALL
    -- the free bytes: 3 to 713 and 2496 to 5117, one run of 3336 bytes from the header's end
    SELECT n, name, run + CASE WHEN run < 714 THEN 0 ELSE 1782 END,
           run + 18 + CASE WHEN run + 18 < 714 THEN 0 ELSE 1782 END
    FROM (SELECT n, 3 + 33 * (ROW_NUMBER() OVER (ORDER BY n) - 1) AS run,
                 CASE WHEN n <= 8 THEN 'Analog_Input_' || n
                      WHEN n <= 16 THEN 'Digital_Input_' || (n - 8)
                      WHEN n <= 22 THEN 'Analog_Output_' || (n - 16)
                      WHEN n <= 30 THEN 'Digital_Output_' || (n - 22)
                      WHEN n <= 90 THEN 'Math_Function_' || (n - 60)
                      WHEN n <= 130 THEN 'Setpoint_' || (n - 90) END AS name
          FROM k WHERE n <= 30 OR n BETWEEN 61 AND 130 OR n = 155))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 30, 'User_Attribute_Name_Table', 'TableType', 0, 0, 0
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', 'Num_of_AttributeRecords', 1, 0, 0
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', name, nameAt, 0, 18 FROM entry WHERE name IS NOT NULL
UNION ALL
SELECT 30, 'User_Attribute_Name_Table', field.base || entry.n, entry.placeAt + field.offset, 0, 0 FROM entry, field;

-- The eight analog inputs' readings (floats, each in the unit its input is configured for) at their
-- fixed indexes 18 to 25.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nvoAISensor_' || n, 18 + n, 4, 1, 0, 1, 0, '00000000', 'Analog Input ' || (n + 1) FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Engg_Units", "FieldAliasName")
SELECT 30, 'nvoAISensor_' || n, 'AISensor_' || n, 0, 0, 4, 3, 95, 'Analog Input ' || (n + 1) FROM k;

-- The analog inputs' calibration offsets (configuration NVs at 26 to 33, floats in the native unit of
-- the input's measurement, a difference), which the device adds to its reading.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nciAiCalOffset_' || n, 26 + n, 4, 0, 0, 0, 1, '00000000', 'Analog Input ' || (n + 1) || ' Offset' FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Engg_Units", "FieldAliasName")
SELECT 30, 'nciAiCalOffset_' || n, 'AiCalOffset_' || n, 0, 0, 4, 3, 95, '' FROM k;
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize")
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
SELECT 30, 'nciAiCalOffset_' || n, '00000000', 4 FROM k;

-- Monitoring tab 1 (tab 0 is the local inputs' and error log's): the first analog inputs and the
-- first alarms. The page reads the fields by their kind, size, scale and unit.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nvoAlarmLog', 'LastEvent', 0, 0, 1, 2, '', 'Last Alarm Event'
UNION ALL
SELECT 30, 'nvoAlarmStatus', 'Alarm' || (n + 1), 0, n, 1, 7, 'tdx_alarm_t', 'Alarm ' || (n + 1)
FROM (WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7) SELECT n FROM k);
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_alarm_t', 'NORMAL', 0), (30, 'tdx_alarm_t', 'ALARM', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (30, 1, 'Status', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (2, 'Analog Inputs', 30), (3, 'Alarms', 30);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (30, 1, 0, 0, 'Analog input 1',      'nvoAISensor_0',  'AISensor_0',  1, 18, 2),
  (30, 1, 0, 1, 'Analog input 2',      'nvoAISensor_1',  'AISensor_1',  1, 19, 2),
  (30, 1, 0, 2, 'Analog input 3',      'nvoAISensor_2',  'AISensor_2',  1, 20, 2),
  (30, 1, 0, 3, 'Analog input 4',      'nvoAISensor_3',  'AISensor_3',  1, 21, 2),
  (30, 1, 1, 0, 'Alarm 1',             'nvoAlarmStatus', 'Alarm1',      1, 394, 3),
  (30, 1, 1, 1, 'Alarm 2',             'nvoAlarmStatus', 'Alarm2',      1, 394, 3),
  (30, 1, 1, 2, 'Alarm 3',             'nvoAlarmStatus', 'Alarm3',      1, 394, 3),
  (30, 1, 1, 3, 'Alarm 4',             'nvoAlarmStatus', 'Alarm4',      1, 394, 3),
  (30, 1, 1, 4, 'Alarm 5',             'nvoAlarmStatus', 'Alarm5',      1, 394, 3),
  (30, 1, 1, 5, 'Alarm 6',             'nvoAlarmStatus', 'Alarm6',      1, 394, 3),
  (30, 1, 1, 6, 'Alarm 7',             'nvoAlarmStatus', 'Alarm7',      1, 394, 3),
  (30, 1, 1, 7, 'Alarm 8',             'nvoAlarmStatus', 'Alarm8',      1, 394, 3),
  (30, 1, 1, 8, 'Last alarm event',    'nvoAlarmLog',    'LastEvent',   1, 395, 3);

-- The analog inputs' kinds by name: 1 to 3 the analog kinds, 4 and 5 the inputs used as contacts.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_ai_kind_t', 'Unconfigured', 0), (30, 'tdx_ai_kind_t', 'Resistive', 1), (30, 'tdx_ai_kind_t', 'Voltage', 2),
  (30, 'tdx_ai_kind_t', '20KNTC', 3), (30, 'tdx_ai_kind_t', 'BooleanActiveShort', 4),
  (30, 'tdx_ai_kind_t', 'BooleanActiveOpen', 5);
UPDATE "Controller_Field" SET "Data_Type" = 'tdx_ai_kind_t'
WHERE "Controller_Type_ID" = 30 AND "NVName" = 'Analog_Input_Config' AND "Field_Name" LIKE 'Kind%';

-- The digital outputs' kinds, energised states and floating motors' start-up synchronisation by name.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_do_kind_t', 'Unconfigured', 0), (30, 'tdx_do_kind_t', 'Boolean', 1),
  (30, 'tdx_do_kind_t', 'Pulse_Width_Modulated', 2), (30, 'tdx_do_kind_t', 'Float1 Open', 3),
  (30, 'tdx_do_kind_t', 'Float2 Open', 4), (30, 'tdx_do_kind_t', 'Float1 Close', 5),
  (30, 'tdx_do_kind_t', 'Float2 Close', 6),
  (30, 'tdx_do_state_t', 'Energized_On', 0), (30, 'tdx_do_state_t', 'Energized_Off', 1),
  (30, 'tdx_do_sync_t', 'SYNC_CLOSE', 0), (30, 'tdx_do_sync_t', 'SYNC_OPEN', 1), (30, 'tdx_do_sync_t', 'SYNC_NONE', 2);
UPDATE "Controller_Field" SET "Data_Type" = CASE WHEN "Field_Name" LIKE 'Kind%' THEN 'tdx_do_kind_t'
                                                 WHEN "Field_Name" LIKE 'State%' THEN 'tdx_do_state_t'
                                                 ELSE 'tdx_do_sync_t' END
WHERE "Controller_Type_ID" = 30 AND "NVName" = 'Digital_Output_Config'
  AND ("Field_Name" LIKE 'Kind%' OR "Field_Name" LIKE 'State%' OR "Field_Name" LIKE 'Sync\_Kind%' ESCAPE '\');

-- The standard network variables the controller offers as its own points (outdoor and discharge air,
-- the building's application mode, occupancy and emergency override, static pressures, return air),
-- at 300 to 315; object 100 names their fields for the general poll of other controllers.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoOdTemp',        300, 2, 1, 105, 1, 0, '0000', 'Outdoor Temperature'),
  (30, 'nvoOdHum',         301, 2, 1, 81,  1, 0, '0000', 'Outdoor Humidity'),
  (30, 'nviApplMode',      302, 1, 0, 108, 1, 0, '00', 'Application Mode Input'),
  (30, 'nvoDATemp',        303, 2, 1, 105, 1, 0, '0000', 'Discharge Air Temperature'),
  (30, 'nviOccupancy',     304, 1, 0, 109, 1, 0, '00', 'Occupancy Input'),
  (30, 'nviEmergOverride', 305, 1, 0, 103, 1, 0, '00', 'Emergency Override'),
  (30, 'nviBldgStatPress', 306, 2, 0, 113, 1, 0, '0000', 'Building Static Pressure'),
  (30, 'nviDuctStatPress', 307, 2, 0, 113, 1, 0, '0000', 'Duct Static Pressure'),
  (30, 'nviRATemp',        308, 2, 0, 105, 1, 0, '0000', 'Return Air Temperature'),
  (30, 'nviRARH',          309, 2, 0, 81,  1, 0, '0000', 'Return Air Humidity'),
  (30, 'nviEconEnable',    310, 2, 0, 95,  1, 0, '0000', 'Economizer Enable Input'),
  (30, 'nvoApplMode',      311, 1, 1, 108, 1, 0, '00', 'Application Mode'),
  (30, 'nvoOccupancy',     312, 1, 1, 109, 1, 0, '00', 'Occupancy'),
  (30, 'nvoEconEnable',    313, 2, 1, 95,  1, 0, '0000', 'Economizer Enable'),
  (30, 'nvoCoolUTML',      314, 2, 1, 95,  1, 0, '0000', 'Cooling Unable To Meet Load'),
  (30, 'nvoHeatUTML',      315, 2, 1, 95,  1, 0, '0000', 'Heating Unable To Meet Load');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldAliasName", "Properties", "ObjectID", "AttributeID") VALUES
  (30, 'nvoOdTemp',        'OdTemp',        0, 0, 0, 105, 62, 'Outdoor Temperature', 8, 100, 1),
  (30, 'nvoOdHum',         'OdHum',         0, 0, 0, 81,  98, 'Outdoor Humidity', 8, 100, 2),
  (30, 'nviApplMode',      'ApplModeIn',    0, 0, 0, 108, 95, 'Application Mode Input', 8, 100, 3),
  (30, 'nvoDATemp',        'DATemp',        0, 0, 0, 105, 62, 'Discharge Air Temperature', 8, 100, 4),
  (30, 'nviOccupancy',     'OccupancyIn',   0, 0, 0, 109, 95, 'Occupancy Input', 8, 100, 5),
  (30, 'nviEmergOverride', 'EmergOverride', 0, 0, 0, 103, 95, 'Emergency Override', 8, 100, 6),
  (30, 'nviBldgStatPress', 'BldgStatPress', 0, 0, 0, 113, 53, 'Building Static Pressure', 8, 100, 7),
  (30, 'nviDuctStatPress', 'DuctStatPress', 0, 0, 0, 113, 53, 'Duct Static Pressure', 8, 100, 8),
  (30, 'nviRATemp',        'RATemp',        0, 0, 0, 105, 62, 'Return Air Temperature', 8, 100, 9),
  (30, 'nviRARH',          'RARH',          0, 0, 0, 81,  98, 'Return Air Humidity', 8, 100, 10),
  (30, 'nviEconEnable',    'EconEnableIn',  0, 0, 0, 95,  251, 'Economizer Enable Input', 8, 100, 11),
  (30, 'nvoApplMode',      'ApplMode',      0, 0, 0, 108, 95, 'Application Mode', 8, 100, 12),
  (30, 'nvoOccupancy',     'Occupancy',     0, 0, 0, 109, 95, 'Occupancy', 8, 100, 13),
  (30, 'nvoEconEnable',    'EconEnable',    0, 0, 0, 95,  251, 'Economizer Enable', 8, 100, 14),
  (30, 'nvoCoolUTML',      'CoolUTML',      0, 0, 0, 95,  251, 'Cooling Unable To Meet Load', 8, 100, 15),
  (30, 'nvoHeatUTML',      'HeatUTML',      0, 0, 0, 95,  251, 'Heating Unable To Meet Load', 8, 100, 16);

-- The start/stop loops' manual commands: loop n + 1's "nviStStpManVal_<n>" at 196 + n, its on/off in the
-- low bit (written as the whole byte), attribute 7 of the loop's object (11 to 18).
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviStStpManVal_' || n, 196 + n, 1, 0, 0, 0, 0, '00', 'Start Stop Loop ' || (n + 1) || ' Manual' FROM j;
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "SNVT_Type", "Engg_Units", "FieldDataType", "FieldAliasName", "ObjectID", "AttributeID")
SELECT 30, 'nviStStpManVal_' || n, 'StStpManDat_In' || (n + 1), 0, 0, 1, 0, 251, 2,
       'Start Stop Loop ' || (n + 1) || ' Manual', 11 + n, 7 FROM j;

-- The logic loops' manual values ("nviLogicManVal_<i>" at 204 + i): the analog output's value (a float
-- in the loop's native unit) and the digital output's command (1 on), attributes 1 and 2 of the loop's
-- object (19 to 50).
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 31)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType")
SELECT 30, 'nviLogicManVal_' || n, 204 + n, 5, 0, 0, 0, 0, 0, 0, '0000000000', 'Logic Loop ' || (n + 1) || ' Manual', 0
FROM j;
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < 31)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "SNVT_Type", "Engg_Units", "FieldDataType", "FieldAliasName", "ObjectID", "AttributeID")
SELECT 30, 'nviLogicManVal_' || n, 'LogicManValAO', 0, 0, 4, 0, 95, 3, 'Logic Loop ' || (n + 1) || ' Manual Analog',
       19 + n, 1 FROM j
UNION ALL
SELECT 30, 'nviLogicManVal_' || n, 'LogicManValDO', 4, 0, 1, 0, 251, 2, 'Logic Loop ' || (n + 1) || ' Manual Digital',
       19 + n, 2 FROM j;

-- The control loops' set points, configuration NVs of their own ("nciFlexSetPt_<i>" at 170 + i: the
-- unoccupied, standby and occupied set points, floats in the main sensor's native unit), and their
-- manual values ("nviFTManVal_<i>" at 186 + i): the four output commands in percent, the sixteen stage
-- commands as bit s mod 8 of byte 16 + s / 8 (from the least significant bit), the auxiliary output's
-- command. The index i counts the loops from 0; a manual value field is attribute n of loop i's object.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 9)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nciFlexSetPt_' || n, 170 + n, 12, 0, 0, 0, 1, lower(hex(zeroblob(12))), 'Control Loop ' || (n + 1) || ' Set Points' FROM k
UNION ALL
SELECT 30, 'nviFTManVal_' || n, 186 + n, 19, 0, 0, 0, 0, lower(hex(zeroblob(19))), 'Control Loop ' || (n + 1) || ' Manual Values' FROM k;
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize")
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 9)
SELECT 30, 'nciFlexSetPt_' || n, lower(hex(zeroblob(12))), 12 FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 9),
  s(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM s WHERE j < 15),
  flex(name, offset) AS (VALUES ('FlexSetPtUnOcc', 0), ('FlexSetPtStby', 4), ('FlexSetPtOcc', 8))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "FieldDataType", "Engg_Units", "FieldAliasName", "ObjectID", "AttributeID")
SELECT 30, 'nciFlexSetPt_' || n, flex.name, flex.offset, 0, 0, 0, 95, '', 0, 0 FROM k, flex
UNION ALL
SELECT 30, 'nviFTManVal_' || k.n, 'FlexManPerCmd_' || s.j, 4 * s.j, 0, 4, 3, 98, 'Loop ' || (k.n + 1) || ' Output ' || (s.j + 1),
       k.n + 1, 1 + s.j FROM k, s WHERE s.j < 4
UNION ALL
SELECT 30, 'nviFTManVal_' || k.n, 'FlexManStgCmd_' || s.j, 16 + s.j / 8, s.j % 8, 1, 0, 251,
       'Loop ' || (k.n + 1) || ' Stage ' || (s.j + 1), k.n + 1, 5 + s.j FROM k, s
UNION ALL
SELECT 30, 'nviFTManVal_' || n, 'FlexManAuxDO', 18, 0, 0, 0, 251, 'Loop ' || (n + 1) || ' Auxiliary Output', n + 1, 21 FROM k;

-- What the controller may take from the other controllers of its network, by point kind: readings it
-- polls (AI, DI: the source's field aliases) and inputs its remote outputs drive (AO, DO: the target's
-- NV aliases). Fan coils (10), VAV II boxes (3) and remote I/O modules (6).
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('AI', 30, 10, 0, 3, 0,   'nvoSensor',      'space_temp',    1, 'Space Temperature'),
  ('AI', 30, 10, 0, 3, 0,   'nvoFcuStatusP',  'eff_setpoint',  1, 'Effective Setpoint'),
  ('AI', 30, 10, 0, 3, 0,   'nvoFcuStatusP',  'output_1_posn', 1, 'Output 1'),
  ('AI', 30, 10, 0, 3, 0,   'nvoFcuStatusP',  'output_2_posn', 1, 'Output 2'),
  ('AI', 30, 3,  0, 3, 105, 'nciSetpoints',   'OccCoolStPt',   1, 'Occupied Cooling'),
  ('AI', 30, 3,  0, 3, 105, 'nciSetpoints',   'OccHeatStPt',   1, 'Occupied Heating'),
  ('AI', 30, 3,  0, 3, 0,   'nvoCtlDataG',    'gSpaceTemp',    1, 'Room Temperature'),
  ('AI', 30, 6,  0, 3, 105, 'nvoAnalogIn1',   'value',         1, 'AI1 Value'),
  ('DI', 30, 10, 0, 3, 0,   'nvoFcuStatusP',  'free_relay',    2, 'Free Relay'),
  ('DI', 30, 10, 0, 3, 0,   'nvoFcuStatusP',  'reheat_relay',  2, 'Reheat Relay'),
  ('DI', 30, 3,  0, 3, 0,   'nvoCtlDataG',    'gWindowOpen',   2, 'Window Switch'),
  ('DI', 30, 6,  0, 3, 95,  'nvoDigitalIn1',  'state',         2, 'DI1 State'),
  ('AO', 30, 10, 1, 1, 105, 'nviSpaceTemp',   '',              1, 'Remote Space Temperature'),
  ('AO', 30, 10, 1, 1, 105, 'nviSetPoint',    '',              1, 'Remote Set Point'),
  ('AO', 30, 3,  1, 1, 105, 'nviSpaceTemp',   '',              1, 'Remote Space Temperature'),
  ('AO', 30, 6,  1, 1, 95,  'nviRemoteCmd[0]', '',             1, 'Remote Command 1'),
  ('DO', 30, 10, 1, 1, 95,  'nviDlcShed',     '',              1, 'DLC Shed'),
  ('DO', 30, 10, 1, 1, 109, 'nviManOccCmd',   '',              1, 'Remote Occupancy Command'),
  ('DO', 30, 10, 1, 1, 128, 'nviTodEvent',    '',              1, 'Occupancy Schedule'),
  ('DO', 30, 3,  1, 1, 95,  'nviDlcShed',     '',              1, 'DLC Shed'),
  ('DO', 30, 6,  1, 1, 95,  'nviDigitalOut1', '',              1, 'Digital Output 1');

-- What an operator display shows of a VN36C, by object kind; NV_Index is the point's selection bit.
-- The node object (kind 26): its local inputs take bits 0 to 15, catalogue point k bit 16 + k.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (30, 26, 'nvoOdTemp', 16, 'Plant Controller'), (30, 26, 'nvoOdHum', 17, 'Plant Controller'),
  (30, 26, 'nvoDATemp', 18, 'Plant Controller'), (30, 26, 'nvoApplMode', 19, 'Plant Controller'),
  (30, 26, 'nvoOccupancy', 20, 'Plant Controller'), (30, 26, 'nvoEconEnable', 21, 'Plant Controller'),
  (30, 26, 'nvoCoolUTML', 22, 'Plant Controller'), (30, 26, 'nvoHeatUTML', 23, 'Plant Controller'),
  (30, 26, 'nvoAlarmStatus', 24, 'Plant Controller'), (30, 26, 'nvoDISensor', 25, 'Plant Controller'),
  (30, 26, 'nvoCascadeOut', 26, 'Plant Controller'), (30, 26, 'nvoCounter_0', 27, 'Plant Controller'),
  (30, 26, 'nvoCounter_1', 28, 'Plant Controller');
-- Flexible loop n (0 to 9, kinds 27 to 36), start/stop loop n (0 to 7, kinds 37 to 44) and logic loop
-- n (0 to 31, kinds 45 to 76), objects 1 to 50 in that order: the loop's status where it has one (a
-- start/stop loop's is its primary, bit 1), its schedule input and its demand-limit input.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 31),
  p(first, loops, object, nv, bit, label) AS (VALUES
    (27, 10, 0, 'nvoFTStatus_', 0, 'Flexible Control Loop'), (27, 10, 0, 'nviTodEventIn_', 1, 'Flexible Control Loop'),
    (27, 10, 0, 'nviDlcShedIn_', 2, 'Flexible Control Loop'),
    (37, 8, 10, 'nviTodEventIn_', 0, 'Start/Stop Loop'), (37, 8, -1, 'nvoStStpStatus_', 1, 'Start/Stop Loop'),
    (37, 8, 10, 'nviDlcShedIn_', 2, 'Start/Stop Loop'),
    (45, 32, 18, 'nviTodEventIn_', 0, 'Logic Loop'), (45, 32, 18, 'nviDlcShedIn_', 1, 'Logic Loop'))
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name")
SELECT 30, p.first + n.i, p.nv || (CASE WHEN p.object < 0 THEN n.i ELSE p.object + n.i END), p.bit, p.label
FROM p, n WHERE n.i < p.loops ORDER BY p.first + n.i, p.bit;

-- Monitoring, local inputs and error log (tab 0): the power taken in along the cascade chain, which
-- the local inputs page shows in kW (its own label) with the decimals of this field's unit: one, the
-- tenth of a kW the NV counts in. No power unit of the units catalogue has one decimal (KW has three),
-- so the field takes one that does and that neither unit system converts (27, Hz): nothing else reads
-- it. The device's error conditions, bit k of the two bytes of nvoErrorLog set while error k + 1
-- stands, one point of tab 0 per bit.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldAliasName") VALUES
  (30, 'nviCascadeIn', 'PowerIn', 0, 0, 0, 28, 27, 'Cascade Power In');
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoErrorLog', 459, 2, 1, 0, 0, 0, '0000', 'Error Log');
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nvoErrorLog', 'Error' || (n + 1), n / 8, n % 8, 1, 7, 'tdx_error_t', 'Error ' || (n + 1) FROM k;
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_error_t', 'NORMAL', 0), (30, 'tdx_error_t', 'ERROR', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (30, 0, 'Error Log', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (8, 'Errors', 30);
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID")
SELECT 30, 0, n / 8, n % 8, 'Error ' || (n + 1), 'nvoErrorLog', 'Error' || (n + 1), 1, 459, 8 FROM k;

-- Monitoring, the loop pages: the rest of a start/stop loop's status in the bytes the test screen
-- leaves free (its output in byte 0, its mode in bits 0-1 of byte 2 and its effective occupancy in
-- byte 3 stay where they are), and the loops' manual occupancy inputs: control loop m's
-- "nviManOcc_<m>", start/stop loop n's "nviManOcc_<n + 9>", field "nviManOcc<index + 1>".
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_occupancy_t', 'Occupied', 0), (30, 'tdx_occupancy_t', 'Unoccupied', 1), (30, 'tdx_occupancy_t', 'Bypass', 2),
  (30, 'tdx_occupancy_t', 'Standby', 3), (30, 'tdx_occupancy_t', 'Null', 255),
  (30, 'tdx_loop_mode_t', 'Auto', 0), (30, 'tdx_loop_mode_t', 'Disable', 1), (30, 'tdx_loop_mode_t', 'Manual', 2),
  (30, 'tdx_system_mode_t', 'Auto', 0), (30, 'tdx_system_mode_t', 'Heat', 1), (30, 'tdx_system_mode_t', 'Morning Warmup', 2),
  (30, 'tdx_system_mode_t', 'Cool', 3), (30, 'tdx_system_mode_t', 'Night Purge', 4), (30, 'tdx_system_mode_t', 'Pre Cool', 5),
  (30, 'tdx_system_mode_t', 'Off', 6), (30, 'tdx_system_mode_t', 'Test', 7),
  (30, 'tdx_dlc_status_t', 'Normal', 0), (30, 'tdx_dlc_status_t', 'Shed', 1);
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7),
  f(name, byte, bit, size, kind, enum, alias) AS (VALUES
    ('SSStatManualMode', 2, 0, 2, 7, 'tdx_loop_mode_t',   'Loop Control'),
    ('SSStatDLCStat',    1, 0, 1, 8, 'tdx_dlc_status_t',  'DLC Status'),
    ('SSStatBypassRem',  4, 0, 2, 2, '',                  'Bypass Time Remaining'),
    ('SSStatSchedOcc',   6, 0, 1, 8, 'tdx_occupancy_t',   'Scheduled Occupancy'),
    ('SSStatSensorOcc',  7, 0, 1, 8, 'tdx_occupancy_t',   'Sensor Occupancy'),
    ('SSStatSysMode',    8, 0, 1, 8, 'tdx_system_mode_t', 'System Mode'))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nvoStStpStatus_' || n, name || (n + 1), byte, bit, size, kind, enum, 'Start/Stop Loop ' || (n + 1) || ' ' || alias FROM k, f;
UPDATE "Controller_Field" SET "Data_Type" = 'tdx_occupancy_t'
WHERE "Controller_Type_ID" = 30 AND "NVName" LIKE 'nvoStStpStatus\_%' ESCAPE '\' AND "Field_Name" LIKE 'SSStatEffOcc%';
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 17)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 30, 'nviManOcc_' || n, 460 + n, 1, 0, 109, 0, 0, '00', 'Manual Occupancy ' || (n + 1) FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 17)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nviManOcc_' || n, 'nviManOcc' || (n + 1), 0, 0, 1, 109, 8, 'tdx_occupancy_t', 'Manual Occupancy ' || (n + 1) FROM k;

-- Monitoring, the logic loop pages: a logic loop's mode (byte 0 of its "nvoLLStatus_<n>") and its OR
-- block's state (byte 1) read as named states of the whole byte.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (30, 'tdx_logic_output_t', 'Off', 0), (30, 'tdx_logic_output_t', 'On', 1);
UPDATE "Controller_Field" SET "Size" = 8, "FieldDataType" = 7,
       "Data_Type" = CASE WHEN "Field_Name" LIKE 'LLStatManualMode%' THEN 'tdx_loop_mode_t' ELSE 'tdx_logic_output_t' END
WHERE "Controller_Type_ID" = 30 AND "NVName" LIKE 'nvoLLStatus\_%' ESCAPE '\'
  AND ("Field_Name" LIKE 'LLStatManualMode%' OR "Field_Name" LIKE 'LLStatDigitalOut%');

-- Monitoring, the control loop page: the rest of a control loop's status around the bytes the test
-- screen and the bypass log read (its mode in bits 0-1 of byte 14 and its effective occupancy in
-- byte 15 stay where they are): set point, sensor and reset amount (floats in the main sensor's native
-- unit), bypass minutes left, the other occupancies, system mode and demand-limit state, the commands
-- of the primary output and the three sequences in percent (255: none), the sixteen stages as bit
-- s mod 8 of byte 24 + s / 8 (primary stages 1-4, then sequences 1 to 3), the auxiliary output in byte 26.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 9),
  s(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM s WHERE j < 15),
  f(name, byte, bit, size, kind, enum, alias) AS (VALUES
    ('FlexStatEffSetPt_',    0,  0, 4, 3, '',                  'Effective Setpoint'),
    ('FlexStatCntrlSensor_', 4,  0, 4, 3, '',                  'Control Sensor'),
    ('FlexStatResetAmnt_',   8,  0, 4, 3, '',                  'Reset Amount'),
    ('FlexStatBPRem_',       12, 0, 2, 2, '',                  'Bypass Time Remaining'),
    ('FlexStatManualMode_',  14, 0, 2, 7, 'tdx_loop_mode_t',   'Loop Control'),
    ('FlexStatSchedOcc_',    16, 0, 1, 8, 'tdx_occupancy_t',   'Scheduled Occupancy'),
    ('FlexStatSensorOcc_',   17, 0, 1, 8, 'tdx_occupancy_t',   'Sensor Occupancy'),
    ('FlexStatSysMode_',     18, 0, 1, 8, 'tdx_system_mode_t', 'System Mode'),
    ('FlexStatDLCStat_',     19, 0, 1, 8, 'tdx_dlc_status_t',  'DLC Status'),
    ('FlexStatCmdPri_',      20, 0, 1, 2, '',                  'Primary Command'),
    ('FlexStatCmdSeq1_',     21, 0, 1, 2, '',                  'Seq1 Command'),
    ('FlexStatCmdSeq2_',     22, 0, 1, 2, '',                  'Seq2 Command'),
    ('FlexStatCmdSeq3_',     23, 0, 1, 2, '',                  'Seq3 Command'),
    ('FlexStatAuxStatus_',   26, 0, 1, 6, '',                  'Aux Status'))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 30, 'nvoFTStatus_' || n, name || n, byte, bit, size, kind, enum, 'Control Loop ' || (n + 1) || ' ' || alias
FROM k, f
UNION ALL
SELECT 30, 'nvoFTStatus_' || k.n,
       CASE s.j / 4 WHEN 0 THEN 'FlexStatAOStgOn' ELSE 'FlexStatSeq' || (s.j / 4) || 'StgOn' END || (s.j % 4 + 1) || '_' || k.n,
       24 + s.j / 8, s.j % 8, 1, 6, '',
       'Control Loop ' || (k.n + 1) || ' ' || CASE s.j / 4 WHEN 0 THEN 'Primary' ELSE 'Seq' || (s.j / 4) END
       || ' Stage ' || (s.j % 4 + 1)
FROM k, s;
-- The effective occupancy keeps its kind (a building manager's poll entry copies it); its states are named.
UPDATE "Controller_Field" SET "Data_Type" = 'tdx_occupancy_t'
WHERE "Controller_Type_ID" = 30 AND "NVName" LIKE 'nvoFTStatus\_%' ESCAPE '\' AND "Field_Name" LIKE 'FlexStatEffOcc\_%' ESCAPE '\';
