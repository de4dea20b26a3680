-- Catalogue of the M5100 (controller type 23).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (23,  'M5100',             'M5100', 'M5100',       10, 'm5100.bmp',    'M5100dll',         1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 8
-- (request 15, the 12-byte file request, position 14, status 13).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (23, 'nviInUse', 8, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (23, 'nviFileReq', 15, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (23, 'nviFilePos', 14, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (23, 'nvoFileStatus', 13, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (23, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (23, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (23, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (23, 'nviOccSchedule', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The clock: its own time goes to other M5100 only, the network's time master sets it. Network Time
-- reads it from nvoTime (23) and sets it through nviTime (18), as SNVT_time_stamp.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nvoTime', 23, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (23, 'nviTime', 18, 7, 0, 84, 1, 0, '00000000000000', 'Time In');

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nviDlcShed', 21, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The manual override, which a commission leaves as FF FF 00 00 once the device is back on line.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nviManOverride', 20, 4, 0, 0, 0, 0, 'ffff0000', 'Manual Override');

-- The heartbeat file variables (tenths of a second, high byte first) in file 0: the node's send
-- time and the send heartbeat take the project's refresh time, the receive heartbeat its
-- failure-detect time.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (23, 'nciNodeSendT', 0, 1, 1, 0, 2, 1, 1),
  (23, 'nciSndHrtBt',  0, 1, 1, 2, 2, 1, 1),
  (23, 'nciRcvHrtBt',  0, 1, 1, 4, 2, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciNodeSendT', '0226', 23),
  ('nciSndHrtBt',  '0226', 23),
  ('nciRcvHrtBt',  '0bb8', 23);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (23, 'nciNodeSendT', 'nciNodeSendT', 0, 0, 0, 107, ''),
  (23, 'nciSndHrtBt',  'nciSndHrtBt',  0, 0, 0, 107, ''),
  (23, 'nciRcvHrtBt',  'nciRcvHrtBt',  0, 0, 0, 107, '');


-- The space temperature from the network (hundredths of a degree C, signed, high byte first); a
-- controller set to the network sensor reads it only while it is bound.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nviSpaceTemp', 11, 2, 0, 105, 1, 0, '7fff', 'Space Temperature');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (23, 'nviSpaceTemp', 'nviSpaceTemp', 0, 0, 2, 105, '');

-- The four set points in hundredths of a degree C, high byte first: a configuration NV.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nciSetpoints', 6, 8, 0, 0, 0, 1, '0834096005dc0af0', 'Setpoints');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (23, 'nciSetpoints', 'occupied_heat', 0, 0, 2, 2, 1000, 3500, 1, ''),
  (23, 'nciSetpoints', 'occupied_cool', 2, 0, 2, 2, 1000, 3500, 1, ''),
  (23, 'nciSetpoints', 'unoccupied_heat', 4, 0, 2, 2, 1000, 3500, 1, ''),
  (23, 'nciSetpoints', 'unoccupied_cool', 6, 0, 2, 2, 1000, 3500, 1, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (23, 'nciSetpoints', '0834096005dc0af0', 8);

-- The limits of the set points (hundredths of a degree C) and the bypass time (minutes) follow the
-- heartbeats in file 0; the configuration is file 1. The device also takes the configuration as
-- one network variable of the same layout (the calibration screen updates it so).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (23, 'nciUpSPHeat',   0, 1, 1, 6, 2, 1, 1),
  (23, 'nciLrSPCool',   0, 1, 1, 8, 2, 1, 1),
  (23, 'nciBypassTime', 0, 1, 1, 10, 2, 1, 1),
  (23, 'nciConfig',     1, 1, 1, 0, 11, 1, 1);
-- Two heating and two cooling stages, the local sensor, dead band 3 and DLC bump 2 degrees.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciUpSPHeat',   '0bb8', 23),
  ('nciLrSPCool',   '0708', 23),
  ('nciBypassTime', '00b4', 23),
  ('nciConfig',     '00a0002030022c08663443', 23);
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nciConfig', 7, 11, 0, 0, 0, 0, '00a0002030022c08663443', 'Configuration');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (23, 'nciUpSPHeat', 'nciUpSPHeat', 0, 0, 2, 2, '', 1000, 3500, 1, ''),
  (23, 'nciLrSPCool', 'nciLrSPCool', 0, 0, 2, 2, '', 1000, 3500, 1, ''),
  (23, 'nciBypassTime', 'nciBypassTime', 0, 0, 2, 2, '', 0, 720, 1, ''),
  (23, 'nciConfig', 'KeyBdLockOut', 0, 0, 2, 6, '', 0, 2, 1, ''),
  (23, 'nciConfig', 'NoTempDisplay', 0, 2, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'DegCTemp', 0, 3, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'Format24Hr', 0, 4, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'NoHeatCoolDsply', 0, 5, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'LockOutInstaller', 0, 6, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'FanKeyDisabled', 0, 7, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'SystemSw', 1, 0, 2, 7, 'sys_sw_t', 0, 2, 1, ''),
  (23, 'nciConfig', 'FanMode', 1, 2, 2, 6, '', 0, 2, 1, ''),
  (23, 'nciConfig', 'NrHeatStages', 1, 4, 2, 6, '', 0, 3, 1, ''),
  (23, 'nciConfig', 'NrCoolStages', 1, 6, 2, 6, '', 0, 3, 1, ''),
  (23, 'nciConfig', 'TempSensor', 2, 0, 4, 7, 'sensor_t', 0, 15, 1, ''),
  (23, 'nciConfig', 'OBMode', 2, 4, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'SetFactDefault', 2, 5, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'DuctTempEnable', 2, 6, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'OverridePriority', 2, 7, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'FanOnHeat', 3, 0, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'FanRunonHeat', 3, 1, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'FanRunonCool', 3, 2, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'AuxContactorMode', 3, 3, 1, 6, '', 0, 1, 1, ''),
  (23, 'nciConfig', 'MinOnTime', 3, 4, 2, 6, '', 0, 2, 1, ''),
  (23, 'nciConfig', 'TODOffset', 4, 0, 4, 6, '', 0, 15, 1, ''),
  (23, 'nciConfig', 'DeadBand', 4, 4, 4, 6, '', 2, 10, 1, ''),
  (23, 'nciConfig', 'InterStgDeadBand', 5, 0, 4, 6, '', 0, 12, 1, ''),
  (23, 'nciConfig', 'SensorOffsetCal', 5, 4, 4, 7, 'cal_t', 0, 6, 1, ''),
  (23, 'nciConfig', 'MinHeatOffTime', 6, 0, 3, 6, '', 0, 4, 1, ''),
  (23, 'nciConfig', 'MinCompOffTime', 6, 3, 3, 6, '', 0, 5, 1, ''),
  (23, 'nciConfig', 'sbDlcBumpTempS2', 7, 0, 1, 2, '', 0, 40, 1, ''),
  (23, 'nciConfig', 'HeatCph1', 8, 0, 4, 6, '', 3, 9, 1, ''),
  (23, 'nciConfig', 'HeatCph2', 8, 4, 4, 6, '', 3, 9, 1, ''),
  (23, 'nciConfig', 'HeatCph3', 9, 0, 4, 6, '', 3, 9, 1, ''),
  (23, 'nciConfig', 'CoolCph1', 9, 4, 4, 6, '', 3, 4, 1, ''),
  (23, 'nciConfig', 'CoolCph2', 10, 0, 4, 6, '', 3, 4, 1, ''),
  (23, 'nciConfig', 'CoolCph3', 10, 4, 4, 6, '', 3, 4, 1, '');
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (23, 'sys_sw_t', 'SYS_AUTO_MAN', 0),
  (23, 'sys_sw_t', 'SYS_MAN', 1),
  (23, 'sys_sw_t', 'SYS_AUTO', 2),
  (23, 'sensor_t', 'SEN_LOCAL', 0),
  (23, 'sensor_t', 'SEN_REMOTE', 1),
  (23, 'sensor_t', 'SEN_AVERAGE', 2),
  (23, 'sensor_t', 'SEN_UNUSED', 15),
  (23, 'cal_t', 'CAL_ZERO', 0),
  (23, 'cal_t', 'CAL_ONE', 1),
  (23, 'cal_t', 'CAL_TWO', 2),
  (23, 'cal_t', 'CAL_THREE', 3),
  (23, 'cal_t', 'CAL_NEG_ONE', 4),
  (23, 'cal_t', 'CAL_NEG_TWO', 5),
  (23, 'cal_t', 'CAL_NEG_THREE', 6);

-- The controllers this M5100's schedule drives (file 2): for each of the four slots the target's
-- subnet and node, and for an object of a plant controller its object id and that object's schedule.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (23, 'AssignFile', 2, 1, 1, 0, 24, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('AssignFile', '000000000000000000000000000000000000000000000000', 23);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (23, 'AssignFile', 'subnet_1', 0, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'node_1', 1, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'ObjectId_1', 2, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'ScheduleId_1', 4, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'subnet_2', 6, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'node_2', 7, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'ObjectId_2', 8, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'ScheduleId_2', 10, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'subnet_3', 12, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'node_3', 13, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'ObjectId_3', 14, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'ScheduleId_3', 16, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'subnet_4', 18, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'node_4', 19, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'AssignFile', 'ObjectId_4', 20, 0, 2, 2, '', 0, 65535, 1, ''),
  (23, 'AssignFile', 'ScheduleId_4', 22, 0, 2, 2, '', 0, 65535, 1, '');

-- The weekly schedule (file 3): for each day from Sunday four events of hours, minutes and mode, in
-- the order occupied 1, occupied 2, unoccupied 1, unoccupied 2.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (23, 'SchedFile', 3, 1, 1, 0, 84, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('SchedFile', '000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000', 23);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (23, 'SchedFile', 'Sun_hours_1', 0, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_minutes_1', 1, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_mode_1', 2, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_hours_2', 3, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_minutes_2', 4, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_mode_2', 5, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_hours_3', 6, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_minutes_3', 7, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_mode_3', 8, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_hours_4', 9, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_minutes_4', 10, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sun_mode_4', 11, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_hours_1', 12, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_minutes_1', 13, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_mode_1', 14, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_hours_2', 15, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_minutes_2', 16, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_mode_2', 17, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_hours_3', 18, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_minutes_3', 19, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_mode_3', 20, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_hours_4', 21, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_minutes_4', 22, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Mon_mode_4', 23, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_hours_1', 24, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_minutes_1', 25, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_mode_1', 26, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_hours_2', 27, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_minutes_2', 28, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_mode_2', 29, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_hours_3', 30, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_minutes_3', 31, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_mode_3', 32, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_hours_4', 33, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_minutes_4', 34, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Tue_mode_4', 35, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_hours_1', 36, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_minutes_1', 37, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_mode_1', 38, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_hours_2', 39, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_minutes_2', 40, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_mode_2', 41, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_hours_3', 42, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_minutes_3', 43, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_mode_3', 44, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_hours_4', 45, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_minutes_4', 46, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Wed_mode_4', 47, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_hours_1', 48, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_minutes_1', 49, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_mode_1', 50, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_hours_2', 51, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_minutes_2', 52, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_mode_2', 53, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_hours_3', 54, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_minutes_3', 55, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_mode_3', 56, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_hours_4', 57, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_minutes_4', 58, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Thu_mode_4', 59, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_hours_1', 60, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_minutes_1', 61, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_mode_1', 62, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_hours_2', 63, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_minutes_2', 64, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_mode_2', 65, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_hours_3', 66, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_minutes_3', 67, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_mode_3', 68, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_hours_4', 69, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_minutes_4', 70, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Fri_mode_4', 71, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_hours_1', 72, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_minutes_1', 73, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_mode_1', 74, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_hours_2', 75, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_minutes_2', 76, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_mode_2', 77, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_hours_3', 78, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_minutes_3', 79, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_mode_3', 80, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_hours_4', 81, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_minutes_4', 82, 0, 1, 2, '', 0, 255, 1, ''),
  (23, 'SchedFile', 'Sat_mode_4', 83, 0, 1, 2, '', 0, 255, 1, '');

-- The schedule this M5100 passes on: output k drives the controller in slot k of its assignment file.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nvoOccSchedule0', 25, 4, 1, 128, 1, 0, '00000000', 'Occupancy Schedule 0'),
  (23, 'nvoOccSchedule1', 26, 4, 1, 128, 1, 0, '00000000', 'Occupancy Schedule 1'),
  (23, 'nvoOccSchedule2', 27, 4, 1, 128, 1, 0, '00000000', 'Occupancy Schedule 2'),
  (23, 'nvoOccSchedule3', 28, 4, 1, 128, 1, 0, '00000000', 'Occupancy Schedule 3');

-- The device's state; bytes 9 and 10 hold the space temperature after the sensor's offset
-- (hundredths of a degree C, high byte first).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nvoData', 29, 12, 1, 0, 0, 0, '000000000000000000000000', 'Device Data');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (23, 'nvoData', 'SpaceTemp', 9, 0, 2, 2, '', 0, 65535, 1, '');

-- Monitoring pages: the space temperature after the sensor's offset and the set points in force
-- (which the set point page writes, and the user may change there), the configuration the device
-- runs with, and its clock. The pages read the fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "Scaling" = 0.01, "Engg_Units" = 62
WHERE "Controller_Type_ID" = 23 AND "NVName" = 'nvoData' AND "Field_Name" = 'SpaceTemp';
UPDATE "Controller_Field" SET "Scaling" = 0.01, "Engg_Units" = 62, "LowLimit" = 10, "HighLimit" = 35
WHERE "Controller_Type_ID" = 23 AND "NVName" = 'nciSetpoints';
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "FieldAliasName") VALUES
  (23, 'nvoTime', 'year',   0, 0, 2, 84, 95, 2, 'Year'),
  (23, 'nvoTime', 'month',  2, 0, 1, 84, 95, 2, 'Month'),
  (23, 'nvoTime', 'day',    3, 0, 1, 84, 95, 2, 'Day'),
  (23, 'nvoTime', 'hour',   4, 0, 1, 84, 95, 2, 'Hour'),
  (23, 'nvoTime', 'minute', 5, 0, 1, 84, 95, 2, 'Minute'),
  (23, 'nvoTime', 'second', 6, 0, 1, 84, 95, 2, 'Second');
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (23, 0, 'General', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 23), (2, 'Setpoints', 23), (3, 'Configuration', 23), (4, 'Clock', 23);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (23, 0, 0, 0, 'Space temperature',  'nvoData',      'SpaceTemp',       1, 29, 1),
  (23, 0, 0, 1, 'Occupied heating',   'nciSetpoints', 'occupied_heat',   2, 6, 2),
  (23, 0, 0, 2, 'Occupied cooling',   'nciSetpoints', 'occupied_cool',   2, 6, 2),
  (23, 0, 0, 3, 'Unoccupied heating', 'nciSetpoints', 'unoccupied_heat', 2, 6, 2),
  (23, 0, 0, 4, 'Unoccupied cooling', 'nciSetpoints', 'unoccupied_cool', 2, 6, 2),
  (23, 0, 1, 0, 'System switch',      'nciConfig',    'SystemSw',        1, 7, 3),
  (23, 0, 1, 1, 'Sensor',             'nciConfig',    'TempSensor',      1, 7, 3),
  (23, 0, 1, 2, 'Sensor offset',      'nciConfig',    'SensorOffsetCal', 1, 7, 3),
  (23, 0, 1, 3, 'Heating stages',     'nciConfig',    'NrHeatStages',    1, 7, 3),
  (23, 0, 1, 4, 'Cooling stages',     'nciConfig',    'NrCoolStages',    1, 7, 3),
  (23, 0, 1, 5, 'Year',               'nvoTime',      'year',            1, 23, 4),
  (23, 0, 1, 6, 'Month',              'nvoTime',      'month',           1, 23, 4),
  (23, 0, 1, 7, 'Day',                'nvoTime',      'day',             1, 23, 4),
  (23, 0, 1, 8, 'Hour',               'nvoTime',      'hour',            1, 23, 4),
  (23, 0, 1, 9, 'Minute',             'nvoTime',      'minute',          1, 23, 4);

-- What an operator display shows of the controller (object kind 23); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (23, 23, 'nvoData', 0, 'M5100'),
  (23, 23, 'nvoTime', 1, 'M5100'),
  (23, 23, 'nvoOccSchedule0', 2, 'M5100'),
  (23, 23, 'nvoOccSchedule1', 3, 'M5100'),
  (23, 23, 'nvoOccSchedule2', 4, 'M5100'),
  (23, 23, 'nvoOccSchedule3', 5, 'M5100');
