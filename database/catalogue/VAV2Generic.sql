-- Catalogue of the VAV II (controller type 3).

INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (3,   'VAV II',            'VN31',  'VN31-VAV2',   10, 'vav2.bmp',     'Flowbox',          2, 1, 2, 0, 15, 0, '');

-- Network variables common to the product range: in-use lock, device name, application version
-- (bytes 4 and 5 hold type and version), the program's version (bytes 4 and 5 major and minor, which
-- commissioning reads) and the firmware's at NV 20 (bytes 4 to 6 major, minor and build; a device
-- keeps both alike), and the file-transfer NVs at the triple whose in-use NV is 11
-- (request 17, the 12-byte file request, position 16, status 15), and the directory of the memory
-- files at NV 2, where the configuration file variables live.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (3, 'nroFileDirectory', 2, 8, 1, 0, 0, 0, 0, 0, '0000000000000000', 'File Directory', 0),
  (3, 'nviInUse', 11, 2, 0, 8, 0, 0, 0, 0, '0000', 'In Use', 0),
  (3, 'nviFileReq', 17, 12, 0, 73, 0, 0, 0, 0, '000000000000000000000000', 'File Request', 0),
  (3, 'nviFilePos', 16, 6, 0, 74, 0, 0, 0, 0, '000000000000', 'File Position', 0),
  (3, 'nvoFileStatus', 15, 22, 1, 75, 0, 0, 0, 0, '00000000000000000000000000000000000000000000', 'File Status', 0),
  (3, 'nciDeviceName', 4, 18, 0, 36, 0, 1, 0, 0, '000000000000000000000000000000000000', 'Device Name', 0),
  (3, 'nroPgmVer', 5, 6, 1, 0, 0, 0, 0, 0, '000000000200', 'Program Version', 0),
  (3, 'nroVersion', 20, 7, 1, 0, 0, 0, 0, 0, '00000000020000', 'Firmware Version', 0),
  (3, 'nciApplVer', 51, 6, 0, 0, 0, 1, 0, 0, '000000000000', 'Application Version', 0),
  (3, 'nvoIO', 44, 31, 1, 0, 0, 0, 0, 0, '00000000000000000000000000000000000000000000000000000000000000', 'IO Status', 0);

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldAliasName") VALUES
  (3, 'nviInUse', 'InUse', 0, 0, 0, 8, ''),
  (3, 'nciDeviceName', 'DeviceName', 0, 0, 18, 36, ''),
  (3, 'nvoIO', 'Model', 0, 0, 2, 0, ''),
  (3, 'nciApplVer', 'Time1', 0, 0, 0, 0, ''),
  (3, 'nciApplVer', 'ApplicationType', 4, 0, 0, 0, ''),
  (3, 'nciApplVer', 'VersionNumber', 5, 0, 0, 0, ''),
  (3, 'nroVersion', 'MajorVersion', 4, 0, 0, 0, ''),
  (3, 'nroVersion', 'MinorVersion', 5, 0, 0, 0, ''),
  (3, 'nroVersion', 'BuildVersion', 6, 0, 0, 0, '');

-- Application network variables.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nviSpaceTemp', 7,  2, 0, 105, 1, 0, '7fff', 'Remote Space Temperature'),
  (3, 'nciSetpoints', 9, 12, 0, 106, 0, 1, '08fc09c40af00834076c0640', 'Setpoints');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (3, 'nciSetpoints', 'OccCoolStPt',   0, 0, 0, 105, 62, 0, '', 'Occupied Cooling', 8, 3, 1, 10, 35),
  (3, 'nciSetpoints', 'OccHeatStPt',   6, 0, 0, 105, 62, 0, '', 'Occupied Heating', 8, 3, 4, 10, 35);
-- The other set points of the image (degrees C x 100), edited on the Control Parameters page.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (3, 'nciSetpoints', 'StbyCoolStPt',  2, 0, 0, 105, 1, '', 'Standby Cooling'),
  (3, 'nciSetpoints', 'UnOccCoolStPt', 4, 0, 0, 105, 1, '', 'Unoccupied Cooling'),
  (3, 'nciSetpoints', 'StbyHeatStPt',  8, 0, 0, 105, 1, '', 'Standby Heating'),
  (3, 'nciSetpoints', 'UnOccHeatStPt', 10, 0, 0, 105, 1, '', 'Unoccupied Heating');

-- The set points start in order: cooling 23, 25, 28 and heating 21, 19, 16 degrees C.
INSERT INTO "Config_NV" ("Controller_Type", "NVName", "NVValue", "NVSize") VALUES
  (3, 'nciDeviceName', '000000000000000000000000000000000000', 18),
  (3, 'nciApplVer',    '000000000000', 6),
  (3, 'nciSetpoints',  '08fc09c40af00834076c0640', 12);

-- The input that a VN36B global schedule drives (transfer mechanism 5 marks the schedule input).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Polled", "Offline", "Default_NVData", "AliasNVName", "TarnMechType") VALUES
  (3, 'nviTodEvent', 50, 4, 0, 128, 1, 0, 0, 0, '00000000', 'Occupancy Schedule', 5);

-- Demand-limit shed input, bound from the VN36B's "nvoDlcShed_<k>_0" when a load sheds the controller.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nviDlcShed', 25, 2, 0, 95, 1, 0, '0000', 'DLC Shed');

-- The configuration file variables in memory file 0: the pins and inputs, the configuration and the
-- plug-in's miscellaneous image (metric flow unit, pickup and duct-area names of up to 30 characters,
-- calibration flag), the setpoint, position and flow values of the Miscellaneous Parameters page, the
-- PID gains, and the flows and duct area of the Control Parameters page (each in the first two bytes
-- of four).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (3, 'nciIoSelect',       0, 2, 1,  0, 11, 1, 1),
  (3, 'nciConfig',         0, 2, 1, 11, 20, 1, 1),
  (3, 'Vav2Miscellaneous', 0, 2, 1, 31, 70, 1, 1),
  (3, 'nciAux1SetPt',      0, 2, 1, 101, 23, 1, 1),
  (3, 'nciAux2SetPt',      0, 2, 1, 124, 10, 1, 1),
  (3, 'nciMaxFlow',        0, 2, 1, 134, 4, 1, 1),
  (3, 'nciMinFlow',        0, 2, 1, 138, 4, 1, 1),
  (3, 'nciMaxFlowHeat',    0, 2, 1, 142, 4, 1, 1),
  (3, 'nciMinFlowStdby',   0, 2, 1, 146, 4, 1, 1),
  (3, 'nciDuctArea',       0, 2, 1, 150, 4, 1, 1);
-- What the device keeps of its own and the tool only reads or writes on the device, never
-- downloads: the three-point field calibration of the flow sensor (actual and apparent velocities,
-- 1/8 ft/min), the zero-flow correction (its top four bits) and the flow sensor's factory calibration
-- (its voltages at 0, 1 and 2 inches of water, 1/4096 V).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (3, 'nciFld3PtCal',         0, 2, 1, 154, 12, 0, 0),
  (3, 'nciFlowVoltOffsetS12', 0, 2, 1, 166, 2, 0, 0),
  (3, 'nciFactoryCal',        0, 2, 1, 264, 7, 0, 0);
-- What the pre-commission step works out for the download: the flow linearisation's sensor voltages
-- (1/32 V) and velocities (1/8 ft/min), and the send, receive and heartbeat times (0.1 s); and the
-- project's flow pickup table (pressures in inches of water, velocities in 1/8 ft/min).
INSERT INTO "Controller_File_Variable_Info" ("Type_ID", "Name", "FileIndex", "Class", "No_Of_Elements", "FileVarOffset",
                                             "FileVarLen", "Downloadable", "CopyOrNotCopy") VALUES
  (3, 'nciVoltsCal',      0, 2, 1, 168, 10, 1, 1),
  (3, 'nciFlowCal',       0, 2, 1, 178, 20, 1, 1),
  (3, 'nciNodeSendT',     0, 2, 1, 198, 2, 1, 1),
  (3, 'nciRcvHrtBt',      0, 2, 1, 200, 2, 1, 1),
  (3, 'nciSndHrtBt',      0, 2, 1, 202, 2, 1, 1),
  (3, 'Vav2MiscVolts',    0, 2, 1, 204, 40, 1, 1),
  (3, 'Vav2MiscVelocity', 0, 2, 1, 244, 20, 1, 1);
-- Defaults: nothing worked out yet, the times of a refresh of 55 s and a failure detection of 300 s,
-- and a pickup of the project's own until the engineer chooses one (0 to 2 inches of water, 0 to
-- 2540 ft/min).
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciVoltsCal',      '00000000000000000000', 3),
  ('nciFlowCal',       '0000000000000000000000000000000000000000', 3),
  ('nciNodeSendT',     '0226', 3),
  ('nciRcvHrtBt',      '0bb8', 3),
  ('nciSndHrtBt',      '0226', 3),
  ('Vav2MiscVolts',    '000000003ca3d70a3d4ccccd3dcccccd3e4ccccd3ecccccd3f19999a3f666666', 3),
  ('Vav2MiscVolts',    '3fb3333340000000', 3),
  ('Vav2MiscVelocity', '000007d00c801180190023502b70352042404f60', 3);
-- Defaults: damper open and close, three reheat stages and the series fan on pins 1 to 6, inputs
-- unused, the space input a wall module; normal override, motor times 90 s, PWM 25.5/0.0625/25.5625 s.
INSERT INTO "Controller_File_Variable_Data" ("FileVarName", "FileVarData", "Controller_Type_ID") VALUES
  ('nciIoSelect',       '000108090a0efffffff0ff', 3),
  ('nciConfig',         '02000000005a005a019800010199000000000000', 3),
  ('Vav2Miscellaneous', '0000000000000000000000000000000000000000000000000000000000000000', 3),
  ('Vav2Miscellaneous', '0000000000000000000000000000000000000000000000000000000000000000', 3),
  ('Vav2Miscellaneous', '000000000000', 3),
  ('nciAux1SetPt',      '1b802a800000006400c864c80064640006042400000000', 3),
  ('nciAux2SetPt',      '0c0fa000140960000000', 3),
  ('nciMaxFlow',        '01d80000', 3),
  ('nciMinFlow',        '005e0000', 3),
  ('nciMaxFlowHeat',    '008e0000', 3),
  ('nciMinFlowStdby',   '002f0000', 3),
  ('nciDuctArea',       '00fd0000', 3);

-- Fields of the configuration. Bit fields name their lowest bit and width; whole bytes and words have
-- size 0, texts their length.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (3, 'nciIoSelect', 'DigitalOut1Select', 0, 0, 0, 0, 0, '', 'Digital Output 1'),
  (3, 'nciIoSelect', 'DigitalOut2Select', 1, 0, 0, 0, 0, '', 'Digital Output 2'),
  (3, 'nciIoSelect', 'DigitalOut3Select', 2, 0, 0, 0, 0, '', 'Digital Output 3'),
  (3, 'nciIoSelect', 'DigitalOut4Select', 3, 0, 0, 0, 0, '', 'Digital Output 4'),
  (3, 'nciIoSelect', 'DigitalOut5Select', 4, 0, 0, 0, 0, '', 'Digital Output 5'),
  (3, 'nciIoSelect', 'DigitalOut6Select', 5, 0, 0, 0, 0, '', 'Digital Output 6'),
  (3, 'nciIoSelect', 'DigitalOut7Select', 6, 0, 0, 0, 0, '', 'Digital Output 7'),
  (3, 'nciIoSelect', 'DigitalOut8Select', 7, 0, 0, 0, 0, '', 'Digital Output 8'),
  (3, 'nciIoSelect', 'ResistiveIn1Select', 8, 0, 4, 0, 0, '', 'Analog Input 1'),
  (3, 'nciIoSelect', 'ResistiveIn2Select', 8, 4, 4, 0, 0, '', 'Analog Input 2'),
  (3, 'nciIoSelect', 'SpaceInSelect', 9, 0, 4, 0, 0, '', 'Space Temp Input'),
  (3, 'nciIoSelect', 'DigitalIn1Select', 9, 4, 4, 0, 0, '', 'Digital Input 1'),
  (3, 'nciIoSelect', 'DigitalIn2Select', 10, 0, 4, 0, 0, '', 'Digital Input 2'),
  (3, 'nciIoSelect', 'DigitalIn3Select', 10, 4, 4, 0, 0, '', 'Digital Input 3'),
  (3, 'nciConfig', 'PressureDependent', 0, 0, 1, 0, 0, '', 'Pressure Type'),
  (3, 'nciConfig', 'OverrideType', 0, 1, 2, 0, 0, '', 'Override Type'),
  (3, 'nciConfig', 'UseWallModStPt', 0, 3, 1, 0, 0, '', 'Use Wall Module Setpoint'),
  (3, 'nciConfig', 'FiftySixtyHz', 0, 4, 1, 0, 0, '', 'Line Frequency'),
  (3, 'nciConfig', 'OverridePriority', 0, 5, 1, 0, 0, '', 'Override Priority'),
  (3, 'nciConfig', 'ReheatPropControl', 0, 6, 1, 0, 0, '', 'Modulate Reheat Flow'),
  (3, 'nciConfig', 'ReHeatType', 1, 0, 0, 0, 0, '', 'Reheat Type'),
  (3, 'nciConfig', 'FlowControlType', 2, 0, 0, 0, 0, '', 'Flow Control Type'),
  (3, 'nciConfig', 'MornWarmType', 3, 0, 0, 0, 0, '', 'Morning Warmup Type'),
  (3, 'nciConfig', 'uiDamperMtrTimeS0', 4, 0, 0, 0, 0, '', 'Damper Motor Time'),
  (3, 'nciConfig', 'uiHeatMtrTimeS0', 6, 0, 0, 0, 0, '', 'Reheat Motor Time'),
  (3, 'nciConfig', 'siPwm100pcntS4', 8, 0, 0, 0, 1, '', 'PWM Full Scale'),
  (3, 'nciConfig', 'siPwm0pcntS4', 10, 0, 0, 0, 1, '', 'PWM Zero Scale'),
  (3, 'nciConfig', 'siPwmPeriodS4', 12, 0, 0, 0, 1, '', 'PWM Period'),
  (3, 'nciConfig', 'SpaceTempZeroCal', 14, 0, 0, 0, 1, '', 'Space Temp Offset'),
  (3, 'nciConfig', 'TempOffset1Cal', 16, 0, 0, 0, 1, '', 'Analog 1 Offset'),
  (3, 'nciConfig', 'TempOffset2Cal', 18, 0, 0, 0, 1, '', 'Analog 2 Offset'),
  (3, 'Vav2Miscellaneous', 'AsiaUnit', 0, 0, 0, 0, 0, '', 'Metric Flow Unit'),
  (3, 'Vav2Miscellaneous', 'FlowPickupName', 2, 0, 30, 0, 0, '', 'Flow Pickup Name'),
  (3, 'Vav2Miscellaneous', 'DuctAreaName', 32, 0, 30, 0, 0, '', 'Duct Area Name'),
  (3, 'Vav2Miscellaneous', 'CalibrationFlag', 62, 0, 0, 0, 0, '', 'Calibration Flag'),
  (3, 'nciAux1SetPt', 'StPtKnobLowLimit', 0, 0, 0, 0, 1, '', 'Setpoint Knob Low Limit'),
  (3, 'nciAux1SetPt', 'StPtKnobHighLimit', 2, 0, 0, 0, 1, '', 'Setpoint Knob High Limit'),
  (3, 'nciAux1SetPt', 'TrackModeOffset', 4, 0, 0, 0, 1, '', 'Flow Tracking Offset'),
  (3, 'nciAux1SetPt', 'WindowOpenPos', 6, 0, 0, 0, 0, '', 'Window Open Position'),
  (3, 'nciAux1SetPt', 'ReHeatDamperPos', 7, 0, 0, 0, 0, '', 'Reheat Damper Position'),
  (3, 'nciAux1SetPt', 'MinDamperPos', 8, 0, 0, 0, 0, '', 'Minimum Damper Position'),
  (3, 'nciAux1SetPt', 'MaxDamperPos', 9, 0, 0, 0, 0, '', 'Maximum Damper Position'),
  (3, 'nciAux1SetPt', 'StdbyDamperPos', 10, 0, 0, 0, 0, '', 'Standby Damper Position'),
  (3, 'nciAux1SetPt', 'Pressurize%', 11, 0, 0, 0, 0, '', 'Pressurize Position'),
  (3, 'nciAux1SetPt', 'DePressurize%', 12, 0, 0, 0, 0, '', 'Depressurize Position'),
  (3, 'nciAux1SetPt', 'NightPurge%', 13, 0, 0, 0, 0, '', 'Night Purge Position'),
  (3, 'nciAux1SetPt', 'MornWarm%', 14, 0, 0, 0, 0, '', 'Morning Warmup Position'),
  (3, 'nciAux1SetPt', 'PeriphMinPos', 15, 0, 0, 0, 0, '', 'Peripheral Minimum Position'),
  (3, 'nciAux1SetPt', 'DlcBumpTemp', 16, 0, 0, 0, 0, '', 'Demand Limit Offset'),
  (3, 'nciAux1SetPt', 'TempRampRate', 17, 0, 0, 0, 0, '', 'Temperature Ramp Rate'),
  (3, 'nciAux1SetPt', 'BypassTime', 18, 0, 0, 0, 0, '', 'Bypass Time'),
  (3, 'nciAux1SetPt', 'FanEnableFlow', 19, 0, 0, 0, 0, '', 'Fan Enable Flow'),
  (3, 'nciAux1SetPt', 'FreshAirRequired', 21, 0, 0, 0, 0, '', 'Fresh Air Required'),
  (3, 'nciAux2SetPt', 'TrCoolGain', 0, 0, 0, 0, 0, '', 'Cooling Throttling Range'),
  (3, 'nciAux2SetPt', 'ItCoolGain', 1, 0, 0, 0, 1, '', 'Cooling Integral Time'),
  (3, 'nciAux2SetPt', 'DtCoolGain', 3, 0, 0, 0, 0, '', 'Cooling Derivative Time'),
  (3, 'nciAux2SetPt', 'TrHeatGain', 4, 0, 0, 0, 0, '', 'Heating Throttling Range'),
  (3, 'nciAux2SetPt', 'ItHeatGain', 5, 0, 0, 0, 1, '', 'Heating Integral Time'),
  (3, 'nciAux2SetPt', 'DtHeatGain', 7, 0, 0, 0, 0, '', 'Heating Derivative Time'),
  (3, 'nciAux2SetPt', 'DamperDrive0', 8, 0, 1, 0, 0, '', 'Damper Drive 0'),
  (3, 'nciAux2SetPt', 'DamperDrive1', 8, 1, 1, 0, 0, '', 'Damper Drive 1'),
  (3, 'nciAux2SetPt', 'DamperDrive2', 8, 2, 1, 0, 0, '', 'Damper Drive 2'),
  (3, 'nciAux2SetPt', 'DamperDrive3', 8, 3, 1, 0, 0, '', 'Damper Drive 3'),
  (3, 'nciAux2SetPt', 'DamperDrive4', 8, 4, 1, 0, 0, '', 'Damper Drive 4'),
  (3, 'nciAux2SetPt', 'DamperDrive5', 8, 5, 1, 0, 0, '', 'Damper Drive 5'),
  (3, 'nciAux2SetPt', 'DamperDrive6', 8, 6, 1, 0, 0, '', 'Damper Drive 6'),
  (3, 'nciAux2SetPt', 'DamperDrive7', 8, 7, 1, 0, 0, '', 'Damper Drive 7'),
  (3, 'nciAux2SetPt', 'DamperDrive8', 9, 0, 1, 0, 0, '', 'Damper Drive 8'),
  (3, 'nciAux2SetPt', 'DamperDrive9', 9, 1, 1, 0, 0, '', 'Damper Drive 9'),
  (3, 'nciMaxFlow', 'MaxFlow', 0, 0, 0, 0, 0, '', 'Maximum Flow'),
  (3, 'nciMinFlow', 'MinFlow', 0, 0, 0, 0, 0, '', 'Minimum Flow'),
  (3, 'nciMaxFlowHeat', 'MaxFlowReHeat', 0, 0, 0, 0, 0, '', 'Maximum Reheat Flow'),
  (3, 'nciMinFlowStdby', 'MinFlowStdby', 0, 0, 0, 0, 0, '', 'Standby Flow'),
  (3, 'nciDuctArea', 'DuctArea', 0, 0, 0, 0, 0, '', 'Duct Area'),
  (3, 'nciFld3PtCal', 'CalActualLow', 0, 0, 0, 0, 1, '', 'Actual Low Velocity'),
  (3, 'nciFld3PtCal', 'CalApparentLow', 2, 0, 0, 0, 1, '', 'Apparent Low Velocity'),
  (3, 'nciFld3PtCal', 'CalActualMid', 4, 0, 0, 0, 1, '', 'Actual Mid Velocity'),
  (3, 'nciFld3PtCal', 'CalApparentMid', 6, 0, 0, 0, 1, '', 'Apparent Mid Velocity'),
  (3, 'nciFld3PtCal', 'CalActualHi', 8, 0, 0, 0, 1, '', 'Actual High Velocity'),
  (3, 'nciFld3PtCal', 'CalApparentHi', 10, 0, 0, 0, 1, '', 'Apparent High Velocity'),
  (3, 'nciFlowVoltOffsetS12', 'ZeroFlowCorrection', 0, 0, 0, 0, 1, '', 'Zero Flow Correction');
-- The flow sensor's calibration, linearisation, times and the pickup table.
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName") VALUES
  (3, 'nciFactoryCal', 'FlowVoltZero', 0, 0, 0, 0, 1, '', 'Flow Volts at Zero'),
  (3, 'nciFactoryCal', 'FlowVoltMid', 2, 0, 0, 0, 1, '', 'Flow Volts at Mid'),
  (3, 'nciFactoryCal', 'FlowVoltHigh', 4, 0, 0, 0, 1, '', 'Flow Volts at High'),
  (3, 'nciFactoryCal', 'FlowOffsetCal', 6, 0, 0, 0, 0, '', 'Flow Offset Calibration'),
  (3, 'nciVoltsCal', 'FlowCalVolts0', 0, 0, 0, 0, 0, '', 'Flow Calibration Volts 0'),
  (3, 'nciVoltsCal', 'FlowCalVolts1', 1, 0, 0, 0, 0, '', 'Flow Calibration Volts 1'),
  (3, 'nciVoltsCal', 'FlowCalVolts2', 2, 0, 0, 0, 0, '', 'Flow Calibration Volts 2'),
  (3, 'nciVoltsCal', 'FlowCalVolts3', 3, 0, 0, 0, 0, '', 'Flow Calibration Volts 3'),
  (3, 'nciVoltsCal', 'FlowCalVolts4', 4, 0, 0, 0, 0, '', 'Flow Calibration Volts 4'),
  (3, 'nciVoltsCal', 'FlowCalVolts5', 5, 0, 0, 0, 0, '', 'Flow Calibration Volts 5'),
  (3, 'nciVoltsCal', 'FlowCalVolts6', 6, 0, 0, 0, 0, '', 'Flow Calibration Volts 6'),
  (3, 'nciVoltsCal', 'FlowCalVolts7', 7, 0, 0, 0, 0, '', 'Flow Calibration Volts 7'),
  (3, 'nciVoltsCal', 'FlowCalVolts8', 8, 0, 0, 0, 0, '', 'Flow Calibration Volts 8'),
  (3, 'nciVoltsCal', 'FlowCalVolts9', 9, 0, 0, 0, 0, '', 'Flow Calibration Volts 9'),
  (3, 'nciFlowCal', 'FlowCalFpm0', 0, 0, 0, 0, 1, '', 'Flow Calibration Velocity 0'),
  (3, 'nciFlowCal', 'FlowCalFpm1', 2, 0, 0, 0, 1, '', 'Flow Calibration Velocity 1'),
  (3, 'nciFlowCal', 'FlowCalFpm2', 4, 0, 0, 0, 1, '', 'Flow Calibration Velocity 2'),
  (3, 'nciFlowCal', 'FlowCalFpm3', 6, 0, 0, 0, 1, '', 'Flow Calibration Velocity 3'),
  (3, 'nciFlowCal', 'FlowCalFpm4', 8, 0, 0, 0, 1, '', 'Flow Calibration Velocity 4'),
  (3, 'nciFlowCal', 'FlowCalFpm5', 10, 0, 0, 0, 1, '', 'Flow Calibration Velocity 5'),
  (3, 'nciFlowCal', 'FlowCalFpm6', 12, 0, 0, 0, 1, '', 'Flow Calibration Velocity 6'),
  (3, 'nciFlowCal', 'FlowCalFpm7', 14, 0, 0, 0, 1, '', 'Flow Calibration Velocity 7'),
  (3, 'nciFlowCal', 'FlowCalFpm8', 16, 0, 0, 0, 1, '', 'Flow Calibration Velocity 8'),
  (3, 'nciFlowCal', 'FlowCalFpm9', 18, 0, 0, 0, 1, '', 'Flow Calibration Velocity 9'),
  (3, 'nciNodeSendT', 'NodeObjSendT', 0, 0, 0, 0, 0, '', 'Node Send Time'),
  (3, 'nciRcvHrtBt', 'VavObjRcvT', 0, 0, 0, 0, 0, '', 'Receive Heartbeat'),
  (3, 'nciSndHrtBt', 'VavObjSendT', 0, 0, 0, 0, 0, '', 'Send Heartbeat'),
  (3, 'Vav2MiscVolts', 'Volts1', 0, 0, 0, 0, 3, '', 'Pickup Pressure 1'),
  (3, 'Vav2MiscVolts', 'Volts2', 4, 0, 0, 0, 3, '', 'Pickup Pressure 2'),
  (3, 'Vav2MiscVolts', 'Volts3', 8, 0, 0, 0, 3, '', 'Pickup Pressure 3'),
  (3, 'Vav2MiscVolts', 'Volts4', 12, 0, 0, 0, 3, '', 'Pickup Pressure 4'),
  (3, 'Vav2MiscVolts', 'Volts5', 16, 0, 0, 0, 3, '', 'Pickup Pressure 5'),
  (3, 'Vav2MiscVolts', 'Volts6', 20, 0, 0, 0, 3, '', 'Pickup Pressure 6'),
  (3, 'Vav2MiscVolts', 'Volts7', 24, 0, 0, 0, 3, '', 'Pickup Pressure 7'),
  (3, 'Vav2MiscVolts', 'Volts8', 28, 0, 0, 0, 3, '', 'Pickup Pressure 8'),
  (3, 'Vav2MiscVolts', 'Volts9', 32, 0, 0, 0, 3, '', 'Pickup Pressure 9'),
  (3, 'Vav2MiscVolts', 'Volts10', 36, 0, 0, 0, 3, '', 'Pickup Pressure 10'),
  (3, 'Vav2MiscVelocity', 'Velocity1', 0, 0, 0, 0, 0, '', 'Pickup Velocity 1'),
  (3, 'Vav2MiscVelocity', 'Velocity2', 2, 0, 0, 0, 0, '', 'Pickup Velocity 2'),
  (3, 'Vav2MiscVelocity', 'Velocity3', 4, 0, 0, 0, 0, '', 'Pickup Velocity 3'),
  (3, 'Vav2MiscVelocity', 'Velocity4', 6, 0, 0, 0, 0, '', 'Pickup Velocity 4'),
  (3, 'Vav2MiscVelocity', 'Velocity5', 8, 0, 0, 0, 0, '', 'Pickup Velocity 5'),
  (3, 'Vav2MiscVelocity', 'Velocity6', 10, 0, 0, 0, 0, '', 'Pickup Velocity 6'),
  (3, 'Vav2MiscVelocity', 'Velocity7', 12, 0, 0, 0, 0, '', 'Pickup Velocity 7'),
  (3, 'Vav2MiscVelocity', 'Velocity8', 14, 0, 0, 0, 0, '', 'Pickup Velocity 8'),
  (3, 'Vav2MiscVelocity', 'Velocity9', 16, 0, 0, 0, 0, '', 'Pickup Velocity 9'),
  (3, 'Vav2MiscVelocity', 'Velocity10', 18, 0, 0, 0, 0, '', 'Pickup Velocity 10');

-- What the calibration and diagnosis screens read and command on the device: the box's data (its
-- second byte the controller mode; temperatures in 1/128 degree F, flows in l/s, the damper in half
-- percent), the flow sensor's readings in nvoIO (1/8 ft/min), the manual flow override, the manual
-- outputs, the diagnostic inputs and readings with the limits a reading is shown within (degrees F,
-- l/s), and the manual-mode command (2 manual, 0 automatic).
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nviManOverride', 8,  5, 0, 0, 0, 0, '0000000000', 'Manual Override'),
  (3, 'nviManualMode',  24, 1, 0, 0, 0, 0, '00', 'Manual Mode'),
  (3, 'nviManValue',    34, 6, 0, 0, 0, 0, '000000000000', 'Manual Values'),
  (3, 'nvoCtlDataG',    41, 31, 1, 0, 0, 0, '00000000000000000000000000000000000000000000000000000000000000', 'Diagnostic Data'),
  (3, 'nvoData',        42, 31, 1, 0, 0, 0, '00000000000000000000000000000000000000000000000000000000000000', 'Box Data');

INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "FieldDataType", "Data_Type", "FieldAliasName", "LowLimit", "HighLimit") VALUES
  (3, 'nvoData', 'ControllerMode',   1, 0, 0, 0, 2, '', 'Controller Mode', 0, 0),
  (3, 'nvoData', 'SpaceTemp',        2, 0, 0, 0, 1, '', 'Space Temperature', 0, 0),
  (3, 'nvoData', 'BoxFlowControlPt', 4, 0, 0, 0, 2, '', 'Flow Control Point', 0, 0),
  (3, 'nvoData', 'BoxFlow',          6, 0, 0, 0, 2, '', 'Box Flow', 0, 0),
  (3, 'nvoData', 'DamperPos',        8, 0, 0, 0, 2, '', 'Damper Position', 0, 0),
  (3, 'nvoData', 'DischargeTemp',   10, 0, 0, 0, 1, '', 'Discharge Temperature', 0, 0),
  (3, 'nvoData', 'SupplyTemp',      12, 0, 0, 0, 1, '', 'Supply Temperature', 0, 0),
  (3, 'nvoIO', 'FlowSensor',         2, 0, 0, 0, 1, '', 'Flow Sensor Velocity', 0, 6000),
  (3, 'nvoIO', 'FlowUncorrected',    4, 0, 0, 0, 1, '', 'Uncorrected Velocity', 0, 6000),
  (3, 'nviManOverride', 'ManualState', 0, 0, 0, 0, 2, '', 'Manual State', 0, 0),
  (3, 'nviManOverride', 'ManualFlow',  1, 0, 0, 0, 2, '', 'Manual Flow', 0, 0),
  (3, 'nviManualMode', 'ManualMode',   0, 0, 0, 0, 2, '', 'Manual Mode', 0, 0),
  (3, 'nviManValue', 'ManDamperPos',    0, 0, 0, 0, 2, '', 'Manual Damper Position', 0, 200),
  (3, 'nviManValue', 'ManReheatPos',    1, 0, 0, 0, 2, '', 'Manual Reheat Position', 0, 200),
  (3, 'nviManValue', 'ManPeripHeatPos', 2, 0, 0, 0, 2, '', 'Manual Peripheral Heat Position', 0, 200),
  (3, 'nviManValue', 'ManFanSpeed',     3, 0, 0, 0, 2, '', 'Manual Fan Speed', 0, 200),
  (3, 'nviManValue', 'ManHeat1ON',      4, 0, 1, 0, 6, '', 'Manual Reheat Stage 1', 0, 1),
  (3, 'nviManValue', 'ManHeat2ON',      4, 1, 1, 0, 6, '', 'Manual Reheat Stage 2', 0, 1),
  (3, 'nviManValue', 'ManHeat3ON',      4, 2, 1, 0, 6, '', 'Manual Reheat Stage 3', 0, 1),
  (3, 'nviManValue', 'ManPeriphHeatOn', 4, 3, 1, 0, 6, '', 'Manual Peripheral Heat', 0, 1),
  (3, 'nviManValue', 'ManFanOn',        4, 4, 1, 0, 6, '', 'Manual Fan', 0, 1),
  (3, 'nviManValue', 'ManFreeOn',       4, 5, 1, 0, 6, '', 'Manual Free Output', 0, 1),
  (3, 'nviManValue', 'ManAuxOn',        4, 6, 1, 0, 6, '', 'Manual Auxiliary Output', 0, 1),
  (3, 'nvoCtlDataG', 'gSpaceTemp',      0, 0, 0, 0, 1, '', 'Room Temperature', 30, 122),
  (3, 'nvoCtlDataG', 'gTempControlPt',  2, 0, 0, 0, 1, '', 'Temperature Set Point', 30, 122),
  (3, 'nvoCtlDataG', 'gSupplyTemp',     4, 0, 0, 0, 1, '', 'Supply Temperature', -40, 250),
  (3, 'nvoCtlDataG', 'gDischargeTemp',  6, 0, 0, 0, 1, '', 'Discharge Temperature', -40, 250),
  (3, 'nvoCtlDataG', 'gBoxFlow',        8, 0, 0, 0, 1, '', 'Supply Air Flow', 0, 5000),
  (3, 'nvoCtlDataG', 'gSenOcc',        10, 0, 0, 0, 2, '', 'Occupancy Sensor', 0, 1),
  (3, 'nvoCtlDataG', 'gWindowOpen',    11, 0, 1, 0, 6, '', 'Window Switch', 0, 1),
  (3, 'nvoCtlDataG', 'gHeatCoolSwitch', 11, 1, 1, 0, 6, '', 'Heat/Cool Changeover', 0, 1),
  (3, 'nvoCtlDataG', 'gMonSwitch',     11, 2, 1, 0, 6, '', 'Free Input', 0, 1);

-- What a wireless receiver's wall module feeds besides the space temperature (set point, occupancy
-- command) and the alarm output that a building manager's alarm input takes.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nviSetPoint',  45, 2, 0, 105, 1, 0, '7fff', 'Remote Set Point'),
  (3, 'nviManOcc', 46, 1, 0, 109, 1, 0, 'ff', 'Remote Occupancy Command'),
  (3, 'nvoAlarm',     47, 2, 1, 0, 1, 0, '0000', 'Alarm');

-- Monitoring pages, laid out as the diagnosis screen groups its readings: the temperatures, the air
-- flow and the box's mode and inputs, and the set points of the Control Parameters page, which the
-- user may change there. The pages read the fields by their kind, size, scale and unit.
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scale2" = 7, "Engg_Units" = 64
WHERE "Controller_Type_ID" = 3 AND (("NVName" = 'nvoCtlDataG' AND "Field_Name" IN ('gSpaceTemp', 'gTempControlPt',
                                                                                    'gSupplyTemp', 'gDischargeTemp'))
                                  OR ("NVName" = 'nvoData' AND "Field_Name" IN ('SpaceTemp', 'DischargeTemp', 'SupplyTemp')));
UPDATE "Controller_Field" SET "Size" = 2, "Engg_Units" = 87
WHERE "Controller_Type_ID" = 3 AND (("NVName" = 'nvoCtlDataG' AND "Field_Name" = 'gBoxFlow')
                                  OR ("NVName" = 'nvoData' AND "Field_Name" IN ('BoxFlowControlPt', 'BoxFlow')));
UPDATE "Controller_Field" SET "Size" = 1, "Scaling" = 0.5, "Engg_Units" = 98
WHERE "Controller_Type_ID" = 3 AND "NVName" = 'nvoData' AND "Field_Name" = 'DamperPos';
UPDATE "Controller_Field" SET "Size" = 2, "Scaling" = 0.125, "Engg_Units" = 77
WHERE "Controller_Type_ID" = 3 AND "NVName" = 'nvoIO' AND "Field_Name" = 'FlowSensor';
UPDATE "Controller_Field" SET "FieldDataType" = 1, "Size" = 2, "Scaling" = 0.01, "Engg_Units" = 62,
                              "LowLimit" = 10, "HighLimit" = 35
WHERE "Controller_Type_ID" = 3 AND "NVName" = 'nciSetpoints';
UPDATE "Controller_Field" SET "FieldDataType" = CASE WHEN "Field_Name" = 'gSenOcc' OR "NVName" <> 'nvoCtlDataG' THEN 8 ELSE 7 END,
                              "Size" = CASE WHEN "Field_Name" = 'gSenOcc' OR "NVName" <> 'nvoCtlDataG' THEN 1 ELSE "Size" END,
                              "Data_Type" = CASE "NVName" WHEN 'nvoCtlDataG' THEN 'vav_boolean_t'
                                                          WHEN 'nvoData' THEN 'vav_mode_t' ELSE 'vav_manual_mode_t' END
WHERE "Controller_Type_ID" = 3 AND (("NVName" = 'nvoCtlDataG' AND "Field_Name" IN ('gSenOcc', 'gWindowOpen',
                                                                                    'gHeatCoolSwitch', 'gMonSwitch'))
                                  OR ("NVName" = 'nvoData' AND "Field_Name" = 'ControllerMode')
                                  OR ("NVName" = 'nviManualMode' AND "Field_Name" = 'ManualMode'));
INSERT INTO "Enum" ("Controller_Type", "DataType", "EnumName", "EnumValue") VALUES
  (3, 'vav_boolean_t', 'False', 0), (3, 'vav_boolean_t', 'True', 1),
  (3, 'vav_manual_mode_t', 'Automatic', 0), (3, 'vav_manual_mode_t', 'Manual', 2),
  (3, 'vav_mode_t', 'Heat', 1), (3, 'vav_mode_t', 'Cool', 2), (3, 'vav_mode_t', 'Reheat', 3),
  (3, 'vav_mode_t', 'Morning Warm-up', 4), (3, 'vav_mode_t', 'Night Purge', 5), (3, 'vav_mode_t', 'Track Flow', 8),
  (3, 'vav_mode_t', 'Manual Position', 9), (3, 'vav_mode_t', 'Manual Flow', 10),
  (3, 'vav_mode_t', 'Freeze Protect', 11), (3, 'vav_mode_t', 'Starting Up', 14), (3, 'vav_mode_t', 'Manual', 16);
INSERT INTO "Controller_TabTitle" ("Controller_Type", "Tab_no", "Tab_title", "Template_Type") VALUES
  (3, 0, 'Box', 0), (3, 1, 'Setpoints', 0);
INSERT INTO "GroupBoxNames" ("ID", "GroupBoxName", "Controller_TypeID") VALUES
  (1, 'Temperatures', 3), (2, 'Air Flow', 3), (3, 'Mode and Status', 3), (4, 'Setpoints', 3);
INSERT INTO "Controller_monitoring" ("Controller_Type", "Tab_no", "Col_no", "Row_no", "Label", "NVName", "NVField",
                                     "Field_Type", "NVIndex", "GroupBoxID") VALUES
  (3, 0, 0, 0, 'Room temperature',      'nvoCtlDataG',   'gSpaceTemp',       1, 41, 1),
  (3, 0, 0, 1, 'Control setpoint',      'nvoCtlDataG',   'gTempControlPt',   1, 41, 1),
  (3, 0, 0, 2, 'Supply temperature',    'nvoCtlDataG',   'gSupplyTemp',      1, 41, 1),
  (3, 0, 0, 3, 'Discharge temperature', 'nvoCtlDataG',   'gDischargeTemp',   1, 41, 1),
  (3, 0, 0, 4, 'Supply air flow',       'nvoCtlDataG',   'gBoxFlow',         1, 41, 2),
  (3, 0, 0, 5, 'Flow setpoint',         'nvoData',       'BoxFlowControlPt', 1, 42, 2),
  (3, 0, 0, 6, 'Air velocity',          'nvoIO',         'FlowSensor',       1, 44, 2),
  (3, 0, 0, 7, 'Damper position',       'nvoData',       'DamperPos',        1, 42, 2),
  (3, 0, 1, 0, 'Controller mode',       'nvoData',       'ControllerMode',   1, 42, 3),
  (3, 0, 1, 1, 'Occupancy sensor',      'nvoCtlDataG',   'gSenOcc',          1, 41, 3),
  (3, 0, 1, 2, 'Window switch',         'nvoCtlDataG',   'gWindowOpen',      1, 41, 3),
  (3, 0, 1, 3, 'Heat/cool changeover',  'nvoCtlDataG',   'gHeatCoolSwitch',  1, 41, 3),
  (3, 0, 1, 4, 'Free input',            'nvoCtlDataG',   'gMonSwitch',       1, 41, 3),
  (3, 0, 1, 5, 'Manual mode',           'nviManualMode', 'ManualMode',       1, 24, 3),
  (3, 1, 0, 0, 'Occupied cooling',      'nciSetpoints',  'OccCoolStPt',      2, 9, 4),
  (3, 1, 0, 1, 'Standby cooling',       'nciSetpoints',  'StbyCoolStPt',     2, 9, 4),
  (3, 1, 0, 2, 'Unoccupied cooling',    'nciSetpoints',  'UnOccCoolStPt',    2, 9, 4),
  (3, 1, 0, 3, 'Occupied heating',      'nciSetpoints',  'OccHeatStPt',      2, 9, 4),
  (3, 1, 0, 4, 'Standby heating',       'nciSetpoints',  'StbyHeatStPt',     2, 9, 4),
  (3, 1, 0, 5, 'Unoccupied heating',    'nciSetpoints',  'UnOccHeatStPt',    2, 9, 4);

-- The status a building manager's alarm mapping binds beside the alarm output.
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (3, 'nvoStatus', 60, 6, 1, 0, 1, 0, '000000000000', 'Status');

-- The diagnostic readings a plant controller polls by object and attribute (object 5, a field each).
UPDATE "Controller_Field" SET "ObjectID" = 5, "AttributeID" = CASE "Field_Name"
    WHEN 'gSpaceTemp' THEN 1 WHEN 'gTempControlPt' THEN 2 WHEN 'gSupplyTemp' THEN 3 WHEN 'gDischargeTemp' THEN 4
    WHEN 'gBoxFlow' THEN 5 WHEN 'gSenOcc' THEN 6 WHEN 'gWindowOpen' THEN 7 WHEN 'gHeatCoolSwitch' THEN 8
    WHEN 'gMonSwitch' THEN 9 END
WHERE "Controller_Type_ID" = 3 AND "NVName" = 'nvoCtlDataG';

-- What an operator display shows of the controller (object kind 77); NV_Index is the point's
-- selection bit.
INSERT INTO "Logical_Object_Points" ("Controller_TypeID", "Logical_Object_Type_ID", "NV_Name", "NV_Index",
                                     "Logical_Object_Type_Name") VALUES
  (3, 77, 'nvoData', 0, 'VAV II'),
  (3, 77, 'nvoCtlDataG', 1, 'VAV II'),
  (3, 77, 'nvoIO', 2, 'VAV II'),
  (3, 77, 'nvoAlarm', 3, 'VAV II'),
  (3, 77, 'nvoStatus', 4, 'VAV II');
