-- Catalogue of the remote I/O (controller type 6).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (6,   'Remote I/O',        'VN31',  'VN31-RIO',    10, 'rio.bmp',      'Remoteio',         1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15). The project's refresh time goes to
-- NVs 2 and 28 and its failure-detect time to NV 27, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (6, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (6, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (6, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (6, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (6, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (6, 'nciRcvHrtBt', 27, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (6, 'nciMinOutTm', 28, 2, 0, 107, 0, 0, 0, 0, '0226', 'Minimum Send Time', 0),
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

-- The user's names and units of the inputs, and the inputs' alarm points by object and attribute id
-- (digital inputs 39, 41, 43, 45; analog inputs 57 to 62).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (6, 'InputNameInfo',   1, 1, 1, 0, 186, 0, 1),
  (6, 'RIO_InputAlarms', 2, 1, 1, 0, 16, 0, 1);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (6, 'InputNameInfo', 'Ai1Name', 0, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai2Name', 18, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai3Name', 36, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai4Name', 54, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai5Name', 72, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai6Name', 90, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Ai1Unit', 108, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai2Unit', 109, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai3Unit', 110, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai4Unit', 111, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai5Unit', 112, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Ai6Unit', 113, 0, 0, 0, ''),
  (6, 'InputNameInfo', 'Di1Name', 114, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di2Name', 132, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di3Name', 150, 0, 18, 36, ''),
  (6, 'InputNameInfo', 'Di4Name', 168, 0, 18, 36, '');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (6, 'RIO_InputAlarms', 'Di1Alarm', 0, 0, 0, 95, 95, 0, '', 'DI1 Alarm', 0, 0, 39, 0, 1),
  (6, 'RIO_InputAlarms', 'Di2Alarm', 1, 0, 0, 95, 95, 0, '', 'DI2 Alarm', 0, 0, 41, 0, 1),
  (6, 'RIO_InputAlarms', 'Di3Alarm', 2, 0, 0, 95, 95, 0, '', 'DI3 Alarm', 0, 0, 43, 0, 1),
  (6, 'RIO_InputAlarms', 'Di4Alarm', 3, 0, 0, 95, 95, 0, '', 'DI4 Alarm', 0, 0, 45, 0, 1),
  (6, 'RIO_InputAlarms', 'Ai1Alarm', 4, 0, 0, 105, 95, 0, '', 'AI1 Alarm', 0, 0, 57, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai2Alarm', 6, 0, 0, 105, 95, 0, '', 'AI2 Alarm', 0, 0, 58, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai3Alarm', 8, 0, 0, 105, 95, 0, '', 'AI3 Alarm', 0, 0, 59, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai4Alarm', 10, 0, 0, 105, 95, 0, '', 'AI4 Alarm', 0, 0, 60, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai5Alarm', 12, 0, 0, 105, 95, 0, '', 'AI5 Alarm', 0, 0, 61, 0, 0),
  (6, 'RIO_InputAlarms', 'Ai6Alarm', 14, 0, 0, 105, 95, 0, '', 'AI6 Alarm', 0, 0, 62, 0, 0);
