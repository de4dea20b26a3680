lumetra_fuzzer(lon_packets LIBS lonsim_core lonproto platform Qt6::Core)
