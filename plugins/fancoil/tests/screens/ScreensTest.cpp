// Every page of the three sheets built as the user sees it, with its controls under their ids; under
// "make screenshots" each is saved as a picture.
#include "ScreensFixture.h"

#include "Screenshot.h"

#include <QLabel>

using namespace fancoil;
using namespace fancoiltest;

namespace {

struct PageControls {
    PageKind kind;
    const char* name;
    std::vector<int> ids; // of every module
};

const PageControls kPages[] = {
    {PageKind::Output, "output", {1299, 1300, 1010, 1011, 1012, 1013}},
    {PageKind::Inputs, "inputs", {1003, 1284, 1288, 1006, 1285, 1286, 1351, 1352, 1287}},
    {PageKind::EqCtrl, "equipment-control", {1305, 1008, 1000, 1014, 1009, 1015, 1251, 1308, 1309}},
    {PageKind::Fan, "fan", {1003, 1310, 1311, 1312, 1313}},
    {PageKind::Switching, "switching-levels", {1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325}},
    {PageKind::Zone, "zone-control", {1326, 1327, 1328, 1329, 1330, 1331, 1332, 1333}},
    {PageKind::Misc, "miscellaneous", {1314, 1284, 1315, 1316, 1317, 1338, 1339, 1340}},
    {PageKind::Pid, "pid", {1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302, 1334, 1335, 1336, 1337}},
    {PageKind::Wiring, "wiring", {}},
};

TEST_F(SheetTest, EveryPageOfEverySheet)
{
    for (Model model : kModels) {
        const Variant& v = VariantOf(model);
        SCOPED_TRACE(v.module);
        FamilySheet& s = Open(model, 0);
        for (const PageControls& page : kPages) {
            if (!v.Page(page.kind))
                continue;
            QWidget& window = Show(page.kind);
            EXPECT_EQ(window.objectName(), QString::number(v.Page(page.kind)->dialogId));
            for (int id : page.ids)
                EXPECT_NE(window.findChild<QWidget*>(QString::number(id)), nullptr) << page.name << " " << id;
            s.adjustSize();
            testsupport::screenshot(&s, QStringLiteral("%1-%2").arg(QString::fromLatin1(v.module).toLower(),
                                                                    QLatin1String(page.name)));
        }
    }
}

// The terminal block and the function of each terminal, the same for every model.
TEST_F(SheetTest, TheWiringPagesLabelEveryTerminal)
{
    const struct {
        Model model;
        int bitmap, terminals;
        const char* first;
        const char* last;
    } cases[] = {
        {Model::Fcu, 325, 26, "DGND DI1 ", "Reheat Relay Out"},
        {Model::Chc, 326, 20, "Humidity AI3", "LON L-"},
        {Model::Hyd, 326, 20, "- - - - - - - -", "LON L-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.model));
        Open(c.model);
        QWidget& wiring = Show(PageKind::Wiring);
        auto* picture = wiring.findChild<QLabel*>(QString::number(c.bitmap));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), QSize(229, 343));
        EXPECT_EQ(picture->pixmap().toImage().pixelColor(1, 1), QColor(192, 192, 192));
        const auto label = [&](int n) {
            return wiring.findChild<QLabel*>(QStringLiteral("terminal%1").arg(n, 2, 10, QLatin1Char('0')));
        };
        ASSERT_NE(label(1), nullptr);
        EXPECT_EQ(label(1)->text(), c.first);
        ASSERT_NE(label(c.terminals), nullptr);
        EXPECT_EQ(label(c.terminals)->text(), c.last);
        EXPECT_EQ(label(c.terminals + 1), nullptr);
        EXPECT_EQ(label(1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
}

} // namespace
