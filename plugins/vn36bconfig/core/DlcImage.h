#pragma once
// The demand-limit image that commissioning downloads to the VN36B and an upload reads back: 7896
// bytes, little-endian, written and read field by field at their offsets. Part 1 holds the settings,
// the pulse meter and the 50 loads; part 2 the 120 load-object entries. The image names controllers
// by their Neuron IDs; an upload finds them again by those.
#include <cstdint>

namespace vn36b {

class CDlcSheetData;
class CVN36BContext;

inline constexpr int kDlcImageSize = 7896;
inline constexpr int kDlcPartOneSize = 4296;

// Upload result codes, the last one wins.
enum DlcUploadCode {
    DlcUploadOk = 0,
    DlcUnknownGlobalSchedule = 1,   // nothing stored
    DlcUnknownPulseMeter = 2,       // nothing stored
    DlcUnknownOverrideDevice = 3,   // that override cleared
    DlcUnknownLoadObject = 4,       // that entry freed
    DlcObjectShedElsewhere = 5,     // that entry freed
};

// Builds the image of the context's VN36B into the caller's buffer of kDlcImageSize bytes. 0 when a
// device the configuration uses has no valid Neuron ID (the buffer is then of no use).
int PreCommission(CVN36BContext& context, uint8_t* image);

// Uploads the image from the VN36B, stores it into the two file variables and brings the shed counts
// and bindings in line. 1 when stored; *result gets the code.
int UploadDLCAndCreateBindings(CVN36BContext& context, int* result);

// Stores an uploaded image into the sheet's data and the two file variables; 0 (nothing stored) for
// codes 1 and 2.
int ApplyUploadedImage(CVN36BContext& context, CDlcSheetData& sheet, const uint8_t* image, int* result);

} // namespace vn36b
