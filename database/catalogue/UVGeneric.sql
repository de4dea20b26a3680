-- Catalogue of the UnitVent (controller type 19).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (19,  'UnitVent',          'VN31',  'VN31-UV',     10, 'uv.bmp',       'Ventrix',          2, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15), and the directory of the memory
-- files at NV 2, where the configuration file variables live.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (19, 'nroFileDirectory', 2, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0),
  (19, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (19, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (19, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (19, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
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

-- The heartbeat file variables (tenths of a second, high byte first) in memory file 0: the receive
-- heartbeat takes the project's failure-detect time, the send heartbeat and the node's send time its
-- refresh time.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (19, 'nciRcvHrtBt',  0, 2, 1, 0, 2, 1, 1),
  (19, 'nciSndHrtBt',  0, 2, 1, 2, 2, 1, 1),
  (19, 'nciNodeSendT', 0, 2, 1, 4, 2, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciRcvHrtBt',  '0bb8', 19),
  ('nciSndHrtBt',  '0226', 19),
  ('nciNodeSendT', '0226', 19);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (19, 'nciRcvHrtBt',  'RcvHrtBt',     0, 0, 0, 107, ''),
  (19, 'nciSndHrtBt',  'SndHrtBt',     0, 0, 0, 107, ''),
  (19, 'nciNodeSendT', 'NodeObjSendT', 0, 0, 0, 107, '');
