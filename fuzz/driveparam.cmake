lumetra_fuzzer(drive_telegrams LIBS rotavel_core platform Qt6::Core)
lumetra_fuzzer(parameter_file LIBS rotavel_core platform Qt6::Core)
