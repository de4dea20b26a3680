-- The flow-sensor database that every project of the installation shares: the flow pickup tables
-- of named sensor types, ten points each of a differential pressure (inches of water) and its air
-- velocity (ft/min), numbers kept as text. A name is unique without regard to letter case.
CREATE TABLE "Vav2FlowPickup" (
    "Sensr_ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Sensro_Name" TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "Diff_Press_1" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_2" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_3" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_4" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_5" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_6" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_7" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_8" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_9" TEXT NOT NULL DEFAULT '0.000000',
    "Diff_Press_10" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_1" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_2" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_3" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_4" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_5" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_6" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_7" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_8" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_9" TEXT NOT NULL DEFAULT '0.000000',
    "Valocity_10" TEXT NOT NULL DEFAULT '0.000000'
);
CREATE UNIQUE INDEX "Vav2FlowPickup_Sensro_Name" ON "Vav2FlowPickup" ("Sensro_Name" COLLATE NOCASE);

-- A few sensor types to start from.
INSERT INTO "Vav2FlowPickup" ("Sensro_Name", "Diff_Press_1", "Diff_Press_2", "Diff_Press_3", "Diff_Press_4", "Diff_Press_5", "Diff_Press_6", "Diff_Press_7", "Diff_Press_8", "Diff_Press_9", "Diff_Press_10", "Valocity_1", "Valocity_2", "Valocity_3", "Valocity_4", "Valocity_5", "Valocity_6", "Valocity_7", "Valocity_8", "Valocity_9", "Valocity_10") VALUES
  ('Ring Pickup 4-8 in', '0.000000', '0.010000', '0.030000', '0.060000', '0.100000', '0.200000', '0.400000', '0.700000', '1.200000', '2.000000', '0.000000', '240.000000', '416.000000', '588.000000', '759.000000', '1073.000000', '1518.000000', '2008.000000', '2629.000000', '3394.000000'),
  ('Cross Pickup 10-16 in', '0.000000', '0.020000', '0.050000', '0.100000', '0.200000', '0.350000', '0.550000', '0.800000', '1.200000', '1.800000', '0.000000', '368.000000', '581.000000', '822.000000', '1163.000000', '1538.000000', '1928.000000', '2326.000000', '2848.000000', '3488.000000'),
  ('Linear Averaging Probe', '0.000000', '0.020000', '0.050000', '0.100000', '0.200000', '0.400000', '0.700000', '1.000000', '1.500000', '2.000000', '0.000000', '283.000000', '447.000000', '632.000000', '894.000000', '1265.000000', '1673.000000', '2000.000000', '2449.000000', '2828.000000');
