-- Catalogue of the VN36B controller (controller type 43).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (43,  'VN36B',             'VN36B', 'VN36B',       10, 'vn36b.bmp',    'vn36bconfig',      0, 1, 1, 0, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (43, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (43, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (43, 'nciApplVer', 5, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (43, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (43, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (43, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (43, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (43, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (43, 'nvoAlarm',    6, 2, 1,  0, 1, 0, '0000', 'Alarm'),
  (43, 'nviTimeSet',  7, 7, 0, 84, 1, 0, '00000000000000', 'Time Set'),
  (43, 'nvoDemand',   8, 2, 1, 81, 1, 0, '0000', 'Demand');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (43, 'nviTimeSet', 'year',   0, 0, 0, 84, 95, 0, '', 'Year',   0, 1, 1, 0, 0),
  (43, 'nviTimeSet', 'month',  2, 0, 0, 84, 95, 0, '', 'Month',  0, 1, 2, 1, 12),
  (43, 'nviTimeSet', 'day',    3, 0, 0, 84, 95, 0, '', 'Day',    0, 1, 3, 1, 31),
  (43, 'nviTimeSet', 'hour',   4, 0, 0, 84, 95, 0, '', 'Hour',   0, 1, 4, 0, 23),
  (43, 'nviTimeSet', 'minute', 5, 0, 0, 84, 95, 0, '', 'Minute', 0, 1, 5, 0, 59),
  (43, 'nviTimeSet', 'second', 6, 0, 0, 84, 95, 0, '', 'Second', 0, 1, 6, 0, 59),
  (43, 'nvoDemand',  'Demand', 0, 0, 0, 81, 3, 0, '', 'Demand Level', 8, 2, 1, 0, 100);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (43, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (43, 'nciApplVer',    '000000000000', 6);
