#pragma once
// The questions before a screen deletes the record it shows: a name, nothing unstored, and Yes.
#include "MessageBox.h"
#include "VN36BStrings.h"

#include <QString>

namespace vn36b {

inline bool MayDelete(const QString& name, bool unsaved, int notSelectedId, int saveFirstId, int confirmId)
{
    if (name.isEmpty()) {
        platform::MessageBox(LoadString(notSelectedId), platform::MB_OK);
        return false;
    }
    if (unsaved) {
        platform::MessageBox(LoadString(saveFirstId), platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    return platform::MessageBox(LoadString(confirmId), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
           platform::IDYES;
}

} // namespace vn36b
