lumetra_fuzzer(sim_devices LIBS lonsim_core lonproto platform Qt6::Core)
target_compile_definitions(fuzz_sim_devices PRIVATE LUMETRA_DEMO_SITE="${CMAKE_SOURCE_DIR}/sim/sites/demo.site")
