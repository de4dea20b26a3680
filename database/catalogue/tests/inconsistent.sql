-- A catalogue that contradicts itself: a field beyond its NV, a field of an unknown NV, a monitored
-- NV that the catalogue does not have; a model that says it has file variables but holds none, and
-- one whose file variable travels a way it does not say, and one whose file transfer has no in-use
-- NV (a model that moves memory files only may keep such NVs anywhere); and a file the table of
-- models writes whole (the VN36A's file 8, 3303 bytes) mapped with an overlap in one version and
-- short in another, and the VN36A's file 1 (7714 bytes from byte 221) with a gap, an overlap and a
-- map that falls short in three more.
INSERT INTO "Controller" ("Type_ID", "Type_Name") VALUES (10, 'FCU');
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Default_NVData") VALUES
  (10, 'nvoTemp', 1, 2, '0000');
INSERT INTO "Controller_Field" ("ID", "Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset") VALUES
  (1, 10, 'nvoTemp', 'Value', 0),
  (2, 10, 'nvoTemp', 'Beyond', 4),
  (3, 10, 'nvoMissing', 'Orphan', 0);
INSERT INTO "Controller_monitoring" ("ID", "Controller_Type", "Label", "NVName", "NVIndex") VALUES
  (1, 10, 'Temperature', 'nvoNotThere', 3);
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
