-- Catalogue of the Keypane, first version (controller type 8). The program keeps no configuration of
-- its own for it, so it has no file variables.

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (8,   'Keypane',           'KP',    'KEYPANE-1',    6, 'keypane.bmp',  'Keypane',          0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (8, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (8, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (8, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (8, 'nciApplVer', 7, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (8, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (8, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (8, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (8, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (8, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (8, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');
