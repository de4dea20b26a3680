-- Catalogue of the DEZAD (controller type 1).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (1,   'DEZAD',             'VN31',  'VN31-DEZAD',  10, 'dezad.bmp',    'Airhandler',       0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 8
-- (request 15, the 12-byte file request, position 14, status 13). The project's refresh time goes to
-- NVs 2 and 17 and its failure-detect time to NV 16, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (1, 'nviInUse', 8, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (1, 'nvoFileStatus', 13, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (1, 'nviFilePos', 14, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (1, 'nviFileReq', 15, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (1, 'nciRcvHrtBt', 16, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (1, 'nciNodeSendT', 17, 2, 0, 107, 0, 0, 0, 0, '0226', 'Node Send Time', 0),
  (1, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (1, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (1, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (1, 'nvoIO', 52, 28, 1, 0, 0, 0, 0, 0, '00000000000000000000000000000000000000000000000000000000', 'IO Status', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (1, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (1, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (1, 'nvoIO', 'ExtendedModelSw', 0, 0, 1, 0, ''),
  (1, 'nvoIO', 'ModelCode', 27, 0, 3, 0, ''),
  (1, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (1, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (1, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, ''),
  (1, 'nroPgmVer', 'MajorVersion', 3, 0, 0, 0, ''),
  (1, 'nroPgmVer', 'MinorVersion', 4, 0, 0, 0, ''),
  (1, 'nroPgmVer', 'BugVersion', 5, 0, 0, 0, '');

-- The analog outputs' setup (byte 4 bits 0 to 5: the 0 % and 100 % currents of AO 1 to 3) and the
-- node's mode, 5 while the setup is written.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nviOutputSetup', 21, 8, 0, 0, 0, 0, 0, 0, '0000000000000000', 'Output Setup', 0),
  (1, 'nviControllerMode', 33, 1, 0, 0, 0, 0, 0, 0, '00', 'Controller Mode', 0);

-- The configuration NVs. nciIoSelect is sent only while the node is off line. Whole bytes and words
-- have size 0, bit fields name their bit and width; temperatures are whole degrees F unless said.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nciIoSelect',   6, 18, 0, 0, 0, 1, '190a02010605ffffffffffffffffffff0100', 'IO Selection'),
  (1, 'nciConfig',    18, 23, 0, 0, 0, 1, 'ff5a5a5a0603000000000a820100000000000000000000', 'Configuration'),
  (1, 'nciAux1SetPt', 19, 29, 0, 0, 0, 1, '019900010198005046046446320302005a080628460000000032001680', 'Auxiliary Setpoints 1'),
  (1, 'nciAux2SetPt', 20, 20, 0, 0, 0, 1, 'fb80048014080200001408020000100000141414', 'Auxiliary Setpoints 2'),
  (1, 'nciTempSetPts', 22, 12, 0, 0, 0, 1, '08fc09c40af00834076c0640', 'Zone Setpoints');

-- Output terminals 1 to 8, the four digital, two resistive and two voltage inputs (255 unused).
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 1, 'nciIoSelect', 'DigitalOut' || i || 'Select', i - 1, 0, 0, 0, 0, '', 'Digital Output ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName")
SELECT 1, 'nciIoSelect', 'DigitalIn' || i || 'Select', 7 + i, 0, 0, 0, 0, '', 'Digital Input ' || i FROM n;
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (1, 'nciIoSelect', 'Ai1ResistiveInput', 12, 0, 0, 0, 0, '', 'Analog Input 1'),
  (1, 'nciIoSelect', 'Ai2ResistiveInput', 13, 0, 0, 0, 0, '', 'Analog Input 2'),
  (1, 'nciIoSelect', 'Ai3VoltageInput',   14, 0, 0, 0, 0, '', 'Analog Input 3'),
  (1, 'nciIoSelect', 'Ai4VoltageInput',   15, 0, 0, 0, 0, '', 'Analog Input 4'),
  (1, 'nciIoSelect', 'CORMode',           16, 0, 0, 0, 0, '', 'C. O. R Mode'),
  (1, 'nciIoSelect', 'HeatPump',          17, 0, 1, 0, 0, '', 'Equipment Type'),
  (1, 'nciIoSelect', 'FiftySixtyHz',      17, 1, 1, 0, 0, '', 'Line Frequency'),
  (1, 'nciIoSelect', 'SpaceSensorType',   17, 2, 2, 0, 0, '', 'Space Temp Sensor'),
  (1, 'nciConfig', 'EconEnable',          0, 0, 0, 0, 0, '', 'Economizer Enable Type'),
  (1, 'nciConfig', 'HeatMtrTime',         1, 0, 0, 0, 0, '', 'Heating Motor Time'),
  (1, 'nciConfig', 'CoolMtrTime',         2, 0, 0, 0, 0, '', 'Cooling Motor Time'),
  (1, 'nciConfig', 'EconMtrTime',         3, 0, 0, 0, 0, '', 'Economizer Motor Time'),
  (1, 'nciConfig', 'HeatCyclesPerHour',   4, 0, 0, 0, 0, '', 'Heating Cycles/Hour'),
  (1, 'nciConfig', 'CoolCyclesPerHour',   5, 0, 0, 0, 0, '', 'Cooling Cycles/Hour'),
  (1, 'nciConfig', 'FanRunOnHeat',        6, 0, 0, 0, 0, '', 'Heating Fan Run On Time'),
  (1, 'nciConfig', 'FanRunOnCool',        7, 0, 0, 0, 0, '', 'Cooling Fan Run On Time'),
  (1, 'nciConfig', 'FanMode',             8, 0, 0, 0, 0, '', 'Fan Control'),
  (1, 'nciConfig', 'SmokeControl',        9, 0, 0, 0, 0, '', 'Smoke Control'),
  (1, 'nciConfig', 'FanFailTime',        10, 0, 0, 0, 0, '', 'Fan Fail Time'),
  (1, 'nciConfig', 'UseWallModeStPt',    11, 0, 1, 0, 0, '', 'Use Wall Module Setpoint'),
  (1, 'nciConfig', 'OverrideType',       11, 1, 2, 0, 0, '', 'Override Type'),
  (1, 'nciConfig', 'SetPtKnob',          11, 3, 1, 0, 0, '', 'Setpoint Knob'),
  (1, 'nciConfig', 'UseRtnTempControl',  11, 4, 1, 0, 0, '', 'Main Sensor'),
  (1, 'nciConfig', 'IndoorAirQuality',   11, 5, 1, 0, 0, '', 'Use Heat for IAQ'),
  (1, 'nciConfig', 'CascadeControl',     11, 6, 1, 0, 0, '', 'Cascade Control'),
  (1, 'nciConfig', 'FanOnHeatMode',      11, 7, 1, 0, 0, '', 'Fan Heating'),
  (1, 'nciConfig', 'OverridePriority',   12, 0, 1, 0, 0, '', 'Override Priority'),
  (1, 'nciConfig', 'DisableMinHeatTime', 12, 1, 1, 0, 0, '', 'Heating Min. On/Off'),
  (1, 'nciConfig', 'DisableMinCoolTime', 12, 2, 1, 0, 0, '', 'Cooling Min. On/Off'),
  -- The sensors' calibration offsets, signed, in the raw units of their readings.
  (1, 'nciConfig', 'SpaceTempZeroCal',   13, 0, 0, 0, 1, '', 'Space Temp Offset'),
  (1, 'nciConfig', 'TempOffsetCal1',     15, 0, 0, 0, 1, '', 'Analog Input 1 Offset'),
  (1, 'nciConfig', 'TempOffsetCal2',     17, 0, 0, 0, 1, '', 'Analog Input 2 Offset'),
  (1, 'nciConfig', 'VoltageOffsetCal3',  19, 0, 0, 0, 1, '', 'Analog Input 3 Offset'),
  (1, 'nciConfig', 'VoltageOffsetCal4',  21, 0, 0, 0, 1, '', 'Analog Input 4 Offset'),
  -- PWM times in sixteenths of a second; the enthalpy in quarter Btu/lb; the last four words in 1/128 F.
  (1, 'nciAux1SetPt', 'PwmPeriod',            0, 0, 0, 0, 0, '', 'PWM Period'),
  (1, 'nciAux1SetPt', 'PwmZeroScale',         2, 0, 0, 0, 0, '', 'PWM Zero Scale'),
  (1, 'nciAux1SetPt', 'PwmFullScale',         4, 0, 0, 0, 0, '', 'PWM Full Scale'),
  (1, 'nciAux1SetPt', 'EconMinPosition',      6, 0, 0, 0, 0, '', 'Econ Min. Position'),
  (1, 'nciAux1SetPt', 'EconAirQualPosition',  7, 0, 0, 0, 0, '', 'Econ IAQ Position'),
  (1, 'nciAux1SetPt', 'OdEconEnableTemp',     8, 0, 0, 0, 0, '', 'OA Econ Enable Temp'),
  (1, 'nciAux1SetPt', 'DiffEconEnableTemp',   9, 0, 0, 0, 0, '', 'Diff Econ Enable Temp'),
  (1, 'nciAux1SetPt', 'OdEnthalpyEnable',    10, 0, 0, 0, 0, '', 'OA Enthalpy Enable'),
  (1, 'nciAux1SetPt', 'OdHeatLockOutTemp',   11, 0, 0, 0, 0, '', 'Heating OAT Lockout'),
  (1, 'nciAux1SetPt', 'OdCoolLockOutTemp',   12, 0, 0, 0, 0, '', 'Cooling OAT Lockout'),
  (1, 'nciAux1SetPt', 'MinHeatRamp',         13, 0, 0, 0, 0, '', 'Heating Min. Rec. Ramp'),
  (1, 'nciAux1SetPt', 'MinCoolRamp',         14, 0, 0, 0, 0, '', 'Cooling Min. Rec. Ramp'),
  (1, 'nciAux1SetPt', 'OdTempMinHeatRamp',   15, 0, 0, 0, 0, '', 'Heating OA Temp at Min Ramp'),
  (1, 'nciAux1SetPt', 'OdTempMinCoolRamp',   16, 0, 0, 0, 0, '', 'Cooling OA Temp at Min Ramp'),
  (1, 'nciAux1SetPt', 'MaxHeatRamp',         17, 0, 0, 0, 0, '', 'Heating Max. Rec. Ramp'),
  (1, 'nciAux1SetPt', 'MaxCoolRamp',         18, 0, 0, 0, 0, '', 'Cooling Max. Rec. Ramp'),
  (1, 'nciAux1SetPt', 'OdTempMaxHeatRamp',   19, 0, 0, 0, 0, '', 'Heating OA Temp at Max Ramp'),
  (1, 'nciAux1SetPt', 'OdTempMaxCoolRamp',   20, 0, 0, 0, 0, '', 'Cooling OA Temp at Max Ramp'),
  (1, 'nciAux1SetPt', 'CO2_AirQualityLimit', 21, 0, 0, 0, 0, '', 'IAQ CO2 Setpoint'),
  (1, 'nciAux1SetPt', 'DlcBumpTemp',         23, 0, 0, 0, 0, '', 'DLC Setpoint Bump'),
  (1, 'nciAux1SetPt', 'DischAirMaxHeat',     25, 0, 0, 0, 0, '', 'Max. DaTemp Setpoint'),
  (1, 'nciAux1SetPt', 'DischAirLowLimit',    27, 0, 0, 0, 0, '', 'Min. DaTemp Setpoint'),
  -- Knob limits in 1/128 F (signed), throttling ranges in quarter degrees F, filter set point in
  -- 1/32 inch of water, bypass in minutes.
  (1, 'nciAux2SetPt', 'StPtKnobLowLimit',    0, 0, 0, 0, 1, '', 'Knob Low Limit'),
  (1, 'nciAux2SetPt', 'StPtKnobHighLimit',   2, 0, 0, 0, 1, '', 'Knob High Limit'),
  (1, 'nciAux2SetPt', 'KpCoolGain',          4, 0, 0, 0, 0, '', 'Cooling Throttling Range'),
  (1, 'nciAux2SetPt', 'KiCoolGain',          5, 0, 0, 0, 0, '', 'Cooling Integral Time'),
  (1, 'nciAux2SetPt', 'KdCoolGain',          7, 0, 0, 0, 0, '', 'Cooling Derivative Time'),
  (1, 'nciAux2SetPt', 'KpHeatGain',          9, 0, 0, 0, 0, '', 'Heating Throttling Range'),
  (1, 'nciAux2SetPt', 'KiHeatGain',         10, 0, 0, 0, 0, '', 'Heating Integral Time'),
  (1, 'nciAux2SetPt', 'KdHeatGain',         12, 0, 0, 0, 0, '', 'Heating Derivative Time'),
  (1, 'nciAux2SetPt', 'FilterPressStPt',    14, 0, 0, 0, 0, '', 'Filter Pressure Stpt'),
  (1, 'nciAux2SetPt', 'BypassTime',         15, 0, 0, 0, 0, '', 'Bypass Time'),
  (1, 'nciAux2SetPt', 'DschHeatCntrlBand',  17, 0, 0, 0, 0, '', 'Heating Control Band'),
  (1, 'nciAux2SetPt', 'DschCoolCntrlBand',  18, 0, 0, 0, 0, '', 'Cooling Control Band'),
  (1, 'nciAux2SetPt', 'DschEconnCntrlBand', 19, 0, 0, 0, 0, '', 'Econ Control Band'),
  -- Zone set points in hundredths of a degree C.
  (1, 'nciTempSetPts', 'OccCoolStPt',   0, 0, 0, 0, 0, '', 'Cooling Occupied Setpoint'),
  (1, 'nciTempSetPts', 'StbyCoolStPt',  2, 0, 0, 0, 0, '', 'Cooling Standby Setpoint'),
  (1, 'nciTempSetPts', 'UnOccCoolStPt', 4, 0, 0, 0, 0, '', 'Cooling UnOccupied Setpoint'),
  (1, 'nciTempSetPts', 'OccHeatStPt',   6, 0, 0, 0, 0, '', 'Heating Occupied Setpoint'),
  (1, 'nciTempSetPts', 'StbyHeatStPt',  8, 0, 0, 0, 0, '', 'Heating Standby Setpoint'),
  (1, 'nciTempSetPts', 'UnOccHeatStPt', 10, 0, 0, 0, 0, '', 'Heating UnOccupied Setpoint');

-- The configuration NVs a project keeps for each DEZAD.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (1, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (1, 'nciApplVer',    '000000000000', 6),
  (1, 'nciIoSelect',   '190a02010605ffffffffffffffffffff0100', 18),
  (1, 'nciConfig',     'ff5a5a5a0603000000000a820100000000000000000000', 23),
  (1, 'nciAux1SetPt',  '019900010198005046046446320302005a080628460000000032001680', 29),
  (1, 'nciAux2SetPt',  'fb80048014080200001408020000100000141414', 20),
  (1, 'nciTempSetPts', '08fc09c40af00834076c0640', 12);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The digital outputs in the I/O image, shown as their states.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (1, 'output_state', 'False', 0), (1, 'output_state', 'True', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties")
SELECT 1, 'nvoIO', 'DigitalOut' || i, 1, i - 1, 1, 0, 95, 7, 'output_state', 'Digital Output ' || i, 8 FROM n;

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nviDlcShed', 30, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- What the calibration and test screens read from and write to the live device: the raw sensor
-- readings in nvoIO (signed; 1/128 degree F or mA, 1/200 percent, 1/1024 volt or inch of water, ppm),
-- the manual values and the manual mode (2 manual, 0 automatic), the supply-fan status (nvoData1
-- byte 1) and the space and discharge temperatures (nvoData2, unsigned 1/128 degree F, with the range
-- a reading must lie in).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nviManValue',   23, 5, 0, 0, 0, 0, 0, 0, '0000000000', 'Manual Values', 0),
  (1, 'nviManualMode', 24, 1, 0, 0, 0, 0, 0, 0, '00', 'Manual Mode', 0),
  (1, 'nvoData1',      25, 4, 1, 0, 0, 0, 0, 0, '00000000', 'Unit Data 1', 0),
  (1, 'nvoData2',      26, 10, 1, 0, 0, 0, 0, 0, '00000000000000000000', 'Unit Data 2', 0);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (1, 'nvoIO', 'SpaceTempSensor',    2, 0, 0, 0, 1, '', 'Space Temp Reading', 0, 0),
  (1, 'nvoIO', 'DischTempSensor',    4, 0, 0, 0, 1, '', 'Discharge Temp Reading', 0, 0),
  (1, 'nvoIO', 'RtnTempSensor',      6, 0, 0, 0, 1, '', 'Return Temp Reading', 0, 0),
  (1, 'nvoIO', 'OdTempSensor',       8, 0, 0, 0, 1, '', 'Outdoor Temp Reading', 0, 0),
  (1, 'nvoIO', 'RtnHumSensor',      10, 0, 0, 0, 1, '', 'Return Humidity Reading', 0, 0),
  (1, 'nvoIO', 'OdHumSensor',       12, 0, 0, 0, 1, '', 'Outdoor Humidity Reading', 0, 0),
  (1, 'nvoIO', 'RtnEnthalpySensor', 14, 0, 0, 0, 1, '', 'Return Enthalpy Reading', 0, 0),
  (1, 'nvoIO', 'OdEnthalpySensor',  16, 0, 0, 0, 1, '', 'Outdoor Enthalpy Reading', 0, 0),
  (1, 'nvoIO', 'FilterPressSensor', 18, 0, 0, 0, 1, '', 'Filter Pressure Reading', 0, 0),
  (1, 'nvoIO', 'SpaceCO2Sensor',    20, 0, 0, 0, 1, '', 'Space CO2 Reading', 0, 0),
  (1, 'nvoIO', 'MonitorSensor',     22, 0, 0, 0, 1, '', 'Monitor Sensor Reading', 0, 0),
  (1, 'nviManValue', 'FactoryTestOutput',   0, 0, 0, 0, 8, 'ah_test_output_t', 'Test Output', 0, 0),
  (1, 'nviManValue', 'ManHeatCoolPosition', 1, 0, 0, 0, 0, '', 'Heat/Cool Position', 0, 100),
  (1, 'nviManValue', 'ManEconPos',          2, 0, 0, 0, 0, '', 'Economizer Position', 0, 100),
  (1, 'nviManValue', 'ManStage1On',   3, 0, 1, 0, 7, 'ah_man_on_off_t', 'H/C Stage 1', 0, 0),
  (1, 'nviManValue', 'ManStage2On',   3, 1, 1, 0, 7, 'ah_man_on_off_t', 'H/C Stage 2', 0, 0),
  (1, 'nviManValue', 'ManStage3On',   3, 2, 1, 0, 7, 'ah_man_on_off_t', 'H/C Stage 3', 0, 0),
  (1, 'nviManValue', 'ManStage4On',   3, 3, 1, 0, 7, 'ah_man_on_off_t', 'H/C Stage 4', 0, 0),
  (1, 'nviManValue', 'ManAuxHeat1On', 3, 4, 1, 0, 7, 'ah_man_on_off_t', 'Auxiliary Heat 1', 0, 0),
  (1, 'nviManValue', 'ManAuxHeat2On', 3, 5, 1, 0, 7, 'ah_man_on_off_t', 'Auxiliary Heat 2', 0, 0),
  (1, 'nviManValue', 'ManAuxHeat3On', 3, 6, 1, 0, 7, 'ah_man_on_off_t', 'Auxiliary Heat 3', 0, 0),
  (1, 'nviManValue', 'ManAuxHeat4On', 3, 7, 1, 0, 7, 'ah_man_on_off_t', 'Auxiliary Heat 4', 0, 0),
  (1, 'nviManValue', 'ManFanOut',       4, 0, 1, 0, 7, 'ah_man_fan_t', 'Fan', 0, 0),
  (1, 'nviManValue', 'ManAuxEconOut',   4, 1, 1, 0, 7, 'ah_man_on_off_t', 'Aux Econ', 0, 0),
  (1, 'nviManValue', 'ManOccStatusOut', 4, 2, 1, 0, 7, 'ah_man_on_off_t', 'Occupancy Status', 0, 0),
  (1, 'nviManValue', 'ManFree1Out',     4, 3, 1, 0, 7, 'ah_man_on_off_t', 'Free 1', 0, 0),
  (1, 'nviManValue', 'ManFree2Out',     4, 4, 1, 0, 7, 'ah_man_on_off_t', 'Free 2', 0, 0),
  (1, 'nviManValue', 'ManHeat',         4, 5, 1, 0, 7, 'ah_man_on_off_t', 'Heat Mode', 0, 0),
  (1, 'nviManualMode', 'ManualMode',    0, 0, 0, 0, 0, '', 'Manual Mode', 0, 0),
  (1, 'nvoData1', 'SaFanStatus',   1, 0, 0, 0, 0, '', 'Supply Fan Status', 0, 0),
  (1, 'nvoData2', 'SpaceTemp',     5, 0, 0, 0, 0, '', 'Space Temperature', 0, 150),
  (1, 'nvoData2', 'DischargeTemp', 7, 0, 0, 0, 0, '', 'Discharge Air Temperature', 0, 250);
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (1, 'ah_man_on_off_t', 'OFF', 0), (1, 'ah_man_on_off_t', 'ON', 1),
  (1, 'ah_man_fan_t', 'OFF', 0), (1, 'ah_man_fan_t', 'ON', 1),
  (1, 'ah_test_output_t', 'FactoryTest', 0), (1, 'ah_test_output_t', 'NormalOp', 1);

-- What a wireless receiver's wall module feeds (space temperature, set point, occupancy command) and
-- the alarm output that a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nviSpaceTemp', 44, 2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (1, 'nviSetPoint',  45, 2, 0, 105, 1, 0, '7fff', 'Remote Set Point'),
  (1, 'nviManOcc', 46, 1, 0, 109, 1, 0, 'ff', 'Remote Occupancy Command'),
  (1, 'nvoAlarm',     47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- Monitoring pages, laid out as the test screen groups its readings: the space and discharge
-- temperatures with the zone set points (which the user may change there), the supply fan and the
-- manual mode, and on a second tab the digital outputs with the manual values the test screen sent.
-- The pages read the fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2, "Scaling" = 0.01, "Engg_Units" = 62,
                              "LowLimit" = 10, "HighLimit" = 35
WHERE "Controller_Type_ID" = 1 AND "NVName" = 'nciTempSetPts';
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2, "Scale2" = 7, "Engg_Units" = 64
WHERE "Controller_Type_ID" = 1 AND "NVName" = 'nvoData2' AND "Field_Name" IN ('SpaceTemp', 'DischargeTemp');
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 1, "Engg_Units" = 98
WHERE "Controller_Type_ID" = 1 AND "NVName" = 'nviManValue' AND "Field_Name" IN ('ManHeatCoolPosition', 'ManEconPos');
UPDATE "Controller_Field" SET "FieldDataType" = 8, "Size" = 1,
                              "Data_Type" = CASE "NVName" WHEN 'nvoData1' THEN 'ah_fan_status_t' ELSE 'ah_manual_mode_t' END
WHERE "Controller_Type_ID" = 1 AND (("NVName" = 'nvoData1' AND "Field_Name" = 'SaFanStatus')
                                  OR ("NVName" = 'nviManualMode' AND "Field_Name" = 'ManualMode'));
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (1, 'ah_fan_status_t', 'ST_OFF', 0), (1, 'ah_fan_status_t', 'ST_LOW', 1), (1, 'ah_fan_status_t', 'ST_MED', 2),
  (1, 'ah_fan_status_t', 'ST_HIGH', 3), (1, 'ah_fan_status_t', 'ST_ON', 4), (1, 'ah_fan_status_t', 'ST_NUL', 255),
  (1, 'ah_manual_mode_t', 'Automatic', 0), (1, 'ah_manual_mode_t', 'Manual', 2);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (1, 0, 'General', 0), (1, 1, 'Outputs', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 1), (2, 'Setpoints', 1), (3, 'Mode and Status', 1), (4, 'Outputs', 1),
  (5, 'Manual Values', 1);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (1, 0, 0, 0, 'Space temperature',     'nvoData2',      'SpaceTemp',           1, 26, 1),
  (1, 0, 0, 1, 'Discharge temperature', 'nvoData2',      'DischargeTemp',       1, 26, 1),
  (1, 0, 0, 2, 'Occupied cooling',      'nciTempSetPts', 'OccCoolStPt',         2, 22, 2),
  (1, 0, 0, 3, 'Standby cooling',       'nciTempSetPts', 'StbyCoolStPt',        2, 22, 2),
  (1, 0, 0, 4, 'Unoccupied cooling',    'nciTempSetPts', 'UnOccCoolStPt',       2, 22, 2),
  (1, 0, 0, 5, 'Occupied heating',      'nciTempSetPts', 'OccHeatStPt',         2, 22, 2),
  (1, 0, 0, 6, 'Standby heating',       'nciTempSetPts', 'StbyHeatStPt',        2, 22, 2),
  (1, 0, 0, 7, 'Unoccupied heating',    'nciTempSetPts', 'UnOccHeatStPt',       2, 22, 2),
  (1, 0, 1, 0, 'Supply fan',            'nvoData1',      'SaFanStatus',         1, 25, 3),
  (1, 0, 1, 1, 'Manual mode',           'nviManualMode', 'ManualMode',          1, 24, 3),
  (1, 1, 0, 0, 'Digital output 1',      'nvoIO',         'DigitalOut1',         1, 52, 4),
  (1, 1, 0, 1, 'Digital output 2',      'nvoIO',         'DigitalOut2',         1, 52, 4),
  (1, 1, 0, 2, 'Digital output 3',      'nvoIO',         'DigitalOut3',         1, 52, 4),
  (1, 1, 0, 3, 'Digital output 4',      'nvoIO',         'DigitalOut4',         1, 52, 4),
  (1, 1, 0, 4, 'Digital output 5',      'nvoIO',         'DigitalOut5',         1, 52, 4),
  (1, 1, 0, 5, 'Digital output 6',      'nvoIO',         'DigitalOut6',         1, 52, 4),
  (1, 1, 0, 6, 'Digital output 7',      'nvoIO',         'DigitalOut7',         1, 52, 4),
  (1, 1, 0, 7, 'Digital output 8',      'nvoIO',         'DigitalOut8',         1, 52, 4),
  (1, 1, 1, 0, 'H/C position',          'nviManValue',   'ManHeatCoolPosition', 1, 23, 5),
  (1, 1, 1, 1, 'Economizer position',   'nviManValue',   'ManEconPos',          1, 23, 5),
  (1, 1, 1, 2, 'H/C stage 1',           'nviManValue',   'ManStage1On',         1, 23, 5),
  (1, 1, 1, 3, 'H/C stage 2',           'nviManValue',   'ManStage2On',         1, 23, 5),
  (1, 1, 1, 4, 'Fan',                   'nviManValue',   'ManFanOut',           1, 23, 5),
  (1, 1, 1, 5, 'Heat mode',             'nviManValue',   'ManHeat',             1, 23, 5);

-- The status a building manager's alarm mapping binds beside the alarm output.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nvoStatus', 60, 6, 1, 0, 1, 0, '000000000000', 'Status');

-- What an operator display shows of the controller (object kind 0); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (1, 0, 'nvoData1', 0, 'Controller'),
  (1, 0, 'nvoData2', 1, 'Controller'),
  (1, 0, 'nvoIO', 2, 'Controller'),
  (1, 0, 'nvoAlarm', 3, 'Controller'),
  (1, 0, 'nvoStatus', 4, 'Controller');
