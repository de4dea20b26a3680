# The VAV II's flow-sensor database and duct-size files.
lumetra_fuzzer(vav2_flow_sensors LIBS flowbox_core platform Qt6::Core Qt6::Sql)
lumetra_fuzzer(vav2_duct_sizes LIBS flowbox_core platform Qt6::Core)
