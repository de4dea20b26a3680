-- Catalogue of the CHC (controller type 22). Its configuration is held in network variables only:
-- it has no file variables.

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (22,  'CHC',               'VN31',  'VN31-CHC',    10, 'chc.bmp',      'Chillceil',        0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15). The project's refresh time goes to
-- NVs 2 and 20 and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (22, 'nciSndHrtBt', 2, 2, 0, 107, 0, 1, 0, 0, '0226', 'Send Heartbeat', 0),
  (22, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (22, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (22, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (22, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (22, 'nciDeviceName', 18, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (22, 'nciMinOutTm', 20, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
  (22, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 1, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (22, 'nroPgmVer', 5, 7, 1, 0, 0, 0, 0, 0, '43484331010000', 'Program Version', 0),
  (22, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (22, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (22, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (22, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (22, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (22, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (22, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nviDlcShed', 34, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- Configuration NVs of the plug-in's pages. Temperatures in hundredths of a degree Celsius, times in
-- tenths of a second, positions and levels in steps of 0.005 %.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nciChcConfig', 22, 26, 0, 0, 0, 1, '0201ffffff064000c8000100000005dc05dc0384038400004e20', 'CHC Configuration'),
  (22, 'nciWallMod', 23, 9, 0, 0, 0, 1, '0000fe0c01f400b488', 'Wall Module'),
  (22, 'nciCntrlSettings', 24, 16, 0, 0, 0, 1, '03e827103a9803e827103a9807d007d0', 'Control Settings'),
  (22, 'nciSetPnts', 25, 12, 0, 0, 0, 1, '08fc09c40af00834076c0640', 'Setpoints'),
  (22, 'nciEnergyManag', 26, 6, 0, 0, 0, 1, '00c800000000', 'Energy Management'),
  (22, 'nciChcGains', 27, 16, 0, 0, 0, 1, '07d007d009c409c40000000000000000', 'PID Gains'),
  (22, 'nciNumValve', 28, 2, 0, 0, 0, 1, '0002', 'Number Of Valves');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (22, 'nciChcConfig', 'room_temp_sensor',     0, 0, 1, 1, 0,     95, 'Space Temp Sensor', 0, 2),
  (22, 'nciChcConfig', 'chilled_ceiling',      1, 0, 1, 6, 0,     95, 'Safety', 0, 1),
  (22, 'nciChcConfig', 'valve_reverse_0',      1, 2, 1, 6, 0,     95, 'Valve Direction 1', 0, 1),
  (22, 'nciChcConfig', 'valve_reverse_1',      1, 1, 1, 6, 0,     95, 'Valve Direction 2', 0, 1),
  (22, 'nciChcConfig', 'DI1_config',           2, 0, 1, 1, 0,     95, 'Input 1', -1, 12),
  (22, 'nciChcConfig', 'AI2_config',           3, 0, 1, 1, 0,     95, 'Input 2', -1, 12),
  (22, 'nciChcConfig', 'AI3_config',           4, 0, 1, 1, 0,     95, 'Input 3', -1, 0),
  (22, 'nciChcConfig', 'DewpointSetPt',        5, 0, 2, 2, 0.01,  62, 'Dewpoint Setpoint', 10, 35),
  (22, 'nciChcConfig', 'DewpointSafety',       7, 0, 2, 2, 0.01, 143, 'Dewpoint Safety', 1, 4),
  (22, 'nciChcConfig', 'output_mode_0',       10, 0, 1, 1, 0,     95, 'Output 1 Mode', -1, 2),
  (22, 'nciChcConfig', 'output_mode_1',       11, 0, 1, 1, 0,     95, 'Output 2 Mode', -1, 2),
  (22, 'nciChcConfig', 'output_type_0',       12, 0, 1, 1, 0,     95, 'Output 1 Type', 0, 6),
  (22, 'nciChcConfig', 'output_type_1',       13, 0, 1, 1, 0,     95, 'Output 2 Type', 0, 6),
  (22, 'nciChcConfig', 'cycle_time_0',        14, 0, 2, 2, 0.1,   95, 'Cycle Time 1', 0, 1200),
  (22, 'nciChcConfig', 'cycle_time_1',        16, 0, 2, 2, 0.1,   95, 'Cycle Time 2', 0, 1200),
  (22, 'nciChcConfig', 'min_stage_off_time_0',18, 0, 2, 2, 0.1,   95, 'Min Stage Off Time 1', 0, 600),
  (22, 'nciChcConfig', 'min_stage_off_time_1',20, 0, 2, 2, 0.1,   95, 'Min Stage Off Time 2', 0, 600),
  (22, 'nciChcConfig', 'PwmZeroPosn',         22, 0, 2, 2, 0.005, 98,  'PWM Zero', 0, 100),
  (22, 'nciChcConfig', 'PwmFullPosn',         24, 0, 2, 2, 0.005, 98,  'PWM Full', 0, 100),
  (22, 'nciSndHrtBt',      'SndHrtBt',             0, 0, 2, 2, 0.1,   95, 'Send Heartbeat', 0, 6553),
  (22, 'nciRcvHrtBt',      'RcvHrtBt',             0, 0, 2, 2, 0.1,   95, 'Receive Heartbeat', 0, 6553),
  (22, 'nciWallMod',       'si_space_temp_zero_cal', 0, 0, 2, 1, 0.01, 143, 'Space Temp Offset', -5, 5),
  (22, 'nciWallMod',       'si_low_setpt',         2, 0, 2, 1, 0.01,  95, 'Setpoint Low Limit', -5, 30),
  (22, 'nciWallMod',       'si_high_setpt',        4, 0, 2, 1, 0.01,  95, 'Setpoint High Limit', -5, 30),
  (22, 'nciWallMod',       'ui_bypass_time',       6, 0, 2, 2, 0,     95, 'Bypass Time', 0, 1080),
  (22, 'nciWallMod',       'use_wall_mod_st_pt',   8, 7, 1, 6, 0,     95, 'Wall Module Setpoint', 0, 1),
  (22, 'nciWallMod',       'set_pnt_knob',         8, 5, 2, 6, 0,     95, 'Setpoint Knob', 0, 2),
  (22, 'nciWallMod',       'override_type',        8, 3, 2, 6, 0,     95, 'Override Button', 0, 2),
  (22, 'nciWallMod',       'display_type',         8, 1, 2, 6, 0,     95, 'LED / LCD Display', 0, 2),
  (22, 'nciWallMod',       'override_priority',    8, 0, 1, 6, 0,     95, 'Override Priority', 0, 1),
  (22, 'nciCntrlSettings', 'switch_level_cool_0',  0, 0, 2, 2, 0.005, 98,  'Cooling First Stage', 0, 100),
  (22, 'nciCntrlSettings', 'switch_level_cool_1',  2, 0, 2, 2, 0.005, 98,  'Cooling Second Stage', 0, 100),
  (22, 'nciCntrlSettings', 'switch_level_cool_2',  4, 0, 2, 2, 0.005, 98,  'Cooling Third Stage', 0, 100),
  (22, 'nciCntrlSettings', 'switch_level_heat_0',  6, 0, 2, 2, 0.005, 98,  'Heating First Stage', 0, 100),
  (22, 'nciCntrlSettings', 'switch_level_heat_1',  8, 0, 2, 2, 0.005, 98,  'Heating Second Stage', 0, 100),
  (22, 'nciCntrlSettings', 'switch_level_heat_2', 10, 0, 2, 2, 0.005, 98,  'Heating Third Stage', 0, 100),
  (22, 'nciCntrlSettings', 'staging_hysteresis_0',12, 0, 2, 2, 0.005, 98,  'Cooling Hysteresis', 0, 100),
  (22, 'nciCntrlSettings', 'staging_hysteresis_1',14, 0, 2, 2, 0.005, 98,  'Heating Hysteresis', 0, 100),
  (22, 'nciSetPnts',       'occupied_cool',        0, 0, 2, 2, 0.01,  62, 'Occupied Cooling Setpoint', 10, 35),
  (22, 'nciSetPnts',       'standby_cool',         2, 0, 2, 2, 0.01,  62, 'Standby Cooling Setpoint', 10, 35),
  (22, 'nciSetPnts',       'unoccupied_cool',      4, 0, 2, 2, 0.01,  62, 'Unoccupied Cooling Setpoint', 10, 35),
  (22, 'nciSetPnts',       'occupied_heat',        6, 0, 2, 2, 0.01,  62, 'Occupied Heating Setpoint', 10, 35),
  (22, 'nciSetPnts',       'standby_heat',         8, 0, 2, 2, 0.01,  62, 'Standby Heating Setpoint', 10, 35),
  (22, 'nciSetPnts',       'unoccupied_heat',     10, 0, 2, 2, 0.01,  62, 'Unoccupied Heating Setpoint', 10, 35),
  (22, 'nciEnergyManag',   'si_dlc_setpt_bump',    0, 0, 2, 2, 0.01, 143, 'DLC Setpoint Bump', 0, 10),
  (22, 'nciEnergyManag',   'si_optstart_grad_0',   2, 0, 2, 1, 0.01, 143, 'Cooling Recovery Ramp', -20, 0),
  (22, 'nciEnergyManag',   'si_optstart_grad_1',   4, 0, 2, 2, 0.01, 143, 'Heating Recovery Ramp', 0, 20),
  (22, 'nciChcGains',      'si_pid_Xp_0',          0, 0, 2, 2, 0.01, 143, 'Cooling Proportional Band', 1.3, 100),
  (22, 'nciChcGains',      'si_pid_Xp_1',          2, 0, 2, 2, 0.01, 143, 'Heating Proportional Band', 1.3, 100),
  (22, 'nciChcGains',      'si_pid_Tn_0',          4, 0, 2, 2, 0.1,   95, 'Cooling Reset Time', 0, 3200),
  (22, 'nciChcGains',      'si_pid_Tn_1',          6, 0, 2, 2, 0.1,   95, 'Heating Reset Time', 0, 3200),
  (22, 'nciChcGains',      'si_pid_Tv_0',          8, 0, 2, 2, 0.1,   95, 'Cooling Derivative Time', 0, 3200),
  (22, 'nciChcGains',      'si_pid_Tv_1',         10, 0, 2, 2, 0.1,   95, 'Heating Derivative Time', 0, 3200),
  (22, 'nciChcGains',      'si_boost_0',          12, 0, 2, 2, 0.01, 143, 'Cooling Boost', 0, 10),
  (22, 'nciChcGains',      'si_boost_1',          14, 0, 2, 2, 0.01, 143, 'Heating Boost', 0, 10),
  (22, 'nciNumValve',      'NumValve',             0, 0, 2, 2, 0,     95, 'Number Of Valves', 1, 2);

-- Defaults copied into a project when a CHC is added: the images the pages show before any change.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (22, 'nciSndHrtBt', '0226', 2),
  (22, 'nciRcvHrtBt', '0bb8', 2),
  (22, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (22, 'nciApplVer', '000000000000', 6),
  (22, 'nciChcConfig', '0201ffffff064000c8000100000005dc05dc0384038400004e20', 26),
  (22, 'nciWallMod', '0000fe0c01f400b488', 9),
  (22, 'nciCntrlSettings', '03e827103a9803e827103a9807d007d0', 16),
  (22, 'nciSetPnts', '08fc09c40af00834076c0640', 12),
  (22, 'nciEnergyManag', '00c800000000', 6),
  (22, 'nciChcGains', '07d007d009c409c40000000000000000', 16),
  (22, 'nciNumValve', '0002', 2);

-- The sensor status, whose hardware configuration byte names the CHC's model (3 to 5; 3 for a new
-- CHC), and the wall module and inputs that the diagnosis and calibration screens read.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nvoSensor', 12, 22, 1, 0, 0, 0, '00030000000000000000000000000000083406400000', 'Sensor Status');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (22, 'nvoSensor', 'override_button',   0, 7, 1, 7, 0,    95, 'Override Button'),
  (22, 'nvoSensor', 'di1_contact',       0, 6, 1, 7, 0,    95, 'Digital Input 1'),
  (22, 'nvoSensor', 'ai2_contact',       0, 5, 1, 7, 0,    95, 'Analog Input 2'),
  (22, 'nvoSensor', 'ub_hard_config',    1, 0, 1, 2, 0,    95, 'Hardware Configuration'),
  (22, 'nvoSensor', 'setpt_knob',       14, 0, 2, 1, 0.01, 95, 'Setpoint Knob'),
  (22, 'nvoSensor', 'Sensor_space_temp',16, 0, 2, 1, 0.01, 62, 'Space Temperature'),
  (22, 'nvoSensor', 'cold_water_temp',  18, 0, 2, 1, 0.01, 62, 'Cold Water Temperature'),
  (22, 'nvoSensor', 'ai3_value',        20, 0, 2, 1, 0.01, 98, 'Analog Input 3');

-- What the diagnosis screen reads and drives: the unit's status and what goes with it, the manual
-- (test) values and the manual-mode switch.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nvoChcStatusP', 29, 25, 1, 0, 0, 0, '00000000000000000000000000000000000834000006402710', 'Unit Status'),
  (22, 'nvoSpaceDewPt', 30, 2, 1, 0, 0, 0, '05dc', 'Dew Point'),
  (22, 'nviTest', 31, 6, 0, 0, 0, 0, '000000000000', 'Test Values'),
  (22, 'nviManualMode', 32, 1, 0, 0, 0, 0, '00', 'Manual Mode');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (22, 'nroPgmVer',     'ProgramName',    0, 0, 4, 4, 0,     95, 'Program'),
  (22, 'nroPgmVer',     'MajorVersion',   4, 0, 1, 2, 0,     95, 'Major Version'),
  (22, 'nroPgmVer',     'MinorVersion',   5, 0, 1, 2, 0,     95, 'Minor Version'),
  (22, 'nroPgmVer',     'BuildNumber',    6, 0, 1, 2, 0,     95, 'Build'),
  (22, 'nvoChcStatusP', 'eff_occupancy',  1, 0, 1, 8, 0,     95, 'Effective Occupancy'),
  (22, 'nvoChcStatusP', 'override_led',   7, 0, 1, 8, 0,     95, 'Override LED'),
  (22, 'nvoChcStatusP', 'ctl_mode',       8, 0, 1, 8, 0,     95, 'Control Mode'),
  (22, 'nvoChcStatusP', 'output_1_posn', 12, 0, 2, 2, 0.005, 98,  'Output 1'),
  (22, 'nvoChcStatusP', 'output_2_posn', 14, 0, 2, 2, 0.005, 98,  'Output 2'),
  (22, 'nvoChcStatusP', 'eff_setpoint',  17, 0, 2, 1, 0.01,  62, 'Effective Setpoint'),
  (22, 'nvoChcStatusP', 'condensation',  10, 2, 1, 7, 0,     95, 'Condensation'),
  (22, 'nvoChcStatusP', 'eff_cool_temp', 21, 0, 2, 1, 0.01,  62, 'Effective Cooling Temperature'),
  (22, 'nvoChcStatusP', 'eff_humidity',  23, 0, 2, 1, 0.005, 98,  'Effective Humidity'),
  (22, 'nvoSpaceDewPt', 'dew_point',      0, 0, 2, 1, 0.01,  62, 'Dew Point'),
  (22, 'nviTest',       'output_1_cmd',   0, 0, 1, 2, 0,     95, 'Output 1 Command'),
  (22, 'nviTest',       'output_1_posn',  1, 0, 2, 2, 0.005, 98,  'Output 1 Position'),
  (22, 'nviTest',       'output_2_cmd',   3, 0, 1, 2, 0,     95, 'Output 2 Command'),
  (22, 'nviTest',       'output_2_posn',  4, 0, 2, 2, 0.005, 98,  'Output 2 Position'),
  (22, 'nviManualMode', 'ManualMode',     0, 0, 1, 8, 0,     95, 'Manual Mode');

-- What a wireless receiver's wall module feeds (space temperature, set point, occupancy command) and
-- the alarm output that a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nviSpaceTemp', 7, 2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (22, 'nviSetPoint',  45, 2, 0, 105, 1, 0, '7fff', 'Remote Set Point'),
  (22, 'nviManOccCmd', 46, 1, 0, 109, 1, 0, 'ff', 'Remote Occupancy Command'),
  (22, 'nvoAlarm',     47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- Monitoring pages, laid out as the diagnosis screen groups its readings: the wall module's
-- temperature and the set points in force (the configured ones the user may change there), the
-- unit's mode and status; the outputs with the switching levels of the configuration pages; and the
-- inputs with the condensation protection's readings. States show by the diagnosis screen's names.
UPDATE "Controller_Field" SET "Data_Type" = CASE "Field_Name"
    WHEN 'override_button' THEN 'chc_button_t' WHEN 'di1_contact' THEN 'chc_contact_t'
    WHEN 'ai2_contact' THEN 'chc_contact_t' WHEN 'eff_occupancy' THEN 'chc_occupancy_t'
    WHEN 'override_led' THEN 'chc_occupancy_t' WHEN 'ctl_mode' THEN 'chc_ctl_mode_t'
    WHEN 'condensation' THEN 'chc_condensation_t' WHEN 'ManualMode' THEN 'chc_manual_mode_t' END
WHERE "Controller_Type_ID" = 22 AND "FieldDataType" IN (7, 8) AND "Data_Type" = '';
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (22, 'chc_button_t', 'Normal', 0), (22, 'chc_button_t', 'Pressed', 1),
  (22, 'chc_contact_t', 'Open', 0), (22, 'chc_contact_t', 'Closed', 1),
  (22, 'chc_occupancy_t', 'Occupied', 0), (22, 'chc_occupancy_t', 'Unoccupied', 1),
  (22, 'chc_occupancy_t', 'Bypass', 2), (22, 'chc_occupancy_t', 'Standby', 3), (22, 'chc_occupancy_t', 'Occ Nul', 255),
  (22, 'chc_ctl_mode_t', 'Ctl Cool', 0), (22, 'chc_ctl_mode_t', 'Ctl Heat', 1),
  (22, 'chc_ctl_mode_t', 'Ctl Pressurize', 2), (22, 'chc_ctl_mode_t', 'Ctl Depressurize', 3),
  (22, 'chc_ctl_mode_t', 'Ctl Manual Mode', 4), (22, 'chc_ctl_mode_t', 'Ctl Mode Factory Test', 5),
  (22, 'chc_ctl_mode_t', 'Ctl Floating Out Sync', 6), (22, 'chc_ctl_mode_t', 'Ctl Fan Switch Off', 7),
  (22, 'chc_ctl_mode_t', 'Ctl Start Up Wait', 8), (22, 'chc_ctl_mode_t', 'Ctl Disabled', 255),
  (22, 'chc_condensation_t', 'Condensation', 0), (22, 'chc_condensation_t', 'No Condensation', 1),
  (22, 'chc_manual_mode_t', 'Automatic', 0), (22, 'chc_manual_mode_t', 'Manual', 2);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (22, 0, 'General', 0), (22, 1, 'Outputs', 0), (22, 2, 'Inputs', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 22), (2, 'Setpoints', 22), (3, 'Outputs', 22), (4, 'Mode and Status', 22),
  (5, 'Control Settings', 22), (6, 'Inputs', 22), (7, 'Condensation', 22);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (22, 0, 0, 0, 'Space temperature',   'nvoSensor',        'Sensor_space_temp',   1, 12, 1),
  (22, 0, 0, 1, 'Effective setpoint',  'nvoChcStatusP',    'eff_setpoint',        1, 29, 2),
  (22, 0, 0, 2, 'Occupied cooling',    'nciSetPnts',       'occupied_cool',       2, 25, 2),
  (22, 0, 0, 3, 'Standby cooling',     'nciSetPnts',       'standby_cool',        2, 25, 2),
  (22, 0, 0, 4, 'Unoccupied cooling',  'nciSetPnts',       'unoccupied_cool',     2, 25, 2),
  (22, 0, 0, 5, 'Occupied heating',    'nciSetPnts',       'occupied_heat',       2, 25, 2),
  (22, 0, 0, 6, 'Standby heating',     'nciSetPnts',       'standby_heat',        2, 25, 2),
  (22, 0, 0, 7, 'Unoccupied heating',  'nciSetPnts',       'unoccupied_heat',     2, 25, 2),
  (22, 0, 1, 0, 'Unit mode',           'nvoChcStatusP',    'ctl_mode',            1, 29, 4),
  (22, 0, 1, 1, 'Occupancy',           'nvoChcStatusP',    'eff_occupancy',       1, 29, 4),
  (22, 0, 1, 2, 'Override LED',        'nvoChcStatusP',    'override_led',        1, 29, 4),
  (22, 0, 1, 3, 'Override button',     'nvoSensor',        'override_button',     1, 12, 4),
  (22, 0, 1, 4, 'Manual mode',         'nviManualMode',    'ManualMode',          1, 32, 4),
  (22, 1, 0, 0, 'Output 1',            'nvoChcStatusP',    'output_1_posn',       1, 29, 3),
  (22, 1, 0, 1, 'Output 2',            'nvoChcStatusP',    'output_2_posn',       1, 29, 3),
  (22, 1, 1, 0, 'Cooling first stage', 'nciCntrlSettings', 'switch_level_cool_0', 2, 24, 5),
  (22, 1, 1, 1, 'Heating first stage', 'nciCntrlSettings', 'switch_level_heat_0', 2, 24, 5),
  (22, 2, 0, 0, 'Cold water',          'nvoSensor',        'cold_water_temp',     1, 12, 6),
  (22, 2, 0, 1, 'Analog input 3',      'nvoSensor',        'ai3_value',           1, 12, 6),
  (22, 2, 0, 2, 'Digital input 1',     'nvoSensor',        'di1_contact',         1, 12, 6),
  (22, 2, 0, 3, 'Analog input 2',      'nvoSensor',        'ai2_contact',         1, 12, 6),
  (22, 2, 1, 0, 'Effective humidity',  'nvoChcStatusP',    'eff_humidity',        1, 29, 7),
  (22, 2, 1, 1, 'Cooling temperature', 'nvoChcStatusP',    'eff_cool_temp',       1, 29, 7),
  (22, 2, 1, 2, 'Dew point',           'nvoSpaceDewPt',    'dew_point',           1, 30, 7),
  (22, 2, 1, 3, 'Condensation',        'nvoChcStatusP',    'condensation',        1, 29, 7);

-- The status a building manager's alarm mapping binds beside the alarm output.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (22, 'nvoStatus', 60, 6, 1, 0, 1, 0, '000000000000', 'Status');

-- What an operator display shows of the controller (object kind 79) (its primary, bit 23, the status); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (22, 79, 'nvoSensor', 0, 'CHC'),
  (22, 79, 'nvoSpaceDewPt', 1, 'CHC'),
  (22, 79, 'nvoAlarm', 2, 'CHC'),
  (22, 79, 'nvoStatus', 3, 'CHC'),
  (22, 79, 'nvoChcStatusP', 23, 'CHC');
