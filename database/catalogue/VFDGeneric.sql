-- Catalogue of the VFD (controller type 66).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (66,  'VFD',               'VFD',   'VFD',          6, 'vfd.bmp',      'Drivecfg',         0, 1, 1, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), and the file-transfer NVs of models that move files.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (66, 'nviInUse', 0, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (66, 'nciDeviceName', 6, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (66, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (66, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, '');

-- Drive network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (66, 'nvoDrvSpeed',     1, 2, 1, 81, 1, 0, '0000', 'Drive Speed'),
  (66, 'nviDrvSpeedStpt', 2, 2, 0, 95, 1, 0, '0000', 'Drive Speed Setpoint'),
  (66, 'nvoDrvCurnt',     3, 2, 1,  1, 1, 0, '0000', 'Drive Current');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (66, 'nvoDrvSpeed',     'Speed', 0, 0, 0, 81, 98, 0, '', 'Drive Speed', 8, 1, 1, 0, 100),
  (66, 'nviDrvSpeedStpt', 'value', 0, 0, 0, 95, 98, 0, '', 'Speed Setpoint', 0, 2, 1, 0, 100),
  (66, 'nviDrvSpeedStpt', 'state', 1, 0, 0, 95, 95, 0, '', 'Run Command', 0, 2, 2, 0, 1),
  (66, 'nvoDrvCurnt',     'Current', 0, 0, 0, 1, 95, 0, '', 'Drive Current', 8, 3, 1, 0, 500);

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (66, 'nciDeviceName', '000000000000000000000000000000000000', 18);

-- Configuration: one 16-bit field per NV, named as the NV; the drive plug-in scales it.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (66, 'nciMaxSpeed', 7, 2, 0, 0, 0, 1, 0, 0, '0000', 'Maximum Motor Speed', 0),
  (66, 'nciMinSpeed', 8, 2, 0, 0, 0, 1, 0, 0, '0000', 'Minimum Motor Speed', 0),
  (66, 'nciNmlSpeed', 9, 2, 0, 0, 0, 1, 0, 0, '0000', 'Nominal Motor Speed', 0),
  (66, 'nciNmlFreq', 12, 2, 0, 0, 0, 1, 0, 0, '0258', 'Nominal Motor Frequency', 0),
  (66, 'nciSndHrtBt', 13, 2, 0, 0, 0, 1, 0, 0, '0000', 'Send Heartbeat', 0),
  (66, 'nciRcvHrtBt', 14, 2, 0, 0, 0, 1, 0, 0, '0000', 'Receive Heartbeat', 0),
  (66, 'nciSpeedDelta', 15, 2, 0, 0, 0, 1, 0, 0, '0000', 'Change in Motor Speed', 0),
  (66, 'nciCurrDlta', 16, 2, 0, 0, 0, 1, 0, 0, '0000', 'Change in Motor Current', 0),
  (66, 'nciPwrDelta', 17, 2, 0, 0, 0, 1, 0, 0, '0000', 'Change in Motor Power', 0),
  (66, 'nciEnrgyDlt', 18, 2, 0, 0, 0, 1, 0, 0, '0000', 'Change in Energy', 0),
  (66, 'nciParDelta', 19, 2, 0, 0, 0, 1, 0, 0, '0000', 'Change in Parameter Value', 0),
  (66, 'nciDrvSpeedScale', 20, 2, 0, 0, 0, 1, 0, 0, '0000', 'Default Drive Speed Scale', 0),
  (66, 'nciRampUpTm', 21, 2, 0, 0, 0, 1, 0, 0, '012c', 'Acceleration Time', 0),
  (66, 'nciRampDownTm', 22, 2, 0, 0, 0, 1, 0, 0, '012c', 'Deceleration Time', 0),
  (66, 'NciParInPt', 23, 2, 0, 0, 0, 1, 0, 0, '0000', 'Input Parameter Address', 0),
  (66, 'NciParOutPt', 24, 2, 0, 0, 0, 1, 0, 0, '0000', 'Output Parameter Address', 0),
  (66, 'NciEeprSave', 25, 1, 0, 0, 0, 1, 0, 0, '00', 'EEPROM Saving Options', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (66, 'nciMaxSpeed', 'nciMaxSpeed', 0, 0, 0, 0, 'Maximum Motor Speed'),
  (66, 'nciMinSpeed', 'nciMinSpeed', 0, 0, 0, 0, 'Minimum Motor Speed'),
  (66, 'nciNmlSpeed', 'nciNmlSpeed', 0, 0, 0, 0, 'Nominal Motor Speed'),
  (66, 'nciNmlFreq', 'nciNmlFreq', 0, 0, 0, 0, 'Nominal Motor Frequency'),
  (66, 'nciSndHrtBt', 'nciSndHrtBt', 0, 0, 0, 0, 'Send Heartbeat'),
  (66, 'nciRcvHrtBt', 'nciRcvHrtBt', 0, 0, 0, 0, 'Receive Heartbeat'),
  (66, 'nciSpeedDelta', 'nciSpeedDelta', 0, 0, 0, 0, 'Change in Motor Speed'),
  (66, 'nciCurrDlta', 'nciCurrDlta', 0, 0, 0, 0, 'Change in Motor Current'),
  (66, 'nciPwrDelta', 'nciPwrDelta', 0, 0, 0, 0, 'Change in Motor Power'),
  (66, 'nciEnrgyDlt', 'nciEnrgyDlt', 0, 0, 0, 0, 'Change in Energy'),
  (66, 'nciParDelta', 'nciParDelta', 0, 0, 0, 0, 'Change in Parameter Value'),
  (66, 'nciDrvSpeedScale', 'nciDrvSpeedScale', 0, 0, 0, 0, 'Default Drive Speed Scale'),
  (66, 'nciRampUpTm', 'nciRampUpTm', 0, 0, 0, 0, 'Acceleration Time'),
  (66, 'nciRampDownTm', 'nciRampDownTm', 0, 0, 0, 0, 'Deceleration Time'),
  (66, 'NciParInPt', 'NciParInPt', 0, 0, 0, 0, 'Input Parameter Address'),
  (66, 'NciParOutPt', 'NciParOutPt', 0, 0, 0, 0, 'Output Parameter Address'),
  (66, 'NciEeprSave', 'Bit7', 0, 7, 1, 0, 'Save Minimum Motor Speed'),
  (66, 'NciEeprSave', 'Bit6', 0, 6, 1, 0, 'Save Maximum Motor Speed'),
  (66, 'NciEeprSave', 'Bit5', 0, 5, 1, 0, 'Save Acceleration Time'),
  (66, 'NciEeprSave', 'Bit4', 0, 4, 1, 0, 'Save Deceleration Time'),
  (66, 'NciEeprSave', 'Bit3', 0, 3, 1, 0, 'Save Nominal Motor Frequency'),
  (66, 'NciEeprSave', 'Bit2', 0, 2, 1, 0, 'Save Nominal Motor Speed'),
  (66, 'NciEeprSave', 'Bit1', 0, 1, 1, 0, 'Save Parameter Change');

INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (66, 'nciMaxSpeed', '0000', 2),
  (66, 'nciMinSpeed', '0000', 2),
  (66, 'nciNmlSpeed', '0000', 2),
  (66, 'nciNmlFreq', '0258', 2),
  (66, 'nciSndHrtBt', '0000', 2),
  (66, 'nciRcvHrtBt', '0000', 2),
  (66, 'nciSpeedDelta', '0000', 2),
  (66, 'nciCurrDlta', '0000', 2),
  (66, 'nciPwrDelta', '0000', 2),
  (66, 'nciEnrgyDlt', '0000', 2),
  (66, 'nciParDelta', '0000', 2),
  (66, 'nciDrvSpeedScale', '0000', 2),
  (66, 'nciRampUpTm', '012c', 2),
  (66, 'nciRampDownTm', '012c', 2),
  (66, 'NciParInPt', '0000', 2),
  (66, 'NciParOutPt', '0000', 2),
  (66, 'NciEeprSave', '00', 1);

-- Diagnostics: the fault code and the energy counter the drive reports, and the commands that reset them.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (66, 'nvoDrvFault', 5, 2, 1, 0, 0, 0, 0, 0, '0000', 'Fault Code', 0),
  (66, 'nvoDrvEnergy', 4, 2, 1, 0, 0, 0, 0, 0, '0000', 'Energy Counter', 0),
  (66, 'nviFaultReset', 10, 1, 0, 0, 0, 0, 0, 0, '00', 'Fault Reset', 0),
  (66, 'nviCntrReset', 11, 1, 0, 0, 0, 0, 0, 0, '00', 'Counter Reset', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (66, 'nvoDrvFault', 'value', 0, 0, 0, 0, 'Fault Code'),
  (66, 'nvoDrvEnergy', 'value', 0, 0, 0, 0, 'Energy Counter'),
  (66, 'nviFaultReset', 'value', 0, 0, 0, 0, 'Fault Reset'),
  (66, 'nviCntrReset', 'value', 0, 0, 0, 0, 'Counter Reset');

-- Monitoring pages: the drive's speed, current and speed command, the fault code and energy counter
-- the diagnostics screens read, and the drive parameters it runs with. The pages read the fields by
-- their kind, size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.005
WHERE "Controller_Type_ID" = 66 AND "NVName" = 'nvoDrvSpeed' AND "Field_Name" = 'Speed';
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.1, "Engg_Units" = 3
WHERE "Controller_Type_ID" = 66 AND "NVName" = 'nvoDrvCurnt' AND "Field_Name" = 'Current';
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 1, "Scaling" = 0.5
WHERE "Controller_Type_ID" = 66 AND "NVName" = 'nviDrvSpeedStpt' AND "Field_Name" = 'value';
UPDATE "Controller_Field" SET "FieldDataType" = 8, "Size" = 1, "Data_Type" = 'vfd_run_t'
WHERE "Controller_Type_ID" = 66 AND "NVName" = 'nviDrvSpeedStpt' AND "Field_Name" = 'state';
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (66, 'vfd_run_t', 'OFF', 0), (66, 'vfd_run_t', 'ON', 1), (66, 'vfd_run_t', 'NUL', 255);
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2,
                              "Engg_Units" = CASE "NVName" WHEN 'nvoDrvEnergy' THEN 19 ELSE 95 END
WHERE "Controller_Type_ID" = 66 AND "NVName" IN ('nvoDrvFault', 'nvoDrvEnergy');
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.005, "Engg_Units" = 98
WHERE "Controller_Type_ID" = 66 AND "NVName" IN ('nciMaxSpeed', 'nciMinSpeed');
UPDATE "Controller_Field" SET "FieldDataType" = 2, "Size" = 2,
                              "Scaling" = CASE "NVName" WHEN 'nciNmlSpeed' THEN 1 ELSE 0.1 END,
                              "Engg_Units" = CASE "NVName" WHEN 'nciNmlSpeed' THEN 26 WHEN 'nciNmlFreq' THEN 27 ELSE 73 END
WHERE "Controller_Type_ID" = 66 AND "NVName" IN ('nciNmlSpeed', 'nciNmlFreq', 'nciRampUpTm', 'nciRampDownTm');
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (66, 0, 'Drive', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Status', 66), (2, 'Diagnostics', 66), (3, 'Parameters', 66);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (66, 0, 0, 0, 'Drive speed',       'nvoDrvSpeed',     'Speed',         1, 1, 1),
  (66, 0, 0, 1, 'Drive current',     'nvoDrvCurnt',     'Current',       1, 3, 1),
  (66, 0, 0, 2, 'Speed command',     'nviDrvSpeedStpt', 'value',         1, 2, 1),
  (66, 0, 0, 3, 'Run command',       'nviDrvSpeedStpt', 'state',         1, 2, 1),
  (66, 0, 0, 4, 'Fault code',        'nvoDrvFault',     'value',         1, 5, 2),
  (66, 0, 0, 5, 'Energy counter',    'nvoDrvEnergy',    'value',         1, 4, 2),
  (66, 0, 1, 0, 'Maximum speed',     'nciMaxSpeed',     'nciMaxSpeed',   1, 7, 3),
  (66, 0, 1, 1, 'Minimum speed',     'nciMinSpeed',     'nciMinSpeed',   1, 8, 3),
  (66, 0, 1, 2, 'Nominal speed',     'nciNmlSpeed',     'nciNmlSpeed',   1, 9, 3),
  (66, 0, 1, 3, 'Nominal frequency', 'nciNmlFreq',      'nciNmlFreq',    1, 12, 3),
  (66, 0, 1, 4, 'Acceleration time', 'nciRampUpTm',     'nciRampUpTm',   1, 21, 3),
  (66, 0, 1, 5, 'Deceleration time', 'nciRampDownTm',   'nciRampDownTm', 1, 22, 3);

-- What an operator display shows of the controller (object kind 78); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (66, 78, 'nvoDrvSpeed', 0, 'VFD'),
  (66, 78, 'nvoDrvCurnt', 1, 'VFD'),
  (66, 78, 'nvoDrvEnergy', 2, 'VFD'),
  (66, 78, 'nvoDrvFault', 3, 'VFD');
