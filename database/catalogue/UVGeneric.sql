-- Catalogue of the UnitVent (controller type 19).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (19,  'UnitVent',          'VN31',  'VN31-UV',     10, 'uv.bmp',       'Ventrix',          2, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range (the program version carries major, minor and bug
-- numbers at bytes 4 to 6): in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15), and the directory of the memory
-- files at NV 2, where the configuration file variables live.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nroFileDirectory', 2, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0),
  (19, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (19, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (19, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (19, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (19, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (19, 'nroPgmVer', 5, 7, 1, 0, 0, 0, 0, 0, '0000000001000a', 'Program Version', 0),
  (19, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (19, 'nciSetpoints', 6, 12, 0, 106, 0, 1, 0, 0, '08fc09c40af00834076c0640', 'Setpoints', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (19, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (19, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (19, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (19, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (19, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, ''),
  (19, 'nroPgmVer', 'MajorVersion', 4, 0, 0, 0, ''),
  (19, 'nroPgmVer', 'MinorVersion', 5, 0, 0, 0, ''),
  (19, 'nroPgmVer', 'BugVersion', 6, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (19, 'nviDlcShed', 36, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The heartbeat file variables (tenths of a second, high byte first) in memory file 0: the receive
-- heartbeat takes the project's failure-detect time, the send heartbeat and the node's send time its
-- refresh time.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (19, 'nciRcvHrtBt',  0, 2, 1, 0, 2, 1, 1),
  (19, 'nciSndHrtBt',  0, 2, 1, 2, 2, 1, 1),
  (19, 'nciNodeSendT', 0, 2, 1, 4, 2, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciRcvHrtBt',  '0bb8', 19),
  ('nciSndHrtBt',  '0226', 19),
  ('nciNodeSendT', '0226', 19);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (19, 'nciRcvHrtBt',  'RcvHrtBt',     0, 0, 0, 107, ''),
  (19, 'nciSndHrtBt',  'SndHrtBt',     0, 0, 0, 107, ''),
  (19, 'nciNodeSendT', 'NodeObjSendT', 0, 0, 0, 107, '');

-- The configuration file variables, in memory file 0 after the heartbeats (nciDeviceName, beside the NV
-- of that name, takes its field). nciAux1SetPt has 25 bytes;
-- images of 24 bytes from older projects lack the byte at offset 12, which the restore repair puts in.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (19, 'nciIoSelect',    0, 2, 1,   6, 13, 1, 1),
  (19, 'nciConfig',      0, 2, 1,  19, 21, 1, 1),
  (19, 'nciAux1SetPt',   0, 2, 1,  40, 25, 1, 1),
  (19, 'nciAux2SetPt',   0, 2, 1,  65, 14, 1, 1),
  (19, 'nciSpaceCO2Lim', 0, 2, 1,  79,  2, 1, 1),
  (19, 'nciOAMinPos',    0, 2, 1,  81,  2, 1, 1),
  (19, 'nciBypassTime',  0, 2, 1,  83,  2, 1, 1),
  (19, 'nciDeviceName',  0, 2, 1,  85, 18, 1, 1);
-- Defaults: no output on a terminal, inputs unused, the knob absolute, 60 Hz; wall-module set point
-- used, ASHRAE cycle 3, outdoor-temperature economizer, normal override with the network's
-- priority, motor times 90 s; PWM 25.6/0.125/25.5 s, mixed air 40 F, lockouts 70/50 F, ramps 8/3
-- DDF/h, bump 3 DDF, discharge limits 100/45 F; knob limits 55/85 F, PID 5 DDF and 2050 s.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciIoSelect',    '00000000000000000c00000000', 19),
  ('nciConfig',      'ad00005a5a5a0a0603000000000000000000000000', 19),
  ('nciAux1SetPt',   '019900020198000050003c0000001046320803063200168000', 19),
  ('nciAux2SetPt',   '1b802a8014080200001408020000', 19),
  ('nciSpaceCO2Lim', '0320', 19),
  ('nciOAMinPos',    '0fa0', 19),
  ('nciBypassTime',  '00b4', 19),
  ('nciDeviceName',  '000000000000000000000000000000000000', 19);

-- Configuration NVs a project keeps for each UnitVent.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (19, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (19, 'nciApplVer',    '000000000000', 6),
  (19, 'nciSetpoints',  '08fc09c40af00834076c0640', 12);

-- Fields of the configuration. Bit fields name their bit and width; whole bytes and words have size
-- 0. Scaled fields name their fraction bits by the digit after "S".
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (19, 'nciIoSelect', 'T1', 0, 0, 0, 0, 8, 'uv_output_t', 'Terminal 1'),
  (19, 'nciIoSelect', 'T2', 1, 0, 0, 0, 8, 'uv_output_t', 'Terminal 2'),
  (19, 'nciIoSelect', 'T3', 2, 0, 0, 0, 8, 'uv_output_t', 'Terminal 3'),
  (19, 'nciIoSelect', 'T4', 3, 0, 0, 0, 8, 'uv_output_t', 'Terminal 4'),
  (19, 'nciIoSelect', 'T5', 4, 0, 0, 0, 8, 'uv_output_t', 'Terminal 5'),
  (19, 'nciIoSelect', 'T6', 5, 0, 0, 0, 8, 'uv_output_t', 'Terminal 6'),
  (19, 'nciIoSelect', 'T7', 6, 0, 0, 0, 8, 'uv_output_t', 'Terminal 7'),
  (19, 'nciIoSelect', 'T8', 7, 0, 0, 0, 8, 'uv_output_t', 'Terminal 8'),
  (19, 'nciIoSelect', 'SpaceSensor', 8, 0, 2, 0, 7, 'uv_space_sensor_t', 'Space Temp'),
  (19, 'nciIoSelect', 'SetPntKnob', 8, 2, 1, 0, 7, 'uv_knob_t', 'SetPoint Knob Type'),
  (19, 'nciIoSelect', 'FiftySixtyHz', 8, 3, 1, 0, 0, '', 'Line Frequency'),
  (19, 'nciIoSelect', 'Digital1', 9, 0, 4, 0, 7, 'uv_digital_in_t', 'Digital Input 1'),
  (19, 'nciIoSelect', 'Digital2', 9, 4, 4, 0, 7, 'uv_digital_in_t', 'Digital Input 2'),
  (19, 'nciIoSelect', 'Digital3', 10, 0, 4, 0, 7, 'uv_digital_in_t', 'Digital Input 3'),
  (19, 'nciIoSelect', 'Digital4', 10, 4, 4, 0, 7, 'uv_digital_in_t', 'Digital Input 4'),
  (19, 'nciIoSelect', 'Resistive1', 11, 0, 4, 0, 7, 'uv_resistive_in_t', 'Resistive Input 1'),
  (19, 'nciIoSelect', 'Resistive2', 11, 4, 4, 0, 7, 'uv_resistive_in_t', 'Resistive Input 2'),
  (19, 'nciIoSelect', 'Voltage1', 12, 0, 4, 0, 7, 'uv_voltage_in_t', 'Voltage Input 1'),
  (19, 'nciIoSelect', 'Voltage2', 12, 4, 4, 0, 7, 'uv_voltage_in_t', 'Voltage Input 2'),
  (19, 'nciConfig', 'UseWallModStPt', 0, 0, 1, 0, 7, 'uv_use_t', 'Use Wall Module Setpoint'),
  (19, 'nciConfig', 'UVCycleSelect', 0, 1, 2, 0, 7, 'uv_cycle_t', 'ASHRAE Cycle'),
  (19, 'nciConfig', 'OverrideType', 0, 3, 2, 0, 7, 'uv_override_t', 'Override Type'),
  (19, 'nciConfig', 'OverridePriority', 0, 5, 1, 0, 7, 'uv_priority_t', 'Override Priority'),
  (19, 'nciConfig', 'IaqUseHeat', 0, 6, 1, 0, 7, 'uv_yes_no_t', 'Use Heat for IAQ'),
  (19, 'nciConfig', 'CascadeControl', 0, 7, 1, 0, 7, 'uv_yes_no_t', 'Cascade Control'),
  (19, 'nciConfig', 'EconEnable', 1, 0, 4, 0, 7, 'uv_econ_enable_t', 'Economizer Enable Type'),
  (19, 'nciConfig', 'FanMode', 1, 4, 1, 0, 7, 'uv_fan_mode_t', 'Fan Control'),
  (19, 'nciConfig', 'FanOnHeat', 1, 5, 1, 0, 7, 'uv_on_off_t', 'Fan Heating'),
  (19, 'nciConfig', 'SmokeControl', 1, 6, 2, 0, 7, 'uv_smoke_t', 'Smoke Control'),
  (19, 'nciConfig', 'DisableHeatMinTime', 2, 0, 1, 0, 7, 'uv_heat_min_t', 'Heating Min. On/Off'),
  (19, 'nciConfig', 'DisableCoolMinTime', 2, 1, 1, 0, 7, 'uv_cool_min_t', 'Cooling Min. On/Off'),
  (19, 'nciConfig', 'ubHeatMtrTimeS0', 3, 0, 0, 0, 0, '', 'Heating Motor Time'),
  (19, 'nciConfig', 'ubCoolMtrTimeS0', 4, 0, 0, 0, 0, '', 'Cooling Motor Time'),
  (19, 'nciConfig', 'ubEconMtrTimeS0', 5, 0, 0, 0, 0, '', 'Economizer Motor Time'),
  (19, 'nciConfig', 'ubFanFailTimeS0', 6, 0, 0, 0, 0, '', 'Fan Fail Time'),
  (19, 'nciConfig', 'ubHeatCph', 7, 0, 0, 0, 0, '', 'Heating Cycles/Hour'),
  (19, 'nciConfig', 'ubCoolCph', 8, 0, 0, 0, 0, '', 'Cooling Cycles/Hour'),
  (19, 'nciConfig', 'ubFanRunonHeatS0', 9, 0, 0, 0, 0, '', 'Heating Fan Run On Time'),
  (19, 'nciConfig', 'ubFanRunonCoolS0', 10, 0, 0, 0, 0, '', 'Cooling Fan Run On Time'),
  (19, 'nciConfig', 'RmTempCal', 11, 0, 0, 0, 1, '', 'Space Temp Offset'),
  (19, 'nciConfig', 'TempOffstCal1', 13, 0, 0, 0, 1, '', 'Resistive 1 Offset'),
  (19, 'nciConfig', 'TempOffstCal2', 15, 0, 0, 0, 1, '', 'Resistive 2 Offset'),
  (19, 'nciConfig', 'VoltOfstCal1', 17, 0, 0, 0, 1, '', 'Voltage 1 Offset'),
  (19, 'nciConfig', 'VoltOfstCal2', 19, 0, 0, 0, 1, '', 'Voltage 2 Offset'),
  (19, 'nciAux1SetPt', 'siPwmPeriodS4', 0, 0, 0, 0, 0, '', 'PWM Period'),
  (19, 'nciAux1SetPt', 'siPwm0pcntS4', 2, 0, 0, 0, 0, '', 'PWM Zero Scale'),
  (19, 'nciAux1SetPt', 'siPwm100pcntS4', 4, 0, 0, 0, 0, '', 'PWM Full Scale'),
  (19, 'nciAux1SetPt', 'siOaQualityLimitS0', 6, 0, 0, 0, 0, '', 'OAQ Sensor SetPt'),
  (19, 'nciAux1SetPt', 'ubMixedAirSetPtS1', 8, 0, 0, 0, 0, '', 'Mixed Air Temp Setpoint'),
  (19, 'nciAux1SetPt', 'ubEconIaqPosS0', 9, 0, 0, 0, 0, '', 'IAQ Position'),
  (19, 'nciAux1SetPt', 'ubOdEconEnableTempS0', 10, 0, 0, 0, 0, '', 'OA Econ Enable Temp'),
  (19, 'nciAux1SetPt', 'ubDiffEconEnableTempS0', 11, 0, 0, 0, 0, '', 'Diff Econ Enable Temp'),
  (19, 'nciAux1SetPt', 'ubOdEnthalpyEnableS2', 13, 0, 0, 0, 0, '', 'OA Enthalpy Enable'),
  (19, 'nciAux1SetPt', 'ubFilterPressStPtS5', 14, 0, 0, 0, 0, '', 'Filter Pressure Stpt'),
  (19, 'nciAux1SetPt', 'ubOdHtLockOutTempS0', 15, 0, 0, 0, 0, '', 'Heating OAT Lockout'),
  (19, 'nciAux1SetPt', 'ubOdClLockOutTempS0', 16, 0, 0, 0, 0, '', 'Cooling OAT Lockout'),
  (19, 'nciAux1SetPt', 'ubHtRampS0', 17, 0, 0, 0, 0, '', 'Heating Ramp'),
  (19, 'nciAux1SetPt', 'ubClRampS0', 18, 0, 0, 0, 0, '', 'Cooling Ramp'),
  (19, 'nciAux1SetPt', 'ubDlcBumpTempS1', 19, 0, 0, 0, 0, '', 'DLC Setpoint Bump'),
  (19, 'nciAux1SetPt', 'siMaxDisAirTempHeatS7', 20, 0, 0, 0, 0, '', 'Max. Da Temp Setpoint'),
  (19, 'nciAux1SetPt', 'siLowLimitDischAirTempS7', 22, 0, 0, 0, 0, '', 'Min. Da Temp Setpoint'),
  (19, 'nciAux2SetPt', 'siLowStPtS7', 0, 0, 0, 0, 1, '', 'Min. Limit Setpoint'),
  (19, 'nciAux2SetPt', 'siHighStPtS7', 2, 0, 0, 0, 1, '', 'Max. Limit Setpoint'),
  (19, 'nciAux2SetPt', 'ubKpCoolS2', 4, 0, 0, 0, 0, '', 'Cooling Throttling Range'),
  (19, 'nciAux2SetPt', 'siKiCoolS0', 5, 0, 0, 0, 0, '', 'Cooling Integral Time'),
  (19, 'nciAux2SetPt', 'siKdCoolS0', 7, 0, 0, 0, 0, '', 'Cooling Derivative Time'),
  (19, 'nciAux2SetPt', 'ubKpHeatS2', 9, 0, 0, 0, 0, '', 'Heating Throttling Range'),
  (19, 'nciAux2SetPt', 'siKiHeatS0', 10, 0, 0, 0, 0, '', 'Heating Integral Time'),
  (19, 'nciAux2SetPt', 'siKdHeatS0', 12, 0, 0, 0, 0, '', 'Heating Derivative Time'),
  (19, 'nciSpaceCO2Lim', 'IAQSetpt', 0, 0, 0, 0, 0, '', 'IAQ CO2 Setpoint'),
  (19, 'nciOAMinPos', 'OaDmprMinPos', 0, 0, 0, 0, 0, '', 'OA Damper Min Pos'),
  (19, 'nciBypassTime', 'BypTime', 0, 0, 0, 0, 0, '', 'Bypass Time'),
  (19, 'nciSetpoints', 'occupied_cool', 0, 0, 0, 105, 0, '', 'Cooling Occupied Setpoint'),
  (19, 'nciSetpoints', 'standby_cool', 2, 0, 0, 105, 0, '', 'Cooling Standby Setpoint'),
  (19, 'nciSetpoints', 'unoccupied_cool', 4, 0, 0, 105, 0, '', 'Cooling Unoccupied Setpoint'),
  (19, 'nciSetpoints', 'occupied_heat', 6, 0, 0, 105, 0, '', 'Heating Occupied Setpoint'),
  (19, 'nciSetpoints', 'standby_heat', 8, 0, 0, 105, 0, '', 'Heating Standby Setpoint'),
  (19, 'nciSetpoints', 'unoccupied_heat', 10, 0, 0, 105, 0, '', 'Heating Unoccupied Setpoint');

-- The enumerations of the configuration, keyed as the pages list them ("EconNul" is 9, the value the
-- restore gives projects that kept it as 15).
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (19, 'uv_output_t', 'UnusedOut', 0), (19, 'uv_output_t', 'FanSpeed1', 1), (19, 'uv_output_t', 'FanSpeed2', 2),
  (19, 'uv_output_t', 'FanSpeed3', 3), (19, 'uv_output_t', 'HeatingStage1', 4), (19, 'uv_output_t', 'HeatingStage2', 5),
  (19, 'uv_output_t', 'HeatPwmOut', 6), (19, 'uv_output_t', 'HeatOpen', 7), (19, 'uv_output_t', 'HeatClose', 8),
  (19, 'uv_output_t', 'CoolingStage1', 9), (19, 'uv_output_t', 'CoolingStage2', 10), (19, 'uv_output_t', 'CoolPwmOut', 11),
  (19, 'uv_output_t', 'CoolOpen', 12), (19, 'uv_output_t', 'CoolClose', 13), (19, 'uv_output_t', 'EconPwmOut', 14),
  (19, 'uv_output_t', 'EconOpen', 15), (19, 'uv_output_t', 'EconClose', 16), (19, 'uv_output_t', 'OccupancyStatus', 17),
  (19, 'uv_output_t', 'AuxEcon', 18), (19, 'uv_output_t', 'Free1', 19),
  (19, 'uv_space_sensor_t', 'Wall Module', 0), (19, 'uv_space_sensor_t', 'NetworkOnly', 1),
  (19, 'uv_space_sensor_t', 'LCD Wall Module', 2),
  (19, 'uv_knob_t', 'Relative', 0), (19, 'uv_knob_t', 'AbsoluteMiddle', 1),
  (19, 'uv_digital_in_t', 'UnusedDi', 0), (19, 'uv_digital_in_t', 'OccSensor', 1), (19, 'uv_digital_in_t', 'TimeClock', 2),
  (19, 'uv_digital_in_t', 'ProofAirFlow', 3), (19, 'uv_digital_in_t', 'EconEnable', 4),
  (19, 'uv_digital_in_t', 'IaqOverrideIn', 5), (19, 'uv_digital_in_t', 'SmokeMonitor', 6),
  (19, 'uv_digital_in_t', 'DirtyFilterIn', 7), (19, 'uv_digital_in_t', 'Shutdown', 8),
  (19, 'uv_digital_in_t', 'WindowOpen', 9), (19, 'uv_digital_in_t', 'Monitor', 10),
  (19, 'uv_digital_in_t', 'CoilFreezeStat', 11), (19, 'uv_digital_in_t', 'AqstatMakeTmpRise', 12),
  (19, 'uv_digital_in_t', 'AqstatBreakTmpRise', 13), (19, 'uv_digital_in_t', 'DripPanFullIn', 14),
  (19, 'uv_resistive_in_t', 'UnusedRai', 0), (19, 'uv_resistive_in_t', 'OutdoorTempPt3000', 1),
  (19, 'uv_resistive_in_t', 'DischargeTempPt3000', 2), (19, 'uv_resistive_in_t', 'ReturnTempPt3000', 3),
  (19, 'uv_resistive_in_t', 'MixedAirTempPt3000', 4), (19, 'uv_resistive_in_t', 'FanSwitch', 5),
  (19, 'uv_resistive_in_t', 'DischargeTemp20kntc', 6), (19, 'uv_resistive_in_t', 'ReturnTemp20kntc', 7),
  (19, 'uv_resistive_in_t', 'MixedAirTemp20kntc', 8),
  (19, 'uv_voltage_in_t', 'UnusedVai', 0), (19, 'uv_voltage_in_t', 'RtnHumS4420c', 1),
  (19, 'uv_voltage_in_t', 'ReturnEnthalpy', 2), (19, 'uv_voltage_in_t', 'OdHumS4420c', 3),
  (19, 'uv_voltage_in_t', 'OutdoorEnthalpy', 4), (19, 'uv_voltage_in_t', 'FilterStaticPressDiff', 5),
  (19, 'uv_voltage_in_t', 'SpaceCo2', 6), (19, 'uv_voltage_in_t', 'MonitorSensor1', 7),
  (19, 'uv_voltage_in_t', 'RtnHumS4420b', 8), (19, 'uv_voltage_in_t', 'OdHumS4420b', 9),
  (19, 'uv_voltage_in_t', 'RtnHumidityS4431/32', 10), (19, 'uv_voltage_in_t', 'OdHumidityS4431/32', 11),
  (19, 'uv_use_t', 'NoUse', 0), (19, 'uv_use_t', 'YesUse', 1),
  (19, 'uv_cycle_t', 'Cycle1', 0), (19, 'uv_cycle_t', 'Cycle2', 1), (19, 'uv_cycle_t', 'Cycle3', 2),
  (19, 'uv_override_t', 'None', 0), (19, 'uv_override_t', 'Normal', 1), (19, 'uv_override_t', 'BypassOnly', 2),
  (19, 'uv_priority_t', 'Last', 0), (19, 'uv_priority_t', 'Net', 1),
  (19, 'uv_yes_no_t', 'Yes', 0), (19, 'uv_yes_no_t', 'No', 1),
  (19, 'uv_econ_enable_t', 'OdTemp', 0), (19, 'uv_econ_enable_t', 'DiffTemp', 1), (19, 'uv_econ_enable_t', 'SingleEnth', 2),
  (19, 'uv_econ_enable_t', 'DigitalEn', 3), (19, 'uv_econ_enable_t', 'OdEnthDType', 4),
  (19, 'uv_econ_enable_t', 'OdEnthBType', 5), (19, 'uv_econ_enable_t', 'OdEnthAType', 6),
  (19, 'uv_econ_enable_t', 'OdEnthCType', 7), (19, 'uv_econ_enable_t', 'DiffEnth', 8),
  (19, 'uv_econ_enable_t', 'EconNul', 9),
  (19, 'uv_fan_mode_t', 'ContinuousFan', 0), (19, 'uv_fan_mode_t', 'AutoFan', 1),
  (19, 'uv_on_off_t', 'On', 0), (19, 'uv_on_off_t', 'Off', 1),
  (19, 'uv_smoke_t', 'FanOnDamperClosed', 0), (19, 'uv_smoke_t', 'FanOnDamperOpen', 1),
  (19, 'uv_smoke_t', 'FanOffDamperClosed', 2),
  (19, 'uv_heat_min_t', 'MinHeatOff', 0), (19, 'uv_heat_min_t', 'MinHeatOn', 1),
  (19, 'uv_cool_min_t', 'MinCoolOff', 0), (19, 'uv_cool_min_t', 'MinCoolOn', 1);

-- What the calibration and test screens read from and write to the live device: the raw readings
-- of the inputs (1/128 degree Fahrenheit, 1/200 percent, 1/1024 volt or inch of water, ppm; the
-- kinds of voltage inputs 3 and 4 share their bytes), the manual values and the manual mode, the
-- supply-fan status (nvoData1 byte 9) and the space and discharge temperatures (nvoData2, signed
-- 1/128 degree Fahrenheit, with the range a reading must lie in).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nvoIO',         20, 10, 1, 0, 0, 0, 0, 0, '00000000000000000000', 'Input Readings', 0),
  (19, 'nvoData1',      21, 10, 1, 0, 0, 0, 0, 0, '00000000000000000000', 'Unit Data 1', 0),
  (19, 'nvoData2',      22,  7, 1, 0, 0, 0, 0, 0, '00000000000000', 'Unit Data 2', 0),
  (19, 'nviManValue',   23,  5, 0, 0, 0, 0, 0, 0, '0000000000', 'Manual Values', 0),
  (19, 'nviManualMode', 24,  1, 0, 0, 0, 0, 0, 0, '00', 'Manual Mode', 0);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (19, 'nviInUse', 'InUseNumber', 0, 0, 0, 8, 0, '', 'In Use Number', 0, 0),
  (19, 'nvoIO', 'RmTempSensr',  0, 0, 0, 0, 1, '', 'Space Temp Reading', 0, 0),
  (19, 'nvoIO', 'AI1TempSensr', 2, 0, 0, 0, 1, '', 'Resistive 1 Reading', 0, 0),
  (19, 'nvoIO', 'AI2TempSensr', 4, 0, 0, 0, 1, '', 'Resistive 2 Reading', 0, 0),
  (19, 'nvoIO', 'AI3Humidity',  6, 0, 0, 0, 1, '', 'Voltage 1 Humidity', 0, 0),
  (19, 'nvoIO', 'AI3Enthalpy',  6, 0, 0, 0, 1, '', 'Voltage 1 Enthalpy', 0, 0),
  (19, 'nvoIO', 'AI3FltrPress', 6, 0, 0, 0, 1, '', 'Voltage 1 Filter Pressure', 0, 0),
  (19, 'nvoIO', 'AI3PPM',       6, 0, 0, 0, 1, '', 'Voltage 1 CO2', 0, 0),
  (19, 'nvoIO', 'AI3Volts',     6, 0, 0, 0, 1, '', 'Voltage 1 Volts', 0, 0),
  (19, 'nvoIO', 'AI4Humidity',  8, 0, 0, 0, 1, '', 'Voltage 2 Humidity', 0, 0),
  (19, 'nvoIO', 'AI4Enthalpy',  8, 0, 0, 0, 1, '', 'Voltage 2 Enthalpy', 0, 0),
  (19, 'nvoIO', 'AI4FltrPress', 8, 0, 0, 0, 1, '', 'Voltage 2 Filter Pressure', 0, 0),
  (19, 'nvoIO', 'AI4PPM',       8, 0, 0, 0, 1, '', 'Voltage 2 CO2', 0, 0),
  (19, 'nvoIO', 'AI4Volts',     8, 0, 0, 0, 1, '', 'Voltage 2 Volts', 0, 0),
  (19, 'nvoData1', 'SaFanStatus', 9, 0, 0, 0, 0, '', 'Supply Fan Status', 0, 0),
  (19, 'nvoData2', 'siSpaceTempS7',     3, 0, 0, 0, 1, '', 'Space Temperature', -40, 150),
  (19, 'nvoData2', 'siDischargeTempS7', 5, 0, 0, 0, 1, '', 'Discharge Air Temperature', -40, 250),
  (19, 'nviManValue', 'sbManHeatCoolPosS0', 0, 0, 0, 0, 0, '', 'Heat/Cool Position', 0, 100),
  (19, 'nviManValue', 'sbManEconPosS0',     1, 0, 0, 0, 0, '', 'Economizer Position', 0, 100),
  (19, 'nviManValue', 'HeatCoolStage1', 2, 0, 1, 0, 7, 'uv_man_on_off_t', 'Heat/Cool Stage 1', 0, 0),
  (19, 'nviManValue', 'HeatCoolStage2', 2, 1, 1, 0, 7, 'uv_man_on_off_t', 'Heat/Cool Stage 2', 0, 0),
  (19, 'nviManValue', 'HeatCoolMode',   2, 2, 1, 0, 7, 'uv_man_on_off_t', 'Heat/Cool Mode', 0, 0),
  (19, 'nviManValue', 'AuxEconOut',     2, 3, 1, 0, 7, 'uv_man_on_off_t', 'Aux Economizer', 0, 0),
  (19, 'nviManValue', 'OccStatusOut',   2, 4, 1, 0, 7, 'uv_man_on_off_t', 'Occupancy Output', 0, 0),
  (19, 'nviManValue', 'Free1Out',       2, 5, 1, 0, 7, 'uv_man_on_off_t', 'Free Output 1', 0, 0),
  (19, 'nviManValue', 'FanOut',         3, 0, 0, 0, 8, 'uv_man_fan_t', 'Fan', 0, 0),
  (19, 'nviManualMode', 'ManualMode',   0, 0, 0, 0, 0, '', 'Manual Mode', 0, 0);
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (19, 'uv_man_on_off_t', 'OFF', 0), (19, 'uv_man_on_off_t', 'ON', 1),
  (19, 'uv_man_fan_t', 'Off', 0), (19, 'uv_man_fan_t', 'Low', 1), (19, 'uv_man_fan_t', 'Medium', 2),
  (19, 'uv_man_fan_t', 'High', 3);

-- Monitoring pages, laid out as the test screen groups its readings: the temperatures, the supply
-- fan and the mode, the CO2 set point and the fan control the user may change there and the bypass
-- time (memory-file variables), and on a second tab the manual values the test screen sent. The
-- space sensor's reading is in 1/128 degree Fahrenheit. The pages read the fields by their kind,
-- size, scale and unit.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scale2", "Scaling", "Engg_Units", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (19, 'nvoIO',          'MonRmTemp',    0, 0, 2, 1, 7, 1, 64, 'Space Temperature',  -40, 150),
  (19, 'nciSpaceCO2Lim', 'MonIAQSetpt',  0, 0, 2, 2, 0, 1, 95, 'IAQ CO2 Setpoint',     0, 2000),
  (19, 'nciBypassTime',  'MonBypTime',   0, 0, 2, 2, 0, 1, 95, 'Bypass Time',          0, 1080);
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scale2" = 7, "Engg_Units" = 64
WHERE "Controller_Type_ID" = 19 AND "NVName" = 'nvoData2' AND "Field_Name" IN ('siSpaceTempS7', 'siDischargeTempS7');
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 1, "Engg_Units" = 98
WHERE "Controller_Type_ID" = 19 AND "NVName" = 'nviManValue' AND "Field_Name" IN ('sbManHeatCoolPosS0', 'sbManEconPosS0');
UPDATE "Controller_Field" SET "FieldDataType" = 8, "Size" = 1,
                              "Data_Type" = CASE "NVName" WHEN 'nvoData1' THEN 'uv_fan_status_t' ELSE 'uv_manual_mode_t' END
WHERE "Controller_Type_ID" = 19 AND (("NVName" = 'nvoData1' AND "Field_Name" = 'SaFanStatus')
                                   OR ("NVName" = 'nviManualMode' AND "Field_Name" = 'ManualMode'));
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (19, 'uv_fan_status_t', 'ST_OFF', 0), (19, 'uv_fan_status_t', 'ST_LOW', 1), (19, 'uv_fan_status_t', 'ST_MED', 2),
  (19, 'uv_fan_status_t', 'ST_HIGH', 3), (19, 'uv_fan_status_t', 'ST_ON', 4), (19, 'uv_fan_status_t', 'ST_NUL', 255),
  (19, 'uv_manual_mode_t', 'Automatic', 0), (19, 'uv_manual_mode_t', 'Manual', 2);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (19, 0, 'Unit', 0), (19, 1, 'Manual Values', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 19), (2, 'Mode and Status', 19), (3, 'Settings', 19), (4, 'Manual Values', 19);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (19, 0, 0, 0, 'Space temperature',     'nvoData2',       'siSpaceTempS7',      1, 22, 1),
  (19, 0, 0, 1, 'Discharge temperature', 'nvoData2',       'siDischargeTempS7',  1, 22, 1),
  (19, 0, 0, 2, 'Space sensor',          'nvoIO',          'MonRmTemp',          1, 20, 1),
  (19, 0, 0, 3, 'IAQ CO2 set point',     'nciSpaceCO2Lim', 'MonIAQSetpt',        2, -1, 3),
  (19, 0, 0, 4, 'Bypass time',           'nciBypassTime',  'MonBypTime',         1, -1, 3),
  (19, 0, 1, 0, 'Supply fan',            'nvoData1',       'SaFanStatus',        1, 21, 2),
  (19, 0, 1, 1, 'Manual mode',           'nviManualMode',  'ManualMode',         1, 24, 2),
  (19, 0, 1, 2, 'Fan control',           'nciConfig',      'FanMode',            3, -1, 3),
  (19, 1, 0, 0, 'H/C position',          'nviManValue',    'sbManHeatCoolPosS0', 1, 23, 4),
  (19, 1, 0, 1, 'Economizer position',   'nviManValue',    'sbManEconPosS0',     1, 23, 4),
  (19, 1, 0, 2, 'Fan',                   'nviManValue',    'FanOut',             1, 23, 4),
  (19, 1, 1, 0, 'H/C stage 1',           'nviManValue',    'HeatCoolStage1',     1, 23, 4),
  (19, 1, 1, 1, 'H/C stage 2',           'nviManValue',    'HeatCoolStage2',     1, 23, 4),
  (19, 1, 1, 2, 'Heat/cool mode',        'nviManValue',    'HeatCoolMode',       1, 23, 4),
  (19, 1, 1, 3, 'Aux economizer',        'nviManValue',    'AuxEconOut',         1, 23, 4),
  (19, 1, 1, 4, 'Occupancy output',      'nviManValue',    'OccStatusOut',       1, 23, 4),
  (19, 1, 1, 5, 'Free output 1',         'nviManValue',    'Free1Out',           1, 23, 4);

-- What a wireless receiver's wall module feeds (space temperature, set point, occupancy command) and
-- the alarm output that a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (19, 'nviSpaceTemp', 44, 2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (19, 'nviSetPoint',  45, 2, 0, 105, 1, 0, '7fff', 'Remote Set Point'),
  (19, 'nviOccManCmd', 46, 1, 0, 109, 1, 0, 'ff', 'Remote Occupancy Command'),
  (19, 'nvoAlarm',     47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- The status a building manager's alarm mapping binds beside the alarm output.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (19, 'nvoStatus', 60, 6, 1, 0, 1, 0, '000000000000', 'Status');

-- What an operator display shows of the controller (object kind 25); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (19, 25, 'nvoData1', 0, 'UnitVent'),
  (19, 25, 'nvoData2', 1, 'UnitVent'),
  (19, 25, 'nvoIO', 2, 'UnitVent'),
  (19, 25, 'nvoAlarm', 3, 'UnitVent'),
  (19, 25, 'nvoStatus', 4, 'UnitVent');
