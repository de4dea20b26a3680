-- Rows a brand-new project file carries. Everything per network, subnet,
-- group or controller is created when that item is added.

-- Network ids are handed out as the stored value + 1, so the first is 1.
INSERT INTO "UniqueNetworkID" ("Unique ID") VALUES (0);

-- Next domain id and site id to try; values a network already uses are skipped.
INSERT INTO "UniqueDomainID" ("Next") VALUES (1);
INSERT INTO "UniqueSiteID" ("Next") VALUES (1);

-- The one connection-settings row (COM1, 38400 baud, direct, serial adapter):
-- settings can only be written into an existing row.
INSERT INTO "CommSettings" ("Port_No", "Baud_Rate", "NetworkInface", "ConnType") VALUES (1, 38400, 0, 0);

-- Default units per measurement type, in the order of the units catalogue's types: the Default Units
-- dialog pairs its entries with the catalogue's types by position and name.
INSERT INTO "DefaultUnits" ("Index","Name","DefaultBritishUnit","DefaultMetricUnit") VALUES
(1,'Flow',84,87),(2,'Velocity',76,74),(3,'Pressure',56,54),(4,'Temperature',64,62),(5,'Energy',20,19),
(6,'Mass Flow',147,42),(7,'Area',1,0),(8,'Length',33,31),(9,'Volume',79,82),(10,'Time',73,73),
(11,'Power',50,47),(12,'Voltage',5,5),(13,'Current',3,3),(14,'Resistance',4,4),(15,'Temperature Rate',93,91),
(16,'Enthalpy',148,125),(17,'Temperature Difference',144,143),(18,'Concentration',96,96),(19,'Percentage',98,98),
(20,'Rotational Speed',26,26),(21,'Humidity Ratio',28,28),(22,'Frequency',27,27),(23,'Illuminance',38,37),
(24,'Enthalpy Difference',219,218),(50,'Unassigned',95,95);
