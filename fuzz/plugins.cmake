# What devices send the building manager, plant controller and operator display plug-ins, and what a
# project from outside holds for them, through the plug-ins' cores: the VN36A's trend images and logs
# (from a device whose answers a link mangles, fuzz/MangledSite.h), its images and records under the
# restore's repair and its report; the VN36C's runtime log, images and report; the Keypane2's memory
# files under its load, update, units status and summary (fuzz/FuzzImages.h).
lumetra_fuzzer(vn36a_trend_log LIBS vn36a_core platform Qt6::Core)
lumetra_fuzzer(vn36a_device_logs LIBS vn36a_core CORVEXCOMM DOROZERA32 lonsim_core lonproto Datawell platform Qt6::Core Qt6::Sql)
lumetra_fuzzer(vn36a_project_images LIBS vn36a_core Datawell platform Qt6::Core Qt6::Sql)
lumetra_fuzzer(vn36c_runtime_log LIBS vn36c_core CORVEXCOMM DOROZERA32 lonsim_core lonproto Datawell platform Qt6::Core Qt6::Sql)
lumetra_fuzzer(vn36c_project_images LIBS vn36c_screens Datawell platform Qt6::Widgets Qt6::Sql)
lumetra_fuzzer(keypane2_memory_files LIBS keypane2_core Datawell platform Qt6::Core Qt6::Sql)
foreach(target vn36a_device_logs vn36a_project_images vn36c_runtime_log vn36c_project_images keypane2_memory_files)
  target_compile_definitions(fuzz_${target} PRIVATE LUMETRA_FUZZ_BIN_DIR="${LUMETRA_BIN_DIR}")
  add_dependencies(fuzz_${target} project_template catalogues engineering_units)
endforeach()
