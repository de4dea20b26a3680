-- Consistency of a catalogue file. Every query names the rows that contradict the rest of the file;
-- the build prints them and stops, so a self-contradicting catalogue never ships.

-- A field belongs to a network variable or a file variable of its type.
SELECT 'Controller_Field row ' || f."ID" || ': field "' || f."Field_Name" || '" names "' || f."NVName"
       || '", which is neither a network variable nor a file variable of type ' || f."Controller_Type_ID"
FROM "Controller_Field" f
WHERE NOT EXISTS (SELECT 1 FROM "Controller_NV" n
                  WHERE n."Controller_TypeID" = f."Controller_Type_ID" AND n."NV_Name" = f."NVName")
  AND NOT EXISTS (SELECT 1 FROM "Controller_File_Variable_Info" v
                  WHERE v."Type_ID" = f."Controller_Type_ID" AND v."Name" = f."NVName");

-- A field of a network variable starts inside it; a text or byte array (more than 8 of Size, so
-- counted in bytes) ends inside it.
SELECT 'Controller_Field row ' || f."ID" || ': field "' || f."Field_Name" || '" at byte ' || f."Byte_Offset"
       || ' size ' || f."Size" || ' lies outside "' || f."NVName" || '" of ' || n."NV_Size" || ' bytes'
FROM "Controller_Field" f
JOIN "Controller_NV" n ON n."Controller_TypeID" = f."Controller_Type_ID" AND n."NV_Name" = f."NVName"
WHERE f."Byte_Offset" < 0 OR f."Byte_Offset" >= n."NV_Size"
   OR (f."Size" > 8 AND f."Byte_Offset" + f."Size" > n."NV_Size");

-- A bit field stays inside its byte.
SELECT 'Controller_Field row ' || f."ID" || ': bit field "' || f."Field_Name" || '" of "' || f."NVName"
       || '" crosses its byte (bit ' || f."BitFieldOffset" || ', ' || f."Size" || ' bits)'
FROM "Controller_Field" f
WHERE f."BitFieldOffset" > 7 OR (f."BitFieldOffset" > 0 AND f."BitFieldOffset" + f."Size" > 8);

-- Two fields of one NV have different names.
SELECT 'Controller_Field row ' || f."ID" || ': field "' || f."Field_Name" || '" appears twice in "' || f."NVName" || '"'
FROM "Controller_Field" f
JOIN (SELECT "Controller_Type_ID", "NVName", "Field_Name", MIN("ID") AS "First" FROM "Controller_Field"
      GROUP BY "Controller_Type_ID", "NVName", "Field_Name" HAVING COUNT(*) > 1) g
  ON g."Controller_Type_ID" = f."Controller_Type_ID" AND g."NVName" = f."NVName"
 AND g."Field_Name" = f."Field_Name" AND f."ID" > g."First";

-- NV names and indexes are unique per type.
SELECT 'Controller_NV row "' || n."NV_Name" || '": index ' || n."NV_Index" || ' of type ' || n."Controller_TypeID"
       || ' is also used by "' || m."NV_Name" || '"'
FROM "Controller_NV" n
JOIN "Controller_NV" m ON m."Controller_TypeID" = n."Controller_TypeID" AND m."NV_Index" = n."NV_Index"
                      AND m.rowid < n.rowid;
SELECT 'Controller_NV row "' || n."NV_Name" || '": the name appears twice in type ' || n."Controller_TypeID"
FROM "Controller_NV" n
JOIN "Controller_NV" m ON m."Controller_TypeID" = n."Controller_TypeID" AND m."NV_Name" = n."NV_Name"
                      AND m.rowid < n.rowid;

-- A default value is hex text of exactly the NV's size, at most 32 bytes.
SELECT 'Controller_NV row "' || "NV_Name" || '": default value "' || "Default_NVData" || '" is not '
       || "NV_Size" || ' bytes of hex text'
FROM "Controller_NV"
WHERE "Default_NVData" <> ''
  AND (length("Default_NVData") <> 2 * "NV_Size" OR "Default_NVData" GLOB '*[^0-9A-Fa-f]*');
SELECT 'Controller_NV row "' || "NV_Name" || '": ' || "NV_Size" || ' bytes is more than a network variable holds'
FROM "Controller_NV" WHERE "NV_Size" > 32;

-- Every row of a model's tables belongs to a type that the file describes in "Controller".
SELECT 'Controller_NV row "' || n."NV_Name" || '": type ' || n."Controller_TypeID" || ' has no "Controller" row'
FROM "Controller_NV" n
WHERE NOT EXISTS (SELECT 1 FROM "Controller" c WHERE c."Type_ID" = n."Controller_TypeID");

-- A monitored point names an NV of its type with that NV's index (-1: a file variable).
SELECT 'Controller_monitoring row ' || m."ID" || ': "' || m."NVName" || '" is not in Controller_NV of type '
       || m."Controller_Type"
FROM "Controller_monitoring" m
WHERE m."NVIndex" <> -1
  AND NOT EXISTS (SELECT 1 FROM "Controller_NV" n
                  WHERE n."Controller_TypeID" = m."Controller_Type" AND n."NV_Name" = m."NVName");
SELECT 'Controller_monitoring row ' || m."ID" || ': "' || m."NVName" || '" has index ' || m."NVIndex"
       || ', Controller_NV says ' || n."NV_Index"
FROM "Controller_monitoring" m
JOIN "Controller_NV" n ON n."Controller_TypeID" = m."Controller_Type" AND n."NV_Name" = m."NVName"
WHERE m."NVIndex" <> -1 AND m."NVIndex" <> n."NV_Index";
SELECT 'Controller_monitoring row ' || m."ID" || ': file variable "' || m."NVName" || '" is not in '
       || 'Controller_File_Variable_Info of type ' || m."Controller_Type"
FROM "Controller_monitoring" m
WHERE m."NVIndex" = -1
  AND NOT EXISTS (SELECT 1 FROM "Controller_File_Variable_Info" v
                  WHERE v."Type_ID" = m."Controller_Type" AND v."Name" = m."NVName");
SELECT 'Controller_monitoring row ' || m."ID" || ': field "' || m."NVField" || '" is not a field of "' || m."NVName" || '"'
FROM "Controller_monitoring" m
WHERE NOT EXISTS (SELECT 1 FROM "Controller_Field" f
                  WHERE f."Controller_Type_ID" = m."Controller_Type" AND f."NVName" = m."NVName"
                    AND f."Field_Name" = m."NVField");
-- A page shows a value (1), a number the user may change (2) or an enumeration the user may choose
-- from (3); the user changes only what the device takes in, never an output.
SELECT 'Controller_monitoring row ' || m."ID" || ': field type ' || m."Field_Type" || ' is not 1, 2 or 3'
FROM "Controller_monitoring" m WHERE m."Field_Type" NOT IN (1, 2, 3);
SELECT 'Controller_monitoring row ' || m."ID" || ': "' || m."NVName" || '" is an output, and field type '
       || m."Field_Type" || ' would write it'
FROM "Controller_monitoring" m
JOIN "Controller_NV" n ON n."Controller_TypeID" = m."Controller_Type" AND n."NV_Name" = m."NVName"
WHERE m."Field_Type" IN (2, 3) AND m."NVIndex" <> -1 AND n."Direction" = 1;

-- Configuration-NV defaults name NVs of the type and fit them.
SELECT 'Config_NV row ' || c."ID" || ': "' || c."NVName" || '" is not in Controller_NV of type ' || c."Controller_Type"
FROM "Config_NV" c
WHERE NOT EXISTS (SELECT 1 FROM "Controller_NV" n
                  WHERE n."Controller_TypeID" = c."Controller_Type" AND n."NV_Name" = c."NVName");
SELECT 'Config_NV row ' || c."ID" || ': value of "' || c."NVName" || '" is not ' || c."NVSize" || ' bytes of hex text'
FROM "Config_NV" c
WHERE length(c."NVValue") <> 2 * c."NVSize" OR c."NVValue" GLOB '*[^0-9A-Fa-f]*';

-- File-variable data is hex text of a described file variable.
SELECT 'Controller_File_Variable_Data row ' || d."ID" || ': "' || d."FileVarName" || '" is not a file variable of type '
       || d."Controller_Type_ID"
FROM "Controller_File_Variable_Data" d
WHERE NOT EXISTS (SELECT 1 FROM "Controller_File_Variable_Info" v
                  WHERE v."Type_ID" = d."Controller_Type_ID" AND v."Name" = d."FileVarName");
SELECT 'Controller_File_Variable_Data row ' || "ID" || ': data of "' || "FileVarName" || '" is not hex text'
FROM "Controller_File_Variable_Data"
WHERE length("FileVarData") % 2 <> 0 OR "FileVarData" GLOB '*[^0-9A-Fa-f]*';

-- A field of an enumeration type has that enumeration.
SELECT 'Controller_Field row ' || f."ID" || ': data type "' || f."Data_Type" || '" of field "' || f."Field_Name"
       || '" has no Enum rows'
FROM "Controller_Field" f
WHERE f."FieldDataType" IN (7, 8)
  AND NOT EXISTS (SELECT 1 FROM "Enum" e WHERE e."Controller_Type" = f."Controller_Type_ID"
                                        AND e."DataType" = f."Data_Type");

-- Monitoring pages and group boxes exist.
SELECT 'Controller_monitoring row ' || m."ID" || ': page ' || m."Tab_no" || ' is outside 0-13'
FROM "Controller_monitoring" m WHERE m."Tab_no" > 13;
SELECT 'Controller_monitoring row ' || m."ID" || ': group box ' || m."GroupBoxID" || ' is not in GroupBoxNames'
FROM "Controller_monitoring" m
WHERE m."GroupBoxID" <> 0 AND NOT EXISTS (SELECT 1 FROM "GroupBoxNames" g WHERE g."ID" = m."GroupBoxID");
-- Each monitored model of the table of models (the temporary table "MonitoredModel" the build makes
-- of it) has a tab with points in the catalogue that describes its NVs, and the titles name exactly
-- the tabs with points: the sheet gives the titles to the tabs in turn, so a title of a tab without
-- points would move every later caption onto the wrong tab.
CREATE TEMP TABLE IF NOT EXISTS "MonitoredModel" ("Type_ID" INTEGER, "ModelPageTab" INTEGER);
SELECT 'Controller row ' || c."Type_ID" || ': the monitored model "' || c."Type_Name" || '" has no tab with points'
FROM "Controller" c
JOIN temp."MonitoredModel" w ON w."Type_ID" = c."Type_ID"
WHERE EXISTS (SELECT 1 FROM "Controller_NV" n WHERE n."Controller_TypeID" = c."Type_ID")
  AND NOT EXISTS (SELECT 1 FROM "Controller_monitoring" m WHERE m."Controller_Type" = c."Type_ID");
SELECT 'Controller_monitoring: tab ' || m."Tab_no" || ' of type ' || m."Controller_Type" || ' has no Controller_TabTitle'
FROM "Controller_monitoring" m
WHERE NOT EXISTS (SELECT 1 FROM "Controller_TabTitle" t
                  WHERE t."Controller_Type" = m."Controller_Type" AND t."Tab_no" = m."Tab_no")
GROUP BY m."Controller_Type", m."Tab_no";
SELECT 'Controller_TabTitle row ' || t."ID" || ': tab ' || t."Tab_no" || ' "' || t."Tab_title" || '" of type '
       || t."Controller_Type" || ' has no points'
FROM "Controller_TabTitle" t
WHERE NOT EXISTS (SELECT 1 FROM "Controller_monitoring" m
                  WHERE m."Controller_Type" = t."Controller_Type" AND m."Tab_no" = t."Tab_no");
SELECT 'Controller_TabTitle row ' || t."ID" || ': tab ' || t."Tab_no" || ' of type ' || t."Controller_Type"
       || ' has a second title'
FROM "Controller_TabTitle" t
JOIN "Controller_TabTitle" u ON u."Controller_Type" = t."Controller_Type" AND u."Tab_no" = t."Tab_no"
                            AND u."ID" < t."ID";
-- On a page the catalogue lays out (template type 0, the thermostat's alarm page 1; not a tab that a
-- model page takes) a point stands in column 0 or 1 and in a row above the status line (rows 0 to
-- 13), each place once: more points go on another tab.
SELECT 'Controller_monitoring row ' || m."ID" || ': "' || m."Label" || '" at column ' || m."Col_no" || ', row '
       || m."Row_no" || CASE WHEN p."ID" IS NOT NULL THEN ', the place of row ' || p."ID"
                             ELSE ', outside the page' END
FROM "Controller_monitoring" m
JOIN "Controller_TabTitle" t ON t."Controller_Type" = m."Controller_Type" AND t."Tab_no" = m."Tab_no"
LEFT JOIN "Controller_monitoring" p ON p."Controller_Type" = m."Controller_Type" AND p."Tab_no" = m."Tab_no"
                                   AND p."Col_no" = m."Col_no" AND p."Row_no" = m."Row_no" AND p."ID" < m."ID"
WHERE t."Template_Type" IN (0, 1)
  AND NOT EXISTS (SELECT 1 FROM temp."MonitoredModel" w
                  WHERE w."Type_ID" = m."Controller_Type" AND w."ModelPageTab" = m."Tab_no")
  AND (m."Col_no" NOT IN (0, 1) OR m."Row_no" > 13 OR p."ID" IS NOT NULL);
-- A summary page saves its labels as "NV~field~label" items joined by ":".
SELECT 'Controller_monitoring row ' || m."ID" || ': label "' || m."Label" || '" holds a colon or a tilde'
FROM "Controller_monitoring" m WHERE instr(m."Label", ':') > 0 OR instr(m."Label", '~') > 0;

-- How a model moves its file variables agrees with what the file holds: a model that says it has
-- file variables can be added only with their default images, and each class of its file variables
-- needs the way the model says (1 LON file transfer, 2 memory file, 3 both) and that way's NVs.
SELECT 'Controller row ' || c."Type_ID" || ': says it has file variables (' || c."HasFileVariables"
       || ') but holds no Controller_File_Variable_Data for them'
FROM "Controller" c
WHERE c."HasFileVariables" <> 0
  AND EXISTS (SELECT 1 FROM "Controller_NV" n WHERE n."Controller_TypeID" = c."Type_ID")
  AND NOT EXISTS (SELECT 1 FROM "Controller_File_Variable_Data" d WHERE d."Controller_Type_ID" = c."Type_ID");
SELECT 'Controller_File_Variable_Info row "' || v."Name" || '": class ' || v."Class" || ' of type ' || v."Type_ID"
       || ', whose Controller row moves file variables as ' || c."HasFileVariables"
FROM "Controller_File_Variable_Info" v
JOIN "Controller" c ON c."Type_ID" = v."Type_ID"
WHERE (v."Class" = 1 AND c."HasFileVariables" NOT IN (1, 3))
   OR (v."Class" = 2 AND c."HasFileVariables" NOT IN (2, 3));
SELECT 'Controller row ' || c."Type_ID" || ': memory-file variables without "nroFileDirectory"'
FROM "Controller" c
WHERE EXISTS (SELECT 1 FROM "Controller_File_Variable_Info" v
              WHERE v."Type_ID" = c."Type_ID" AND v."Class" = 2 AND v."Downloadable" <> 0)
  AND NOT EXISTS (SELECT 1 FROM "Controller_NV" n
                  WHERE n."Controller_TypeID" = c."Type_ID" AND n."NV_Name" = 'nroFileDirectory');
-- The file-transfer NVs of a model that moves files by LON file transfer sit at a request, position
-- and status triple that has an in-use NV, and the model's "nviInUse" is that one; any other triple
-- fails every transfer before it sends. A model that moves its files as memory files only never
-- uses them.
SELECT 'Controller_NV row "nviFileReq": type ' || r."Controller_TypeID" || ' has request, position and status NVs at '
       || r."NV_Index" || ', ' || ifnull(p."NV_Index", 'none') || ', ' || ifnull(s."NV_Index", 'none')
       || ' and "nviInUse" at ' || ifnull(u."NV_Index", 'none')
       || ', not a triple of 2, 3, 4 (33), 17, 16, 15 (11), 15, 14, 13 (8), 7, 6, 5 (11) or 6, 7, 17 (4)'
FROM "Controller_NV" r
LEFT JOIN "Controller_NV" p ON p."Controller_TypeID" = r."Controller_TypeID" AND p."NV_Name" = 'nviFilePos'
LEFT JOIN "Controller_NV" s ON s."Controller_TypeID" = r."Controller_TypeID"
                           AND s."NV_Name" IN ('nvoFileStatus', 'nvoFileStat')
LEFT JOIN "Controller_NV" u ON u."Controller_TypeID" = r."Controller_TypeID" AND u."NV_Name" = 'nviInUse'
WHERE r."NV_Name" = 'nviFileReq'
  AND EXISTS (SELECT 1 FROM "Controller" c WHERE c."Type_ID" = r."Controller_TypeID" AND c."HasFileVariables" IN (1, 3))
  AND (ifnull(r."NV_Index", -1), ifnull(p."NV_Index", -1), ifnull(s."NV_Index", -1), ifnull(u."NV_Index", -1))
      NOT IN (VALUES (2, 3, 4, 33), (17, 16, 15, 11), (15, 14, 13, 8), (7, 6, 5, 11), (6, 7, 17, 4));

-- A file the download writes whole (the table of models gives each model's such files with their
-- sizes, in the temporary table "WholeFile" the build makes of it) is mapped whole, for each version
-- of the model: its file variables lie one after the other from the first, without gap or overlap,
-- and add up to the file's size.
CREATE TEMP TABLE IF NOT EXISTS "WholeFile" ("Type_ID" INTEGER, "FileIndex" INTEGER, "Size" INTEGER);
SELECT 'Controller_File_Variable_Info row "' || "Name" || '": file ' || "FileIndex" || ' of type ' || "Type_ID"
       || CASE WHEN "Version" <> '' THEN ' version ' || "Version" ELSE '' END
       || ' is written whole, but this file variable starts at byte ' || "FileVarOffset"
       || ' where the one before it ends at ' || "PreviousEnd"
FROM (SELECT v."Name", v."FileIndex", v."Type_ID", v."Version", v."FileVarOffset",
             LAG(v."FileVarOffset" + v."FileVarLen") OVER (PARTITION BY v."Type_ID", v."Version", v."FileIndex"
                                                           ORDER BY v."FileVarOffset", v."ID") AS "PreviousEnd"
      FROM "Controller_File_Variable_Info" v
      JOIN temp."WholeFile" w ON w."Type_ID" = v."Type_ID" AND w."FileIndex" = v."FileIndex")
WHERE "PreviousEnd" IS NOT NULL AND "PreviousEnd" <> "FileVarOffset";
SELECT 'Controller_File_Variable_Info: file ' || v."FileIndex" || ' of type ' || v."Type_ID"
       || CASE WHEN v."Version" <> '' THEN ' version ' || v."Version" ELSE '' END
       || ' holds ' || SUM(v."FileVarLen") || ' bytes of file variables, the table of models writes it whole as '
       || w."Size"
FROM "Controller_File_Variable_Info" v
JOIN temp."WholeFile" w ON w."Type_ID" = v."Type_ID" AND w."FileIndex" = v."FileIndex"
GROUP BY v."Type_ID", v."Version", v."FileIndex"
HAVING SUM(v."FileVarLen") <> w."Size";

-- An operator display's point of an object kind is an NV of the model, and it has a selection bit
-- (0 to 39); a kind lists a point once.
SELECT 'Logical_Object_Points: kind ' || p."Logical_Object_Type_ID" || ' of type ' || p."Controller_TypeID"
       || ' names "' || p."NV_Name" || '", which is no network variable of the type'
FROM "Logical_Object_Points" p
WHERE NOT EXISTS (SELECT 1 FROM "Controller_NV" n
                  WHERE n."Controller_TypeID" = p."Controller_TypeID" AND n."NV_Name" = p."NV_Name");
SELECT 'Logical_Object_Points: kind ' || p."Logical_Object_Type_ID" || ' of type ' || p."Controller_TypeID"
       || ' gives "' || p."NV_Name" || '" bit ' || p."NV_Index" || ', outside 0 to 39'
FROM "Logical_Object_Points" p
WHERE p."NV_Index" < 0 OR p."NV_Index" > 39;
SELECT 'Logical_Object_Points: kind ' || "Logical_Object_Type_ID" || ' of type ' || "Controller_TypeID"
       || ' gives bit ' || "NV_Index" || ' twice'
FROM "Logical_Object_Points"
GROUP BY "Controller_TypeID", "Logical_Object_Type_ID", "NV_Index" HAVING COUNT(*) > 1;
-- The node objects' catalogue points take the bits their local inputs leave: 28 of a VN36A's, 24 of
-- a VN36C's.
SELECT 'Logical_Object_Points: the node object of type ' || "Controller_TypeID" || ' lists ' || COUNT(*)
       || ' points, more than its bits'
FROM "Logical_Object_Points"
WHERE ("Controller_TypeID" = 5 AND "Logical_Object_Type_ID" = 2) OR ("Controller_TypeID" = 30 AND "Logical_Object_Type_ID" = 26)
GROUP BY "Controller_TypeID"
HAVING COUNT(*) > CASE "Controller_TypeID" WHEN 5 THEN 28 ELSE 24 END;
