lumetra_fuzzer(tidewire_frames LIBS tidewire platform Qt6::Core)
