# The restore runs the shipped plug-ins' repairs: every module is built beside the program.
get_property(_fuzz_plugin_modules GLOBAL PROPERTY LUMETRA_PLUGIN_MODULES)
lumetra_fuzzer(restore_backup LIBS lumetra_model platform Qt6::Widgets Qt6::Sql)
target_compile_definitions(fuzz_restore_backup PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
add_dependencies(fuzz_restore_backup project_template catalogues engineering_units ${_fuzz_plugin_modules})
