// The serial adapter's configuration dialog: a new hang-up timer, OK.
#include "StoreSessions.h"

#include "ControllerModels.h"

namespace {

// Adding the row is a side effect of initializing this constant; nothing here calls it.
const bool kRegistered = storetable::AddRows({
    {"AdapterDialog", ctype::RUDE,
     [](storetable::StoreTable& t) { return storetable::AddToPlant(t, QStringLiteral("RUDE_1"), ctype::RUDE, 10); },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         // The controller is named again by literal, so this must stay the name given to
         // AddToPlant above.
         storetable::DialogSession(
             t, turn, QStringLiteral("ADAPTCFG"), QStringLiteral("RUDE_1"),
             [](QDialog& d) { storetable::TypeInto(d, 1004, QStringLiteral("12")); }, 1, 2);
     },
     1},
});

} // namespace
