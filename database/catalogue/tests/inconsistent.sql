-- A catalogue that contradicts itself: a field beyond its NV, a field of an unknown NV, and a
-- monitored NV that the catalogue does not have.
INSERT INTO "Controller" ("Type_ID", "Type_Name") VALUES (10, 'FCU');
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Default_NVData") VALUES
  (10, 'nvoTemp', 1, 2, '0000');
INSERT INTO "Controller_Field" ("ID", "Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset") VALUES
  (1, 10, 'nvoTemp', 'Value', 0),
  (2, 10, 'nvoTemp', 'Beyond', 4),
  (3, 10, 'nvoMissing', 'Orphan', 0);
INSERT INTO "Controller_monitoring" ("ID", "Controller_Type", "Label", "NVName", "NVIndex") VALUES
  (1, 10, 'Temperature', 'nvoNotThere', 3);
