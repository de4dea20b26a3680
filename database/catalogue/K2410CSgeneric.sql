-- Catalogue of the K2410 thermostat (controller type 46).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (46,  'K2410',             'K2410', 'K2410CS',     10, 'k2410.bmp',    'K2410CSdll',       1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15), which the file transfer claims while
-- it runs.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (46, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (46, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (46, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (46, 'nvoFileStat', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (46, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (46, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (46, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (46, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (46, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (46, 'nciApplVer', 'application_type', 4, 0, 0, 0, ''),
  (46, 'nciApplVer', 'version_no', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoSpaceTemp', 6,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (46, 'nciSetpoints', 7, 12, 0, 106, 0, 1, '0960096008fc07d007d00708', 'Setpoints');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (46, 'nvoSpaceTemp', 'SpaceTemp',     0, 0, 0, 105, 62, 0, '', 'Thermostat Temp',  8, 1, 1, -10, 50),
  (46, 'nciSetpoints', 'occupied_cool', 0, 0, 0, 105, 62, 0, '', 'Occupied Cooling', 8, 2, 1, 10, 35),
  (46, 'nciSetpoints', 'occupied_heat', 6, 0, 0, 105, 62, 0, '', 'Occupied Heating', 8, 2, 4, 10, 35);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (46, 'nciApplVer',    '000000000000', 6),
  (46, 'nciSetpoints',  '0960096008fc07d007d00708', 12);

-- Schedules and holidays travel as files.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (46, 'K2410_Schedule', 0, 1, 7, 0, 28, 1, 1),
  (46, 'K2410_Holidays', 1, 1, 10, 0, 20, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('K2410_Schedule', '00000000000000000000000000000000000000000000000000000000', 46),
  ('K2410_Holidays', '0000000000000000000000000000000000000000', 46);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (46, 'nviOccSchedule', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The network's clock, bound by name when controllers are added and deleted: the clock is read from
-- nvoTime (12) and set through nviTimeSet (3), as SNVT_time_stamp; Network Time uses the same two.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoTime',    12, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (46, 'nviTimeSet',  3, 7, 0, 84, 1, 0, '00000000000000', 'Time Set');

-- The bypass time the engineer may set on line (minutes, most significant byte first), and the
-- configuration file whose temporary-override time follows it.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nciBypassTime', 10, 2, 0, 123, 0, 1, '0000', 'Bypass Time');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit", "Scaling") VALUES
  (46, 'nciBypassTime', 'nciBypassTime', 0, 0, 2, 123, 95, 2, '', 'Bypass Time', 8, 4, 1, 0, 480, 1),
  (46, 'nciConfig', 'tempOvrdTime', 0, 0, 1, 0, 95, 2, '', '', 0, 0, 0, 0, 255, 1);
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciBypassTime', '0000', 2);
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (46, 'nciConfig', 2, 1, 1, 0, 4, 0, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciConfig', '00000000', 46);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nviDlcShed', 33, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The thermostat's state: its system mode, which an upload copies into the project's application
-- mode, and the sub-base type that names its model (3 or 4).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoData1',        8, 4, 1, 0, 0, 0, '00030000', 'Thermostat Data'),
  (46, 'nviApplicMode',  13, 1, 0, 0, 0, 1, '00', 'Application Mode');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nvoData1', 'sysMode', 0, 0, 0, 0, ''),
  (46, 'nvoData1', 'subBaseType', 1, 0, 8, 0, ''),
  (46, 'nviApplicMode', 'nviApplicMode', 0, 0, 0, 0, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nviApplicMode', '00', 1);

-- The heartbeats in tenths of a second, high byte first: the project's refresh time goes to NV 18
-- and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nciSndHrtBt', 18, 2, 0, 107, 0, 1, '0226', 'Send Heartbeat'),
  (46, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 1, '0bb8', 'Receive Heartbeat');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nciSndHrtBt', 'nciSndHrtBt', 0, 0, 0, 107, ''),
  (46, 'nciRcvHrtBt', 'nciRcvHrtBt', 0, 0, 0, 107, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciSndHrtBt', '0226', 2),
  (46, 'nciRcvHrtBt', '0bb8', 2);

