-- Catalogue of the UnitVent (controller type 19).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (19,  'UnitVent',          'VN31',  'VN31-UV',     10, 'uv.bmp',       'Ventrix',          1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (19, 'nviFileReq', 1, 3, 0, 73, 0, 0, 0, 0, '000000', 'File Request', 0),
  (19, 'nviFilePos', 2, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (19, 'nvoFileStatus', 3, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (19, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (19, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (19, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (19, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (19, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (19, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (19, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (19, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (19, 'nviDlcShed', 36, 2, 0, 95, 1, 0, '0000', 'DLC Shed');
