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
  (22, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (22, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (22, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (22, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (22, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (22, 'nciDeviceName', 18, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (22, 'nciMinOutTm', 20, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
  (22, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (22, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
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
