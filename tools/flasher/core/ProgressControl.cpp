#include "ProgressControl.h"

namespace flasher {

CProgressBar*& ProgressControl()
{
    static CProgressBar* control = nullptr;
    return control;
}

void StepProgress()
{
    if (CProgressBar* bar = ProgressControl())
        bar->StepIt();
}

} // namespace flasher
