// Compiled only to make the precompiled header of its set (see Lumetra.cmake).
