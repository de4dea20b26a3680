// The remote I/O module's sheet: an input's sensor on the Inputs page.
#include "StoreTable.h"

#include "ControllerModels.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const bool kRegistered = storetable::AddRows({
    {"RemoteioSheet", ctype::RIO,
     [](storetable::StoreTable& t) {
         t.Add("VN36A_1", ctype::VN36A, 10);
         t.Add("RIO_1", ctype::RIO, 20, 0, 1, "04A5C1000120");
         return QStringLiteral("RIO_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         t.ShowConfigurationThroughModule("Remoteio", plugintest::HostEntry(t.Record("RIO_1")), [&](QDialog& shown) {
             auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
             auto* sensor = sheet.findChild<QComboBox*>(QStringLiteral("1003"));
             EXPECT_NE(sensor, nullptr);
             if (sensor) {
                 sensor->setCurrentIndex(sensor->findText(QStringLiteral("SPACE_TEMP_K2450")));
                 emit sensor->activated(sensor->currentIndex());
             }
             turn([&] { sheet.Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet.HasEnded(); });
             if (!sheet.HasEnded())
                 sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
             return sheet.result();
         });
     },
     1},
});

} // namespace
