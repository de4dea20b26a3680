-- Catalogue of the FCU (controller type 10).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (10,  'FCU',               'VN31',  'VN31-FCU',    10, 'fcu.bmp',      'Fancoil',          0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11.
-- The project's refresh time goes to NVs 2 and 20 and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (10, 'nciSndHrtBt', 2, 2, 0, 107, 0, 1, 0, 0, '0226', 'Send Heartbeat', 0),
  (10, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (10, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (10, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (10, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (10, 'nciDeviceName', 18, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (10, 'nciMinOutTm', 20, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
  (10, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 1, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (10, 'nroPgmVer', 5, 7, 1, 0, 0, 0, 0, 0, '46435532010000', 'Program Version', 0),
  (10, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (10, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (10, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (10, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (10, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (10, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (10, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nviDlcShed', 35, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- Configuration NVs of the plug-in's pages. Temperatures in hundredths of a degree Celsius, times in
-- tenths of a second, positions and levels in steps of 0.005 %.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nciFcuConfig',     22, 22, 0, 0, 0, 1, '0203ff03010000000005dc05dc038403840000004e20', 'FCU Configuration'),
  (10, 'nciWallMod',       23,  9, 0, 0, 0, 1, '0000fe0c01f400b488', 'Wall Module'),
  (10, 'nciCntrlSettings', 24, 29, 0, 0, 0, 1, '03e827103a9803e827103a9807d007d04e2003e8010000000000000000', 'Control Settings'),
  (10, 'nciSetPnts',       25, 12, 0, 0, 0, 1, '08fc09c40af00834076c0640', 'Setpoints'),
  (10, 'nciEnergyManag',   26,  6, 0, 0, 0, 1, '00c800000000', 'Energy Management'),
  (10, 'nciFcuGains',      27, 16, 0, 0, 0, 1, '07d007d009c409c40000000000000000', 'PID Gains'),
  (10, 'nciNumValve',      28,  2, 0, 0, 0, 1, '0002', 'Number Of Valves');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (10, 'nciSndHrtBt',      'SndHrtBt',             0, 0, 2, 2, 0.1,   95, 'Send Heartbeat', 0, 6553),
  (10, 'nciRcvHrtBt',      'RcvHrtBt',             0, 0, 2, 2, 0.1,   95, 'Receive Heartbeat', 0, 6553),
  (10, 'nciFcuConfig',     'room_temp_sensor',     0, 0, 1, 1, 0,     95, 'Space Temp Sensor', 0, 2),
  (10, 'nciFcuConfig',     'fan_speed_switch',     1, 0, 1, 1, 0,     95, 'Fan Speed Switch', 0, 3),
  (10, 'nciFcuConfig',     'DI1_config',           2, 0, 1, 1, 0,     95, 'Digital Input 1', -1, 9),
  (10, 'nciFcuConfig',     'fan_config',           3, 0, 1, 1, 0,     95, 'Fan', 0, 3),
  (10, 'nciFcuConfig',     'output_mode_0',        4, 0, 1, 1, 0,     95, 'Output 1 Mode', -1, 2),
  (10, 'nciFcuConfig',     'output_mode_1',        5, 0, 1, 1, 0,     95, 'Output 2 Mode', -1, 2),
  (10, 'nciFcuConfig',     'output_type_0',        6, 0, 1, 1, 0,     95, 'Output 1 Type', 0, 6),
  (10, 'nciFcuConfig',     'output_type_1',        7, 0, 1, 1, 0,     95, 'Output 2 Type', 0, 6),
  (10, 'nciFcuConfig',     'fan_interlock_0',      8, 5, 1, 6, 0,     95, 'Fan Interlock 1', 0, 1),
  (10, 'nciFcuConfig',     'fan_interlock_1',      8, 4, 1, 6, 0,     95, 'Fan Interlock 2', 0, 1),
  (10, 'nciFcuConfig',     'valve_reverse_0',      8, 1, 1, 6, 0,     95, 'Valve Direction 1', 0, 1),
  (10, 'nciFcuConfig',     'valve_reverse_1',      8, 0, 1, 6, 0,     95, 'Valve Direction 2', 0, 1),
  (10, 'nciFcuConfig',     'cycle_time_0',         9, 0, 2, 2, 0.1,   95, 'Cycle Time 1', 0, 1200),
  (10, 'nciFcuConfig',     'cycle_time_1',        11, 0, 2, 2, 0.1,   95, 'Cycle Time 2', 0, 1200),
  (10, 'nciFcuConfig',     'min_stage_off_time_0',13, 0, 2, 2, 0.1,   95, 'Min Stage Off Time 1', 0, 600),
  (10, 'nciFcuConfig',     'min_stage_off_time_1',15, 0, 2, 2, 0.1,   95, 'Min Stage Off Time 2', 0, 600),
  (10, 'nciFcuConfig',     'reheat_config',       17, 0, 1, 1, 0,     95, 'Relay 4', -1, 1),
  (10, 'nciFcuConfig',     'PwmZeroPosn',         18, 0, 2, 2, 0.005, 98,  'PWM Zero', 0, 100),
  (10, 'nciFcuConfig',     'PwmFullPosn',         20, 0, 2, 2, 0.005, 98,  'PWM Full', 0, 100),
  (10, 'nciWallMod',       'si_space_temp_zero_cal', 0, 0, 2, 1, 0.01, 143, 'Space Temp Offset', -5, 5),
  (10, 'nciWallMod',       'si_low_setpt',         2, 0, 2, 1, 0.01,  95, 'Setpoint Low Limit', -5, 30),
  (10, 'nciWallMod',       'si_high_setpt',        4, 0, 2, 1, 0.01,  95, 'Setpoint High Limit', -5, 30),
  (10, 'nciWallMod',       'ui_bypass_time',       6, 0, 2, 2, 0,     95, 'Bypass Time', 0, 1080),
  (10, 'nciWallMod',       'use_wall_mod_st_pt',   8, 7, 1, 6, 0,     95, 'Wall Module Setpoint', 0, 1),
  (10, 'nciWallMod',       'set_pnt_knob',         8, 5, 2, 6, 0,     95, 'Setpoint Knob', 0, 2),
  (10, 'nciWallMod',       'override_type',        8, 3, 2, 6, 0,     95, 'Override Button', 0, 2),
  (10, 'nciWallMod',       'display_type',         8, 1, 2, 6, 0,     95, 'LED / LCD Display', 0, 2),
  (10, 'nciWallMod',       'override_priority',    8, 0, 1, 6, 0,     95, 'Override Priority', 0, 1),
  (10, 'nciCntrlSettings', 'switch_level_cool_0',  0, 0, 2, 2, 0.005, 98,  'Cooling First Stage', 0, 100),
  (10, 'nciCntrlSettings', 'switch_level_cool_1',  2, 0, 2, 2, 0.005, 98,  'Cooling Second Stage', 0, 100),
  (10, 'nciCntrlSettings', 'switch_level_cool_2',  4, 0, 2, 2, 0.005, 98,  'Cooling Third Stage', 0, 100),
  (10, 'nciCntrlSettings', 'switch_level_heat_0',  6, 0, 2, 2, 0.005, 98,  'Heating First Stage', 0, 100),
  (10, 'nciCntrlSettings', 'switch_level_heat_1',  8, 0, 2, 2, 0.005, 98,  'Heating Second Stage', 0, 100),
  (10, 'nciCntrlSettings', 'switch_level_heat_2', 10, 0, 2, 2, 0.005, 98,  'Heating Third Stage', 0, 100),
  (10, 'nciCntrlSettings', 'staging_hysteresis_0',12, 0, 2, 2, 0.005, 98,  'Cooling Hysteresis', 0, 100),
  (10, 'nciCntrlSettings', 'staging_hysteresis_1',14, 0, 2, 2, 0.005, 98,  'Heating Hysteresis', 0, 100),
  (10, 'nciCntrlSettings', 'reheat_switch_level', 16, 0, 2, 2, 0.005, 98,  'Reheat Switch Level', 0, 100),
  (10, 'nciCntrlSettings', 'reheat_hysteresis',   18, 0, 2, 2, 0.005, 98,  'Reheat Hysteresis', 0, 100),
  (10, 'nciCntrlSettings', 'fan_auto_mode',       20, 0, 1, 7, 0,     95, 'Fan Occupancy', 0, 1),
  (10, 'nciCntrlSettings', 'fan_min_on_time',     21, 0, 2, 2, 0.1,   95, 'Fan Min On Time', 0, 1200),
  (10, 'nciCntrlSettings', 'fan_min_off_time',    23, 0, 2, 2, 0.1,   95, 'Fan Min Off Time', 0, 1200),
  (10, 'nciCntrlSettings', 'fan_run_up_time',     25, 0, 2, 2, 0.1,   95, 'Fan Run-Up Time', 0, 600),
  (10, 'nciCntrlSettings', 'fan_overrun_time',    27, 0, 2, 2, 0.1,   95, 'Fan Overrun Time', 0, 600),
  (10, 'nciSetPnts',       'occupied_cool',        0, 0, 2, 2, 0.01,  62, 'Occupied Cooling Setpoint', 10, 35),
  (10, 'nciSetPnts',       'standby_cool',         2, 0, 2, 2, 0.01,  62, 'Standby Cooling Setpoint', 10, 35),
  (10, 'nciSetPnts',       'unoccupied_cool',      4, 0, 2, 2, 0.01,  62, 'Unoccupied Cooling Setpoint', 10, 35),
  (10, 'nciSetPnts',       'occupied_heat',        6, 0, 2, 2, 0.01,  62, 'Occupied Heating Setpoint', 10, 35),
  (10, 'nciSetPnts',       'standby_heat',         8, 0, 2, 2, 0.01,  62, 'Standby Heating Setpoint', 10, 35),
  (10, 'nciSetPnts',       'unoccupied_heat',     10, 0, 2, 2, 0.01,  62, 'Unoccupied Heating Setpoint', 10, 35),
  (10, 'nciEnergyManag',   'si_dlc_setpt_bump',    0, 0, 2, 2, 0.01, 143, 'DLC Setpoint Bump', 0, 10),
  (10, 'nciEnergyManag',   'si_optstart_grad_0',   2, 0, 2, 1, 0.01, 143, 'Cooling Recovery Ramp', -20, 0),
  (10, 'nciEnergyManag',   'si_optstart_grad_1',   4, 0, 2, 2, 0.01, 143, 'Heating Recovery Ramp', 0, 20),
  (10, 'nciFcuGains',      'si_pid_Xp_0',          0, 0, 2, 2, 0.01, 143, 'Cooling Proportional Band', 1.3, 100),
  (10, 'nciFcuGains',      'si_pid_Xp_1',          2, 0, 2, 2, 0.01, 143, 'Heating Proportional Band', 1.3, 100),
  (10, 'nciFcuGains',      'si_pid_Tn_0',          4, 0, 2, 2, 0.1,   95, 'Cooling Reset Time', 0, 3200),
  (10, 'nciFcuGains',      'si_pid_Tn_1',          6, 0, 2, 2, 0.1,   95, 'Heating Reset Time', 0, 3200),
  (10, 'nciFcuGains',      'si_pid_Tv_0',          8, 0, 2, 2, 0.1,   95, 'Cooling Derivative Time', 0, 3200),
  (10, 'nciFcuGains',      'si_pid_Tv_1',         10, 0, 2, 2, 0.1,   95, 'Heating Derivative Time', 0, 3200),
  (10, 'nciFcuGains',      'si_boost_0',          12, 0, 2, 2, 0.01, 143, 'Cooling Boost', 0, 10),
  (10, 'nciFcuGains',      'si_boost_1',          14, 0, 2, 2, 0.01, 143, 'Heating Boost', 0, 10),
  (10, 'nciNumValve',      'NumValve',             0, 0, 2, 2, 0,     95, 'Number Of Valves', 1, 2);

-- Defaults copied into a project when an FCU is added: the images the pages show before any change.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (10, 'nciSndHrtBt',      '0226', 2),
  (10, 'nciRcvHrtBt',      '0bb8', 2),
  (10, 'nciDeviceName',    '000000000000000000000000000000000000', 18),
  (10, 'nciApplVer',       '000000000000', 6),
  (10, 'nciFcuConfig',     '0203ff03010000000005dc05dc038403840000004e20', 22),
  (10, 'nciWallMod',       '0000fe0c01f400b488', 9),
  (10, 'nciCntrlSettings', '03e827103a9803e827103a9807d007d04e2003e8010000000000000000', 29),
  (10, 'nciSetPnts',       '08fc09c40af00834076c0640', 12),
  (10, 'nciEnergyManag',   '00c800000000', 6),
  (10, 'nciFcuGains',      '07d007d009c409c40000000000000000', 16),
  (10, 'nciNumValve',      '0002', 2);

INSERT INTO "ControllerAlarmsLog" ("Controller_Type_ID", "Alarm_Log_Number", "Alarm_String") VALUES
  (10, 1, 'Space temperature sensor failure'),
  (10, 2, 'Fan failure'),
  (10, 3, 'Low water temperature');

-- The sensor status, whose hardware configuration byte names the FCU's model (4 to 8); an upload
-- stores it as the controller's model type. The diagnosis and calibration screens read the wall
-- module from it.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoSensor', 12, 12, 1, 0, 0, 0, '000400000000000000000834', 'Sensor Status');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (10, 'nvoSensor', 'override_button',  0, 7, 1, 7, 0,    95, 'Override Button'),
  (10, 'nvoSensor', 'di1_contact',      0, 6, 1, 7, 0,    95, 'Digital Input 1'),
  (10, 'nvoSensor', 'ub_hard_config',   1, 0, 1, 2, 0,    95, 'Hardware Configuration'),
  (10, 'nvoSensor', 'fan_speed_switch', 7, 0, 1, 8, 0,    95, 'Fan Speed Switch'),
  (10, 'nvoSensor', 'setpt_knob',       8, 0, 2, 1, 0.01, 95, 'Setpoint Knob'),
  (10, 'nvoSensor', 'space_temp',      10, 0, 2, 1, 0.01, 62, 'Space Temperature');

-- What the diagnosis screen reads and drives: the unit's status, its application mode, the manual
-- (test) values and the manual-mode switch.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoFcuStatusP',  29, 19, 1, 0, 0, 0, '00000000000000000000000000000000000834', 'Unit Status'),
  (10, 'nvoApplicMode',  30,  1, 1, 0, 0, 0, '00', 'Application Mode'),
  (10, 'nviTest',        31,  9, 0, 0, 0, 0, '000000000000000000', 'Test Values'),
  (10, 'nviManualMode',  32,  1, 0, 0, 0, 0, '00', 'Manual Mode');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (10, 'nroPgmVer',     'ProgramName',    0, 0, 4, 4, 0,     95, 'Program'),
  (10, 'nroPgmVer',     'MajorVersion',   4, 0, 1, 2, 0,     95, 'Major Version'),
  (10, 'nroPgmVer',     'MinorVersion',   5, 0, 1, 2, 0,     95, 'Minor Version'),
  (10, 'nroPgmVer',     'BuildNumber',    6, 0, 1, 2, 0,     95, 'Build'),
  (10, 'nvoFcuStatusP', 'eff_occupancy',  1, 0, 1, 8, 0,     95, 'Effective Occupancy'),
  (10, 'nvoFcuStatusP', 'override_led',   7, 0, 1, 8, 0,     95, 'Override LED'),
  (10, 'nvoFcuStatusP', 'ctl_mode',       8, 0, 1, 8, 0,     95, 'Control Mode'),
  (10, 'nvoFcuStatusP', 'free_relay',    10, 3, 1, 7, 0,     95, 'Free Relay'),
  (10, 'nvoFcuStatusP', 'fan_speed',     11, 0, 1, 8, 0,     95, 'Fan Speed'),
  (10, 'nvoFcuStatusP', 'output_1_posn', 12, 0, 2, 2, 0.005, 98,  'Output 1'),
  (10, 'nvoFcuStatusP', 'output_2_posn', 14, 0, 2, 2, 0.005, 98,  'Output 2'),
  (10, 'nvoFcuStatusP', 'reheat_relay',  16, 0, 1, 8, 0,     95, 'Reheat Relay'),
  (10, 'nvoFcuStatusP', 'eff_setpoint',  17, 0, 2, 1, 0.01,  62, 'Effective Setpoint'),
  (10, 'nvoApplicMode', 'applic_mode',    0, 0, 1, 1, 0,     95, 'Application Mode'),
  (10, 'nviTest',       'output_1_cmd',   0, 0, 1, 2, 0,     95, 'Output 1 Command'),
  (10, 'nviTest',       'output_1_posn',  1, 0, 2, 2, 0.005, 98,  'Output 1 Position'),
  (10, 'nviTest',       'output_2_cmd',   3, 0, 1, 2, 0,     95, 'Output 2 Command'),
  (10, 'nviTest',       'output_2_posn',  4, 0, 2, 2, 0.005, 98,  'Output 2 Position'),
  (10, 'nviTest',       'reheat_cmd',     6, 0, 1, 2, 0,     95, 'Reheat Command'),
  (10, 'nviTest',       'fan_cmd',        7, 0, 1, 2, 0,     95, 'Fan Command'),
  (10, 'nviManualMode', 'ManualMode',     0, 0, 1, 8, 0,     95, 'Manual Mode');

-- Monitoring pages, laid out as the diagnosis screen groups its readings: the wall module's
-- temperature and the set points in force (the configured ones the user may change there), the
-- unit's mode and status, and on a second tab the outputs with the few control settings of the
-- configuration pages. States show by the diagnosis screen's names.
UPDATE "Controller_Field" SET "Data_Type" = CASE "Field_Name"
    WHEN 'override_button' THEN 'fcu_button_t' WHEN 'di1_contact' THEN 'fcu_contact_t'
    WHEN 'fan_speed_switch' THEN 'fcu_fan_switch_t' WHEN 'eff_occupancy' THEN 'fcu_occupancy_t'
    WHEN 'override_led' THEN 'fcu_occupancy_t' WHEN 'ctl_mode' THEN 'fcu_ctl_mode_t'
    WHEN 'free_relay' THEN 'fcu_free_relay_t' WHEN 'fan_speed' THEN 'fcu_fan_speed_t'
    WHEN 'reheat_relay' THEN 'fcu_relay_t' WHEN 'ManualMode' THEN 'fcu_manual_mode_t'
    WHEN 'fan_auto_mode' THEN 'fcu_fan_mode_t' END
WHERE "Controller_Type_ID" = 10 AND "FieldDataType" IN (7, 8) AND "Data_Type" = '';
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "Engg_Units", "FieldAliasName") VALUES
  (10, 'nvoApplicMode', 'applic_mode_name', 0, 0, 1, 8, 'fcu_applic_mode_t', 95, 'Application Mode Name');
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (10, 'fcu_applic_mode_t', 'MODE_AUTO', 0), (10, 'fcu_applic_mode_t', 'MODE_HEAT', 1),
  (10, 'fcu_applic_mode_t', 'MODE_COOL', 3), (10, 'fcu_applic_mode_t', 'MODE_FAN_ONLY', 9),
  (10, 'fcu_applic_mode_t', 'MODE_OFF', 6), (10, 'fcu_applic_mode_t', 'MODE_MRNG_WRMUP', 2),
  (10, 'fcu_applic_mode_t', 'MODE_NIGHT_PURGE', 4), (10, 'fcu_applic_mode_t', 'MODE_PRE_COOL', 5),
  (10, 'fcu_applic_mode_t', 'MODE_TEST', 7), (10, 'fcu_applic_mode_t', 'MODE_EMERG_HEAT', 8),
  (10, 'fcu_button_t', 'Normal', 0), (10, 'fcu_button_t', 'Pressed', 1),
  (10, 'fcu_contact_t', 'Open', 0), (10, 'fcu_contact_t', 'Closed', 1),
  (10, 'fcu_fan_switch_t', 'Fan Off', 0), (10, 'fcu_fan_switch_t', 'Speed1', 1), (10, 'fcu_fan_switch_t', 'Speed2', 2),
  (10, 'fcu_fan_switch_t', 'Speed3', 3), (10, 'fcu_fan_switch_t', 'Auto', 4), (10, 'fcu_fan_switch_t', 'Nul', 255),
  (10, 'fcu_occupancy_t', 'Occupied', 0), (10, 'fcu_occupancy_t', 'Unoccupied', 1),
  (10, 'fcu_occupancy_t', 'Bypass', 2), (10, 'fcu_occupancy_t', 'Standby', 3), (10, 'fcu_occupancy_t', 'Occ Nul', 255),
  (10, 'fcu_ctl_mode_t', 'Ctl Cool', 0), (10, 'fcu_ctl_mode_t', 'Ctl Heat', 1),
  (10, 'fcu_ctl_mode_t', 'Ctl Pressurize', 2), (10, 'fcu_ctl_mode_t', 'Ctl Depressurize', 3),
  (10, 'fcu_ctl_mode_t', 'Ctl Mode Manual', 4), (10, 'fcu_ctl_mode_t', 'Ctl Mode Factory Set', 5),
  (10, 'fcu_ctl_mode_t', 'Ctl Floating Out Sync', 6), (10, 'fcu_ctl_mode_t', 'Ctl Fan Switch Off', 7),
  (10, 'fcu_ctl_mode_t', 'Ctl Start Up Wait', 8), (10, 'fcu_ctl_mode_t', 'Ctl Disabled', 255),
  (10, 'fcu_free_relay_t', 'Relay Off', 0), (10, 'fcu_free_relay_t', 'Relay On', 1),
  (10, 'fcu_fan_speed_t', 'Fan Off', 0), (10, 'fcu_fan_speed_t', 'Fan Speed One', 1),
  (10, 'fcu_fan_speed_t', 'Fan Speed Two', 2), (10, 'fcu_fan_speed_t', 'Fan Speed Three', 3),
  (10, 'fcu_fan_speed_t', 'Fan Auto', 254), (10, 'fcu_fan_speed_t', 'Fan Nul', 255),
  (10, 'fcu_relay_t', 'Relay Off', 0), (10, 'fcu_relay_t', 'Relay On', 4), (10, 'fcu_relay_t', 'No Relay', 255),
  (10, 'fcu_manual_mode_t', 'Automatic', 0), (10, 'fcu_manual_mode_t', 'Manual', 2),
  (10, 'fcu_fan_mode_t', 'Continuous Mode', 0), (10, 'fcu_fan_mode_t', 'Auto Mode', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (10, 0, 'General', 0), (10, 1, 'Outputs', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 10), (2, 'Setpoints', 10), (3, 'Outputs', 10), (4, 'Mode and Status', 10),
  (5, 'Control Settings', 10);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (10, 0, 0, 0, 'Space temperature',   'nvoSensor',        'space_temp',          1, 12, 1),
  (10, 0, 0, 1, 'Effective setpoint',  'nvoFcuStatusP',    'eff_setpoint',        1, 29, 2),
  (10, 0, 0, 2, 'Occupied cooling',    'nciSetPnts',       'occupied_cool',       2, 25, 2),
  (10, 0, 0, 3, 'Standby cooling',     'nciSetPnts',       'standby_cool',        2, 25, 2),
  (10, 0, 0, 4, 'Unoccupied cooling',  'nciSetPnts',       'unoccupied_cool',     2, 25, 2),
  (10, 0, 0, 5, 'Occupied heating',    'nciSetPnts',       'occupied_heat',       2, 25, 2),
  (10, 0, 0, 6, 'Standby heating',     'nciSetPnts',       'standby_heat',        2, 25, 2),
  (10, 0, 0, 7, 'Unoccupied heating',  'nciSetPnts',       'unoccupied_heat',     2, 25, 2),
  (10, 0, 1, 0, 'Application mode',    'nvoApplicMode',    'applic_mode_name',    1, 30, 4),
  (10, 0, 1, 1, 'Unit mode',           'nvoFcuStatusP',    'ctl_mode',            1, 29, 4),
  (10, 0, 1, 2, 'Occupancy',           'nvoFcuStatusP',    'eff_occupancy',       1, 29, 4),
  (10, 0, 1, 3, 'Override LED',        'nvoFcuStatusP',    'override_led',        1, 29, 4),
  (10, 0, 1, 4, 'Override button',     'nvoSensor',        'override_button',     1, 12, 4),
  (10, 0, 1, 5, 'Fan speed switch',    'nvoSensor',        'fan_speed_switch',    1, 12, 4),
  (10, 0, 1, 6, 'Digital input 1',     'nvoSensor',        'di1_contact',         1, 12, 4),
  (10, 0, 1, 7, 'Manual mode',         'nviManualMode',    'ManualMode',          1, 32, 4),
  (10, 1, 0, 0, 'Output 1',            'nvoFcuStatusP',    'output_1_posn',       1, 29, 3),
  (10, 1, 0, 1, 'Output 2',            'nvoFcuStatusP',    'output_2_posn',       1, 29, 3),
  (10, 1, 0, 2, 'Fan speed',           'nvoFcuStatusP',    'fan_speed',           1, 29, 3),
  (10, 1, 0, 3, 'Reheat relay',        'nvoFcuStatusP',    'reheat_relay',        1, 29, 3),
  (10, 1, 0, 4, 'Free relay',          'nvoFcuStatusP',    'free_relay',          1, 29, 3),
  (10, 1, 1, 0, 'Cooling first stage', 'nciCntrlSettings', 'switch_level_cool_0', 2, 24, 5),
  (10, 1, 1, 1, 'Heating first stage', 'nciCntrlSettings', 'switch_level_heat_0', 2, 24, 5),
  (10, 1, 1, 2, 'Fan occupancy',       'nciCntrlSettings', 'fan_auto_mode',       3, 24, 5);

-- What a wireless receiver's wall module feeds (space temperature, set point, occupancy command) and
-- the alarm output that a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nviSpaceTemp', 7, 2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (10, 'nviSetPoint',  45, 2, 0, 105, 1, 0, '7fff', 'Remote Set Point'),
  (10, 'nviManOccCmd', 46, 1, 0, 109, 1, 0, 'ff', 'Remote Occupancy Command'),
  (10, 'nvoAlarm',     47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- The status a building manager's alarm mapping binds beside the alarm output.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoStatus', 60, 6, 1, 0, 1, 0, '000000000000', 'Status');

-- The readings a plant controller polls by object and attribute: object 1 the wall module's
-- (nvoSensor), object 2 the unit's status (nvoFcuStatusP). The setpoint knob's unit is the one kept
-- with its range in record 212 (item 0, a range item).
UPDATE "Controller_Field" SET "ObjectID" = 1, "Properties" = 8, "AttributeID" = CASE "Field_Name"
    WHEN 'override_button' THEN 1 WHEN 'di1_contact' THEN 2 WHEN 'ub_hard_config' THEN 3
    WHEN 'fan_speed_switch' THEN 4 WHEN 'setpt_knob' THEN 5 WHEN 'space_temp' THEN 6 END
WHERE "Controller_Type_ID" = 10 AND "NVName" = 'nvoSensor';
UPDATE "Controller_Field" SET "ObjectID" = 2, "Properties" = 8, "AttributeID" = CASE "Field_Name"
    WHEN 'eff_occupancy' THEN 1 WHEN 'override_led' THEN 2 WHEN 'ctl_mode' THEN 3 WHEN 'free_relay' THEN 4
    WHEN 'fan_speed' THEN 5 WHEN 'output_1_posn' THEN 6 WHEN 'output_2_posn' THEN 7 WHEN 'reheat_relay' THEN 8
    WHEN 'eff_setpoint' THEN 9 END
WHERE "Controller_Type_ID" = 10 AND "NVName" = 'nvoFcuStatusP';
UPDATE "Controller_Field" SET "CAREFID" = 212 + 0 * 256 + 3 * 65536
WHERE "Controller_Type_ID" = 10 AND "NVName" = 'nvoSensor' AND "Field_Name" = 'setpt_knob';

-- What an operator display shows of the controller (object kind 80) (its primary, bit 18, the status); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (10, 80, 'nvoSensor', 0, 'FCU'),
  (10, 80, 'nvoApplicMode', 1, 'FCU'),
  (10, 80, 'nvoAlarm', 2, 'FCU'),
  (10, 80, 'nvoStatus', 3, 'FCU'),
  (10, 80, 'nvoFcuStatusP', 18, 'FCU');
