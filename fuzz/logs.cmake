# The two readers alone: the logs library and the alarm control each carry the platform library, and
# two copies of it in one process are a finding of their own.
lumetra_fuzzer(alarm_history LIBS platform Qt6::Core)
target_sources(fuzz_alarm_history PRIVATE ${CMAKE_SOURCE_DIR}/logs/core/AlarmLogRecord.cpp ${CMAKE_SOURCE_DIR}/logs/core/CLogFieldBuffer.cpp)
target_include_directories(fuzz_alarm_history PRIVATE $<TARGET_PROPERTY:logs_core,INCLUDE_DIRECTORIES>)
