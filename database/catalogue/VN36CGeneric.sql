-- Catalogue of the VN36C plant controller (controller type 30).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (30,  'VN36C',             'TDX',   'VN36C-TDX',   10, 'vn36c.bmp',    'VN36CController',  3, 1, 3, 0, 15, 1, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (30, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (30, 'nviFileReq', 1, 3, 0, 73, 0, 0, 0, 0, '000000', 'File Request', 0),
  (30, 'nviFilePos', 2, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (30, 'nvoFileStatus', 3, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (30, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (30, 'nciApplVer', 5, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (30, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (30, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (30, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (30, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (30, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (30, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoPlantStatus', 7, 2, 1,   0, 1, 0, '0000', 'Plant Status'),
  (30, 'nvoOutsideTemp', 8, 2, 1, 105, 1, 0, '0000', 'Outside Temperature');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (30, 'nvoPlantStatus',    'Running',        0, 0, 1, 0, 95, 0, '', 'Plant Running', 8, 1, 1, 0, 1),
  (30, 'nvoPlantStatus',    'Alarm',          0, 1, 1, 0, 95, 0, '', 'Plant Alarm',   8, 1, 2, 0, 1),
  (30, 'nvoOutsideTemp',    'OutsideTemp',    0, 0, 0, 105, 1, 0, '', 'TDX Outside Temp', 8, 2, 1, -40, 60),
  (30, 'Object_Name_Table', 'FTLoopName_0',   0, 0, 16, 0, 95, 0, '', 'Loop Name 1', 0, 3, 1, 0, 0),
  (30, 'Object_Name_Table', 'FTLoopName_1',  16, 0, 16, 0, 95, 0, '', 'Loop Name 2', 0, 3, 2, 0, 0);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (30, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (30, 'nciApplVer',    '000000000000', 6);

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (30, 'Object_Name_Table', 0, 1, 1, 0, 32, 1, 1),
  (30, 'TDX_Config',        0, 2, 1, 32, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('Object_Name_Table', '0000000000000000000000000000000000000000000000000000000000000000', 30),
  ('TDX_Config',        '0000000000000000', 30);

INSERT INTO "Controller_Log_Type_Info" ("Controller_Type", "Log_Type", "FV_Config", "FV_Log", "Controller_Name") VALUES
  (30, 'Runtime', 'TDX_RuntimeConfig', 'TDX_RuntimeLog', 'VN36C');
