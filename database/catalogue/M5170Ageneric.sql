-- Catalogue of the M5170 wireless receiver (controller type 34).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (34,  'M5170',             'M5170', 'M5170A',       8, 'm5170.bmp',    'Wavercv',          2, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock and device name; and the directory of
-- the memory files that hold the receiver's file variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (34, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (34, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (34, 'nroFileDirectory', 6, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (34, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (34, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, '');

-- The receiver's heartbeat file variables (tenths of a second, high byte first) in memory file 0:
-- the sensor time-out takes the project's failure-detect time, the send heartbeat its refresh time.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (34, 'NciRFNodeTimeout', 0, 2, 1, 0, 2, 1, 1),
  (34, 'NciSendHrtBt',     0, 2, 1, 2, 2, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('NciRFNodeTimeout', '0bb8', 34),
  ('NciSendHrtBt',     '0226', 34);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (34, 'NciRFNodeTimeout', 'NciRFNodeTimeout', 0, 0, 0, 107, ''),
  (34, 'NciSendHrtBt',     'NciSendHrtBt',     0, 0, 0, 107, '');
