-- Catalogue of the VAV II (controller type 3).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (3,   'VAV II',            'VN31',  'VN31-VAV2',   10, 'vav2.bmp',     'Flowbox',          1, 1, 2, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (3, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (3, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (3, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (3, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (3, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (3, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000200', 'Program Version', 0),
  (3, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (3, 'nvoIO', 52, 4, 1, 0, 0, 0, 0, 0, '00000000', 'IO Status', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (3, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (3, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (3, 'nvoIO', 'Model', 0, 0, 2, 0, ''),
  (3, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (3, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (3, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nvoSpaceTemp', 6,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (3, 'nviSpaceTemp', 7,  2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (3, 'nvoFlow',      8,  2, 1,  15, 1, 0, '0000', 'Air Flow'),
  (3, 'nciSetpoints', 9, 12, 0, 106, 0, 1, '0960096008fc07d007d00708', 'Setpoints');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (3, 'nvoSpaceTemp', 'SpaceTemp',     0, 0, 0, 105, 62, 0, '', 'VAV Space Temp',   8, 1, 1, -10, 50),
  (3, 'nvoFlow',      'Flow',          0, 0, 0,  15, 87, 0, '', 'VAV Air Flow',     8, 2, 1, 0, 5000),
  (3, 'nciSetpoints', 'occupied_cool', 0, 0, 0, 105, 62, 0, '', 'Occupied Cooling', 8, 3, 1, 10, 35),
  (3, 'nciSetpoints', 'occupied_heat', 6, 0, 0, 105, 62, 0, '', 'Occupied Heating', 8, 3, 4, 10, 35);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (3, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (3, 'nciApplVer',    '000000000000', 6),
  (3, 'nciSetpoints',  '0960096008fc07d007d00708', 12);

-- The flow-pickup table, stored in two pieces.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (3, 'VAV_FlowTable', 0, 1, 4, 0, 8, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('VAV_FlowTable', '00640096', 3),
  ('VAV_FlowTable', '00c800fa', 3);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (3, 'VAV_FlowTable', 'Point1', 0, 0, 0, 0, 87, 0, '', 'Flow Point 1', 0, 4, 1, 0, 5000),
  (3, 'VAV_FlowTable', 'Point2', 2, 0, 0, 0, 87, 0, '', 'Flow Point 2', 0, 4, 2, 0, 5000);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (3, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nviDlcShed', 25, 2, 0, 95, 1, 0, '0000', 'DLC Shed');
