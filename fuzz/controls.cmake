lumetra_fuzzer(schedule_string LIBS Timegrid pluginkit platform Qt6::Widgets)
lumetra_fuzzer(schedule_properties LIBS Timegrid pluginkit platform Qt6::Widgets)
lumetra_fuzzer(alarm_records LIBS alarm platform Qt6::Widgets)
