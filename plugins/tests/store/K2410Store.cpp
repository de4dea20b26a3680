// The K2410 thermostat's sheet, a change on each of its six pages (the time master among them, which
// binds the other thermostat's clock and tells the host of it), and its sensor calibration, which
// stores the offset before it writes it into the simulated thermostat.
#include "StoreTable.h"

#include "ControllerModels.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

constexpr const char* kConfig = "8b9001000100100200";

template <class T> T* Control(QWidget& in, int id)
{
    T* control = in.findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The next entry of a list, as the user picks it.
void PickNext(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    emit combo->activated(combo->currentIndex());
}

// A click on the box of a leaf of the Scheduling page's tree, where the user clicks it.
void TickLeaf(QTreeWidget* tree, const QString& leaf)
{
    if (!tree)
        return;
    const QList<QTreeWidgetItem*> found = tree->findItems(leaf, Qt::MatchExactly | Qt::MatchRecursive);
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItem* candidate : found)
        if (candidate->childCount() == 0)
            item = candidate;
    ASSERT_NE(item, nullptr) << leaf.toStdString();
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 4, row.center().y()));
}

void EditSheet(storetable::StoreTable& t, pluginkit::PropertySheet& sheet)
{
    sheet.show();
    // General: the thermostat becomes the network's time master.
    sheet.SetActivePage(0);
    t.messages().answer(platform::IDYES);
    if (auto* master = Control<QAbstractButton>(sheet, 2024))
        master->click();
    // KeyPd/Display: the keypad locked but for its Info key.
    sheet.SetActivePage(1);
    if (auto* infoOnly = Control<QAbstractButton>(sheet, 2033))
        infoOnly->click();
    // Setpoints: another override time.
    sheet.SetActivePage(2);
    PickNext(Control<QComboBox>(sheet, 2108));
    // Equip Control: another heat throttling range, written only when it differs from the stored one.
    sheet.SetActivePage(3);
    if (auto* band = Control<QLineEdit>(sheet, 2129))
        band->setText(QString::number(band->text().toInt() % 29 + 1));
    // Scheduling: the other thermostat follows this one's schedule.
    sheet.SetActivePage(4);
    TickLeaf(Control<QTreeWidget>(sheet, 2161), QStringLiteral("RTU_2"));
    if (auto* add = Control<QPushButton>(sheet, 2163))
        add->click();
    // Holidays: the U.S. holidays.
    sheet.SetActivePage(5);
    if (auto* load = Control<QPushButton>(sheet, 2174))
        load->click();
}

const bool kRegistered = storetable::AddRows({
    {"K2410Sheet", ctype::K2410,
     [](storetable::StoreTable& t) {
         t.Add("RTU_1", ctype::K2410, 20, 2);
         // A clock of the network, configured: the master's binding into it marks it for the host.
         t.Add("RTU_2", ctype::K2410, 21, 2);
         return QStringLiteral("RTU_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         pluginkit::CallEntry entry = plugintest::HostEntry(t.Record("RTU_1"));
         entry.callback = &plugintest::HostCallback<>::Notify;
         t.ShowConfigurationThroughModule("K2410CSdll", entry, [&](QDialog& shown) {
             auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown);
             EXPECT_NE(sheet, nullptr) << "no other dialog on the way";
             if (!sheet)
                 return int(QDialog::Rejected);
             EditSheet(t, *sheet);
             turn([&] { sheet->Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet->HasEnded(); });
             if (!sheet->HasEnded())
                 sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
             return sheet->result();
         });
     },
     26},
    {"K2410Calibration", ctype::K2410,
     [](storetable::StoreTable& t) {
         t.Add("RTU_1", ctype::K2410, 20, 2, 1, "04A5C1000746");
         return QStringLiteral("RTU_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         const auto deviceConfig = [&] {
             QString hex;
             t.Devices().withDevices([&](auto&) {
                 hex = QString::fromStdString(lonproto::hex(t.Devices().device("RTU_1")->files[2])).toLower();
             });
             return hex;
         };
         // The device as each session finds it: its display offset 0, 72 F in the room.
         t.Devices().withDevices(
             [&](auto&) { t.Devices().device("RTU_1")->files[2] = lonproto::parseHex(kConfig).value(); });
         t.ShowScreenThroughModule("K2410CSdll", "ShowCalibrationScreen", t.Record("RTU_1"), 0, [&](QDialog& dialog) {
             if (auto* expected = Control<QLineEdit>(dialog, 2218))
                 expected->setText(QStringLiteral("74.0"));
             // Stored, the offset of 2 F reaches the device; refused, the device is told nothing.
             turn([&] { Control<QPushButton>(dialog, 2222)->click(); },
                  [&] { return deviceConfig() != QLatin1String(kConfig); });
             return int(QDialog::Rejected);
         });
     },
     1, plugintest::Site::InProcess,
     QByteArray("device RTU_1 type=46 neuron=04A5C1000746 state=4 domain=123456 subnet=1 node=20\n"
                "  nv 8 nvoData1 12 010308ae04fe7fff7fff0000\n"
                "  file 2 9 ") +
         kConfig + "\n"},
});

} // namespace
