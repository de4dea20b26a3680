// The serial adapter's configuration dialog: a new hang-up timer, OK.
#include "StoreTable.h"

#include "ControllerModels.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const bool kRegistered = storetable::AddRows({
    {"AdapterDialog", ctype::RUDE,
     [](storetable::StoreTable& t) {
         t.Add(QStringLiteral("RUDE_1"), ctype::RUDE, 10);
         return QStringLiteral("RUDE_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(QStringLiteral("RUDE_1")));
         entry.callback = plugintest::HostCallback<>::Notify;
         t.ShowConfigurationThroughModule(QStringLiteral("ADAPTCFG"), entry, [&](QDialog& d) {
             bool ended = false;
             QObject::connect(&d, &QDialog::finished, [&ended] { ended = true; });
             d.findChild<QLineEdit*>(QStringLiteral("1004"))->setText(QStringLiteral("12"));
             turn([&] { d.findChild<QPushButton*>(QStringLiteral("1"))->click(); }, [&] { return ended; });
             if (!ended)
                 d.findChild<QPushButton*>(QStringLiteral("2"))->click();
             return d.result();
         });
     },
     1},
});

} // namespace
