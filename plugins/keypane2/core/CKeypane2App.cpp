/*
 * Empties the configuration model and returns 0; repeating it finds nothing left.
 */
#include "CKeypane2App.h"

namespace keypane2 {

int CKeypane2App::ExitInstance()
{
    ClearKeypaneConfiguration();
    return 0;
}

} // namespace keypane2
