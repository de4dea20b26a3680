-- Catalogue of the VFD (controller type 66).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (66,  'VFD',               'VFD',   'VFD',          6, 'vfd.bmp',      'Drivecfg',         0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (66, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (66, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (66, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (66, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, '');

-- Drive network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (66, 'nvoDrvSpeed',     1, 2, 1, 81, 1, 0, '0000', 'Drive Speed'),
  (66, 'nviDrvSpeedStpt', 2, 2, 0, 95, 1, 0, '0000', 'Drive Speed Setpoint'),
  (66, 'nvoDrvCurnt',     3, 2, 1,  1, 1, 0, '0000', 'Drive Current');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (66, 'nvoDrvSpeed',     'Speed', 0, 0, 0, 81, 98, 0, '', 'Drive Speed', 8, 1, 1, 0, 100),
  (66, 'nviDrvSpeedStpt', 'value', 0, 0, 0, 95, 98, 0, '', 'Speed Setpoint', 0, 2, 1, 0, 100),
  (66, 'nviDrvSpeedStpt', 'state', 1, 0, 0, 95, 95, 0, '', 'Run Command', 0, 2, 2, 0, 1),
  (66, 'nvoDrvCurnt',     'Current', 0, 0, 0, 1, 95, 0, '', 'Drive Current', 8, 3, 1, 0, 500);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (66, 'nciDeviceName', '000000000000000000000000000000000000', 18);
