-- Catalogue of the remote I/O (controller type 6).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (6,   'Remote I/O',        'VN31',  'VN31-RIO',    10, 'rio.bmp',      'Remoteio',         1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (6, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (6, 'nviFileReq', 1, 3, 0, 73, 0, 0, 0, 0, '000000', 'File Request', 0),
  (6, 'nviFilePos', 2, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (6, 'nvoFileStatus', 3, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (6, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (6, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (6, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (6, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (6, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (6, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (6, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (6, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (6, 'nvoDigitalIn1',  6, 2, 1, 95, 1, 0, '0000', 'Digital Input 1'),
  (6, 'nviDigitalOut1', 7, 2, 0, 95, 1, 0, '0000', 'Digital Output 1'),
  (6, 'nvoAnalogIn1',   8, 2, 1, 105, 1, 0, '0000', 'Analog Input 1');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (6, 'nvoDigitalIn1',  'value', 0, 0, 0, 95, 3, 0, '', 'DI1 Value', 8, 1, 1, 0, 100),
  (6, 'nvoDigitalIn1',  'state', 1, 0, 0, 95, 95, 0, '', 'DI1 State', 8, 1, 2, 0, 1),
  (6, 'nviDigitalOut1', 'value', 0, 0, 0, 95, 3, 0, '', 'DO1 Value', 0, 2, 1, 0, 100),
  (6, 'nviDigitalOut1', 'state', 1, 0, 0, 95, 95, 0, '', 'DO1 State', 0, 2, 2, 0, 1),
  (6, 'nvoAnalogIn1',   'value', 0, 0, 0, 105, 1, 0, '', 'AI1 Value', 8, 3, 1, -40, 120);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (6, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (6, 'nciApplVer',    '000000000000', 6);

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (6, 'RIO_CustomSensors', 0, 1, 2, 0, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('RIO_CustomSensors', '0000000000000000', 6);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (6, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);
