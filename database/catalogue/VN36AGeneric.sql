-- Catalogue of the VN36A building manager (controller type 5).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (5,   'VN36A',             'HMR',   'VN36A-HMR',   10, 'vn36a.bmp',    'HMRDLL',           1, 1, 2, 4, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), program version (bytes 4, 5 and 6: major, minor and third
-- number of the firmware), and the file-transfer NVs: request 17 (the 12-byte file request),
-- position 16, status 15 and in-use 11 go together; every file variable travels by LON file
-- transfer. The project's refresh time goes to NVs 2 and 4 and its failure-detect time to NV 3, by
-- index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (5, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (5, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (5, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (5, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (5, 'nciHmrSendT', 2, 2, 0, 107, 0, 1, 0, 0, '0226', 'Send Heartbeat', 0),
  (5, 'nciHmrRcvT', 3, 2, 0, 107, 0, 1, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (5, 'nciNodeSendT', 4, 2, 0, 107, 0, 1, 0, 0, '0226', 'Minimum Send Time', 0),
  (5, 'nciDeviceName', 19, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (5, 'nroPgmVer', 5, 7, 1, 0, 0, 0, 0, 0, '0000000002043c', 'Program Version', 0),
  (5, 'nciApplVer', 18, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (5, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (5, 'nciApplVer', 'Time', 0, 0, 0, 0, ''),
  (5, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (5, 'nciApplVer', 'Time2', 1, 0, 0, 0, ''),
  (5, 'nciApplVer', 'Time3', 2, 0, 0, 0, ''),
  (5, 'nciApplVer', 'Time4', 3, 0, 0, 0, ''),
  (5, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (5, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoOutsideTemp', 7, 2, 1, 105, 1, 0, '0000', 'Outside Temperature');

-- The outside humidity and the building's occupancy, which thermostats may take as their sensors,
-- and the input a wireless receiver's sensor-node output is bound to (the restore checks that
-- binding at index 13).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoOutsideRH',  12, 2, 1,  81, 1, 0, '0000', 'Outside Humidity'),
  (5, 'nviSensorNode', 13, 2, 0,   0, 1, 0, '0000', 'Sensor Node'),
  (5, 'nvoOccupancy',  14, 1, 1, 109, 1, 0, 'ff', 'Building Occupancy');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (5, 'nvoOutsideTemp', 'OutsideTemp', 0, 0, 0, 105, 62, 0, '', 'Outside Temp', 8, 1, 1, -40, 60);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (5, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (5, 'nciApplVer',    '000000000000', 6);

-- Remote points the building manager takes from other controllers, and their defaults.
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('AI', 5, 3,  0, 3, 105, 'nvoSpaceTemp',  'SpaceTemp', 1, 'VAV Space Temp'),
  -- A fan coil: commanded from a command output (1), polled (3), or driven by a spare digital
  -- command output (4, found again by its "Empty" field).
  ('ALARMANNUNOUTPUT', 5, 10, 1, 1, 95,  'nviDlcShed', '',           1, 'DLC Shed'),
  ('SSLOOP_OUT',       5, 10, 1, 4, 95,  'nviDlcShed', 'Empty',      1, 'DLC Shed Output'),
  ('FTLOOP_MAIN',      5, 10, 0, 3, 0,   'nvoSensor',  'space_temp', 2, 'Space Temperature'),
  ('FTLOOP_MAIN',      5, 10, 0, 3, 0,   'nvoSensor',  'setpt_knob', 2, 'Setpoint Knob'),
  ('OCCUPANCY',        5, 10, 0, 3, 8,   'nviInUse',   'InUse',      2, 'In Use'),
  ('RUNTIME',          5, 10, 0, 3, 8,   'nviInUse',   'InUse',      2, 'In Use'),
  ('FTLOOP_RECOVERY',  5, 10, 0, 3, 0,   'nvoFcuStatusP', 'eff_setpoint',     2, 'Effective Setpoint'),
  ('FTLOOP_RESET',     5, 10, 0, 3, 0,   'nvoSensor',     'setpt_knob',       2, 'Setpoint Knob'),
  ('FTLOOP_SYSSWITCH', 5, 10, 0, 3, 0,   'nvoSensor',     'fan_speed_switch', 2, 'Fan Speed Switch'),
  ('FTLOOP_MOD',       5, 10, 1, 1, 95,  'nviDlcShed',    '',                 1, 'DLC Shed'),
  ('FTLOOP_DIG_OUT',   5, 10, 1, 4, 95,  'nviDlcShed',    'Empty',            1, 'DLC Shed Output'),
  ('SSLOOP_OFF',       5, 10, 0, 3, 0,   'nvoSensor',     'di1_contact',      2, 'Digital Input 1'),
  ('BYPASS',           5, 10, 0, 3, 0,   'nvoSensor',     'override_button',  2, 'Override Button'),
  ('LOGIC_ANALOG',     5, 10, 0, 3, 0,   'nvoFcuStatusP', 'output_1_posn',    2, 'Output 1'),
  ('LOGIC_DIGITAL',    5, 10, 0, 3, 0,   'nvoFcuStatusP', 'free_relay',       2, 'Free Relay'),
  ('DLCOVERRIDE',      5, 10, 0, 3, 0,   'nvoSensor',     'setpt_knob',       2, 'Setpoint Knob');
-- The building manager's usages of remote points, each with the input it reserves for a point that
-- another controller's output feeds.
INSERT INTO "HMRRemotePoints" ("Remote_Point_name", "Remote_point", "Bound_Type", "NV_bound") VALUES
  ('Remote Point 1', 1, 0, ''), ('Remote Point 2', 2, 0, ''),
  ('ALARMANNUNOUTPUT', 0, 0, ''), ('ALARMANNUNSILENCE', 0, 0, 'nviAlarmSilence'),
  ('SSLOOP_OUT_1', 0, 0, ''), ('FTLOOP_MAIN_1', 0, 0, ''), ('FTLOOP_MAIN_2', 0, 0, ''), ('OCCUPANCY_1', 0, 0, '');

-- The sensors an analog input of each kind can take: the input range (ohms or volts) and what it
-- gives over it, in the native unit of the sensor's measure (Deg C, %, kJ/kg; 0 or 1 for a contact).
INSERT INTO "Sensors" ("Controller_Type", "SensorType", "Sensor_Name", "Sensor_In_Low", "Sensor_In_High", "Output_High",
                       "Output_Low") VALUES
  (5, '20KNTC',    'Temp_20KNTC',          683.23, 836581, 150, -40),
  (5, 'Resistive', 'Temp_PT3000',          2413.6, 4726.2, 150, -50),
  (5, 'Resistive', 'Digital_Active_Open',  0, 6500, 1, 0),
  (5, 'Resistive', 'Digital_Active_Short', 0, 6500, 1, 0),
  (5, 'Voltage',   'Hum_S4420B',           0, 10, 100, 0),
  (5, 'Voltage',   'Hum_S4420C',           2, 10, 100, 0),
  (5, 'Voltage',   'Enthalpy_S4410',       0, 10, 116.3, 23.3),
  (5, 'Voltage',   'Digital_Active_Open',  0, 10, 1, 0),
  (5, 'Voltage',   'Digital_Active_Short', 0, 10, 1, 0);

INSERT INTO "Controller_Log_Type_Info" ("Controller_Type", "Log_Type", "FV_Config", "FV_Log", "Controller_Name") VALUES
  (5, 'Trend', 'Trend_Config', 'TrendHistoryLog', 'VN36A'),
  (5, 'Alarm', 'Alarm_Application', 'AlarmHistoryLog', 'VN36A'),
  (5, 'Bypass', 'TOD_Bypass_History_Log_Setup', 'BypassHistoryLog', 'VN36A'),
  (5, 'Energy', '', 'EnergyHistoryLog', 'VN36A'),
  (5, 'Runtime', 'Runtime_History_Log_Setup', 'RuntimeHistoryLog', 'VN36A');

INSERT INTO "ControllerAlarmsLog" ("Controller_Type_ID", "Alarm_Log_Number", "Alarm_String") VALUES
  (5, 1, 'Power failure'), (5, 2, 'Battery low'), (5, 70, 'Clock not set'), (5, 71, 'Schedule memory lost'),
  (5, 72, 'Trend memory full'), (5, 255, 'Unknown alarm');

-- What an operator display shows of a VN36A, by object kind; NV_Index is the point's selection bit.
-- The node object (kind 2): its local inputs take bits 0 to 11, catalogue point k bit 12 + k.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (5, 2, 'nvoOutsideTemp', 12, 'Building Manager'), (5, 2, 'nvoOutsideRH', 13, 'Building Manager'),
  (5, 2, 'nvoOccupancy', 14, 'Building Manager'), (5, 2, 'nvoAlarmStatus', 15, 'Building Manager'),
  (5, 2, 'nvoDISensor', 16, 'Building Manager'), (5, 2, 'nvoClock', 17, 'Building Manager'),
  (5, 2, 'nvoCascadeOut', 18, 'Building Manager'), (5, 2, 'nvoKWTotalOut', 19, 'Building Manager'),
  (5, 2, 'nvoCounter_0', 20, 'Building Manager'), (5, 2, 'nvoCounter_1', 21, 'Building Manager'),
  (5, 2, 'nvoLogicOutput_0', 22, 'Building Manager'), (5, 2, 'nvoLogicOutput_1', 23, 'Building Manager');
-- Flexible loop n (0 to 5) as a control loop (kinds 3 to 8) or a thermostat (9 to 14), start/stop
-- loop n (0 to 7, kinds 15 to 22): status first (the control loops' primary), then set point and
-- manual value; a start/stop loop's primary is its status in percent.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7),
  p(first, loops, nv, bit, label) AS (VALUES
    (3, 6, 'nvoFTStatusP_', 0, 'Control Loop'), (3, 6, 'nciFlexSetPt_', 1, 'Control Loop'),
    (3, 6, 'nviFTManVal_', 2, 'Control Loop'),
    (9, 6, 'nvoFTStatusP_', 0, 'Thermostat Loop'), (9, 6, 'nciTempSetPts_', 1, 'Thermostat Loop'),
    (9, 6, 'nviFTManVal_', 2, 'Thermostat Loop'),
    (15, 8, 'nvoSSStatus_', 0, 'Start/Stop Loop'), (15, 8, 'nvoSSStatusP_', 1, 'Start/Stop Loop'),
    (15, 8, 'nviStStpManVal_', 2, 'Start/Stop Loop'))
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name")
SELECT 5, p.first + n.i, p.nv || n.i, p.bit, p.label FROM p, n WHERE n.i < p.loops ORDER BY p.first + n.i, p.bit;

-- File 1 of the device holds the whole configuration from byte 221 (the device's own first bytes
-- are never written) to byte 7934: every configuration file variable, one after the other, in the
-- order below, each as long as the fields its pages and dialogs keep (7714 bytes in all). A full
-- download writes it whole with file 8; each file variable also travels alone by LON file transfer
-- at its own place.
WITH map("Ord", "Name", "Len") AS (VALUES
  (1, 'Analog_Input_Config', 136), (2, 'Analog_Output_Config', 18), (3, 'Digital_Input_Config', 20),
  (4, 'Digital_Output_Config', 56),
  (5, 'Logic_Configuration1', 11), (6, 'Logic_Configuration2', 11), (7, 'Logic_Configuration3', 11),
  (8, 'Logic_Configuration4', 11), (9, 'Logic_Configuration5', 11), (10, 'Logic_Configuration6', 11),
  (11, 'Logic_Configuration7', 11), (12, 'Logic_Configuration8', 11),
  (13, 'Flex_ThermSt_Config1', 28), (14, 'Flex_ThermSt_Config2', 28), (15, 'Flex_ThermSt_Config3', 28),
  (16, 'Flex_ThermSt_Config4', 28), (17, 'Flex_ThermSt_Config5', 28), (18, 'Flex_ThermSt_Config6', 28),
  (19, 'Flex_ThermSt_Runtime', 558),
  (20, 'Start_Stop_Config1', 8), (21, 'Start_Stop_Config2', 8), (22, 'Start_Stop_Config3', 8),
  (23, 'Start_Stop_Config4', 8), (24, 'Start_Stop_Config5', 8), (25, 'Start_Stop_Config6', 8),
  (26, 'Start_Stop_Config7', 8), (27, 'Start_Stop_Config8', 8),
  (28, 'Start_Stop_Runtime', 40), (29, 'Schedule_Assignment_Table', 206), (30, 'Load_Assignment_File', 170),
  (31, 'Time_Of_Day_Schedule', 1864), (32, 'Exception_Holidays_Schedule', 162), (33, 'Object_Name_Table', 414),
  (34, 'General_Poll_Config', 750), (35, 'Demand_Limit_Control_Runtime', 20),
  (36, 'Demand_Limit_Control_Config', 442), (37, 'Alarm_File', 5), (38, 'Alarm_Application', 1255),
  (39, 'Trend_Config', 609), (40, 'Runtime_History_Log_Setup', 227), (41, 'TOD_Bypass_History_Log_Setup', 68),
  (42, 'Counter_Config', 32), (43, 'Dial_site_config', 52), (44, 'Dial_Out_Specifier', 12),
  (45, 'Dial_initiator_Config', 7), (46, 'Dial_initiator_schedule_Config', 54), (47, 'Dial_directory_Config', 200),
  (48, 'Dial_mysite_Config', 14), (49, 'Dial_reciever_Config', 3))
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version")
SELECT 5, "Name", 1, 1, 1, 221 + SUM("Len") OVER (ORDER BY "Ord") - "Len", "Len", 1, 1, '2.4' FROM map ORDER BY "Ord";

-- A new controller's images: zeros, but for the dial-out receptors, which name no workstation
-- (selector 254), the trends, the schedules, each with its header (3 special days, 2 temporary schedules,
-- 6 events a day) and no event anywhere, and the demand-limit control: a window of 15 minutes, a
-- staging interval of 20 seconds and every peak time at midnight (code 65535).
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID")
SELECT "Name", CASE WHEN "Name" = 'Dial_Out_Specifier' THEN 'fe0000fe0000fe0000fe0000'
                    WHEN "Name" = 'Demand_Limit_Control_Runtime' THEN '0f14ffffffffffffffffffffffff000000000000'
                    WHEN "Name" = 'Time_Of_Day_Schedule' THEN
                      replace(hex(zeroblob(8)), '00',
                              '0000030206' || replace(hex(zeroblob(60)), '00', '0000ff') ||
                              replace(hex(zeroblob(2)), '00',
                                      replace(hex(zeroblob(6)), '00', '0000ff') || '000000000000'))
                    -- 16 trends, each unconfigured: one receiver, no unit, a sample every 10 s.
                    WHEN "Name" = 'Trend_Config' THEN
                      '10' || replace(hex(zeroblob(16)), '00',
                                      '00000000000001' || '0000000000000000000000000000' || '5f' ||
                                      '00000000' || '0000000000000000' || '0000' || '000a')
                    ELSE lower(hex(zeroblob("FileVarLen"))) END, 5
FROM "Controller_File_Variable_Info" WHERE "Type_ID" = 5 AND "FileIndex" = 1 ORDER BY "FileVarOffset";

-- The inputs and outputs, one record per point ("Kind1" .. "Kind8"): a byte of bit fields (kind,
-- role or type, speed or contact state), then the numbers. An analog input's ranges in ohms or volts
-- and in its native unit; an analog output's currents in mA; a pulse meter's kWh per pulse; a
-- digital output's pulse widths and period in tenths of a second.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8),
  io(fv, count, stride, name, offset, bit, size, kind) AS (VALUES
    ('Analog_Input_Config', 8, 17, 'Kind', 0, 0, 3, 0), ('Analog_Input_Config', 8, 17, 'Type', 0, 3, 2, 0),
    ('Analog_Input_Config', 8, 17, 'Speed', 0, 5, 2, 0), ('Analog_Input_Config', 8, 17, 'atod_input_low', 1, 0, 4, 3),
    ('Analog_Input_Config', 8, 17, 'atod_input_high', 5, 0, 4, 3),
    ('Analog_Input_Config', 8, 17, 'atod_output_low', 9, 0, 4, 3),
    ('Analog_Input_Config', 8, 17, 'atod_output_high', 13, 0, 4, 3),
    ('Analog_Output_Config', 2, 9, 'Kind', 0, 0, 2, 0), ('Analog_Output_Config', 2, 9, 'MA_At_Zero', 1, 0, 4, 3),
    ('Analog_Output_Config', 2, 9, 'MA_At_Hund', 5, 0, 4, 3),
    ('Digital_Input_Config', 4, 5, 'Kind', 0, 0, 3, 0), ('Digital_Input_Config', 4, 5, 'State', 0, 3, 1, 0),
    ('Digital_Input_Config', 4, 5, 'Type', 0, 4, 2, 0), ('Digital_Input_Config', 4, 5, 'KwScaleFactor', 1, 0, 4, 3),
    ('Digital_Output_Config', 8, 7, 'Kind', 0, 0, 3, 0), ('Digital_Output_Config', 8, 7, 'State', 0, 3, 1, 0),
    ('Digital_Output_Config', 8, 7, 'Type', 0, 4, 2, 0), ('Digital_Output_Config', 8, 7, 'PW_At_Zero', 1, 0, 2, 2),
    ('Digital_Output_Config', 8, 7, 'PW_At_Hund', 3, 0, 2, 2), ('Digital_Output_Config', 8, 7, 'PW_Period', 5, 0, 2, 2))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "FieldDataType")
SELECT 5, io.fv, io.name || n.i, io.stride * (n.i - 1) + io.offset, io.bit, io.size, io.kind
FROM io JOIN n ON n.i <= io.count;

-- A new controller's points are all unconfigured; its analog outputs span 4 to 20 mA, its digital
-- outputs are energized when on, with a pulse of 0.1 s to 10.0 s over a period of 10.0 s.
UPDATE "Controller_File_Variable_Data" SET "FileVarData" = '004080000041a00000004080000041a00000'
WHERE "Controller_Type_ID" = 5 AND "FileVarName" = 'Analog_Output_Config';
UPDATE "Controller_File_Variable_Data" SET "FileVarData" = replace(hex(zeroblob(8)), '00', '00000100640064')
WHERE "Controller_Type_ID" = 5 AND "FileVarName" = 'Digital_Output_Config';

-- A logic function: its kind (0 unconfigured, 1 analog, 2 digital) and operation, then the point
-- codes of its five inputs.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8),
  f(name, offset, bit, size) AS (VALUES ('LogicFunction', 0, 0, 2), ('LogicOperation', 0, 2, 4), ('LogicInput1', 1, 0, 0),
                                        ('LogicInput2', 3, 0, 0), ('LogicInput3', 5, 0, 0), ('LogicInput4', 7, 0, 0),
                                        ('LogicInput5', 9, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Logic_Configuration' || n.i, f.name, f.offset, f.bit, f.size FROM n, f;

-- A control loop: three bytes of its type (1-4 flexible, 5 and 6 thermostat), output kind and
-- options (a thermostat's cycles per hour, 2 to 12, four bits each), the point codes of its six inputs and five outputs (each (number << 8) | kind), and the
-- unit codes of its control, recovery and reset sensors.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6),
  f(name, offset, bit, size) AS (VALUES
    ('Type', 0, 0, 4), ('ModStage', 0, 4, 1), ('DirectReverse', 0, 5, 1), ('ZeroFifty', 0, 6, 1), ('rValve', 0, 7, 1),
    ('CyclesHeat', 1, 0, 4), ('CyclesCool', 1, 4, 4), ('FanOnOff', 2, 0, 1),
    ('ControlSensor', 3, 0, 0), ('RecoverySensor', 5, 0, 0), ('ResetSensor', 7, 0, 0), ('TODBypSensor', 9, 0, 0),
    ('SysOff', 11, 0, 0), ('OccSensor', 13, 0, 0), ('ModStage1', 15, 0, 0), ('Stage2', 17, 0, 0), ('Stage3', 19, 0, 0),
    ('Stage4', 21, 0, 0), ('AuxControl', 23, 0, 0),
    ('EU_index_control_ai', 25, 0, 0), ('EU_index_recovery_ai', 26, 0, 0), ('EU_index_reset_ai', 27, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Flex_ThermSt_Config' || n.i, f.name, f.offset, f.bit, f.size FROM n, f;

-- The loops' parameters, 93 bytes a loop ("FlexThrng_1" ..): flags, times, the set-point alarm, the
-- demand-limit bump and the gains, then the recovery and reset values. A loop is either flexible or
-- a thermostat: the two sets of recovery and of reset values share their bytes, the thermostat's
-- heating values where the flexible loop keeps its own.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6),
  f(name, offset, bit, size) AS (VALUES
    ('AuxDO_', 0, 0, 1), ('OverridePrio_', 0, 1, 1), ('DirRevDisableDi_', 0, 2, 1), ('OnOffUnOcc_', 0, 3, 1),
    ('MinOnTime_', 1, 0, 0), ('MinOffTime_', 2, 0, 0), ('BypassTime_', 3, 0, 0), ('SetPtPreDelay_', 5, 0, 0),
    ('SetPtPostDelay_', 7, 0, 0), ('SetPtDelta_', 9, 0, 0), ('DlcBump_', 13, 0, 0), ('FlexThrng_', 17, 0, 0),
    ('FlexIGain_', 21, 0, 0), ('FlexDGain_', 25, 0, 0),
    ('FlexRecMaxRamp_', 29, 0, 0), ('FlexRecMinRamp_', 33, 0, 0), ('FlexRecMaxSensor_', 37, 0, 0),
    ('FlexRecMinSensor_', 41, 0, 0), ('FlexSetBckRamp_', 45, 0, 0),
    ('ThermHeatMaxRamp_', 29, 0, 0), ('ThermHeatMinRamp_', 33, 0, 0), ('ThermHeatMaxSensor_', 37, 0, 0),
    ('ThermHeatMinSensor_', 41, 0, 0), ('ThermHeatSetBckRamp_', 45, 0, 0), ('ThermCoolMaxRamp_', 49, 0, 0),
    ('ThermCoolMinRamp_', 53, 0, 0), ('ThermCoolMaxSensor_', 57, 0, 0), ('ThermCoolMinSensor_', 61, 0, 0),
    ('ThermCoolSetBckRamp_', 65, 0, 0),
    ('FlexMaxResetSensor_', 69, 0, 0), ('FlexZeroResetSensor_', 73, 0, 0), ('FlexResetMaxAmount_', 77, 0, 0),
    ('ThermHeatMaxResetSensor_', 69, 0, 0), ('ThermHeatZeroResetSensor_', 73, 0, 0),
    ('ThermHeatResetMaxAmount_', 77, 0, 0), ('ThermCoolMaxResetSensor_', 81, 0, 0),
    ('ThermCoolZeroResetSensor_', 85, 0, 0), ('ThermCoolResetMaxAmount_', 89, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Flex_ThermSt_Runtime', f.name || n.i, 93 * (n.i - 1) + f.offset, f.bit, f.size FROM n, f;

-- A start/stop loop: the point codes of its bypass input, its occupancy input (kept, not used), its
-- disable input and its output; its times and flags in "Start_Stop_Runtime", five bytes a loop.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8),
  f(name, offset, bit, size) AS (VALUES ('BypassTime_', 0, 0, 0), ('MinOnTime_', 2, 0, 0), ('MinOffTime_', 3, 0, 0),
                                        ('Override_Priority_', 4, 0, 1), ('Direct_Reverse_', 4, 1, 1))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Start_Stop_Config' || n.i, 'BypassSS', 0, 0, 0 FROM n
UNION ALL
SELECT 5, 'Start_Stop_Config' || n.i, 'DisableSS', 4, 0, 0 FROM n
UNION ALL
SELECT 5, 'Start_Stop_Config' || n.i, 'DigitalOutSS', 6, 0, 0 FROM n
UNION ALL
SELECT 5, 'Start_Stop_Runtime', f.name || n.i, 5 * (n.i - 1) + f.offset, f.bit, f.size FROM n, f;

-- The schedule and the demand-limit load of each loop ("FTLoop_0".."5", "SSLoop_0".."7", by loop
-- index) and the 34 address entries (subnet, node with the domain bit, object): 1 to 6 the control
-- loops and 7 to 14 the start/stop loops of the controller itself, 15 to 34 the scheduled or shed
-- controllers and objects, with the schedule (15 to 22 for schedules 1 to 8) of each scheduled one.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 34)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Schedule_Assignment_Table', 'FTLoop_' || i, 2 * i, 0, 0 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'Schedule_Assignment_Table', 'SSLoop_' || i, 12 + 2 * i, 0, 0 FROM n WHERE i <= 7
UNION ALL
SELECT 5, 'Schedule_Assignment_Table', 'SubnetID_' || i, CASE WHEN i <= 14 THEN 24 + 4 * i ELSE 86 + 6 * (i - 15) END,
       0, 0 FROM n WHERE i >= 1
UNION ALL
SELECT 5, 'Schedule_Assignment_Table', 'NodeID_' || i, CASE WHEN i <= 14 THEN 25 + 4 * i ELSE 87 + 6 * (i - 15) END,
       0, 0 FROM n WHERE i >= 1
UNION ALL
SELECT 5, 'Schedule_Assignment_Table', 'ObjectID_' || i, CASE WHEN i <= 14 THEN 26 + 4 * i ELSE 88 + 6 * (i - 15) END,
       0, 0 FROM n WHERE i >= 1
UNION ALL
SELECT 5, 'Schedule_Assignment_Table', 'ScheduleID_' || i, 90 + 6 * (i - 15), 0, 0 FROM n WHERE i >= 15
UNION ALL
SELECT 5, 'Load_Assignment_File', 'FTLoop_' || i, i, 0, 0 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'Load_Assignment_File', 'SSLoop_' || i, 6 + i, 0, 0 FROM n WHERE i <= 7
UNION ALL
SELECT 5, 'Load_Assignment_File', 'LoadNumber_' || i, 14 + i, 0, 0 FROM n WHERE i <= 19
UNION ALL
SELECT 5, 'Load_Assignment_File', 'SubnetID_' || i, 30 + 4 * i, 0, 0 FROM n WHERE i >= 1
UNION ALL
SELECT 5, 'Load_Assignment_File', 'NodeID_' || i, 31 + 4 * i, 0, 0 FROM n WHERE i >= 1
UNION ALL
SELECT 5, 'Load_Assignment_File', 'ObjectID_' || i, 32 + 4 * i, 0, 0 FROM n WHERE i >= 1;

-- "Time_Of_Day_Schedule": eight schedule images of 233 bytes, which the schedules page moves whole.
-- Schedule s from byte 233 (s - 1): two leading bytes, the header (special days, temporary
-- schedules, events a day), ten day rows of six events (hour, minute, state), then the two temporary
-- schedules, each six events and its start and stop dates (year code, month, day each).
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 8),
  e(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM e WHERE i < 6),
  d(name, row) AS (VALUES ('Sun_', 0), ('Mon_', 1), ('Tue_', 2), ('Wed_', 3), ('Thu_', 4), ('Fri_', 5), ('Sat_', 6),
                          ('SP1_', 7), ('SP2_', 8), ('SP3_', 9)),
  t(i) AS (SELECT 1 UNION ALL SELECT 2),
  p(name, offset) AS (VALUES ('_Hour_', 0), ('_Minute_', 1), ('_state_', 2)),
  dates(name, offset) AS (VALUES ('_Start_Year_', 0), ('_Start_Month_', 1), ('_Start_Day_', 2), ('_End_Year_', 3),
                                 ('_End_Month_', 4), ('_End_Day_', 5))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Time_Of_Day_Schedule', d.name || e.i || p.name || s.i, 233 * (s.i - 1) + 5 + 18 * d.row + 3 * (e.i - 1) + p.offset,
       0, 0 FROM s, d, e, p
UNION ALL
SELECT 5, 'Time_Of_Day_Schedule', 'TMP' || t.i || '_' || e.i || p.name || s.i,
       233 * (s.i - 1) + 185 + 24 * (t.i - 1) + 3 * (e.i - 1) + p.offset, 0, 0 FROM s, t, e, p
UNION ALL
SELECT 5, 'Time_Of_Day_Schedule', 'TMP' || t.i || dates.name || s.i, 233 * (s.i - 1) + 185 + 24 * (t.i - 1) + 18 + dates.offset,
       0, 0 FROM s, t, dates;

-- The 20 exceptions: a two-byte header, then per exception its start and stop day, month and year
-- codes, the schedules it applies to (bit k - 1 for schedule k) and the day pattern it runs.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20),
  f(name, offset) AS (VALUES ('Start_Date_', 0), ('Start_Month_', 1), ('Start_Year_', 2), ('End_Date_', 3),
                             ('End_Month_', 4), ('End_Year_', 5), ('Sched_List_', 6), ('Sched_Day_', 7))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Exception_Holidays_Schedule', 'Num_Of_Exceptions', 0, 0, 0
UNION ALL
SELECT 5, 'Exception_Holidays_Schedule', 'Sched_List_Size', 1, 0, 0
UNION ALL
SELECT 5, 'Exception_Holidays_Schedule', f.name || n.i, 2 + 8 * (n.i - 1) + f.offset, 0, 0 FROM n, f;

-- The names of the six control loops, eight start/stop loops and eight schedules, 18 characters
-- each, then the controller's own name.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Object_Name_Table', 'FTLoopName_' || i, 18 * i, 0, 18 FROM n WHERE i <= 5
UNION ALL
SELECT 5, 'Object_Name_Table', 'SSLoopName_' || i, 108 + 18 * i, 0, 18 FROM n
UNION ALL
SELECT 5, 'Object_Name_Table', 'SchedName_' || i, 252 + 18 * i, 0, 18 FROM n
UNION ALL
SELECT 5, 'Object_Name_Table', 'NodeObjectName_0', 396, 0, 18 FROM n WHERE i = 0;

-- The general poll: 50 entries of 15 bytes, each the place of a field of another controller that
-- the building manager polls (entry e for general-poll index e - 1).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50),
  f(name, offset) AS (VALUES ('SubnetID_', 0), ('ControllerID_', 1), ('NVIndex_', 2), ('ObjectID_', 4), ('AttributeID_', 6),
                             ('SNVTType_', 8), ('ByteOffset_', 9), ('BitOffset_', 10), ('BitLength_', 11),
                             ('DataType_', 12), ('Scale_', 13), ('EUIndex_', 14))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'General_Poll_Config', f.name || n.i, 15 * (n.i - 1) + f.offset, 0, 0 FROM n, f;

-- Demand-limit control: the peak-time schedule, window, interval and set points, then the 34 loads
-- of 13 bytes (shed times, minimum on time, override limits and the override point's code).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 34),
  r(name, offset) AS (VALUES ('Demand_Window_Period', 0), ('Staging_Interval', 1), ('Start_Mf', 2), ('Stop_Mf', 4),
                             ('Start_Sat', 6), ('Stop_Sat', 8), ('Start_Sun', 10), ('Stop_Sun', 12), ('Peak_Spt', 14),
                             ('Off_Peak_Spt', 16), ('Peak_Spt_Db', 18), ('Off_Peak_Spt_Db', 19)),
  f(name, offset) AS (VALUES ('Min_Sched_Time_', 0), ('Max_Sched_Time_', 1), ('Min_On_Time_', 2), ('Hi_Disable_', 3),
                             ('Lo_Disable_', 7), ('IoType_In_Fetched_', 11))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Demand_Limit_Control_Runtime', r.name, r.offset, 0, 0 FROM r
UNION ALL
SELECT 5, 'Demand_Limit_Control_Config', f.name || n.i, 13 * (n.i - 1) + f.offset, 0, 0 FROM n, f;

-- Alarms. "Alarm_File": the point codes of the annunciator output and its silence input, and the
-- buffer level that starts a dial-out. "Alarm_Application": its section header, the 21 system
-- alarms (C1 the general alarm, C2-C21 the devices whose failures are alarms 1 to 20), the 20 analog
-- and the 20 digital alarms, each with its routing, suppress and priority bits and the place of its
-- source point.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size") VALUES
  (5, 'Alarm_File', 'AlarmLocalIOType', 0, 0, 0), (5, 'Alarm_File', 'AlarmLocalSilenceIOType', 2, 0, 0),
  (5, 'Alarm_File', 'AlarmPercentBufferFull', 4, 0, 0),
  (5, 'Alarm_Application', 'NumberOfAlarmSections', 0, 0, 0), (5, 'Alarm_Application', 'System_Alarm_Section', 1, 0, 0),
  (5, 'Alarm_Application', 'Num_Of_System_Alarms', 2, 0, 0), (5, 'Alarm_Application', 'Analog_Alarm_Section', 4, 0, 0),
  (5, 'Alarm_Application', 'No_Of_Analog_Alarm', 5, 0, 0), (5, 'Alarm_Application', 'Digital_Alarm_Section', 7, 0, 0),
  (5, 'Alarm_Application', 'No_Digital_Alarm', 8, 0, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 21),
  c(name, offset, bit, size) AS (VALUES ('Routing_Priority_C', 0, 0, 3), ('Suppress_C', 0, 3, 1), ('Alarm_Priority_C', 0, 4, 4),
                                        ('Subnet_C', 1, 0, 0), ('Node_C', 2, 0, 0), ('ObjectId_C', 3, 0, 0)),
  a(name, offset, bit, size) AS (VALUES
    ('HiAlarm_Limit_A', 0, 0, 0), ('HiWarning_Limit_A', 4, 0, 0), ('LoWarning_Limit_A', 8, 0, 0),
    ('LoAlarm_Limit_A', 12, 0, 0), ('Alarm_Predelay_A', 16, 0, 0), ('Alarm_Postdelay_A', 18, 0, 0),
    ('Routing_Priority_A', 20, 0, 3), ('Suppress_A', 20, 3, 1), ('Alarm_Priority_A', 20, 4, 4),
    ('Alarm_ObjectId_A', 21, 0, 0), ('Alarm_AttributeId_A', 23, 0, 0), ('Alarm_Subnet_A', 25, 0, 0),
    ('Alarm_Node_A', 26, 0, 0), ('Alarm_NVIndex_A', 27, 0, 0), ('Alarm_ByteOffset_A', 29, 0, 0),
    ('Alarm_BitOffset_A', 30, 0, 0), ('Alarm_DataType_A', 31, 0, 0), ('Alarm_Length_A', 32, 0, 0),
    ('Alarm_Scale_A', 33, 0, 0), ('Alarm_SnvtType_A', 34, 0, 0), ('Alarm_EUIndex_A', 35, 0, 0)),
  d(name, offset, bit, size) AS (VALUES
    ('Alarm_Predelay_D', 0, 0, 0), ('Alarm_Postdelay_D', 2, 0, 0), ('Routing_Priority_D', 4, 0, 3),
    ('Suppress_D', 4, 3, 1), ('Alarm_Priority_D', 4, 4, 4), ('Alarm_State_D', 5, 0, 1),
    ('Alarm_ObjectId_D', 6, 0, 0), ('Alarm_AttributeId_D', 8, 0, 0), ('Alarm_Subnet_D', 10, 0, 0),
    ('Alarm_Node_D', 11, 0, 0), ('Alarm_NVIndex_D', 12, 0, 0), ('Alarm_ByteOffset_D', 14, 0, 0),
    ('Alarm_BitOffset_D', 15, 0, 0), ('Alarm_DataType_D', 16, 0, 0), ('Alarm_Length_D', 17, 0, 0),
    ('Alarm_Scale_D', 18, 0, 0), ('Alarm_SnvtType_D', 19, 0, 0), ('Alarm_EUIndex_D', 20, 0, 0))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Alarm_Application', c.name || n.i, 10 + 5 * (n.i - 1) + c.offset, c.bit, c.size FROM n, c
UNION ALL
SELECT 5, 'Alarm_Application', a.name || n.i, 115 + 36 * (n.i - 1) + a.offset, a.bit, a.size FROM n, a WHERE n.i <= 20
UNION ALL
SELECT 5, 'Alarm_Application', d.name || n.i, 835 + 21 * (n.i - 1) + d.offset, d.bit, d.size FROM n, d WHERE n.i <= 20;

-- The 16 trends (38 bytes each after the section count): kind, transfer, receiver and count, the
-- place of the trended point, its delta, start and stop times, samples and rate (the rate's field
-- has no underscore before its number).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16),
  f(name, offset) AS (VALUES
    ('Trend_Choice_', 0), ('Transfer_Mode_', 1), ('GuaranteedReceptorSelector_', 2), ('HeaderSubnet_', 3),
    ('HeaderNode_', 4), ('NumTrends_', 5), ('Subnet_', 7), ('Node_', 8), ('Object_id_', 9), ('Attribute_id_', 11),
    ('Nv_index_', 13), ('Byte_offset_', 15), ('Bit_offset_', 16), ('Data_type_', 17), ('Length_', 18), ('Scale_', 19),
    ('SNVT_type_', 20), ('EU_index_', 21), ('Delta_', 22), ('Start_time1_', 26), ('Start_time2_', 27),
    ('Start_time3_', 28), ('Start_time4_', 29), ('Stop_time1_', 30), ('Stop_time2_', 31), ('Stop_time3_', 32),
    ('Stop_time4_', 33), ('Max_Samples_', 34), ('Sample_Rate', 36))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Trend_Config', 'NumSections', 0, 0, 0
UNION ALL
SELECT 5, 'Trend_Config', f.name || n.i, 1 + 38 * (n.i - 1) + f.offset, 0, 0 FROM n, f;

-- The 15 runtimes (after their count) and the 34 bypass-log entries (general-poll index and
-- configured mark; entries 1 to 14 are the loops, which the device logs by itself).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 34),
  f(name, offset) AS (VALUES ('subnet_', 0), ('node_', 1), ('ObjectID_', 2), ('AttributeID_', 4), ('nv_indedx_', 6),
                             ('byte_offset_', 8), ('bit_offset_', 9), ('data_type_', 10), ('length_', 11), ('scale_', 12),
                             ('SNVT_type_', 13), ('EUIndex_', 14))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Runtime_History_Log_Setup', 'NumOfRunTimeObjects', 0, 0, 0
UNION ALL
SELECT 5, 'Runtime_History_Log_Setup', f.name || n.i, 2 + 15 * (n.i - 1) + f.offset, 0, 0 FROM n, f WHERE n.i <= 15
UNION ALL
SELECT 5, 'TOD_Bypass_History_Log_Setup', 'TODBypass_' || n.i, 2 * (n.i - 1), 0, 0 FROM n;

-- The two counters of other controllers, 16 bytes each: the subnet and node they count at.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size") VALUES
  (5, 'Counter_Config', 'SubnetID_1', 0, 0, 0), (5, 'Counter_Config', 'ControllerID_1', 1, 0, 0),
  (5, 'Counter_Config', 'SubnetID_2', 16, 0, 0), (5, 'Counter_Config', 'ControllerID_2', 17, 0, 0);

-- Dialling out: four site categories (C1 the alarms, C2 the status reports) with their primary and
-- backup workstations, directory entries and schedule types; four receptor routes (selector 254 no
-- workstation, 255 the local one, else the interface at subnet and node); the redial settings; two
-- dialling schedules of three periods of three slots; ten directory numbers of at most 19 digits and
-- their "!"; the site's time offset (quarter hours) and id.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10),
  site(name, offset) AS (VALUES ('Type_C', 0), ('Primary_Site_id_C', 1), ('Backup1_Site_id_C', 3), ('Backup2_Site_id_C', 5),
                                ('Tel_dir_index_C', 7), ('Backup1_Tel_dir_index_C', 8), ('Backup2_Tel_dir_index_C', 9),
                                ('Schedule_Type_C', 10), ('Backup1_Schedule_Type_C', 11), ('Backup2_Schedule_Type_C', 12)),
  route(name, offset) AS (VALUES ('GRSelector_', 0), ('GRSubnet_', 1), ('GRNode_', 2)),
  slot(name, offset) AS (VALUES ('phour', 0), ('pminute', 1), ('pindex', 2), ('b1hour', 3), ('b1minute', 4),
                                ('b1index', 5), ('b2hour', 6), ('b2minute', 7), ('b2index', 8)),
  initiator(name, offset) AS (VALUES ('Dialout_time', 0), ('Num_redials', 1), ('Num_loops', 2), ('Status_report_time', 3),
                                     ('Num_stat_rpt_site', 4), ('Max_connect_time', 5), ('Site_dialout_time', 6))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'Dial_site_config', site.name || n.i, 13 * (n.i - 1) + site.offset, 0, 0 FROM n, site WHERE n.i <= 4
UNION ALL
SELECT 5, 'Dial_Out_Specifier', route.name || n.i, 3 * (n.i - 1) + route.offset, 0, 0 FROM n, route WHERE n.i <= 4
UNION ALL
SELECT 5, 'Dial_initiator_Config', initiator.name, initiator.offset, 0, 0 FROM initiator
UNION ALL
SELECT 5, 'Dial_initiator_schedule_Config', 'TelSchedule' || s.i || '_period' || p.i || '_' || slot.name,
       27 * (s.i - 1) + 9 * (p.i - 1) + slot.offset, 0, 0
FROM n s, n p, slot WHERE s.i <= 2 AND p.i <= 3
UNION ALL
SELECT 5, 'Dial_directory_Config', 'Teldir' || (n.i - 1) || '_Tel_Number', 20 * (n.i - 1), 0, 20 FROM n
UNION ALL
SELECT 5, 'Dial_mysite_Config', 'UTC_offset', 0, 0, 0
UNION ALL
SELECT 5, 'Dial_mysite_Config', 'Site_id', 1, 0, 0;

-- File 8, written whole by a full download: the user attribute table, a header (table type, record
-- count) and 100 records of 33 bytes from byte 3, record k at 3 + 33 (k - 1): its name (18
-- characters), unit, the subnet and node that carry the value, object and attribute ids, NV index,
-- byte and bit offsets, data type, length, scale and SNVT type. Records 1-8 name the analog inputs,
-- 9-12 the digital inputs, 13-14 the analog outputs, 15-22 the digital outputs, 23-30 the logic
-- functions, 31-84 points of other controllers (31-60 the inputs of the remote I/O modules of slots
-- 0-2).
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

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'User_Attribute_Name_Table', 8, 1, 1, 0, 3303, 1, 1, '2.4');

-- The logs the device keeps, each in a file of its own, read from the device and never written: the
-- alarm history (a count, then 50 entries of 59 bytes, the source's node in the second byte of each),
-- the bypass log (34 entries), the energy log (35 days), the runtime hours and the trend blocks.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy", "Version") VALUES
  (5, 'AlarmHistoryLog', 2, 1, 1, 0, 2952, 0, 0, '2.4'),
  (5, 'BypassHistoryLog', 3, 1, 1, 0, 272, 0, 0, '2.4'),
  (5, 'EnergyHistoryLog', 4, 1, 1, 0, 560, 0, 0, '2.4'),
  (5, 'RuntimeHistoryLog', 5, 1, 1, 0, 30, 0, 0, '2.4'),
  (5, 'TrendHistoryLog', 6, 1, 1, 0, 3226, 0, 0, '2.4');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50),
  bypass(name, offset) AS (VALUES ('last_initiated_day_', 0), ('last_initiated_time_', 2), ('current_months_time_', 4),
                                  ('last_months_time_', 6)),
  energy(name, offset) AS (VALUES ('day_', 0), ('energy_usage_', 2), ('peak_power_', 6), ('peak_time_', 10),
                                  ('degree_day_', 12))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size")
SELECT 5, 'AlarmHistoryLog', 'Node_' || n.i, 2 + 59 * (n.i - 1) + 1, 0, 0 FROM n
UNION ALL
SELECT 5, 'BypassHistoryLog', bypass.name || n.i, 8 * (n.i - 1) + bypass.offset, 0, 0 FROM n, bypass WHERE n.i <= 34
UNION ALL
SELECT 5, 'EnergyHistoryLog', energy.name || n.i, 16 * (n.i - 1) + energy.offset, 0, 0 FROM n, energy WHERE n.i <= 35
UNION ALL
SELECT 5, 'RuntimeHistoryLog', 'HoursInRunTime_' || n.i, 2 * (n.i - 1), 0, 0 FROM n WHERE n.i <= 15;

-- The network's clock, power total and cascade chain, bound by name when controllers are added
-- and deleted: each output and the inputs it feeds share one SNVT and size. The cascade's power
-- output (a pulse meter's) and the power total stand at 289 and 291; the inputs of the chain and the
-- alarm log at indexes of their own.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoTimeOut',    20, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (5, 'nvoCascadeOut', 289, 2, 1, 28, 1, 0, '0000', 'Cascade Out'),
  (5, 'nvoKWTotalOut', 291, 2, 1, 28, 1, 0, '0000', 'KW Total Out'),
  (5, 'nviCascadeIn', 384, 2, 0, 28, 1, 0, '0000', 'Cascade In'),
  (5, 'nviKWTotalIn', 385, 2, 0, 28, 1, 0, '0000', 'KW Total In');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'nvoCascadeOut', 'PowerOut', 0, 0, 0, 28, ''),
  (5, 'nvoKWTotalOut', 'PowerTotalOut', 0, 0, 0, 28, ''),
  (5, 'nviCascadeIn', 'PowerIn', 0, 0, 0, 28, '');

-- Alarms: bit k of byte b of nvoAlarmStatus is set while alarm 8b + k + 1 is active; nvoAlarmLog
-- holds the last five log entries (alarm n into alarm, 128 + n back to normal, 0 empty). The states
-- of the four digital inputs, whose alarms the history names by object 0 and attributes 380 to 383.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoAlarmStatus', 26, 16, 1, 0, 0, 0, '00000000000000000000000000000000', 'Alarm Status'),
  (5, 'nvoDISensor',    27,  1, 1, 0, 0, 0, '00', 'Digital Inputs'),
  (5, 'nvoAlarmLog',   386,  5, 1, 0, 0, 0, '0000000000', 'Alarm Log');
-- The alarms the building manager reports on the local bus to the operator displays bound to it, of
-- the size and SNVT type of the Keypane 2.0's "nviLocalBusAlarm".
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoLocalBusAlarm', 29, 29, 1, 88, 1, 0, '0000000000000000000000000000000000000000000000000000000000', 'Local Bus Alarm');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size",
                                "Engg_Units", "FieldAliasName", "ObjectID", "AttributeID")
SELECT 5, 'nvoDISensor', 'on_off[' || i || ']', 0, i - 1, 1, 95, 'Digital Input ' || i, 0, 379 + i FROM n;

-- The input a VN36B global schedule drives (transfer mechanism 5 marks the schedule input), and the
-- slots of the remote I/O modules: slot k takes module k's analog inputs at "nviRioAi_<k>", of the
-- size and SNVT type of the module's "nvoRioAi".
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (5, 'nviTodEvent', 28, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5),
  (5, 'nviRioAi_0', 387, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 1 Inputs', 0),
  (5, 'nviRioAi_1', 388, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 2 Inputs', 0),
  (5, 'nviRioAi_2', 389, 24, 0, 0, 1, 0, 0, 0, '000000000000000000000000000000000000000000000000', 'RIO Slot 3 Inputs', 0);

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

-- The 24 command outputs "nvoRemoteCmd_<n>" at 77 + n, of the size and SNVT type of a module's
-- "nviRemoteCmd[j]": slot k's module takes n = 8k to 8k + 7, the others command other controllers.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 23)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoRemoteCmd_' || n, 77 + n, 2, 1, 95, 1, 0, '0000', 'Remote Command ' || (n + 1) FROM k;

-- The schedule outputs: "nvoTodEventCmd_<i>" at 57 + i sends the schedule of assignment entry
-- 15 + i to the scheduled controller or object.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 19)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoTodEventCmd_' || n, 57 + n, 4, 1, 128, 1, 0, '00000000', 'Schedule Output ' || (n + 1) FROM k;

-- The shed outputs: "nvoDlcShed_<k>" at 31 + k sheds the controller or object of load assignment
-- entry 15 + k through its shed input.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 19)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoDlcShed_' || n, 31 + n, 2, 1, 95, 1, 0, '0000', 'DLC Shed Output ' || (n + 1) FROM k;

-- The usages of remote points by the demand-limit loads (the override point of load n), the
-- start/stop loops n (bypass, disable and output) and the inputs k of the logic functions n.
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 34),
  input(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM input WHERE i < 5),
  usage(base) AS (VALUES ('SSLOOP_BYPASS'), ('SSLOOP_OFF'), ('SSLOOP_OUT'))
INSERT INTO "HMRRemotePoints" ("Remote_Point_name", "Remote_point", "Bound_Type", "NV_bound")
SELECT 'DLC_OVERRIDE_' || k.n, 0, 0, '' FROM k
UNION ALL
SELECT usage.base || k.n, 0, 0, '' FROM k, usage WHERE k.n <= 8
UNION ALL
SELECT 'LOGIC_IN_' || k.n || '_' || input.i, 0, 0, '' FROM k, input WHERE k.n <= 8;

-- The 24 spare digital command outputs "nvoDigCmdFree_<n>" at 360 + n, and the inputs of the
-- modules' digital inputs: slot k takes its module's "nvoRemoteDigIn[i]" at "nviRemoteSensor_<4k + i>"
-- (390 + 4k + i).
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 23)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoDigCmdFree_' || n, 360 + n, 2, 1, 95, 1, 0, '0000', 'Spare Digital Output ' || (n + 1) FROM k
UNION ALL
SELECT 5, 'nviRemoteSensor_' || n, 390 + n, 2, 0, 95, 1, 0, '0000', 'Remote Sensor ' || (n + 1) FROM k WHERE n < 12;
-- Inputs that usages of remote points reserve.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type",
                             "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nviAlarmSilence', 440, 2, 0, 95, 1, 0, '0000', 'Alarm Silence');

-- The alarm input that the VN31 controllers and the wireless receivers report to.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nviAlarm', 25, 2, 0, 0, 1, 0, '0000', 'Alarm');

-- The eight universal inputs' readings (floats, each in the unit its input is configured for) at
-- their fixed indexes 240 to 247.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nvoAISensor_' || n, 240 + n, 4, 1, 0, 1, 0, '00000000', 'Analog Input ' || (n + 1) FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Engg_Units", "FieldAliasName")
SELECT 5, 'nvoAISensor_' || n, 'AISensor_' || n, 0, 0, 4, 3, 95, 'Analog Input ' || (n + 1) FROM k;

-- Driving the loops by hand. "nviManualMode_<k>" (340 + k, one byte: 0 automatic, 1 disabled, 2
-- manual) is control loop k's mode for k = 0 to 5 and start/stop loop k - 6's for k = 6 to 13. The
-- loops report their state at fixed indexes: control loop n's status at 220 + n (its mode in bits
-- 0-1 of byte 14), start/stop loop i's at 226 + i and 254 + i (the mode in bits 0-1 of byte 2; the
-- output's state in byte 4, read whole as an 8-bit field). The status outputs are 24 and 6 bytes
-- long; a field's number is the loop's index for a control loop, from 1 for a start/stop loop.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 13)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nviManualMode_' || n, 340 + n, 1, 0, 0, 0, 0, '00',
       CASE WHEN n < 6 THEN 'Control Loop ' || (n + 1) ELSE 'Start/Stop Loop ' || (n - 5) END || ' Mode' FROM k
UNION ALL
SELECT 5, 'nvoFTStatusP_' || n, 220 + n, 24, 1, 0, 0, 0, lower(hex(zeroblob(24))), 'Control Loop ' || (n + 1) || ' Status'
FROM k WHERE n <= 5
UNION ALL
SELECT 5, 'nvoSSStatus_' || n, 226 + n, 6, 1, 0, 0, 0, '000000000000', 'Start/Stop Loop ' || (n + 1) || ' Mode'
FROM k WHERE n <= 7
UNION ALL
SELECT 5, 'nvoSSStatusP_' || n, 254 + n, 6, 1, 0, 0, 0, '000000000000', 'Start/Stop Loop ' || (n + 1) || ' Status'
FROM k WHERE n <= 7;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 13)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldAliasName")
SELECT 5, 'nviManualMode_' || n, 'ManualMode' || (n + 1), 0, 0, 0,
       CASE WHEN n < 6 THEN 'Control Loop ' || (n + 1) ELSE 'Start/Stop Loop ' || (n - 5) END || ' Mode' FROM k
UNION ALL
SELECT 5, 'nvoFTStatusP_' || n, 'FTStatManualMode' || n, 14, 0, 2, 'Loop ' || (n + 1) || ' Control' FROM k WHERE n <= 5
UNION ALL
SELECT 5, 'nvoSSStatus_' || n, 'SSModeManualMode' || (n + 1), 2, 0, 2, 'Start/Stop Loop ' || (n + 1) || ' Control'
FROM k WHERE n <= 7
UNION ALL
SELECT 5, 'nvoSSStatusP_' || n, 'SSStatManualMode' || (n + 1), 2, 0, 2, 'Start/Stop Loop ' || (n + 1) || ' Control'
FROM k WHERE n <= 7
UNION ALL
SELECT 5, 'nvoSSStatusP_' || n, 'SSStatOutStatus' || (n + 1), 4, 0, 8, 'Start/Stop Loop ' || (n + 1) || ' Output'
FROM k WHERE n <= 7;

-- The loops' set points, configuration NVs of their own: a flexible loop's unoccupied, standby and
-- occupied set points ("nciFlexSetPt_<i>" at 301 + i, floats in the control sensor's unit), a
-- thermostat's occupied, standby and unoccupied heating and cooling set points ("nciTempSetPts_<i>"
-- at 307 + i, signed hundredths of a degree C). The index i counts the loops from 0.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 5)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nciFlexSetPt_' || n, 301 + n, 12, 0, 0, 0, 1, lower(hex(zeroblob(12))), 'Loop ' || (n + 1) || ' Set Points' FROM k
UNION ALL
SELECT 5, 'nciTempSetPts_' || n, 307 + n, 12, 0, 0, 0, 1, lower(hex(zeroblob(12))), 'Thermostat ' || (n + 1) || ' Set Points' FROM k;
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize")
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 5)
SELECT 5, 'nciFlexSetPt_' || n, lower(hex(zeroblob(12))), 12 FROM k
UNION ALL
SELECT 5, 'nciTempSetPts_' || n, lower(hex(zeroblob(12))), 12 FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 5),
  flex(name, offset) AS (VALUES ('FlexSetPtUnOcc', 0), ('FlexSetPtStby', 4), ('FlexSetPtOcc', 8)),
  therm(name, offset) AS (VALUES ('OccHeatStPt', 0), ('StbyHeatStPt', 2), ('UnOccHeatStPt', 4), ('OccCoolStPt', 6),
                                 ('StbyCoolStPt', 8), ('UnOccCoolStPt', 10))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldAliasName")
SELECT 5, 'nciFlexSetPt_' || n, flex.name, flex.offset, 0, 0, '' FROM k, flex
UNION ALL
SELECT 5, 'nciTempSetPts_' || n, therm.name, therm.offset, 0, 0, '' FROM k, therm;

-- The usages of remote points by the control loops n = 1 to 6: the disable input, the five inputs
-- and the five outputs (output s of loop n is "FTLOOP_ST_<n>_<s>").
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 6),
  s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 4),
  usage(base) AS (VALUES ('FTLOOP_OFF'), ('FTLOOP_MAINSENSOR'), ('FTLOOP_BYPASS'), ('FTLOOP_RESETSENSOR'),
                         ('FTLOOP_RECSENSOR'), ('FTLOOP_OCC'), ('FTLOOP_AUX'))
INSERT INTO "HMRRemotePoints" ("Remote_Point_name", "Remote_point", "Bound_Type", "NV_bound")
SELECT usage.base || k.n, 0, 0, '' FROM k, usage
UNION ALL
SELECT 'FTLOOP_ST_' || k.n || '_' || s.i, 0, 0, '' FROM k, s;

-- Monitoring tabs 0 and 2 (tab 1 is the local inputs' and error log's): the controller's clock, the
-- building's outside readings, occupancy and power, and the first alarms; the first universal
-- inputs, the pulse counters, the first run-time meters and the digital inputs. The pages read the
-- fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.01
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'nvoOutsideTemp' AND "Field_Name" = 'OutsideTemp';
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2,
                              "Engg_Units" = CASE WHEN "NVName" LIKE 'nvoRuntime%' THEN 71 ELSE 95 END
WHERE "Controller_Type_ID" = 5 AND ("Field_Name" LIKE 'Counter_Out%' OR "Field_Name" LIKE 'Runtime_Out%');
UPDATE "Controller_Field" SET "FieldDataType" = 6
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'nvoDISensor';
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2, "Scaling" = 0.1, "Engg_Units" = 48
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'nvoKWTotalOut' AND "Field_Name" = 'PowerTotalOut';
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (5, 'nvoClock',      'year',        0, 0, 2, 84,  2, '',                0,     95, 'Year'),
  (5, 'nvoClock',      'month',       2, 0, 1, 84,  2, '',                0,     95, 'Month'),
  (5, 'nvoClock',      'day',         3, 0, 1, 84,  2, '',                0,     95, 'Day'),
  (5, 'nvoClock',      'hour',        4, 0, 1, 84,  2, '',                0,     95, 'Hour'),
  (5, 'nvoClock',      'minute',      5, 0, 1, 84,  2, '',                0,     95, 'Minute'),
  (5, 'nvoClock',      'second',      6, 0, 1, 84,  2, '',                0,     95, 'Second'),
  (5, 'nvoOutsideRH',  'OutsideRH',   0, 0, 2, 81,  1, '',                0.005, 98, 'Outside Humidity'),
  (5, 'nvoOccupancy',  'Occupancy',   0, 0, 1, 109, 8, 'hmr_occupancy_t', 0,     95, 'Building Occupancy'),
  (5, 'nvoAlarmLog',   'LastEvent',   0, 0, 1, 0,   2, '',                0,     95, 'Alarm Log Entry 1');
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 5, 'nvoAlarmStatus', 'Alarm' || (n + 1), 0, n, 1, 7, 'hmr_alarm_t', 'Alarm ' || (n + 1) FROM k;
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (5, 'hmr_occupancy_t', 'Occupied', 0), (5, 'hmr_occupancy_t', 'Unoccupied', 1), (5, 'hmr_occupancy_t', 'Bypass', 2),
  (5, 'hmr_occupancy_t', 'Standby', 3), (5, 'hmr_occupancy_t', 'Null', 255),
  (5, 'hmr_alarm_t', 'NORMAL', 0), (5, 'hmr_alarm_t', 'ALARM', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (5, 0, 'General', 0), (5, 2, 'Points', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Clock', 5), (2, 'Building', 5), (3, 'Alarms', 5), (4, 'Analog Inputs', 5), (5, 'Counters', 5),
  (6, 'Run Times', 5), (7, 'Digital Inputs', 5);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (5, 0, 0, 0, 'Year',                'nvoClock',       'year',         1, 10, 1),
  (5, 0, 0, 1, 'Month',               'nvoClock',       'month',        1, 10, 1),
  (5, 0, 0, 2, 'Day',                 'nvoClock',       'day',          1, 10, 1),
  (5, 0, 0, 3, 'Hour',                'nvoClock',       'hour',         1, 10, 1),
  (5, 0, 0, 4, 'Minute',              'nvoClock',       'minute',       1, 10, 1),
  (5, 0, 0, 5, 'Outside temperature', 'nvoOutsideTemp', 'OutsideTemp',  1, 7, 2),
  (5, 0, 0, 6, 'Outside humidity',    'nvoOutsideRH',   'OutsideRH',    1, 12, 2),
  (5, 0, 0, 7, 'Occupancy',           'nvoOccupancy',   'Occupancy',    1, 14, 2),
  (5, 0, 0, 8, 'KW total',            'nvoKWTotalOut',  'PowerTotalOut', 1, 291, 2),
  (5, 0, 1, 0, 'Alarm 1',             'nvoAlarmStatus', 'Alarm1',       1, 26, 3),
  (5, 0, 1, 1, 'Alarm 2',             'nvoAlarmStatus', 'Alarm2',       1, 26, 3),
  (5, 0, 1, 2, 'Alarm 3',             'nvoAlarmStatus', 'Alarm3',       1, 26, 3),
  (5, 0, 1, 3, 'Alarm 4',             'nvoAlarmStatus', 'Alarm4',       1, 26, 3),
  (5, 0, 1, 4, 'Alarm 5',             'nvoAlarmStatus', 'Alarm5',       1, 26, 3),
  (5, 0, 1, 5, 'Alarm 6',             'nvoAlarmStatus', 'Alarm6',       1, 26, 3),
  (5, 0, 1, 6, 'Alarm 7',             'nvoAlarmStatus', 'Alarm7',       1, 26, 3),
  (5, 0, 1, 7, 'Alarm 8',             'nvoAlarmStatus', 'Alarm8',       1, 26, 3),
  (5, 0, 1, 8, 'Alarm log entry 1',   'nvoAlarmLog',    'LastEvent',    1, 386, 3),
  (5, 2, 0, 0, 'Analog input 1',      'nvoAISensor_0',  'AISensor_0',   1, 240, 4),
  (5, 2, 0, 1, 'Analog input 2',      'nvoAISensor_1',  'AISensor_1',   1, 241, 4),
  (5, 2, 0, 2, 'Analog input 3',      'nvoAISensor_2',  'AISensor_2',   1, 242, 4),
  (5, 2, 0, 3, 'Analog input 4',      'nvoAISensor_3',  'AISensor_3',   1, 243, 4),
  (5, 2, 0, 4, 'Counter 1',           'nvoCounter_0',   'Counter_Out1', 1, 218, 5),
  (5, 2, 0, 5, 'Counter 2',           'nvoCounter_1',   'Counter_Out2', 1, 219, 5),
  (5, 2, 1, 0, 'Run time 1',          'nvoRuntime_0',   'Runtime_Out1', 1, 199, 6),
  (5, 2, 1, 1, 'Run time 2',          'nvoRuntime_1',   'Runtime_Out2', 1, 200, 6),
  (5, 2, 1, 2, 'Run time 3',          'nvoRuntime_2',   'Runtime_Out3', 1, 201, 6),
  (5, 2, 1, 3, 'Run time 4',          'nvoRuntime_3',   'Runtime_Out4', 1, 202, 6),
  (5, 2, 1, 4, 'Digital input 1',     'nvoDISensor',    'on_off[1]',    1, 27, 7),
  (5, 2, 1, 5, 'Digital input 2',     'nvoDISensor',    'on_off[2]',    1, 27, 7),
  (5, 2, 1, 6, 'Digital input 3',     'nvoDISensor',    'on_off[3]',    1, 27, 7),
  (5, 2, 1, 7, 'Digital input 4',     'nvoDISensor',    'on_off[4]',    1, 27, 7);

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
  (5, 'hmr_ai_kind_t', '20KNTC', 3), (5, 'hmr_ai_kind_t', 'Digital_Active_Open', 4),
  (5, 'hmr_ai_kind_t', 'Digital_Active_Short', 5),
  (5, 'hmr_ao_kind_t', 'UnConfigured', 0), (5, 'hmr_ao_kind_t', 'Modulated', 1), (5, 'hmr_ao_kind_t', 'Digital', 2),
  (5, 'hmr_di_kind_t', 'Unconfigured', 0), (5, 'hmr_di_kind_t', 'BooleanSwitch', 1),
  (5, 'hmr_di_kind_t', 'BooleanToggle', 2), (5, 'hmr_di_kind_t', 'Counter_Slow', 3),
  (5, 'hmr_di_kind_t', 'Counter_Fast', 4), (5, 'hmr_di_kind_t', 'PulseMeter_Slow', 5),
  (5, 'hmr_di_kind_t', 'PulseMeter_Fast', 6),
  (5, 'hmr_do_kind_t', 'Unconfigured', 0), (5, 'hmr_do_kind_t', 'Digital', 1),
  (5, 'hmr_do_kind_t', 'Pulse_Width_Modulated', 2), (5, 'hmr_do_kind_t', 'Float1 Open', 3),
  (5, 'hmr_do_kind_t', 'Float1 Close', 4), (5, 'hmr_do_kind_t', 'Float2 Open', 5),
  (5, 'hmr_do_kind_t', 'Float2 Close', 6),
  (5, 'hmr_do_state_t', 'Energized_On', 0), (5, 'hmr_do_state_t', 'Energized_Off', 1);
UPDATE "Controller_Field" SET "Data_Type" = CASE "NVName"
    WHEN 'Analog_Input_Config' THEN 'hmr_ai_kind_t' WHEN 'Analog_Output_Config' THEN 'hmr_ao_kind_t'
    WHEN 'Digital_Input_Config' THEN 'hmr_di_kind_t' ELSE 'hmr_do_kind_t' END
WHERE "Controller_Type_ID" = 5 AND "Field_Name" LIKE 'Kind%'
  AND "NVName" IN ('Analog_Input_Config', 'Analog_Output_Config', 'Digital_Input_Config', 'Digital_Output_Config');
UPDATE "Controller_Field" SET "Data_Type" = 'hmr_do_state_t'
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'Digital_Output_Config' AND "Field_Name" LIKE 'State%';

-- The NVs the user attribute table points the device at, at the indexes its interface fixes. The
-- analog inputs' readings (above; object 3, attribute n + 1) and their calibration offsets (273 + n,
-- floats in each input's native unit, kept by the project); the manual values of the control loops (234 + l: the
-- modulating command, the four stages and the auxiliary output) and of the start/stop loops
-- (265 + l); the logic functions' outputs, functions 1-4 at 358 and 5-8 at 359. The number in an NV
-- name counts from 0, in a field name from 1.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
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
UPDATE "Controller_Field" SET "ObjectID" = 3, "AttributeID" = CAST(substr("Field_Name", 10) AS INTEGER) + 1
WHERE "Controller_Type_ID" = 5 AND "NVName" LIKE 'nvoAISensor_%' AND "Field_Name" LIKE 'AISensor_%';
-- A start/stop loop's manual value is the low bit of its NV, written as the whole byte.
UPDATE "Controller_Field" SET "Size" = 1
WHERE "Controller_Type_ID" = 5 AND "NVName" LIKE 'nviStStpManVal\_%' ESCAPE '\' AND "Field_Name" LIKE 'StStpManDat\_In%' ESCAPE '\';

-- The outdoor values the network sends the building manager, which its loops, alarms and trends take
-- as points of their own; the runtimes' and the power outputs' fields by the names the log point
-- lists show.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nviOdTemp', 21, 2, 0, 105, 1, 0, '0000', 'Outdoor Temperature In'),
  (5, 'nviOdHum',  23, 2, 0, 81,  1, 0, '0000', 'Outdoor Humidity In');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldAliasName") VALUES
  (5, 'nviOdTemp', 'Temp_In',  0, 0, 0, 105, 62, 'Outdoor Temperature'),
  (5, 'nviOdHum',  'OdHum_In', 0, 0, 0, 81,  98, 'Outdoor Humidity');
UPDATE "Controller_Field" SET "FieldAliasName" = 'Runtime ' || substr("Field_Name", 12)
WHERE "Controller_Type_ID" = 5 AND "NVName" LIKE 'nvoRuntime\_%' ESCAPE '\' AND "Field_Name" LIKE 'Runtime\_Out%' ESCAPE '\';
UPDATE "Controller_Field" SET "FieldAliasName" = 'Cascade Power Out'
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'nvoCascadeOut' AND "Field_Name" = 'PowerOut';
UPDATE "Controller_Field" SET "FieldAliasName" = 'Power Total Out'
WHERE "Controller_Type_ID" = 5 AND "NVName" = 'nvoKWTotalOut' AND "Field_Name" = 'PowerTotalOut';
-- The other controllers' points the alarm, trend and loop pages may take, by their use.
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('ALARM_ANALOG', 5, 3, 0, 3, 0, 'nvoCtlDataG', 'gSpaceTemp', 1, 'Room Temperature'),
  ('TREND',        5, 3, 0, 3, 0, 'nvoData',     'DamperPos',  1, 'Damper Position'),
  ('FTLOOP_MAIN',  5, 6, 0, 3, 0, 'nvoRioAi',    'AI3FLInput', 1, 'AI3 Input'),
  ('TREND',        5, 6, 0, 3, 0, 'nvoRioAi',    'AI5FLInput', 1, 'AI5 Input'),
  -- A remote I/O module's fields, polled where the module is not this building manager's.
  ('FTLOOP_RECOVERY',  5, 6, 0, 3, 0, 'nvoRioAi',          'AI1FLInput', 1, 'AI1 Input'),
  ('FTLOOP_RESET',     5, 6, 0, 3, 0, 'nvoRioAi',          'AI2FLInput', 1, 'AI2 Input'),
  ('DLCOVERRIDE',      5, 6, 0, 3, 0, 'nvoRioAi',          'AI4FLInput', 1, 'AI4 Input'),
  ('LOGIC_ANALOG',     5, 6, 0, 3, 0, 'nvoRioAi',          'AI5FLInput', 1, 'AI5 Input'),
  ('LOGIC_ANALOG',     5, 6, 0, 3, 0, 'nvoRioAi',          'AI6FLInput', 1, 'AI6 Input'),
  ('LOGIC_DIGITAL',    5, 6, 0, 3, 0, 'nvoRemoteDigIn[0]', 'DI1State',   1, 'DI1 State'),
  ('BYPASS',           5, 6, 0, 3, 0, 'nvoRemoteDigIn[1]', 'DI2State',   1, 'DI2 State'),
  ('FTLOOP_SYSSWITCH', 5, 6, 0, 3, 0, 'nvoRemoteDigIn[2]', 'DI3State',   1, 'DI3 State');

-- The device's error conditions: bit k of the two bytes of nvoErrorLog is set while error k + 1
-- stands. Monitoring's tab 1 lists each error bit; its error log page shows the ones set.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (5, 'nvoErrorLog', 300, 2, 1, 0, 0, 0, '0000', 'Error Log');
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 5, 'nvoErrorLog', 'Error' || (n + 1), n / 8, n % 8, 1, 7, 'hmr_error_t', 'Error ' || (n + 1) FROM k;
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (5, 'hmr_error_t', 'NORMAL', 0), (5, 'hmr_error_t', 'ERROR', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (5, 1, 'Error Log', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (8, 'Errors', 5);
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 15)
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID")
SELECT 5, 1, n / 8, n % 8, 'Error ' || (n + 1), 'nvoErrorLog', 'Error' || (n + 1), 1, 300, 8 FROM k;

-- The real-time clock, one byte a field: time base (0 line frequency, 1 internal crystal), GMT
-- reference, line frequency (1 at 50 Hz), daylight saving (0 enabled) and its start and stop day,
-- month and year codes and hours. Shipped: daylight saving from the second Sunday of March to the
-- first Sunday of November, every year, at 2.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (5, 'nciRTCConfig', 6, 12, 0, 0, 0, 1, 0, 0, '0000000028036402210b6402', 'Real Time Clock', 0);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (5, 'nciRTCConfig', 'TimeBase', 0, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'TimeReference', 1, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'linefreq', 2, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DaylightSavings', 3, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_startDay', 4, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_startMonth', 5, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_startYear', 6, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_startHour', 7, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_stopDay', 8, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_stopMonth', 9, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_stopYear', 10, 0, 0, 0, ''),
  (5, 'nciRTCConfig', 'DST_stopHour', 11, 0, 0, 0, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (5, 'nciRTCConfig', '0000000028036402210b6402', 12);

-- Each loop's manual occupancy: control loop n's at 320 + n, start/stop loop k's at 325 + k
-- (nviManOcc_6 to _13). The field's number counts from 1.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 13)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nviManOcc_' || n, 320 + n, 1, 0, 109, 0, 0, 'ff',
       CASE WHEN n < 6 THEN 'Control Loop ' || (n + 1) ELSE 'Start/Stop Loop ' || (n - 5) END || ' Manual Occupancy' FROM k;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 13)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 5, 'nviManOcc_' || n, 'nviManOcc' || (n + 1), 0, 0, 1, 109, 8, 'hmr_occupancy_t', 'Manual Occupancy ' || (n + 1) FROM k;

-- What the loop monitor pages read of the loops' status outputs, around the mode and output bytes
-- the test screens read. A control loop's: set point, sensor and reset amount (floats in the sensor's
-- unit), bypass minutes left, then in byte 14 beside the mode the auxiliary output, the active stages
-- and the demand-limit state, the occupancies and system mode, and the modulating command in percent.
-- A start/stop loop's: bypass minutes left, beside the mode the scheduled occupancy, system mode and
-- demand-limit state, the effective and the sensor's occupancy.
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 5),
  f(name, byte, bit, size, kind, enum, alias) AS (VALUES
    ('FTStatEffSetPt',     0,  0, 4, 3, '',                  'Effective Setpoint'),
    ('FTStatCntrlSensor',  4,  0, 4, 3, '',                  'Control Sensor'),
    ('FTStatResetAmnt',    8,  0, 4, 3, '',                  'Reset Amount'),
    ('FTStaP_BPRem',       12, 0, 2, 2, '',                  'Bypass Time Remaining'),
    ('FTStatAuxStatus',    14, 2, 1, 6, '',                  'Aux Status'),
    ('FTStatStagesActive', 14, 3, 3, 6, '',                  'Active Stages'),
    ('FTStatDLCStat',      14, 6, 1, 7, 'hmr_dlc_status_t',  'DLC Status'),
    ('FTStatEffOcc',       15, 0, 8, 7, 'hmr_occupancy_t',   'Effective Occupancy'),
    ('FTStatP_SchedOcc',   16, 0, 8, 7, 'hmr_occupancy_t',   'Scheduled Occupancy'),
    ('FTStatP_SensorOcc',  17, 0, 8, 7, 'hmr_occupancy_t',   'Sensor Occupancy'),
    ('FTStatSysMode',      18, 0, 8, 7, 'hmr_system_mode_t', 'System Mode'),
    ('FTStatCmdPercent',   20, 0, 4, 3, '',                  'Command Percent'))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 5, 'nvoFTStatusP_' || n, name || n, byte, bit, size, kind, enum, 'Loop ' || (n + 1) || ' ' || alias FROM k, f;
WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 7),
  f(name, byte, bit, size, kind, enum, alias) AS (VALUES
    ('SSStatBypassRem', 0, 0, 2, 2, '',                  'Bypass Time Remaining'),
    ('SSStatSchedOcc',  2, 2, 2, 7, 'hmr_occupancy_t',   'Scheduled Occupancy'),
    ('SSStatSysMode',   2, 4, 3, 7, 'hmr_system_mode_t', 'System Mode'),
    ('SSStatDLCStat',   2, 7, 1, 7, 'hmr_dlc_status_t',  'DLC Status'),
    ('SSStatEffOcc',    3, 0, 8, 7, 'hmr_occupancy_t',   'Effective Occupancy'),
    ('SSStatSensorOcc', 5, 0, 8, 7, 'hmr_occupancy_t',   'Sensor Occupancy'))
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 5, 'nvoSSStatusP_' || n, name || (n + 1), byte, bit, size, kind, enum, 'Start/Stop Loop ' || (n + 1) || ' ' || alias FROM k, f;
UPDATE "Controller_Field" SET "FieldDataType" = 7, "Data_Type" = 'hmr_loop_mode_t'
WHERE "Controller_Type_ID" = 5 AND (("NVName" LIKE 'nvoFTStatusP\_%' ESCAPE '\' AND "Field_Name" LIKE 'FTStatManualMode%')
                                 OR ("NVName" LIKE 'nvoSSStatusP\_%' ESCAPE '\' AND "Field_Name" LIKE 'SSStatManualMode%'));
UPDATE "Controller_Field" SET "FieldDataType" = 6
WHERE "Controller_Type_ID" = 5 AND "NVName" LIKE 'nvoSSStatusP\_%' ESCAPE '\' AND "Field_Name" LIKE 'SSStatOutStatus%';
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (5, 'hmr_loop_mode_t', 'Auto', 0), (5, 'hmr_loop_mode_t', 'Disable', 1), (5, 'hmr_loop_mode_t', 'Manual', 2),
  (5, 'hmr_system_mode_t', 'Auto', 0), (5, 'hmr_system_mode_t', 'Heat', 1), (5, 'hmr_system_mode_t', 'Morning Warmup', 2),
  (5, 'hmr_system_mode_t', 'Cool', 3), (5, 'hmr_system_mode_t', 'Night Purge', 4), (5, 'hmr_system_mode_t', 'Pre Cool', 5),
  (5, 'hmr_system_mode_t', 'Off', 6), (5, 'hmr_system_mode_t', 'Test', 7),
  (5, 'hmr_dlc_status_t', 'Normal', 0), (5, 'hmr_dlc_status_t', 'Shed', 1);

-- The status inputs of the VN31 controllers that report their alarms to the building manager: the
-- controller holding alarm number n (2-21) feeds "nviStatus" n - 1. The annunciator's silence input
-- and output of another controller, by their use.
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 20)
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName")
SELECT 5, 'nviStatus' || n, 459 + n, 6, 0, 0, 1, 0, '000000000000', 'Alarm Controller Status ' || n FROM k;
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('ALARMANNUNSILENCE', 5, 3,  0, 3, 0,  'nvoCtlDataG', 'gMonSwitch', 2, 'Free Input'),
  ('ALARMANNUNOUTPUT',  5, 11, 1, 1, 95, 'nviDlcShed',  '',           1, 'DLC Shed');
-- What a bypass log watches on a VN31: its effective occupancy, polled (the list's last row counts).
INSERT INTO "RemotePointSel" ("Point_type", "Controller_type", "Remote_controller_type", "Input_Output", "Fetched_pt_type",
                              "SNVT_type_number", "NV_name", "Field_name", "Bound_type", "UserFriendly") VALUES
  ('BYPASSHISTORYLOG', 5, 10, 0, 3, 0, 'nvoFcuStatusP', 'eff_occupancy', 2, 'Effective Occupancy'),
  ('BYPASSHISTORYLOG', 5, 11, 0, 3, 0, 'nvoHydStatusP', 'eff_occupancy', 2, 'Effective Occupancy'),
  ('BYPASSHISTORYLOG', 5, 22, 0, 3, 0, 'nvoChcStatusP', 'eff_occupancy', 2, 'Effective Occupancy');
