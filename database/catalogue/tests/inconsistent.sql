-- A catalogue that contradicts itself: a field beyond its NV, a field of an unknown NV, a monitored
-- NV that the catalogue does not have, a point on a field the NV lacks, one that would write an
-- output, one below the page's last row, a title of a tab without points, a monitored model (the
-- CHC) without any tab; a model that says it has file variables but holds none, and
-- one whose file variable travels a way it does not say, and one whose file transfer has no in-use
-- NV (a model that moves memory files only may keep such NVs anywhere); and a file the table of
-- models writes whole (the VN36A's file 8, 3303 bytes) mapped with an overlap in one version and
-- short in another, the VN36A's file 1 (7714 bytes from byte 221) with a gap, an overlap and a
-- map that falls short in three more, and the VN36C's files 1 (7734 bytes) and 3 (5118) a byte short
-- and at the length its attribute table had before it was mapped whole.
INSERT INTO "Controller" ("Type_ID", "Type_Name") VALUES (10, 'FCU');
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "Default_NVData") VALUES
  (10, 'nvoTemp', 1, 2, 1, '0000');
INSERT INTO "Controller_Field" ("ID", "Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset") VALUES
  (1, 10, 'nvoTemp', 'Value', 0),
  (2, 10, 'nvoTemp', 'Beyond', 4),
  (3, 10, 'nvoMissing', 'Orphan', 0);
INSERT INTO "Controller_monitoring" ("ID", "Controller_Type", "Label", "NVName", "NVIndex") VALUES
  (1, 10, 'Temperature', 'nvoNotThere', 3);
INSERT INTO "Controller_monitoring" ("ID", "Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex") VALUES
  (2, 10, 0, 0, 1, 'Space temperature', 'nvoTemp', 'Planted', 1, 1),
  (3, 10, 0, 0, 2, 'Temperature', 'nvoTemp', 'Value', 2, 1),
  (4, 10, 0, 1, 14, 'Temperature', 'nvoTemp', 'Value', 1, 1);
INSERT INTO "Controller_TabTitle" ("ID", "Controller_Type", "Tab_no", "Tab_title") VALUES
  (1, 10, 0, 'General'), (2, 10, 3, 'Empty');
INSERT INTO "Controller" ("Type_ID", "Type_Name") VALUES (22, 'CHC');
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction") VALUES
  (22, 'nvoSensor', 12, 2, 1);
INSERT INTO "Controller" ("Type_ID", "Type_Name", "HasFileVariables") VALUES (12, 'Display', 2), (13, 'Pump', 2),
  (14, 'Valve', 1);
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size") VALUES
  (12, 'nviInUse', 0, 2),
  (13, 'nviFileReq', 2, 12), (13, 'nviFilePos', 3, 6), (13, 'nvoFileStatus', 5, 22), (13, 'nviInUse', 33, 2),
  (13, 'nroFileDirectory', 6, 8),
  (14, 'nviFileReq', 2, 12), (14, 'nviFilePos', 3, 6), (14, 'nvoFileStatus', 5, 22), (14, 'nviInUse', 33, 2);
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "FileVarLen", "Downloadable") VALUES
  (13, 'Pump_Parameters', 0, 1, 4, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('Pump_Parameters', '00000000', 13);
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "FileVarLen", "Downloadable") VALUES
  (14, 'Valve_Parameters', 0, 1, 4, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('Valve_Parameters', '00000000', 14);
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "FileVarOffset", "FileVarLen", "Version")
VALUES
  (5, 'IOandLogic_Name_Table', 8, 0, 2023, '2.4'), (5, 'Alarm_Text_Table', 8, 2000, 1303, '2.4'),
  (5, 'IOandLogic_Name_Table', 8, 0, 2023, '2.5');
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "FileVarOffset", "FileVarLen", "Version")
VALUES
  (5, 'Head', 1, 221, 100, '2.4'), (5, 'Tail', 1, 331, 7614, '2.4'),
  (5, 'Head', 1, 221, 100, '2.6'), (5, 'Tail', 1, 311, 7614, '2.6'),
  (5, 'Head', 1, 221, 7000, '2.7');
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "FileVarOffset", "FileVarLen") VALUES
  (30, 'Analog_Input_Config', 1, 0, 136), (30, 'Object_Name_Table', 1, 136, 7597),
  (30, 'User_Attribute_Name_Table', 3, 0, 2496);
