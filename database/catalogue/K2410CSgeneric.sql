-- Catalogue of the K2410 thermostat (controller type 46).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (46,  'K2410',             'K2410', 'K2410CS',     10, 'k2410.bmp',    'K2410CSdll',       1, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs at the triple whose in-use NV is 4
-- (request 6, the 12-byte file request, position 7, status 17), which the file transfer claims while
-- it runs.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (46, 'nviInUse', 4, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (46, 'nviFileReq', 6, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (46, 'nviFilePos', 7, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (46, 'nvoFileStat', 17, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (46, 'nciDeviceName', 14, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (46, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000100', 'Program Version', 0),
  (46, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (46, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (46, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (46, 'nciApplVer', 'application_type', 4, 0, 0, 0, ''),
  (46, 'nciApplVer', 'version_no', 5, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoSpaceTemp', 15, 2, 1, 105, 1, 0, '0bb8', 'Space Temperature'),
  (46, 'nciSetpoints', 16, 12, 0, 106, 0, 1, '09600a280b540834076c0514', 'Setpoints');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (46, 'nvoSpaceTemp', 'SpaceTemp',     0, 0, 0, 105, 62, 0, '', 'Thermostat Temp',  8, 1, 1, -10, 50),
  (46, 'nciSetpoints', 'occupied_cool', 0, 0, 0, 105, 62, 0, '', 'Occupied Cooling', 8, 2, 1, 10, 35),
  (46, 'nciSetpoints', 'occupied_heat', 6, 0, 0, 105, 62, 0, '', 'Occupied Heating', 8, 2, 4, 10, 35);

-- The other four setpoints of SNVT_temp_setpt, hundredths of a degree Celsius. The defaults (24, 26,
-- 29 C cool; 21, 19, 13 C heat) keep the setpoints page's order in both unit systems.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nciSetpoints', 'standby_cool', 2, 0, 0, 105, ''),
  (46, 'nciSetpoints', 'unoccupied_cool', 4, 0, 0, 105, ''),
  (46, 'nciSetpoints', 'standby_heat', 8, 0, 0, 105, ''),
  (46, 'nciSetpoints', 'unoccupied_heat', 10, 0, 0, 105, '');

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (46, 'nciApplVer',    '000000000000', 6),
  (46, 'nciSetpoints',  '09600a280b540834076c0514', 12);

-- The weekly schedule and the holidays travel as files. The schedule: eight days (Sunday to Saturday,
-- then the holiday) of four two-byte events, the last event first as the schedule control lays a row
-- out; an event's minute of the day is TimeHigh x 256 + TimeLow, its state 0 occupied, 1 unoccupied,
-- 3 standby, 7 no event. The holidays: ten slots of month (0 free), day code and duration in days.
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (46, 'nciDaySchedule', 0, 1, 1, 0, 64, 1, 1),
  (46, 'nciHolSched', 1, 1, 1, 0, 30, 1, 1);
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciDaySchedule', '00070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007', 46),
  ('nciHolSched', '000000000000000000000000000000000000000000000000000000000000', 46);
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nciDaySchedule', 'event1TimeLow_0', 6, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_0', 7, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_0', 7, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_0', 4, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_0', 5, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_0', 5, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_0', 2, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_0', 3, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_0', 3, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_0', 0, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_0', 1, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_0', 1, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_1', 14, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_1', 15, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_1', 15, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_1', 12, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_1', 13, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_1', 13, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_1', 10, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_1', 11, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_1', 11, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_1', 8, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_1', 9, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_1', 9, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_2', 22, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_2', 23, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_2', 23, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_2', 20, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_2', 21, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_2', 21, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_2', 18, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_2', 19, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_2', 19, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_2', 16, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_2', 17, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_2', 17, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_3', 30, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_3', 31, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_3', 31, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_3', 28, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_3', 29, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_3', 29, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_3', 26, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_3', 27, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_3', 27, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_3', 24, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_3', 25, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_3', 25, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_4', 38, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_4', 39, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_4', 39, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_4', 36, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_4', 37, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_4', 37, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_4', 34, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_4', 35, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_4', 35, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_4', 32, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_4', 33, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_4', 33, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_5', 46, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_5', 47, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_5', 47, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_5', 44, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_5', 45, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_5', 45, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_5', 42, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_5', 43, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_5', 43, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_5', 40, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_5', 41, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_5', 41, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_6', 54, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_6', 55, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_6', 55, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_6', 52, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_6', 53, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_6', 53, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_6', 50, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_6', 51, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_6', 51, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_6', 48, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_6', 49, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_6', 49, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeLow_7', 62, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event1TimeHigh_7', 63, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event1State_7', 63, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeLow_7', 60, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event2TimeHigh_7', 61, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event2State_7', 61, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeLow_7', 58, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event3TimeHigh_7', 59, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event3State_7', 59, 0, 5, 6, 0, 31, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeLow_7', 56, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciDaySchedule', 'event4TimeHigh_7', 57, 5, 3, 6, 0, 7, 1, ''),
  (46, 'nciDaySchedule', 'event4State_7', 57, 0, 5, 6, 0, 31, 1, '');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nciHolSched', 'holiday1Month', 0, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday1Day', 1, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday1Duration', 2, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday2Month', 3, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday2Day', 4, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday2Duration', 5, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday3Month', 6, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday3Day', 7, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday3Duration', 8, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday4Month', 9, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday4Day', 10, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday4Duration', 11, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday5Month', 12, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday5Day', 13, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday5Duration', 14, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday6Month', 15, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday6Day', 16, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday6Duration', 17, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday7Month', 18, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday7Day', 19, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday7Duration', 20, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday8Month', 21, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday8Day', 22, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday8Duration', 23, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday9Month', 24, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday9Day', 25, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday9Duration', 26, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciHolSched', 'holiday10Month', 27, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciHolSched', 'holiday10Day', 28, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciHolSched', 'holiday10Duration', 29, 0, 1, 2, 0, 255, 1, '');

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (46, 'nviOccSchedule', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- The occupancy the thermostat's own schedule gives, for other devices to follow.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (46, 'nvoOccSchedule', 44, 4, 1, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule Out', 0);

-- The network's clock, bound by name when controllers are added and deleted: the clock is read from
-- nvoTime (12) and set through nviTimeSet (3), as SNVT_time_stamp; Network Time uses the same two.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoTime',    12, 7, 1, 84, 1, 0, '00000000000000', 'Time Out'),
  (46, 'nviTimeSet',  3, 7, 0, 84, 1, 0, '00000000000000', 'Time Set');

-- The bypass time the engineer may set on line (whole minutes, most significant byte first), and the
-- configuration file whose temporary-override time follows it.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nciBypassTime', 10, 2, 0, 123, 0, 1, '0000', 'Bypass Time');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit", "Scaling") VALUES
  (46, 'nciBypassTime', 'nciBypassTime', 0, 0, 2, 123, 72, 2, '', 'Bypass Time', 8, 4, 1, 0, 480, 1);
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciBypassTime', '0000', 2);
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (46, 'nciConfig', 2, 1, 1, 0, 9, 1, 1),
  (46, 'nciConfigPts', 3, 1, 1, 0, 27, 1, 1),
  (46, 'nciDayLghtSav', 4, 1, 1, 0, 4, 1, 1);
-- A K2410H1009 with standard equipment: three heat and three cool stages, a local humidity sensor.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciConfig', '831b01000100100200', 46),
  ('nciConfigPts', '07070672067200000000466e232d28633c05015a00462803060508', 46),
  ('nciDayLghtSav', '00000000', 46);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nviDlcShed', 33, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The thermostat's state: its system mode, which an upload copies into the project's application
-- mode, the sub-base type that names its model (3 or 4), the space, discharge and outdoor
-- temperatures (hundredths of a degree C, signed, most significant byte first; 32767 no reading),
-- the space humidity (0.005 %) and the heating and cooling commands (percent).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoData1',        8, 12, 1, 0, 0, 0, '0003000000007fff7fff0000', 'Thermostat Data'),
  (46, 'nviApplicMode',  13, 1, 0, 0, 0, 1, '00', 'Application Mode');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nvoData1', 'sysMode', 0, 0, 0, 0, ''),
  (46, 'nvoData1', 'subBaseType', 1, 0, 8, 0, ''),
  (46, 'nviApplicMode', 'nviApplicMode', 0, 0, 0, 0, '');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Scaling", "Engg_Units", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (46, 'nvoData1', 'spaceTemp',      2, 0, 2, 105, 1, 0.01,  62, 'Space Temperature', -40, 60),
  (46, 'nvoData1', 'dischTemp',      4, 0, 2, 105, 1, 0.01,  62, 'Discharge Temperature', -40, 90),
  (46, 'nvoData1', 'oDTemp',         6, 0, 2, 105, 1, 0.01,  62, 'Outdoor Temperature', -40, 60),
  (46, 'nvoData1', 'spaceHumidity',  8, 0, 2, 81,  1, 0.005, 98, 'Space Humidity', 0, 100),
  (46, 'nvoData1', 'percentCmdHeat', 10, 0, 1, 0,  2, 1,     98, 'Heating Command', 0, 100),
  (46, 'nvoData1', 'percentCmdCool', 11, 0, 1, 0,  2, 1,     98, 'Cooling Command', 0, 100);
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nviApplicMode', '00', 1);

-- The heartbeats in tenths of a second, high byte first: the project's refresh time goes to NV 18
-- and its failure-detect time to NV 21, by index.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nciSndHrtBt', 18, 2, 0, 107, 0, 1, '0226', 'Send Heartbeat'),
  (46, 'nciRcvHrtBt', 21, 2, 0, 107, 0, 1, '0bb8', 'Receive Heartbeat');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (46, 'nciSndHrtBt', 'nciSndHrtBt', 0, 0, 0, 107, ''),
  (46, 'nciRcvHrtBt', 'nciRcvHrtBt', 0, 0, 0, 107, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nciSndHrtBt', '0226', 2),
  (46, 'nciRcvHrtBt', '0bb8', 2);

-- The configuration file: every setting a bit field inside one byte (the upload's correction reads
-- each as such), the model, equipment, stages and sensor sources as the catalogue's enumerations.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nciConfig', 'subBaseType', 0, 0, 3, 7, 'u_subtype_t', 3, 4, 1, ''),
  (46, 'nciConfig', 'heatPump', 0, 3, 1, 7, 'equip_t', 0, 1, 1, ''),
  (46, 'nciConfig', 'fanOnHeat', 0, 4, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'extendFanHeat', 0, 5, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'extendFanCool', 0, 6, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'antAuthHeatAndCool', 0, 7, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'maxHeatStgs', 1, 0, 3, 6, '', 0, 4, 1, ''),
  (46, 'nciConfig', 'maxCoolStgs', 1, 3, 3, 6, '', 0, 4, 1, ''),
  (46, 'nciConfig', 'auxHeatStgs', 1, 6, 2, 6, '', 0, 3, 1, ''),
  (46, 'nciConfig', 'humiditySensor', 2, 0, 2, 7, 'hum_src_t', 0, 3, 1, ''),
  (46, 'nciConfig', 'dischAirSensor', 2, 2, 1, 7, 'disch_src_t', 0, 1, 1, ''),
  (46, 'nciConfig', 'oDAirSensor', 2, 3, 2, 7, 'od_src_t', 0, 2, 1, ''),
  (46, 'nciConfig', 'occSensor', 2, 5, 2, 7, 'occ_src_t', 0, 2, 1, ''),
  (46, 'nciConfig', 'K2461', 2, 7, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'spaceSensor', 3, 0, 2, 7, 'space_src_t', 0, 2, 1, ''),
  (46, 'nciConfig', 'remoteSetPoint', 3, 2, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'auxOpMode', 3, 3, 2, 7, 'aux_op_t', 0, 3, 1, ''),
  (46, 'nciConfig', 'rvalveHeat', 3, 5, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'coolDrctnRvrsd', 3, 6, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'heatlDrctnRvrsd', 3, 7, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'heatResponse', 4, 0, 2, 7, 'heat_cph_t', 0, 3, 1, ''),
  (46, 'nciConfig', 'coolResponse', 4, 2, 1, 7, 'cool_cph_t', 0, 1, 1, ''),
  (46, 'nciConfig', 'dehumidMinOn', 4, 3, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'dehumidReheat', 4, 4, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'dehumidReset', 4, 5, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'heatLockout', 4, 6, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'coolLockout', 4, 7, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'enableDAHiLimit', 5, 0, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'enableDALoLimit', 5, 1, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'keyPadLockout', 5, 2, 2, 7, 'lockout_t', 0, 2, 1, ''),
  (46, 'nciConfig', 'displayC', 5, 4, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'clock24', 5, 5, 1, 6, '', 0, 1, 1, ''),
  (46, 'nciConfig', 'tempDispOffSet', 6, 0, 3, 6, '', 0, 7, 1, ''),
  (46, 'nciConfig', 'tempOvrdTime', 6, 3, 3, 6, '', 0, 7, 1, ''),
  (46, 'nciConfig', 'dLCBump', 7, 0, 4, 6, '', 0, 10, 1, ''),
  (46, 'nciConfig', 'SeqStartDelay', 7, 4, 4, 6, '', 0, 15, 1, ''),
  (46, 'nciConfig', 'anticAuthority', 8, 0, 8, 6, '', 0, 100, 1, '');
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (46, 'u_subtype_t', 'K2410H1009', 3),
  (46, 'u_subtype_t', 'K2410H1017', 4),
  (46, 'equip_t', 'Standard', 0),
  (46, 'equip_t', 'HeatPump', 1),
  (46, 'hum_src_t', 'HUM_NONE', 0),
  (46, 'hum_src_t', 'HUM_LOCAL', 1),
  (46, 'hum_src_t', 'HUM_REMOTE', 2),
  (46, 'hum_src_t', 'HUM_NETWORK', 3),
  (46, 'disch_src_t', 'DISCH_NONE', 0),
  (46, 'disch_src_t', 'DISCH_REMOTE', 1),
  (46, 'od_src_t', 'OD_NONE', 0),
  (46, 'od_src_t', 'OD_REMOTE', 1),
  (46, 'od_src_t', 'OD_NETWORK', 2),
  (46, 'occ_src_t', 'OCC_NONE', 0),
  (46, 'occ_src_t', 'OCC_REMOTE', 1),
  (46, 'occ_src_t', 'OCC_NETWORK', 2),
  (46, 'space_src_t', 'SPACE_LOCAL', 0),
  (46, 'space_src_t', 'SPACE_REMOTE', 1),
  (46, 'space_src_t', 'SPACE_NETWORK', 2),
  (46, 'aux_op_t', 'AUX_TIME_OF_DAY', 0),
  (46, 'aux_op_t', 'AUX_ECONOMIZER', 1),
  (46, 'aux_op_t', 'AUX_DEHUMID_HOTGAS', 2),
  (46, 'aux_op_t', 'AUX_SIMPLE_DEHUMID', 3),
  (46, 'heat_cph_t', 'HEAT_3_CPH', 0),
  (46, 'heat_cph_t', 'HEAT_6_CPH', 1),
  (46, 'heat_cph_t', 'HEAT_9_CPH', 2),
  (46, 'heat_cph_t', 'HEAT_20_CPH', 3),
  (46, 'cool_cph_t', 'COOL_3_CPH', 0),
  (46, 'cool_cph_t', 'COOL_4_CPH', 1),
  (46, 'lockout_t', 'LOCKOUT_NONE', 0),
  (46, 'lockout_t', 'LOCKOUT_SETPOINTS', 1),
  (46, 'lockout_t', 'LOCKOUT_ALL', 2);

-- The loop, lockout, limit and recovery values: whole degrees Fahrenheit (or their differences),
-- seconds, percent and degrees per hour, most significant byte first.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nciConfigPts', 'heatControlBand', 0, 0, 1, 2, 1, 30, 1, ''),
  (46, 'nciConfigPts', 'coolControlBand', 1, 0, 1, 2, 1, 30, 1, ''),
  (46, 'nciConfigPts', 'heatIntegralTime', 2, 0, 2, 2, 0, 5000, 1, ''),
  (46, 'nciConfigPts', 'cooIIntegralTime', 4, 0, 2, 2, 0, 5000, 1, ''),
  (46, 'nciConfigPts', 'heatDerivTime', 6, 0, 2, 2, 0, 5000, 1, ''),
  (46, 'nciConfigPts', 'coolDerivTime', 8, 0, 2, 2, 0, 5000, 1, ''),
  (46, 'nciConfigPts', 'heatLockOutTemp', 10, 0, 1, 1, -40, 120, 1, ''),
  (46, 'nciConfigPts', 'dischAirHiTempLmt', 11, 0, 1, 2, 65, 140, 1, ''),
  (46, 'nciConfigPts', 'coolLockOutTemp', 12, 0, 1, 1, -40, 120, 1, ''),
  (46, 'nciConfigPts', 'dischAirLoTempLmt', 13, 0, 1, 2, 35, 60, 1, ''),
  (46, 'nciConfigPts', 'setPtMinHeat', 14, 0, 1, 2, 40, 90, 1, ''),
  (46, 'nciConfigPts', 'setPtMaxCool', 15, 0, 1, 2, 45, 99, 1, ''),
  (46, 'nciConfigPts', 'humidHighLimit', 16, 0, 1, 2, 0, 100, 1, ''),
  (46, 'nciConfigPts', 'humMinOnReset', 17, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciConfigPts', 'humTempReset', 18, 0, 1, 2, 0, 255, 1, ''),
  (46, 'nciConfigPts', 'clMinODTemp', 19, 0, 1, 1, -20, 100, 1, ''),
  (46, 'nciConfigPts', 'htMinODTemp', 20, 0, 1, 1, -20, 100, 1, ''),
  (46, 'nciConfigPts', 'clMaxODTemp', 21, 0, 1, 1, -20, 100, 1, ''),
  (46, 'nciConfigPts', 'htMaxODTemp', 22, 0, 1, 1, -20, 100, 1, ''),
  (46, 'nciConfigPts', 'clRateMin', 23, 0, 1, 2, 0, 20, 1, ''),
  (46, 'nciConfigPts', 'clRateMax', 24, 0, 1, 2, 0, 20, 1, ''),
  (46, 'nciConfigPts', 'htRateMin', 25, 0, 1, 2, 0, 20, 1, ''),
  (46, 'nciConfigPts', 'htRateMax', 26, 0, 1, 2, 0, 20, 1, '');

-- The daylight-saving period: months 1 to 12, days as codes (1 to 31, 32 the last day of the month,
-- 33 to 74 the first to fifth or last weekday); all zero: none.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nciDayLghtSav', 'springMonth', 0, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciDayLghtSav', 'springDay', 1, 0, 1, 2, 0, 74, 1, ''),
  (46, 'nciDayLghtSav', 'fallMonth', 2, 0, 1, 2, 0, 12, 1, ''),
  (46, 'nciDayLghtSav', 'fallDay', 3, 0, 1, 2, 0, 74, 1, '');

-- The fan switch the keypad page stores (SNVT_switch: value in half percent, state), the status
-- (manual control, and the control delays disabled while in override) and manual values the
-- diagnostic screen reads and sets, its manual-control request (SNVT_obj_request),
-- the four sensor inputs another controller may feed over the network, and the schedule output the
-- followers of the thermostat's schedule are bound to.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nviFanAuto',     19, 2, 0, 95,  0, 1, '0000', 'Fan Switch'),
  (46, 'nvoStatus',      20, 6, 1, 0,   0, 0, '000000000000', 'Thermostat Status'),
  (46, 'nviManValue',    22, 3, 0, 0,   0, 0, '000000', 'Manual Values'),
  (46, 'nviRequest',     23, 3, 0, 92,  0, 0, '000000', 'Object Request'),
  (46, 'nviSpaceTemp',   24, 2, 0, 105, 1, 0, '7fff', 'Space Temperature In'),
  (46, 'nviSpaceRH',     25, 2, 0, 81,  1, 0, '7fff', 'Space Humidity In'),
  (46, 'nviOutdoorTemp', 26, 2, 0, 105, 1, 0, '7fff', 'Outdoor Temperature In'),
  (46, 'nviOccSensor',   27, 1, 0, 109, 1, 0, 'ff', 'Occupancy Sensor In');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nviFanAuto', 'value', 0, 0, 1, 95, 2, 0, 200, 1, ''),
  (46, 'nviFanAuto', 'state', 1, 0, 1, 95, 1, -1, 1, 1, ''),
  (46, 'nvoStatus', 'manual_control', 0, 0, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nvoStatus', 'in_override', 0, 2, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'clAnalogValue', 0, 0, 1, 0, 2, 0, 200, 1, ''),
  (46, 'nviManValue', 'htAnalogValue', 1, 0, 1, 0, 2, 0, 200, 1, ''),
  (46, 'nviManValue', 'manFan', 2, 0, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manCool1', 2, 1, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manCool2', 2, 2, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manCool3', 2, 3, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manHeat1', 2, 4, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manHeat2', 2, 5, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manHeat3', 2, 6, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviManValue', 'manAux', 2, 7, 1, 0, 6, 0, 1, 1, ''),
  (46, 'nviRequest', 'object_id', 0, 0, 2, 92, 2, 0, 65535, 1, ''),
  (46, 'nviRequest', 'object_request', 2, 0, 1, 92, 2, 0, 255, 1, ''),
  (46, 'nviSpaceTemp', 'nviSpaceTemp', 0, 0, 2, 105, 1, -27317, 32767, 1, ''),
  (46, 'nviSpaceRH', 'nviSpaceRH', 0, 0, 2, 81, 1, 0, 32767, 1, ''),
  (46, 'nviOutdoorTemp', 'nviOutdoorTemp', 0, 0, 2, 105, 1, -27317, 32767, 1, ''),
  (46, 'nviOccSensor', 'nviOccSensor', 0, 0, 1, 109, 2, 0, 255, 1, '');
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (46, 'nviFanAuto', '0000', 2);

-- The device clock the monitor sheet shows (SNVT_time_stamp) and the general monitoring tab with the
-- bypass time, which the user may change there (its other points below).
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "FieldAliasName") VALUES
  (46, 'nvoTime', 'year',   0, 0, 2, 84, 95, 2, 'Year'),
  (46, 'nvoTime', 'month',  2, 0, 1, 84, 95, 2, 'Month'),
  (46, 'nvoTime', 'day',    3, 0, 1, 84, 95, 2, 'Day'),
  (46, 'nvoTime', 'hour',   4, 0, 1, 84, 95, 2, 'Hour'),
  (46, 'nvoTime', 'minute', 5, 0, 1, 84, 95, 2, 'Minute'),
  (46, 'nvoTime', 'second', 6, 0, 1, 84, 95, 2, 'Second');
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (46, 0, 'General', 0);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (46, 0, 0, 4, 'Bypass time', 'nciBypassTime', 'nciBypassTime', 2, 10, 12);

-- The relays, sensors and alarms the thermostat reports (one bit each), and the temperatures of
-- nvoData1 as the monitoring pages show them; the alarm and temperature page groups them.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoData2', 9, 4, 1, 0, 0, 0, '00000000', 'Thermostat Outputs');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "FieldDataType", "Data_Type", "Engg_Units", "FieldAliasName") VALUES
  (46, 'nvoData2', 'relayHeat1',    0, 0, 1, 7, 'k2410_on_off_t', 95, 'Relay W1'),
  (46, 'nvoData2', 'relayHeat2',    0, 1, 1, 7, 'k2410_on_off_t', 95, 'Relay W2'),
  (46, 'nvoData2', 'relayHeat3',    0, 2, 1, 7, 'k2410_on_off_t', 95, 'Relay W3'),
  (46, 'nvoData2', 'relayCool1',    0, 3, 1, 7, 'k2410_on_off_t', 95, 'Relay Y1'),
  (46, 'nvoData2', 'relayCool2',    0, 4, 1, 7, 'k2410_on_off_t', 95, 'Relay Y2'),
  (46, 'nvoData2', 'relayCool3',    0, 5, 1, 7, 'k2410_on_off_t', 95, 'Relay Y3'),
  (46, 'nvoData2', 'relayAux',      0, 6, 1, 7, 'k2410_on_off_t', 95, 'Aux Relay'),
  (46, 'nvoData2', 'dehumidActive', 1, 0, 1, 7, 'k2410_on_off_t', 95, 'Dehumidification'),
  (46, 'nvoData2', 'occSensor',     1, 1, 1, 7, 'k2410_on_off_t', 95, 'Occupancy Sensor'),
  (46, 'nvoData2', 'sensorAlarm',   1, 2, 1, 7, 'k2410_on_off_t', 95, 'Sensor Alarm'),
  (46, 'nvoData2', 'filterAlarm',   1, 3, 1, 7, 'k2410_on_off_t', 95, 'Filter Alarm'),
  (46, 'nvoData2', 'highTempAlarm', 1, 4, 1, 7, 'k2410_on_off_t', 95, 'High Temperature Alarm');
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (46, 'k2410_on_off_t', 'OFF', 0), (46, 'k2410_on_off_t', 'ON', 1);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (46, 2, 'Alarms', 1);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (7, 'Alarms', 46), (8, 'Temperatures', 46);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (46, 2, 0, 1, 'Sensor alarm',          'nvoData2', 'sensorAlarm',   1, 9, 7),
  (46, 2, 0, 2, 'Filter alarm',          'nvoData2', 'filterAlarm',   1, 9, 7),
  (46, 2, 0, 3, 'High temperature',      'nvoData2', 'highTempAlarm', 1, 9, 7),
  (46, 2, 0, 5, 'Space temperature',     'nvoData1', 'spaceTemp',     1, 8, 8),
  (46, 2, 0, 6, 'Discharge temperature', 'nvoData1', 'dischTemp',     1, 8, 8);

-- The manual occupancy override the set point page of the monitor sheet writes (255 none, 0
-- occupied, 1 unoccupied, 2 bypass, 3 standby).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nviOccManCmd', 11, 1, 0, 109, 0, 0, 'ff', 'Manual Occupancy');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "LowLimit", "HighLimit", "Scaling", "FieldAliasName") VALUES
  (46, 'nviOccManCmd', 'nviOccManCmd', 0, 0, 1, 109, 2, 0, 255, 1, '');

-- The set points and overrides page reads and writes these six NVs; the rows only name them.
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (46, 1, 'Setpoints/Override', 2);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (46, 1, 0, 0, 'Setpoints',       'nciSetpoints',  'occupied_cool',  1, 16, 0),
  (46, 1, 0, 1, 'Manual Occ',      'nviOccManCmd',  'nviOccManCmd',   1, 11, 0),
  (46, 1, 0, 2, 'System Switch',   'nviApplicMode', 'nviApplicMode',  1, 13, 0),
  (46, 1, 0, 3, 'Fan Switch',      'nviFanAuto',    'state',          1, 19, 0),
  (46, 1, 0, 4, 'In Override',     'nvoStatus',     'in_override',    1, 20, 0),
  (46, 1, 0, 5, 'Disable Delays',  'nviRequest',    'object_request', 1, 23, 0);

-- The summary: the relays by terminal, the sensors and the heating and cooling commands. The page
-- names each relay after what the thermostat's configuration puts on it and hides what it leaves
-- unused; the user chooses the rest.
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (46, 4, 'Summary', 400);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (46, 4, 0, 0,  'W1',               'nvoData2', 'relayHeat1',     1, 9, 0),
  (46, 4, 0, 1,  'W2',               'nvoData2', 'relayHeat2',     1, 9, 0),
  (46, 4, 0, 2,  'W3',               'nvoData2', 'relayHeat3',     1, 9, 0),
  (46, 4, 0, 3,  'Y1',               'nvoData2', 'relayCool1',     1, 9, 0),
  (46, 4, 0, 4,  'Y2',               'nvoData2', 'relayCool2',     1, 9, 0),
  (46, 4, 0, 5,  'Y3',               'nvoData2', 'relayCool3',     1, 9, 0),
  (46, 4, 0, 6,  'Aux Relay',        'nvoData2', 'relayAux',       1, 9, 0),
  (46, 4, 0, 7,  'Dehumidification', 'nvoData2', 'dehumidActive',  1, 9, 0),
  (46, 4, 0, 8,  'Occupancy Sensor', 'nvoData2', 'occSensor',      1, 9, 0),
  (46, 4, 0, 9,  'Space Temp',       'nvoData1', 'spaceTemp',      1, 8, 0),
  (46, 4, 0, 10, 'Discharge Temp',   'nvoData1', 'dischTemp',      1, 8, 0),
  (46, 4, 0, 11, 'Outdoor Temp',     'nvoData1', 'oDTemp',         1, 8, 0),
  (46, 4, 0, 12, 'Space Humidity',   'nvoData1', 'spaceHumidity',  1, 8, 0),
  (46, 4, 0, 13, 'Heating Command',  'nvoData1', 'percentCmdHeat', 1, 8, 0),
  (46, 4, 0, 14, 'Cooling Command',  'nvoData1', 'percentCmdCool', 1, 8, 0);

-- The general tab also shows, as the diagnostic screen reads them, the sensors, the heating and
-- cooling commands and whether the thermostat runs under manual control or an override (rows the
-- tab keeps in the order they stand here).
UPDATE "Controller_Field" SET "FieldDataType" = 7,
                              "Data_Type" = CASE "Field_Name" WHEN 'manual_control' THEN 'k2410_manual_t' ELSE 'k2410_on_off_t' END
WHERE "Controller_Type_ID" = 46 AND "NVName" = 'nvoStatus' AND "Field_Name" IN ('manual_control', 'in_override');
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (46, 'k2410_manual_t', 'Auto Mode', 0), (46, 'k2410_manual_t', 'Manual Mode', 1);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (9, 'Sensors', 46), (10, 'Commands', 46), (11, 'Mode and Status', 46), (12, 'Settings', 46);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (46, 0, 0, 0, 'Space temperature',     'nvoData1',  'spaceTemp',      1, 8, 9),
  (46, 0, 0, 1, 'Discharge temperature', 'nvoData1',  'dischTemp',      1, 8, 9),
  (46, 0, 0, 2, 'Outdoor temperature',   'nvoData1',  'oDTemp',         1, 8, 9),
  (46, 0, 0, 3, 'Space humidity',        'nvoData1',  'spaceHumidity',  1, 8, 9),
  (46, 0, 1, 0, 'Heating command',       'nvoData1',  'percentCmdHeat', 1, 8, 10),
  (46, 0, 1, 1, 'Cooling command',       'nvoData1',  'percentCmdCool', 1, 8, 10),
  (46, 0, 1, 2, 'Control',               'nvoStatus', 'manual_control', 1, 20, 11),
  (46, 0, 1, 3, 'Override',              'nvoStatus', 'in_override',    1, 20, 11);

-- The alarm output a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (46, 'nvoAlarmH', 47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- What an operator display shows of the controller (object kind 83); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (46, 83, 'nvoSpaceTemp', 0, 'K2410'),
  (46, 83, 'nvoData1', 1, 'K2410'),
  (46, 83, 'nvoData2', 2, 'K2410'),
  (46, 83, 'nvoStatus', 3, 'K2410'),
  (46, 83, 'nvoOccSchedule', 4, 'K2410'),
  (46, 83, 'nvoAlarmH', 5, 'K2410');
