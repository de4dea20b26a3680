lumetra_fuzzer(catalogue_rows LIBS Datawell platform Qt6::Core Qt6::Sql)
add_dependencies(fuzz_catalogue_rows catalogue_fcuGeneric)
lumetra_fuzzer(catalogue_schema LIBS Datawell platform Qt6::Core Qt6::Sql)
add_dependencies(fuzz_catalogue_schema catalogue_fcuGeneric)
