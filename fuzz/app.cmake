lumetra_fuzzer(restore_backup LIBS lumetra_model platform Qt6::Core Qt6::Sql)
target_compile_definitions(fuzz_restore_backup PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
add_dependencies(fuzz_restore_backup project_template catalogues)
