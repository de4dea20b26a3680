lumetra_fuzzer(vn36b_responses LIBS vn36b platform Qt6::Core Qt6::Network)
