lumetra_fuzzer(flasher_messages LIBS flasher_core platform Qt6::Core)
lumetra_fuzzer(firmware_image LIBS flasher_core platform Qt6::Core)
target_include_directories(fuzz_firmware_image PRIVATE ${CMAKE_SOURCE_DIR}/tools/flasher/elf2bin)
