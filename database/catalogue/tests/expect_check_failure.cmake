# Runs mkdb on a catalogue that contradicts itself and expects it to refuse, naming each faulty row.
execute_process(
  COMMAND ${MKDB} ${OUT} ${SOURCE_DIR}/schema.sql ${SOURCE_DIR}/tests/inconsistent.sql --check ${MODEL_FACTS}
          --check ${SOURCE_DIR}/checks.sql
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "mkdb accepted an inconsistent catalogue")
endif()
if(EXISTS ${OUT})
  message(FATAL_ERROR "mkdb left ${OUT} behind")
endif()
foreach(expected
    "Controller_Field row 2: field \"Beyond\" at byte 4 size 0 lies outside \"nvoTemp\" of 2 bytes"
    "Controller_Field row 3: field \"Orphan\" names \"nvoMissing\""
    "Controller_monitoring row 1: \"nvoNotThere\" is not in Controller_NV of type 10"
    "Controller_monitoring row 2: field \"Planted\" is not a field of \"nvoTemp\""
    "Controller_monitoring row 3: \"nvoTemp\" is an output, and field type 2 would write it"
    "Controller_monitoring row 4: \"Temperature\" at column 1, row 14, outside the page"
    "Controller_TabTitle row 2: tab 3 \"Empty\" of type 10 has no points"
    "Controller row 22: the monitored model \"CHC\" has no tab with points"
    "Controller row 12: says it has file variables (2) but holds no Controller_File_Variable_Data for them"
    "Controller_File_Variable_Info row \"Pump_Parameters\": class 1 of type 13, whose Controller row moves file variables as 2"
    "Controller_NV row \"nviFileReq\": type 14 has request, position and status NVs at 2, 3, 5 and \"nviInUse\" at 33"
    "Controller_File_Variable_Info row \"Alarm_Text_Table\": file 8 of type 5 version 2.4 is written whole, but this file variable starts at byte 2000 where the one before it ends at 2023"
    "Controller_File_Variable_Info: file 8 of type 5 version 2.5 holds 2023 bytes of file variables, the table of models writes it whole as 3303"
    "Controller_File_Variable_Info row \"Tail\": file 1 of type 5 version 2.4 is written whole, but this file variable starts at byte 331 where the one before it ends at 321"
    "Controller_File_Variable_Info row \"Tail\": file 1 of type 5 version 2.6 is written whole, but this file variable starts at byte 311 where the one before it ends at 321"
    "Controller_File_Variable_Info: file 1 of type 5 version 2.7 holds 7000 bytes of file variables, the table of models writes it whole as 7714"
    "Controller_File_Variable_Info: file 1 of type 30 holds 7733 bytes of file variables, the table of models writes it whole as 7734"
    "Controller_File_Variable_Info: file 3 of type 30 holds 2496 bytes of file variables, the table of models writes it whole as 5118")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected the fault \"${expected}\" in:\n${errors}")
  endif()
endforeach()
