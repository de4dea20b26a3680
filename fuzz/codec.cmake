lumetra_fuzzer(nv_codec LIBS Datawell platform Qt6::Core Qt6::Sql)
add_dependencies(fuzz_nv_codec catalogue_fcuGeneric)
