// The wireless receiver's configuration screen: a stored sensor renamed (record 211) and a new
// refresh rate, OK.
#include "StoreTable.h"

#include "CConfigImage.h"
#include "CSpreadSheet.h"
#include "ControllerModels.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const bool kRegistered = storetable::AddRows({
    {"WavercvDialog", ctype::M5170,
     [](storetable::StoreTable& t) {
         t.Add(QStringLiteral("RF_1"), ctype::M5170, 30, 2);
         const ControllerData r = t.Record(QStringLiteral("RF_1"));
         // One sensor, "S0" at 0-00-01.
         pluginkit::CConfigImage table = pluginkit::CConfigImage::FV(r, QStringLiteral("NciRFNode"));
         EXPECT_TRUE(table.SetFieldHex(QStringLiteral("Address1"), QStringLiteral("000001")));
         table.SetByte(QStringLiteral("AlarmType1"), 72);
         EXPECT_TRUE(table.Store()) << table.Error().toStdString();
         QStringList names(14);
         names[0] = QStringLiteral("S0");
         EXPECT_EQ(t.Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 211, names, ":", 0, 0), 1);
         return QStringLiteral("RF_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(QStringLiteral("RF_1")));
         entry.callback = plugintest::HostCallback<>::Notify;
         t.ShowConfigurationThroughModule(QStringLiteral("Wavercv"), entry, [&](QDialog& d) {
             bool ended = false;
             QObject::connect(&d, &QDialog::finished, [&ended] { ended = true; });
             auto* grid = d.findChild<pluginkit::CSpreadSheet*>(QStringLiteral("1001"));
             EXPECT_NE(grid, nullptr);
             if (!grid)
                 return 0;
             grid->SetCol(1);
             grid->SetRow(1);
             grid->SetText(QStringLiteral("Hall"));
             emit grid->Change(1, 1);
             d.findChild<QLineEdit*>(QStringLiteral("1006"))->setText(QStringLiteral("5"));
             turn([&] { d.findChild<QPushButton*>(QStringLiteral("1008"))->click(); }, [&] { return ended; });
             if (!ended)
                 d.findChild<QPushButton*>(QStringLiteral("1004"))->click();
             return d.result();
         });
     },
     2},
});

} // namespace
