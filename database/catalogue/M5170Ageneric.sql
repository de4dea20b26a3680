-- Catalogue of the M5170 wireless receiver (controller type 34).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (34,  'M5170',             'M5170', 'M5170A',       8, 'm5170.bmp',    'Wavercv',          2, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock and device name; and the directory of
-- the memory files that hold the receiver's file variables. Commissioning finds the last two by name:
-- indexes 3 to 44 are the wall modules' outputs.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (34, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (34, 'nciDeviceName', 45, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (34, 'nroFileDirectory', 46, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0);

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

-- The wall modules' outputs: module k (1 to 14) reports its occupancy command, space temperature and
-- set point (hundredths of a degree Celsius, 7fff invalid) at indexes 3k, 3k + 1 and 3k + 2.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (34, 'nvoOccManCmd0', 3, 1, 1, 109, 1, 0, '00', 'Sensor 1 Occupancy'),
  (34, 'nvoSpaceTemp0', 4, 2, 1, 105, 1, 0, '7fff', 'Sensor 1 Space Temperature'),
  (34, 'nvoSetPoint0', 5, 2, 1, 105, 1, 0, '7fff', 'Sensor 1 Set Point'),
  (34, 'nvoOccManCmd1', 6, 1, 1, 109, 1, 0, '00', 'Sensor 2 Occupancy'),
  (34, 'nvoSpaceTemp1', 7, 2, 1, 105, 1, 0, '7fff', 'Sensor 2 Space Temperature'),
  (34, 'nvoSetPoint1', 8, 2, 1, 105, 1, 0, '7fff', 'Sensor 2 Set Point'),
  (34, 'nvoOccManCmd2', 9, 1, 1, 109, 1, 0, '00', 'Sensor 3 Occupancy'),
  (34, 'nvoSpaceTemp2', 10, 2, 1, 105, 1, 0, '7fff', 'Sensor 3 Space Temperature'),
  (34, 'nvoSetPoint2', 11, 2, 1, 105, 1, 0, '7fff', 'Sensor 3 Set Point'),
  (34, 'nvoOccManCmd3', 12, 1, 1, 109, 1, 0, '00', 'Sensor 4 Occupancy'),
  (34, 'nvoSpaceTemp3', 13, 2, 1, 105, 1, 0, '7fff', 'Sensor 4 Space Temperature'),
  (34, 'nvoSetPoint3', 14, 2, 1, 105, 1, 0, '7fff', 'Sensor 4 Set Point'),
  (34, 'nvoOccManCmd4', 15, 1, 1, 109, 1, 0, '00', 'Sensor 5 Occupancy'),
  (34, 'nvoSpaceTemp4', 16, 2, 1, 105, 1, 0, '7fff', 'Sensor 5 Space Temperature'),
  (34, 'nvoSetPoint4', 17, 2, 1, 105, 1, 0, '7fff', 'Sensor 5 Set Point'),
  (34, 'nvoOccManCmd5', 18, 1, 1, 109, 1, 0, '00', 'Sensor 6 Occupancy'),
  (34, 'nvoSpaceTemp5', 19, 2, 1, 105, 1, 0, '7fff', 'Sensor 6 Space Temperature'),
  (34, 'nvoSetPoint5', 20, 2, 1, 105, 1, 0, '7fff', 'Sensor 6 Set Point'),
  (34, 'nvoOccManCmd6', 21, 1, 1, 109, 1, 0, '00', 'Sensor 7 Occupancy'),
  (34, 'nvoSpaceTemp6', 22, 2, 1, 105, 1, 0, '7fff', 'Sensor 7 Space Temperature'),
  (34, 'nvoSetPoint6', 23, 2, 1, 105, 1, 0, '7fff', 'Sensor 7 Set Point'),
  (34, 'nvoOccManCmd7', 24, 1, 1, 109, 1, 0, '00', 'Sensor 8 Occupancy'),
  (34, 'nvoSpaceTemp7', 25, 2, 1, 105, 1, 0, '7fff', 'Sensor 8 Space Temperature'),
  (34, 'nvoSetPoint7', 26, 2, 1, 105, 1, 0, '7fff', 'Sensor 8 Set Point'),
  (34, 'nvoOccManCmd8', 27, 1, 1, 109, 1, 0, '00', 'Sensor 9 Occupancy'),
  (34, 'nvoSpaceTemp8', 28, 2, 1, 105, 1, 0, '7fff', 'Sensor 9 Space Temperature'),
  (34, 'nvoSetPoint8', 29, 2, 1, 105, 1, 0, '7fff', 'Sensor 9 Set Point'),
  (34, 'nvoOccManCmd9', 30, 1, 1, 109, 1, 0, '00', 'Sensor 10 Occupancy'),
  (34, 'nvoSpaceTemp9', 31, 2, 1, 105, 1, 0, '7fff', 'Sensor 10 Space Temperature'),
  (34, 'nvoSetPoint9', 32, 2, 1, 105, 1, 0, '7fff', 'Sensor 10 Set Point'),
  (34, 'nvoOccManCmd10', 33, 1, 1, 109, 1, 0, '00', 'Sensor 11 Occupancy'),
  (34, 'nvoSpaceTemp10', 34, 2, 1, 105, 1, 0, '7fff', 'Sensor 11 Space Temperature'),
  (34, 'nvoSetPoint10', 35, 2, 1, 105, 1, 0, '7fff', 'Sensor 11 Set Point'),
  (34, 'nvoOccManCmd11', 36, 1, 1, 109, 1, 0, '00', 'Sensor 12 Occupancy'),
  (34, 'nvoSpaceTemp11', 37, 2, 1, 105, 1, 0, '7fff', 'Sensor 12 Space Temperature'),
  (34, 'nvoSetPoint11', 38, 2, 1, 105, 1, 0, '7fff', 'Sensor 12 Set Point'),
  (34, 'nvoOccManCmd12', 39, 1, 1, 109, 1, 0, '00', 'Sensor 13 Occupancy'),
  (34, 'nvoSpaceTemp12', 40, 2, 1, 105, 1, 0, '7fff', 'Sensor 13 Space Temperature'),
  (34, 'nvoSetPoint12', 41, 2, 1, 105, 1, 0, '7fff', 'Sensor 13 Set Point'),
  (34, 'nvoOccManCmd13', 42, 1, 1, 109, 1, 0, '00', 'Sensor 14 Occupancy'),
  (34, 'nvoSpaceTemp13', 43, 2, 1, 105, 1, 0, '7fff', 'Sensor 14 Space Temperature'),
  (34, 'nvoSetPoint13', 44, 2, 1, 105, 1, 0, '7fff', 'Sensor 14 Set Point');

-- The wall modules the receiver has learned, in memory file 0 after the heartbeats: per module its
-- radio address (three bytes), the subnet and node of the controller it serves and its alarm type.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (34, 'NciRFNode', 0, 2, 1, 4, 84, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('NciRFNode', '000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000', 34);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "FieldAliasName") VALUES
  (34, 'NciRFNode', 'Address1', 0, 0, 3, 0, 'Sensor 1 Address'),
  (34, 'NciRFNode', 'Subnet1', 3, 0, 1, 2, 'Sensor 1 Subnet'),
  (34, 'NciRFNode', 'Node1', 4, 0, 1, 2, 'Sensor 1 Node'),
  (34, 'NciRFNode', 'AlarmType1', 5, 0, 1, 2, 'Sensor 1 Alarm Type'),
  (34, 'NciRFNode', 'Address2', 6, 0, 3, 0, 'Sensor 2 Address'),
  (34, 'NciRFNode', 'Subnet2', 9, 0, 1, 2, 'Sensor 2 Subnet'),
  (34, 'NciRFNode', 'Node2', 10, 0, 1, 2, 'Sensor 2 Node'),
  (34, 'NciRFNode', 'AlarmType2', 11, 0, 1, 2, 'Sensor 2 Alarm Type'),
  (34, 'NciRFNode', 'Address3', 12, 0, 3, 0, 'Sensor 3 Address'),
  (34, 'NciRFNode', 'Subnet3', 15, 0, 1, 2, 'Sensor 3 Subnet'),
  (34, 'NciRFNode', 'Node3', 16, 0, 1, 2, 'Sensor 3 Node'),
  (34, 'NciRFNode', 'AlarmType3', 17, 0, 1, 2, 'Sensor 3 Alarm Type'),
  (34, 'NciRFNode', 'Address4', 18, 0, 3, 0, 'Sensor 4 Address'),
  (34, 'NciRFNode', 'Subnet4', 21, 0, 1, 2, 'Sensor 4 Subnet'),
  (34, 'NciRFNode', 'Node4', 22, 0, 1, 2, 'Sensor 4 Node'),
  (34, 'NciRFNode', 'AlarmType4', 23, 0, 1, 2, 'Sensor 4 Alarm Type'),
  (34, 'NciRFNode', 'Address5', 24, 0, 3, 0, 'Sensor 5 Address'),
  (34, 'NciRFNode', 'Subnet5', 27, 0, 1, 2, 'Sensor 5 Subnet'),
  (34, 'NciRFNode', 'Node5', 28, 0, 1, 2, 'Sensor 5 Node'),
  (34, 'NciRFNode', 'AlarmType5', 29, 0, 1, 2, 'Sensor 5 Alarm Type'),
  (34, 'NciRFNode', 'Address6', 30, 0, 3, 0, 'Sensor 6 Address'),
  (34, 'NciRFNode', 'Subnet6', 33, 0, 1, 2, 'Sensor 6 Subnet'),
  (34, 'NciRFNode', 'Node6', 34, 0, 1, 2, 'Sensor 6 Node'),
  (34, 'NciRFNode', 'AlarmType6', 35, 0, 1, 2, 'Sensor 6 Alarm Type'),
  (34, 'NciRFNode', 'Address7', 36, 0, 3, 0, 'Sensor 7 Address'),
  (34, 'NciRFNode', 'Subnet7', 39, 0, 1, 2, 'Sensor 7 Subnet'),
  (34, 'NciRFNode', 'Node7', 40, 0, 1, 2, 'Sensor 7 Node'),
  (34, 'NciRFNode', 'AlarmType7', 41, 0, 1, 2, 'Sensor 7 Alarm Type'),
  (34, 'NciRFNode', 'Address8', 42, 0, 3, 0, 'Sensor 8 Address'),
  (34, 'NciRFNode', 'Subnet8', 45, 0, 1, 2, 'Sensor 8 Subnet'),
  (34, 'NciRFNode', 'Node8', 46, 0, 1, 2, 'Sensor 8 Node'),
  (34, 'NciRFNode', 'AlarmType8', 47, 0, 1, 2, 'Sensor 8 Alarm Type'),
  (34, 'NciRFNode', 'Address9', 48, 0, 3, 0, 'Sensor 9 Address'),
  (34, 'NciRFNode', 'Subnet9', 51, 0, 1, 2, 'Sensor 9 Subnet'),
  (34, 'NciRFNode', 'Node9', 52, 0, 1, 2, 'Sensor 9 Node'),
  (34, 'NciRFNode', 'AlarmType9', 53, 0, 1, 2, 'Sensor 9 Alarm Type'),
  (34, 'NciRFNode', 'Address10', 54, 0, 3, 0, 'Sensor 10 Address'),
  (34, 'NciRFNode', 'Subnet10', 57, 0, 1, 2, 'Sensor 10 Subnet'),
  (34, 'NciRFNode', 'Node10', 58, 0, 1, 2, 'Sensor 10 Node'),
  (34, 'NciRFNode', 'AlarmType10', 59, 0, 1, 2, 'Sensor 10 Alarm Type'),
  (34, 'NciRFNode', 'Address11', 60, 0, 3, 0, 'Sensor 11 Address'),
  (34, 'NciRFNode', 'Subnet11', 63, 0, 1, 2, 'Sensor 11 Subnet'),
  (34, 'NciRFNode', 'Node11', 64, 0, 1, 2, 'Sensor 11 Node'),
  (34, 'NciRFNode', 'AlarmType11', 65, 0, 1, 2, 'Sensor 11 Alarm Type'),
  (34, 'NciRFNode', 'Address12', 66, 0, 3, 0, 'Sensor 12 Address'),
  (34, 'NciRFNode', 'Subnet12', 69, 0, 1, 2, 'Sensor 12 Subnet'),
  (34, 'NciRFNode', 'Node12', 70, 0, 1, 2, 'Sensor 12 Node'),
  (34, 'NciRFNode', 'AlarmType12', 71, 0, 1, 2, 'Sensor 12 Alarm Type'),
  (34, 'NciRFNode', 'Address13', 72, 0, 3, 0, 'Sensor 13 Address'),
  (34, 'NciRFNode', 'Subnet13', 75, 0, 1, 2, 'Sensor 13 Subnet'),
  (34, 'NciRFNode', 'Node13', 76, 0, 1, 2, 'Sensor 13 Node'),
  (34, 'NciRFNode', 'AlarmType13', 77, 0, 1, 2, 'Sensor 13 Alarm Type'),
  (34, 'NciRFNode', 'Address14', 78, 0, 3, 0, 'Sensor 14 Address'),
  (34, 'NciRFNode', 'Subnet14', 81, 0, 1, 2, 'Sensor 14 Subnet'),
  (34, 'NciRFNode', 'Node14', 82, 0, 1, 2, 'Sensor 14 Node'),
  (34, 'NciRFNode', 'AlarmType14', 83, 0, 1, 2, 'Sensor 14 Alarm Type');

-- Monitoring pages: the receiver's heartbeats, and the sensor page of tab 1 (its rows are the
-- modules'; the first module's temperature stands for the page in the catalogue).
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName") VALUES
  (34, 'NciSendHrtBt',     'MonSendHrtBt', 0, 0, 2, 2, 0.1, 73, 'Send Heartbeat'),
  (34, 'NciRFNodeTimeout', 'MonTimeout',   0, 0, 2, 2, 0.1, 73, 'Sensor Time-out'),
  (34, 'nvoSpaceTemp0',    'MonSpaceTemp', 0, 0, 2, 1, 0.01, 62, 'Sensor 1 Space Temperature');
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (34, 0, 'Receiver', 0), (34, 1, 'Sensors', 0);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (34, 0, 0, 0, 'Send heartbeat',  'NciSendHrtBt',     'MonSendHrtBt', 1, -1, 0),
  (34, 0, 0, 1, 'Sensor time-out', 'NciRFNodeTimeout', 'MonTimeout',   1, -1, 0),
  (34, 1, 0, 0, 'Space temperature', 'nvoSpaceTemp0',  'MonSpaceTemp', 1, 4, 0);

-- The receiver's low-battery alarm output (to a building manager's alarm input) and its sensor-node
-- output (to a building manager's sensor-node input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (34, 'nvoAlarm',      47, 2, 1, 0, 1, 0, '0000', 'Low Battery Alarm'),
  (34, 'nvoSensorNode', 59, 2, 1, 0, 1, 0, '0000', 'Sensor Node');

-- How often, in hours, the receiver repeats a low-battery alarm: memory file 0 after the modules.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (34, 'nciAlarmRefreshRate', 0, 2, 1, 88, 1, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciAlarmRefreshRate', '18', 34);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "FieldAliasName") VALUES
  (34, 'nciAlarmRefreshRate', 'NciAlarmRefreshRate', 0, 0, 1, 2, 'Low Battery Alarm Refresh Rate');
-- The receiver's tab shows it beside its heartbeats.
UPDATE "Controller_Field" SET "Engg_Units" = 71
WHERE "Controller_Type_ID" = 34 AND "NVName" = 'nciAlarmRefreshRate';
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (34, 0, 0, 2, 'Battery alarm repeat', 'nciAlarmRefreshRate', 'NciAlarmRefreshRate', 1, -1, 0);

-- The project keeps the receiver's name image, which its plug-in writes and commissioning sends.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (34, 'nciDeviceName', '000000000000000000000000000000000000', 18);
