-- Catalogue of the TK VFD (controller type 4).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (4,   'TK VFD',            'VFD',   'TK-VFD',       6, 'tkvfd.bmp',    'TKVFD_Controller', 0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (4, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (4, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (4, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (4, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, '');

-- Configuration: one 16-bit field per NV, named as the NV; the drive plug-in scales it.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (4, 'nciMaxSpeed', 1, 2, 0, 0, 0, 1, 0, 0, '0000', 'Maximum Motor Speed', 0),
  (4, 'nciMinSpeed', 2, 2, 0, 0, 0, 1, 0, 0, '0000', 'Minimum Motor Speed', 0),
  (4, 'nciNmlSpeed', 3, 2, 0, 0, 0, 1, 0, 0, '0000', 'Nominal Motor Speed', 0),
  (4, 'nciNmlFreq', 5, 2, 0, 0, 0, 1, 0, 0, '0258', 'Nominal Motor Frequency', 0),
  (4, 'nciSndHrtBt', 6, 2, 0, 0, 0, 1, 0, 0, '0000', 'Send Heartbeat', 0),
  (4, 'nciRcvHrtBt', 7, 2, 0, 0, 0, 1, 0, 0, '0000', 'Receive Heartbeat', 0),
  (4, 'nciDrvSpeedScale', 8, 2, 0, 0, 0, 1, 0, 0, '0000', 'Default Drive Speed Scale', 0),
  (4, 'nciRampUpTm', 9, 2, 0, 0, 0, 1, 0, 0, '012c', 'Acceleration Time', 0),
  (4, 'nciRampDownTm', 10, 2, 0, 0, 0, 1, 0, 0, '012c', 'Deceleration Time', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (4, 'nciMaxSpeed', 'nciMaxSpeed', 0, 0, 0, 0, 'Maximum Motor Speed'),
  (4, 'nciMinSpeed', 'nciMinSpeed', 0, 0, 0, 0, 'Minimum Motor Speed'),
  (4, 'nciNmlSpeed', 'nciNmlSpeed', 0, 0, 0, 0, 'Nominal Motor Speed'),
  (4, 'nciNmlFreq', 'nciNmlFreq', 0, 0, 0, 0, 'Nominal Motor Frequency'),
  (4, 'nciSndHrtBt', 'nciSndHrtBt', 0, 0, 0, 0, 'Send Heartbeat'),
  (4, 'nciRcvHrtBt', 'nciRcvHrtBt', 0, 0, 0, 0, 'Receive Heartbeat'),
  (4, 'nciDrvSpeedScale', 'nciDrvSpeedScale', 0, 0, 0, 0, 'Default Drive Speed Scale'),
  (4, 'nciRampUpTm', 'nciRampUpTm', 0, 0, 0, 0, 'Acceleration Time'),
  (4, 'nciRampDownTm', 'nciRampDownTm', 0, 0, 0, 0, 'Deceleration Time');

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (4, 'nciMaxSpeed', '0000', 2),
  (4, 'nciMinSpeed', '0000', 2),
  (4, 'nciNmlSpeed', '0000', 2),
  (4, 'nciNmlFreq', '0258', 2),
  (4, 'nciSndHrtBt', '0000', 2),
  (4, 'nciRcvHrtBt', '0000', 2),
  (4, 'nciDrvSpeedScale', '0000', 2),
  (4, 'nciRampUpTm', '012c', 2),
  (4, 'nciRampDownTm', '012c', 2);

-- Diagnostics: the fault code and the energy counter the drive reports, and the commands that reset them.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (4, 'nvoDrvFault', 37, 2, 1, 0, 0, 0, 0, 0, '0000', 'Fault Code', 0),
  (4, 'nvoDrvEnergy', 36, 2, 1, 0, 0, 0, 0, 0, '0000', 'Energy Counter', 0),
  (4, 'nviFaultReset', 11, 2, 0, 0, 0, 0, 0, 0, '0000', 'Fault Reset', 0),
  (4, 'nviCntrReset', 12, 2, 0, 0, 0, 0, 0, 0, '0000', 'Counter Reset', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (4, 'nvoDrvFault', 'value', 0, 0, 0, 0, 'Fault Code'),
  (4, 'nvoDrvEnergy', 'value', 0, 0, 0, 0, 'Energy Counter'),
  (4, 'nviFaultReset', 'value', 0, 0, 0, 0, 'Fault Reset'),
  (4, 'nviCntrReset', 'value', 0, 0, 0, 0, 'Counter Reset');

-- Monitoring pages: the fault code and energy counter the diagnostics screens read, and the drive
-- parameters it runs with. The pages read the fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2,
                              "Engg_Units" = CASE "NVName" WHEN 'nvoDrvEnergy' THEN 19 ELSE 95 END
WHERE "Controller_Type_ID" = 4 AND "NVName" IN ('nvoDrvFault', 'nvoDrvEnergy');
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.005, "Engg_Units" = 98
WHERE "Controller_Type_ID" = 4 AND "NVName" IN ('nciMaxSpeed', 'nciMinSpeed');
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2,
                              "Scaling" = CASE "NVName" WHEN 'nciNmlSpeed' THEN 1 ELSE 0.1 END,
                              "Engg_Units" = CASE "NVName" WHEN 'nciNmlSpeed' THEN 26 WHEN 'nciNmlFreq' THEN 27 ELSE 73 END
WHERE "Controller_Type_ID" = 4 AND "NVName" IN ('nciNmlSpeed', 'nciNmlFreq', 'nciRampUpTm', 'nciRampDownTm');
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (4, 0, 'Drive', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (2, 'Diagnostics', 4), (3, 'Parameters', 4);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (4, 0, 0, 0, 'Fault code',        'nvoDrvFault',     'value',         1, 37, 2),
  (4, 0, 0, 1, 'Energy counter',    'nvoDrvEnergy',    'value',         1, 36, 2),
  (4, 0, 1, 0, 'Maximum speed',     'nciMaxSpeed',     'nciMaxSpeed',   1, 1, 3),
  (4, 0, 1, 1, 'Minimum speed',     'nciMinSpeed',     'nciMinSpeed',   1, 2, 3),
  (4, 0, 1, 2, 'Nominal speed',     'nciNmlSpeed',     'nciNmlSpeed',   1, 3, 3),
  (4, 0, 1, 3, 'Nominal frequency', 'nciNmlFreq',      'nciNmlFreq',    1, 5, 3),
  (4, 0, 1, 4, 'Acceleration time', 'nciRampUpTm',     'nciRampUpTm',   1, 9, 3),
  (4, 0, 1, 5, 'Deceleration time', 'nciRampDownTm',   'nciRampDownTm', 1, 10, 3);

-- What an operator display shows of the controller (object kind 82); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (4, 82, 'nvoDrvEnergy', 0, 'TK VFD'),
  (4, 82, 'nvoDrvFault', 1, 'TK VFD');
