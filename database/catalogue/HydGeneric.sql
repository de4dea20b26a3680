-- Catalogue of the HYD (controller type 11). Its configuration is held in network variables only:
-- it has no file variables.

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (11,  'HYD',               'VN31',  'VN31-HYD',    10, 'hyd.bmp',      'Hydrix',           0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15). The project's refresh time goes to
-- NVs 2 and 20 and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (11, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (11, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (11, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (11, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (11, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (11, 'nciDeviceName', 18, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (11, 'nciMinOutTm', 20, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
  (11, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (11, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (11, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (11, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (11, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (11, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (11, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (11, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (11, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (11, 'nviDlcShed', 35, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The sensor status, whose hardware configuration byte names the HYD's model (1 or 2); an upload
-- stores it as the controller's model type.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (11, 'nvoSensor', 12, 4, 1, 0, 0, 0, '00010000', 'Sensor Status');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (11, 'nvoSensor', 'ub_hard_config', 1, 0, 8, 0, '');
