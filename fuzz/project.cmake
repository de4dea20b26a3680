# Parsers of what a project from outside holds (fuzz/FuzzProject.h: the build's template and
# catalogues): the name tables, the extension-record lists, the wireless receiver's sensor table,
# the K2410's schedule and holiday files (their payloads go into the project's images).
foreach(target name_tables extension_lists)
  lumetra_fuzzer(${target} LIBS Datawell platform Qt6::Core Qt6::Sql)
endforeach()
lumetra_fuzzer(wireless_receiver LIBS wavercv_core pluginkit_core Datawell platform Qt6::Core Qt6::Sql)
lumetra_fuzzer(k2410_schedule_files LIBS k2410_core pluginkit_core Datawell platform Qt6::Core Qt6::Sql)
foreach(target name_tables extension_lists wireless_receiver k2410_schedule_files)
  target_compile_definitions(fuzz_${target} PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
  add_dependencies(fuzz_${target} project_template catalogues)
endforeach()
