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
