-- Each query names the faults of the units catalogue; the build fails when one returns rows.

-- A unit whose measurement type is not in the catalogue.
SELECT 'unit without type', u."Name" FROM "EngineeringUnits" u
WHERE NOT EXISTS (SELECT 1 FROM "MeasurementTypes" t WHERE t."Index" = u."Index");

-- Unit indexes and names identify one unit each; lookups take the first match.
SELECT 'unit index twice', "EnggUnitIndex" FROM "EngineeringUnits" GROUP BY "EnggUnitIndex" HAVING COUNT(*) > 1;
SELECT 'unit name twice', "Name" FROM "EngineeringUnits" GROUP BY "Name" COLLATE BINARY HAVING COUNT(*) > 1;
SELECT 'type number twice', "Index" FROM "MeasurementTypes" GROUP BY "Index" HAVING COUNT(*) > 1;

SELECT 'bad unit system', "Name" FROM "EngineeringUnits" WHERE "EnggUnitType" NOT IN (0, 1, 2);
SELECT 'unit index outside the analog codes', "Name" FROM "EngineeringUnits" WHERE "EnggUnitIndex" NOT BETWEEN 0 AND 220;

-- Every measurement type has exactly one default native unit.
SELECT 'default native units', t."Name", COUNT(u."ID") FROM "MeasurementTypes" t
LEFT JOIN "EngineeringUnits" u ON u."Index" = t."Index" AND u."DefaultNative" <> 0
GROUP BY t."ID" HAVING COUNT(u."ID") <> 1;

-- Conversions join two known units of one measurement type, with a usable factor, once per pair
-- and in one direction only.
SELECT 'conversion of unknown unit', c."Index" FROM "EnggUnitsConversion" c
WHERE NOT EXISTS (SELECT 1 FROM "EngineeringUnits" u WHERE u."EnggUnitIndex" = c."FromIndex")
   OR NOT EXISTS (SELECT 1 FROM "EngineeringUnits" u WHERE u."EnggUnitIndex" = c."ToIndex");
SELECT 'conversion across types', c."Index" FROM "EnggUnitsConversion" c
JOIN "EngineeringUnits" f ON f."EnggUnitIndex" = c."FromIndex"
JOIN "EngineeringUnits" t ON t."EnggUnitIndex" = c."ToIndex"
WHERE f."Index" <> t."Index";
SELECT 'conversion to itself or zero factor', "Index" FROM "EnggUnitsConversion" WHERE "FromIndex" = "ToIndex" OR "Factor" = 0;
SELECT 'conversion stored twice', a."Index", b."Index" FROM "EnggUnitsConversion" a
JOIN "EnggUnitsConversion" b ON a."ID" < b."ID"
 AND ((a."FromIndex" = b."FromIndex" AND a."ToIndex" = b."ToIndex")
   OR (a."FromIndex" = b."ToIndex" AND a."ToIndex" = b."FromIndex"));
