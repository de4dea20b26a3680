-- Catalogue of the M5100 (controller type 23).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (23,  'M5100',             'M5100', 'M5100',       10, 'm5100.bmp',    'M5100dll',         1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (23, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (23, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (23, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (23, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (23, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (23, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (23, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (23, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (23, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (23, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (23, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (23, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (23, 'nviOccSchedule', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The clock: its own time goes to other M5100 only, the network's time master sets it. Network Time
-- reads it from nvoTime (23) and sets it through nviTime (18), as SNVT_time_stamp.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nvoTime', 23, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (23, 'nviTime', 18, 7, 0, 84, 1, 0, '00000000000000', 'Time In');

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nviDlcShed', 21, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The manual override, which a commission leaves as FF FF 00 00 once the device is back on line.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (23, 'nviManOverride', 20, 4, 0, 0, 0, 0, 'ffff0000', 'Manual Override');

-- The heartbeat file variables (tenths of a second, high byte first) in file 0: the node's send
-- time and the send heartbeat take the project's refresh time, the receive heartbeat its
-- failure-detect time.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (23, 'nciNodeSendT', 0, 1, 1, 0, 2, 1, 1),
  (23, 'nciSndHrtBt',  0, 1, 1, 2, 2, 1, 1),
  (23, 'nciRcvHrtBt',  0, 1, 1, 4, 2, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciNodeSendT', '0226', 23),
  ('nciSndHrtBt',  '0226', 23),
  ('nciRcvHrtBt',  '0bb8', 23);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (23, 'nciNodeSendT', 'nciNodeSendT', 0, 0, 0, 107, ''),
  (23, 'nciSndHrtBt',  'nciSndHrtBt',  0, 0, 0, 107, ''),
  (23, 'nciRcvHrtBt',  'nciRcvHrtBt',  0, 0, 0, 107, '');

