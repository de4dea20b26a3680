-- Catalogue of the HYD (controller type 11).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (11,  'HYD',               'VN31',  'VN31-HYD',    10, 'hyd.bmp',      'Hydrix',           1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (11, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (11, 'nviFileReq', 1, 3, 0, 73, 0, 0, 0, 0, '000000', 'File Request', 0),
  (11, 'nviFilePos', 2, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (11, 'nvoFileStatus', 3, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (11, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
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
