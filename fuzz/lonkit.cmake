lumetra_fuzzer(lon_packets LIBS lonsim_core lonproto platform Qt6::Core)
lumetra_fuzzer(kit_messages LIBS DOROZERA32 lonproto platform Qt6::Core)
lumetra_fuzzer(cnip_control LIBS lonproto platform Qt6::Core)
