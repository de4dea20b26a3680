lumetra_fuzzer(project_file LIBS Datawell platform Qt6::Core Qt6::Sql)
