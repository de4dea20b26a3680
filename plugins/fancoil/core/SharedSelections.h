#pragma once
// The sheet's shared selection texts and the configuration NV that holds them: loaded when the sheet
// opens and the documentation starts, saved by the Output page's store.
#include "FamilyContext.h"
#include "CImageSet.h"

namespace fancoil {

void LoadSharedSelections(FamilyContext& context, pluginkit::CImageSet& images);
void SaveSharedSelections(FamilyContext& context, pluginkit::CImageSet& images);

} // namespace fancoil
