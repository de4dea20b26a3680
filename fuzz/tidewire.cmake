lumetra_fuzzer(tidewire_frames LIBS tidewire platform Qt6::Core)
lumetra_fuzzer(tidewire_reader LIBS tidewire platform Qt6::Core)
