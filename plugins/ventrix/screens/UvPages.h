#pragma once
// The pages of the sheet after the Output page.
#include "CCustomWiring.h"
#include "CEconomizer.h"
#include "CEquipmentCtrl.h"
#include "CHeatCoolStages.h"
#include "CInput.h"
#include "CMiscllaneous.h"
#include "CPid.h"
#include "CZoneOptions.h"
