-- Catalogue of the Tidewire interface (controller type 42).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (42,  'Tidewire',          'TW',    'TIDEWIRE',     6, 'tidewire.bmp', 'TWireConfig',      0, 1, 1, 0, 15, 0, 'TWire.hex');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (42, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (42, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (42, 'OtherInfo', 5, 1, 0, 0, 0, 1, 0, 1, '0f', 'Other Information', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (42, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (42, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (42, 'OtherInfo', 'HangupTimer', 0, 0, 1, 0, 'Hang-up Timer');

-- Defaults copied into a project when the device is added: the hang-up timer that commissioning
-- installs, 15 minutes until the configuration screen sets another.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (42, 'OtherInfo', '0f', 1);
