#pragma once
// File transfers and selector clearing that the Tidewire device runs on the LON: the driver starts
// them with one initiation request and then moves the bytes in acknowledged windows of two packets.
// Each runs to its end on the calling thread; the true/false result is backed by the last error.
#include "TWireDriver.h"
#include "TWireFilePackets.h"

// kind 0 file upload, 1 alarm upload.
TWireBool TWireReadFile(const TWireFileTiming* timing, const TWireFileRequest* request, const TWireAddress* address,
                        std::uint8_t* buffer, int kind);
TWireBool TWireWriteFile(const TWireFileTiming* timing, const TWireFileRequest* request, const TWireAddress* address,
                         const std::uint8_t* buffer);
TWireBool TWireClearSelectors(const TWireAddress* address, int firstSelector, int lastSelector);
