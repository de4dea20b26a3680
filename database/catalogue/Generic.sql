-- Master catalogue "Generic.mdb" (type 255): every controller type, the engineering units, the
-- extension-record types, and the master list of projects and networks (empty when shipped).

-- Controller types. DLL_Name is the configuration plug-in; HasFileVariables says how the model's file
-- variables travel: 0 none, 1 LON file transfer, 2 memory file, 3 both.
INSERT INTO "Controller" ("Type_ID", "Type_Name", "Exten_Type", "Product_String", "No_Of_NVs", "Bitmap_File_Name",
                          "DLL_Name", "HasFileVariables", "ChannelType", "MajorVersion", "MinorVersion",
                          "AddrTableEntries", "MessageTags", "FirmwareFileName") VALUES
  (1,   'DEZAD',             'VN31',  'VN31-DEZAD',  10, 'dezad.bmp',    'Airhandler',       0, 1, 1, 0, 15, 0, ''),
  (3,   'VAV II',            'VN31',  'VN31-VAV2',   10, 'vav2.bmp',     'Flowbox',          2, 1, 2, 0, 15, 0, ''),
  (4,   'TK VFD',            'VFD',   'TK-VFD',       6, 'tkvfd.bmp',    'TKVFD_Controller', 0, 1, 1, 0, 15, 0, ''),
  (5,   'VN36A',             'HMR',   'VN36A-HMR',   10, 'vn36a.bmp',    'HMRDLL',           1, 1, 2, 4, 15, 1, ''),
  (6,   'Remote I/O',        'VN31',  'VN31-RIO',    10, 'rio.bmp',      'Remoteio',         2, 1, 1, 0, 15, 0, ''),
  (8,   'Keypane',           'KP',    'KEYPANE-1',    6, 'keypane.bmp',  'Keypane',          0, 1, 1, 0, 15, 0, ''),
  (10,  'FCU',               'VN31',  'VN31-FCU',    10, 'fcu.bmp',      'Fancoil',          0, 1, 1, 0, 15, 0, ''),
  (11,  'HYD',               'VN31',  'VN31-HYD',    10, 'hyd.bmp',      'Hydrix',           0, 1, 1, 0, 15, 0, ''),
  (19,  'UnitVent',          'VN31',  'VN31-UV',     10, 'uv.bmp',       'Ventrix',          2, 1, 1, 0, 15, 0, ''),
  (22,  'CHC',               'VN31',  'VN31-CHC',    10, 'chc.bmp',      'Chillceil',        0, 1, 1, 0, 15, 0, ''),
  (23,  'M5100',             'M5100', 'M5100',       10, 'm5100.bmp',    'M5100dll',         1, 1, 1, 0, 15, 0, ''),
  (30,  'VN36C',             'TDX',   'VN36C-TDX',   10, 'vn36c.bmp',    'VN36CController',  1, 1, 3, 0, 15, 1, ''),
  (34,  'M5170',             'M5170', 'M5170A',       8, 'm5170.bmp',    'Wavercv',          2, 1, 1, 0, 15, 0, ''),
  (35,  'Keypane 2.0',       'KP',    'KEYPANE-2',    8, 'keypane2.bmp', 'Keypane2',         2, 1, 2, 0, 15, 0, ''),
  (42,  'Tidewire',          'TW',    'TIDEWIRE',     6, 'tidewire.bmp', 'TWireConfig',      0, 1, 1, 0, 15, 0, 'TWire.hex'),
  (43,  'VN36B',             'VN36B', 'VN36B',       10, 'vn36b.bmp',    'vn36bconfig',      1, 1, 1, 0, 15, 1, ''),
  (46,  'K2410',             'K2410', 'K2410CS',     10, 'k2410.bmp',    'K2410CSdll',       1, 1, 1, 0, 15, 0, ''),
  (66,  'VFD',               'VFD',   'VFD',          6, 'vfd.bmp',      'Drivecfg',         0, 1, 1, 0, 15, 0, ''),
  (201, 'Serial LON adapter','RUDE',  'RUDE',         4, 'rude.bmp',     'ADAPTCFG',         0, 1, 1, 0, 15, 0, '');

-- Engineering units 1-20: metric and British texts, metric-to-British factor and offset.
INSERT INTO "Engg_Units" ("Engg_Units_ID", "MUnitEUnit", "BUnitEUnit", "FromMToB", "OffsetFromMToB") VALUES
  (1,  'DegC',   'DegF',   1.8,       32),
  (2,  'DeltaC', 'DeltaF', 1.8,       0),
  (3,  '%',      '%',      1,         0),
  (4,  '%RH',    '%RH',    1,         0),
  (5,  'Pa',     'inWC',   0.0040146, 0),
  (6,  'kPa',    'psi',    0.1450377, 0),
  (7,  'l/s',    'cfm',    2.1188800, 0),
  (8,  'm3/h',   'cfm',    0.5885778, 0),
  (9,  'm/s',    'fpm',    196.85039, 0),
  (10, 'kW',     'hp',     1.3410220, 0),
  (11, 'kWh',    'kBtu',   3.4121416, 0),
  (12, 'l/min',  'gpm',    0.2641720, 0),
  (13, 'ppm',    'ppm',    1,         0),
  (14, 'lux',    'fc',     0.0929030, 0),
  (15, 'V',      'V',      1,         0),
  (16, 'mA',     'mA',     1,         0),
  (17, 'Hz',     'Hz',     1,         0),
  (18, 's',      's',      1,         0),
  (19, 'min',    'min',    1,         0),
  (20, 'h',      'h',      1,         0);

-- Extension-record types: the short name by which plug-ins ask for a type.
INSERT INTO "ExtenRec_Type" ("ExtenRec_Type_Id", "ExtenRec_Acronym", "ExtenRec_Desc") VALUES
  (1,   'ADDRSNAP',  'Address table as last commissioned'),
  (2,   'NVSELSNAP', 'Selector table as last commissioned'),
  (100, 'AHUAOCUR',  'DEZAD analog output currents'),
  (101, 'HMRAIUNIT', 'VN36A analog-input unit texts'),
  (102, 'HMREXCNAM', 'VN36A exception names'),
  (103, 'HMRRTNAM',  'VN36A runtime log names'),
  (104, 'HMRTRDNAM', 'VN36A trend names'),
  (105, 'HMRBYPNAM', 'VN36A bypass log names'),
  (106, 'HMRDALNAM', 'VN36A digital alarm names'),
  (107, 'HMRAALNAM', 'VN36A analog alarm names'),
  (108, 'HMRLFUNIT', 'VN36A logic-function unit texts'),
  (109, 'HMRCLUNIT', 'VN36A control-loop unit texts'),
  (110, 'HMRDINAM',  'VN36A digital-input names with unit codes'),
  (200, 'INUNIT',    'Input unit settings'),
  (205, 'TDXUNIT5',  'VN36C unit records (205)'),
  (207, 'TDXMAIN',   'VN36C main sensor unit texts'),
  (208, 'TDXOBJ',    'VN36C object names and values'),
  (209, 'TDXRESET',  'VN36C reset sensor unit texts'),
  (210, 'TDXRECOV',  'VN36C recovery sensor unit texts'),
  (211, 'TDXUNIT11', 'VN36C unit records (211); the names of a wireless receiver''s sensors'),
  (212, 'KNOBUNIT',  'VAV II knob unit record'),
  (213, 'VN36BDNLD', 'VN36B download flags'),
  (214, 'VN36BDATE', 'VN36B stored modified dates'),
  (350, 'KP2SPLASH', 'Keypane 2.0 splash rows'' justifications');
