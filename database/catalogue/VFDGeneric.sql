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
