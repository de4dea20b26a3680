lumetra_fuzzer(vn36b_responses LIBS vn36b platform Qt6::Core Qt6::Network)
# A device's answers, mangled on their way back (fuzz/MangledSite.h), to a LON file transfer and to
# a memory-file walk; a Tidewire device's frames on a line that corrupts; a modem's result lines.
foreach(target lon_file_transfer memory_file_walk)
  lumetra_fuzzer(${target} LIBS CORVEXCOMM DOROZERA32 lonsim_core lonproto platform Qt6::Core)
  target_compile_definitions(fuzz_${target} PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
  add_dependencies(fuzz_${target} catalogues)
endforeach()
lumetra_fuzzer(tidewire_file_transfer LIBS CORVEXCOMM tidewire tidewire_sim platform Qt6::Core)
target_compile_definitions(fuzz_tidewire_file_transfer PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
lumetra_fuzzer(modem_results LIBS modemline platform Qt6::Core)
