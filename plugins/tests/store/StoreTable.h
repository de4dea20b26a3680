#pragma once
// One table over every model of the palette and every dialog of a plug-in that stores: each row opens
// its sheet or dialog through the shipped module, makes a real change on every page, and hands its
// store to the refusal table of the plug-in fixture (PluginTest::RefuseEachRowInTurn). Refused at any
// row it keeps nothing, stays open, tells once naming the controller and throws nothing; the store
// after it keeps what a store that met no refusal keeps.
//
// A family adds its rows in a file of its own beside this one:
//
//     const bool kRegistered = storetable::AddRows({
//         {"K2410Sheet", ctype::K2410, [](storetable::StoreTable& t) { ...; return QString("RTU_1"); },
//          [](storetable::StoreTable& t, const storetable::Turn& turn) { ... turn(...); }, 10},
//     });
#include "PluginFixture.h"

#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace storetable {

class StoreTable;

// The store of a session and whether it was kept (the refusal table's StoreTurn).
using Turn = std::function<void(const std::function<void()>& store, const std::function<bool()>& stored)>;

struct Row {
    // The case's name in the test's name: letters and digits ("K2410Sheet", "FcuCalibration").
    std::string name;
    // The model whose sheet or dialog it is (ctype::...).
    int model = 0;
    // Adds the controllers the case needs to the plant; the name of the one whose store it is.
    std::function<QString(StoreTable&)> setUp;
    // One session: opens the sheet or dialog, makes the edits and hands its store to turn once.
    std::function<void(StoreTable&, const Turn&)> session;
    // The reference store writes at least that many rows.
    int rows = 1;
    // Where the plant is (a dialog that talks to the device needs one) and its devices.
    plugintest::Site site = plugintest::Site::Offline;
    QByteArray siteText = {};
};

// A row is named by its case in a failure's text.
inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// Adds a family's rows; true (for a namespace-scope constant that registers them at start-up).
bool AddRows(std::vector<Row> rows);
const std::vector<Row>& Rows();

// The fixture of the table: the plug-in fixture with what a row's steps use made public, on a disk
// whose room the table sets. Every sheet it shows is handed the table's host callback (StoreHost),
// so that the table hears whatever a store tells the host.
class StoreTable : public plugintest::PluginTest, public ::testing::WithParamInterface<Row> {
public:
    using PluginTest::Add;
    using PluginTest::Db;
    using PluginTest::Devices;
    using PluginTest::Drive;
    using PluginTest::messages;
    using PluginTest::Record;
    using PluginTest::ShowScreenThroughModule;
    using PluginTest::Value;
    int ShowConfigurationThroughModule(const QString& module, pluginkit::CallEntry entry,
                                       std::function<int(QDialog&)> steps, int changedBefore = -5)
    {
        if (!entry.callback)
            entry.callback = &StoreHost::Notify;
        return PluginTest::ShowConfigurationThroughModule(module, entry, std::move(steps), changedBefore);
    }

protected:
    bool OnAFullDisk() const override { return true; }
};

} // namespace storetable
