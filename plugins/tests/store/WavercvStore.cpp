// The wireless receiver's configuration screen: a stored sensor renamed (record 211) and a new
// refresh rate, OK.
#include "StoreSessions.h"

#include "CConfigImage.h"
#include "CSpreadSheet.h"
#include "ControllerModels.h"

namespace {

// Registers one row in two halves: the setup stores a receiver with one named sensor, and the
// session edits that stored state through the dialog. Both halves use the name RF_1, so a change
// to one must be made in the other.
const bool kRegistered = storetable::AddRows({
    {"WavercvDialog", ctype::M5170,
     [](storetable::StoreTable& t) {
         const QString name = storetable::AddToPlant(t, QStringLiteral("RF_1"), ctype::M5170, 30, 2);
         const ControllerData r = t.Record(name);
         // One sensor, "S0" at 0-00-01.
         pluginkit::CConfigImage table = pluginkit::CConfigImage::FV(r, QStringLiteral("NciRFNode"));
         // The address goes in as six hex digits without dashes, so 0-00-01 becomes 000001.
         EXPECT_TRUE(table.SetFieldHex(QStringLiteral("Address1"), QStringLiteral("000001")));
         table.SetByte(QStringLiteral("AlarmType1"), 72);
         EXPECT_TRUE(table.Store()) << table.Error().toStdString();
         // Only slot 0 of the fourteen is filled, the name that goes with Address1; the others
         // stay empty.
         QStringList names(14);
         names[0] = QStringLiteral("S0");
         EXPECT_EQ(t.Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 211, names, ":", 0, 0), 1);
         return name;
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::DialogSession(
             t, turn, QStringLiteral("Wavercv"), QStringLiteral("RF_1"),
             [](QDialog& d) {
                 auto* grid = d.findChild<pluginkit::CSpreadSheet*>(QStringLiteral("1001"));
                 EXPECT_NE(grid, nullptr);
                 if (grid) {
                     // Column and row are set first because SetText writes to the current cell.
                     grid->SetCol(1);
                     grid->SetRow(1);
                     grid->SetText(QStringLiteral("Hall"));
                     emit grid->Change(1, 1);
                 }
                 storetable::TypeInto(d, 1006, QStringLiteral("5"));
             },
             1008, 1004);
     },
     2},
});

} // namespace
