-- Catalogue of the DEZAD (controller type 1).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (1,   'DEZAD',             'VN31',  'VN31-DEZAD',  10, 'dezad.bmp',    'Airhandler',       1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 8
-- (request 15, the 12-byte file request, position 14, status 13). The project's refresh time goes to
-- NVs 2 and 17 and its failure-detect time to NV 16, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nciSndHrtBt', 2, 2, 0, 107, 0, 0, 0, 0, '0226', 'Send Heartbeat', 0),
  (1, 'nviInUse', 8, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (1, 'nvoFileStatus', 13, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (1, 'nviFilePos', 14, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (1, 'nviFileReq', 15, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (1, 'nciRcvHrtBt', 16, 2, 0, 107, 0, 0, 0, 0, '0BB8', 'Receive Heartbeat', 0),
  (1, 'nciNodeSendT', 17, 2, 0, 107, 0, 0, 0, 0, '0226', 'Node Send Time', 0),
  (1, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (1, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (1, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (1, 'nvoIO', 52, 28, 1, 0, 0, 0, 0, 0, '00000000000000000000000000000000000000000000000000000000', 'IO Status', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (1, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (1, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (1, 'nvoIO', 'ExtendedModelSw', 0, 0, 1, 0, ''),
  (1, 'nvoIO', 'ModelCode', 27, 0, 3, 0, ''),
  (1, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (1, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (1, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, '');

-- Application network variables. nciIoSelect is sent only while the node is off line.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nciIoSelect',  6,  4, 0,   0, 0, 1, '01000000', 'IO Selection'),
  (1, 'nvoSpaceTemp', 7,  2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (1, 'nviSpaceTemp', 10, 2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (1, 'nciSetpoints', 9, 12, 0, 106, 0, 1, '0960096008fc07d007d00708', 'Setpoints');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (1, 'nciIoSelect',  'InputType',       0, 0, 0,   0, 95, 0, '', 'Input Type',         0, 1, 1, 0, 3),
  (1, 'nciIoSelect',  'OutputType',      1, 0, 0,   0, 95, 0, '', 'Output Type',        0, 1, 2, 0, 3),
  (1, 'nvoSpaceTemp', 'SpaceTemp',       0, 0, 0, 105, 62, 0, '', 'DEZAD Space Temp',   8, 2, 1, -10, 50),
  (1, 'nciSetpoints', 'occupied_cool',   0, 0, 0, 105, 62, 0, '', 'Occupied Cooling',   8, 3, 1, 10, 35),
  (1, 'nciSetpoints', 'occupied_heat',   6, 0, 0, 105, 62, 0, '', 'Occupied Heating',   8, 3, 4, 10, 35);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (1, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (1, 'nciApplVer',    '000000000000', 6),
  (1, 'nciIoSelect',   '01000000', 4),
  (1, 'nciSetpoints',  '0960096008fc07d007d00708', 12);

INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (1, 'DEZAD_Parameters', 0, 1, 1, 0, 4, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('DEZAD_Parameters', '0a000000', 1);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (1, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The digital outputs in the I/O image, shown as their states.
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (1, 'output_state', 'False', 0), (1, 'output_state', 'True', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties")
SELECT 1, 'nvoIO', 'DigitalOut' || i, 1, i - 1, 1, 0, 95, 7, 'output_state', 'Digital Output ' || i, 8 FROM n;

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (1, 'nviDlcShed', 30, 2, 0, 95, 1, 0, '0000', 'DLC Shed');
