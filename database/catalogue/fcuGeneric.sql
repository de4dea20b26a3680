-- Catalogue of the FCU (controller type 10).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (10,  'FCU',               'VN31',  'VN31-FCU',    10, 'fcu.bmp',      'Fancoil',          1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11.
-- The project's refresh time goes to NVs 2 and 20 and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (10, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (10, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (10, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (10, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (10, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (10, 'nciDeviceName', 18, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (10, 'nciMinOutTm', 20, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
  (10, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (10, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (10, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (10, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (10, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (10, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (10, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (10, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoSpaceTemp',  6,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (10, 'nviSpaceTemp',  7,  2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (10, 'nciSetpoints',  8, 12, 0, 106, 0, 1, '0960096008fc07d007d00708', 'Setpoints'),
  (10, 'nvoUnitStatus', 9, 10, 1, 112, 1, 0, '00000000000000000000', 'Unit Status'),
  (10, 'nciFanConfig', 10,  1, 0,   0, 0, 1, '10', 'Fan Configuration');

-- Fields: 16-bit temperatures in hundredths of a degree; the fan configuration packs bit fields.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (10, 'nvoSpaceTemp',  'SpaceTemp',             0, 0, 0, 105, 62, 0, '',           'FCU Space Temp',      8, 1, 1, -10, 50),
  (10, 'nviSpaceTemp',  'RemoteTemp',            0, 0, 0, 105, 62, 0, '',           'FCU Remote Temp',     0, 1, 2, -10, 50),
  (10, 'nciSetpoints',  'occupied_cool',         0, 0, 0, 105, 62, 0, '',           'Occupied Cooling',    8, 2, 1, 10, 35),
  (10, 'nciSetpoints',  'standby_cool',          2, 0, 0, 105, 62, 0, '',           'Standby Cooling',     8, 2, 2, 10, 35),
  (10, 'nciSetpoints',  'unoccupied_cool',       4, 0, 0, 105, 62, 0, '',           'Unoccupied Cooling',  8, 2, 3, 10, 35),
  (10, 'nciSetpoints',  'occupied_heat',         6, 0, 0, 105, 62, 0, '',           'Occupied Heating',    8, 2, 4, 10, 35),
  (10, 'nciSetpoints',  'standby_heat',          8, 0, 0, 105, 62, 0, '',           'Standby Heating',     8, 2, 5, 10, 35),
  (10, 'nciSetpoints',  'unoccupied_heat',      10, 0, 0, 105, 62, 0, '',           'Unoccupied Heating',  8, 2, 6, 10, 35),
  (10, 'nvoUnitStatus', 'mode',                  0, 0, 0, 112, 95, 7, 'hvac_t',     'Unit Mode',           8, 3, 1, 0, 0),
  (10, 'nvoUnitStatus', 'heat_output_primary',   1, 0, 0, 112, 98, 0, '',           'Heating Output',      8, 3, 2, 0, 100),
  (10, 'nvoUnitStatus', 'heat_output_secondary', 3, 0, 0, 112, 98, 0, '',           'Heating Output 2',    0, 3, 3, 0, 100),
  (10, 'nvoUnitStatus', 'cool_output',           5, 0, 0, 112, 98, 0, '',           'Cooling Output',      8, 3, 4, 0, 100),
  (10, 'nvoUnitStatus', 'econ_output',           7, 0, 0, 112, 98, 0, '',           'Economiser Output',   0, 3, 5, 0, 100),
  (10, 'nvoUnitStatus', 'fan_output',            9, 0, 0, 112, 98, 0, '',           'Fan Output',          8, 3, 6, 0, 100),
  (10, 'nciFanConfig',  'FanMode',               0, 0, 2,   0, 95, 8, 'fan_mode_t', 'Fan Mode',            8, 4, 1, 0, 0),
  (10, 'nciFanConfig',  'FanContinuous',         0, 2, 1,   0, 95, 0, '',           'Fan Continuous',      0, 4, 2, 0, 1),
  (10, 'nciFanConfig',  'FanSpeeds',             0, 4, 3,   0, 95, 0, '',           'Fan Speeds',          0, 4, 3, 1, 3);

INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (10, 'hvac_t', 'HVAC_AUTO', 0), (10, 'hvac_t', 'HVAC_HEAT', 1), (10, 'hvac_t', 'HVAC_MRNG_WRMUP', 2),
  (10, 'hvac_t', 'HVAC_COOL', 3), (10, 'hvac_t', 'HVAC_NIGHT_PURGE', 4), (10, 'hvac_t', 'HVAC_PRE_COOL', 5),
  (10, 'hvac_t', 'HVAC_OFF', 6),
  (10, 'fan_mode_t', 'FAN_AUTO', 0), (10, 'fan_mode_t', 'FAN_ON', 1), (10, 'fan_mode_t', 'FAN_OFF', 2);

-- Defaults copied into a project when an FCU is added.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (10, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (10, 'nciApplVer',    '000000000000', 6),
  (10, 'nciSetpoints',  '0960096008fc07d007d00708', 12),
  (10, 'nciFanConfig',  '10', 1);

INSERT INTO "Bound_NV" ("Controller_Type", "NVName", "Direction") VALUES
  (10, 'nvoSpaceTemp', 1), (10, 'nviSpaceTemp', 0);

-- Monitoring pages.
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (10, 0, 'General', 1), (10, 1, 'Outputs', 1);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 10), (2, 'Setpoints', 10), (3, 'Outputs', 10);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (10, 0, 0, 0, 'Space temperature',  'nvoSpaceTemp',  'SpaceTemp',       1, 6, 1),
  (10, 0, 0, 1, 'Occupied cooling',   'nciSetpoints',  'occupied_cool',   1, 8, 2),
  (10, 0, 0, 2, 'Occupied heating',   'nciSetpoints',  'occupied_heat',   1, 8, 2),
  (10, 0, 1, 0, 'Unit mode',          'nvoUnitStatus', 'mode',            2, 9, 1),
  (10, 1, 0, 0, 'Heating output',     'nvoUnitStatus', 'heat_output_primary', 1, 9, 3),
  (10, 1, 0, 1, 'Cooling output',     'nvoUnitStatus', 'cool_output',     1, 9, 3),
  (10, 1, 0, 2, 'Fan output',         'nvoUnitStatus', 'fan_output',      1, 9, 3);

INSERT INTO "ControllerAlarmsLog" ("Controller_Type_ID", "Alarm_Log_Number", "Alarm_String") VALUES
  (10, 1, 'Space temperature sensor failure'),
  (10, 2, 'Fan failure'),
  (10, 3, 'Low water temperature');

INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (10, 8500, 'nvoSpaceTemp', 6, 'Space Comfort Controller'),
  (10, 8500, 'nviSpaceTemp', 7, 'Space Comfort Controller'),
  (10, 8500, 'nvoUnitStatus', 9, 'Space Comfort Controller');

-- FCU file variable: the fan-coil parameter block, sent with the configuration.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (10, 'FCU_Parameters', 0, 1, 1, 0, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('FCU_Parameters', '00010203', 10);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('FCU_Parameters', '04050607', 10);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (10, 'FCU_Parameters', 'ValveStroke', 0, 0, 0, 0, 73, 0, '', 'Valve Stroke Time', 0, 5, 1, 0, 600),
  (10, 'FCU_Parameters', 'MinFanSpeed', 2, 0, 0, 0, 98, 0, '', 'Minimum Fan Speed', 0, 5, 2, 0, 100);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (10, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nviDlcShed', 35, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The sensor status, whose hardware configuration byte names the FCU's model (4 to 8); an upload
-- stores it as the controller's model type.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (10, 'nvoSensor', 12, 4, 1, 0, 0, 0, '00040000', 'Sensor Status');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (10, 'nvoSensor', 'ub_hard_config', 1, 0, 8, 0, '');
