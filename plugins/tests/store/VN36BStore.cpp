// The VN36B module: the demand-limit sheet (a setting on the Configure page, a controller shed by a
// load on the Load Assignment page), the global schedule editor's Save, the schedule assignment
// page's Save, the alarms sheet's Save of a new alarm and the trends dialog's Save of a new trend,
// each reached from the module's main dialog as the user reaches it.
#include "StoreTable.h"

#include "CCorvexProjectDatabase.h"
#include "CListBox.h"
#include "CSpreadSheet.h"
#include "ControllerModels.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using Host = plugintest::HostCallback<>;

constexpr int kMainDialog = 207;
constexpr int kSchedulesButton = 205;
constexpr int kDemandLimitButton = 213;
constexpr int kSelectLoadObjectDialog = 134;
constexpr int kTrendsDialog = 214;
constexpr int kPointSelectionDialog = 215;

template <class T> T* Find(QWidget& parent, const char* id)
{
    T* control = parent.findChild<T*>(QLatin1String(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

void Click(QWidget& parent, const char* id)
{
    if (auto* button = Find<QPushButton>(parent, id))
        button->click();
}

void Type(QWidget& parent, const char* id, const QString& text)
{
    if (auto* edit = Find<QLineEdit>(parent, id)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
}

void Choose(QWidget& parent, const char* id, const QString& text)
{
    if (auto* combo = Find<QComboBox>(parent, id)) {
        const int index = combo->findText(text);
        EXPECT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

long VN36BIndex(storetable::StoreTable& t)
{
    const ControllerData vn36b = t.Record("VN36B_1");
    long index = 0;
    t.Db().GetControllerIDIndexForGivenNetworkDetails(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, index);
    return index;
}

QString SetUpPlant(storetable::StoreTable& t)
{
    t.Add("VN36B_1", ctype::VN36B, 125, 2);
    t.Add("PM", ctype::VN36C, 21, 2);
    t.Add("VAV_7", ctype::VAVII, 27, 2);
    CGlobalScheduleConfig office;
    office.nGlobalSchedID = 2;
    office.szGlobalScheduleName = QStringLiteral("Office");
    EXPECT_EQ(t.Db().AddVN36BGlobalsInfo(VN36BIndex(t), &office, 0), 1);
    // Downloaded, as the program leaves it: the main dialog's close writes the change flags only
    // where the project holds none.
    const ControllerData vn36b = t.Record("VN36B_1");
    EXPECT_EQ(t.Db().AddExtensionRecord(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, 213,
                                        QStringLiteral("0~0~0"), 0, 0),
              1);
    return QStringLiteral("VN36B_1");
}

// The plant with a thermostat whose points an alarm or a trend watches.
QString SetUpPlantWithPoints(storetable::StoreTable& t)
{
    const QString owner = SetUpPlant(t);
    t.Add("T1", ctype::K2410, 5, 2);
    return owner;
}

// The point selection: the first NV and field of the controller, then OK.
int PickFirstPoint(QDialog& select, const QString& controller)
{
    const auto choose = [&](const char* id, const QString& text) {
        auto* list = Find<pluginkit::CListBox>(select, id);
        if (!list)
            return;
        const int at = text.isEmpty() ? 0 : list->FindStringExact(-1, text);
        EXPECT_GE(at, 0) << id << " " << text.toStdString();
        list->SetCurSel(at);
        emit list->UserSelectionChanged();
    };
    choose("1020", controller);
    choose("1021", QString());
    choose("1022", QString());
    Click(select, "226");
    return select.result();
}

// The grid button of a row, as a click on it.
void ClickGridButton(QWidget& parent, const char* id, int col, int row)
{
    if (auto* grid = Find<pluginkit::CSpreadSheet>(parent, id))
        emit grid->ButtonClicked(col, row, 0);
}

pluginkit::CallEntry Entry(storetable::StoreTable& t)
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record("VN36B_1"));
    entry.callback = &Host::Notify;
    return entry;
}

// The demand-limit sheet: the Configure page's schedule, pulse meter and a peak setpoint; on the Load
// Assignment page a controller chosen through the select-load-object dialog for load 1.
void DemandLimitSession(storetable::StoreTable& t, const storetable::Turn& turn)
{
    t.ShowConfigurationThroughModule("vn36bconfig", Entry(t), [&](QDialog& shown) {
        if (shown.objectName() == QString::number(kMainDialog)) {
            Click(shown, "213");
            return 2;
        }
        if (shown.objectName() == QString::number(kSelectLoadObjectDialog)) {
            auto* available = Find<QListWidget>(shown, "1034");
            const auto found = available ? available->findItems("VAV_7", Qt::MatchExactly) : QList<QListWidgetItem*>();
            EXPECT_EQ(found.size(), 1);
            if (!found.isEmpty()) {
                available->clearSelection();
                found.front()->setSelected(true);
            }
            Click(shown, "1037");
            Click(shown, "1039");
            return shown.result();
        }
        auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
        QWidget* configure = sheet.GetPage(1)->Window();
        Choose(*configure, "1018", "Office");
        Choose(*configure, "1001", "PM");
        Type(*configure, "1011", "900");
        EXPECT_TRUE(sheet.SetActivePage(2));
        QWidget* loads = sheet.GetPage(2)->Window();
        Type(*loads, "1004", "Fans");
        Click(*loads, "1017");
        turn([&] { sheet.Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet.HasEnded(); });
        if (!sheet.HasEnded()) {
            t.messages().answer(platform::IDYES);
            sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        }
        return sheet.result();
    });
}

// The schedules sheet: a new global schedule saved from the global editor.
void GlobalScheduleSession(storetable::StoreTable& t, const storetable::Turn& turn)
{
    const auto stored = [&] {
        CGlobalScheduleConfigMap map;
        t.Db().GetVN36BGlobalInfo(VN36BIndex(t), &map);
        return map.count(QStringLiteral("Main")) > 0;
    };
    t.ShowConfigurationThroughModule("vn36bconfig", Entry(t), [&](QDialog& shown) {
        if (shown.objectName() == QString::number(kMainDialog)) {
            Click(shown, "205");
            return 2;
        }
        auto* tree = shown.findChild<QTreeWidget*>();
        EXPECT_NE(tree, nullptr);
        const auto roots = tree ? tree->findItems("Global Schedules", Qt::MatchExactly) : QList<QTreeWidgetItem*>();
        EXPECT_EQ(roots.size(), 1);
        if (!roots.isEmpty()) {
            tree->setCurrentItem(roots.front());
            emit tree->itemClicked(roots.front(), 0);
        }
        QWidget* editor = shown.findChild<QWidget*>(QStringLiteral("227"));
        EXPECT_NE(editor, nullptr);
        if (editor) {
            Click(*editor, "212");
            Type(*editor, "216", "Main");
            turn([&] { Click(*editor, "1029"); }, stored);
        }
        return 2;
    });
}

// The schedules sheet's assignment page: T1 moved to the Office schedule and saved, which stores the
// assignment, binds T1 to the schedule and marks the schedules changed.
void ScheduleAssignmentSession(storetable::StoreTable& t, const storetable::Turn& turn)
{
    const auto stored = [&] {
        CScheduleAssignMap map;
        int status = 0;
        t.Db().GetVN36BSchedAssignInfo(VN36BIndex(t), &map, QString(), status);
        return map.count(QStringLiteral("Office")) > 0 && !map.at(QStringLiteral("Office")).empty();
    };
    t.ShowConfigurationThroughModule("vn36bconfig", Entry(t), [&](QDialog& shown) {
        if (shown.objectName() == QString::number(kMainDialog)) {
            Click(shown, "205");
            return 2;
        }
        auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
        EXPECT_TRUE(sheet.SetActivePage(1));
        QWidget* page = sheet.GetPage(1)->Window();
        Choose(*page, "209", "Office");
        if (auto* all = Find<pluginkit::CListBox>(*page, "220")) {
            const int at = all->FindStringExact(-1, "T1");
            EXPECT_GE(at, 0);
            all->clearSelection();
            if (at >= 0)
                all->item(at)->setSelected(true);
        }
        Click(*page, "228");
        turn([&] { Click(*page, "226"); }, stored);
        // A refused Save leaves the move pending: the sheet's Cancel asks to save it, and is told no.
        if (auto* save = Find<QPushButton>(*page, "226"); save && save->isEnabled())
            t.messages().answer(platform::IDNO);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet.result();
    });
}

// Opens the screen behind a button of the module's main dialog; the point selection it opens takes
// T1's first point, and screen works the rest.
void ShowFromMainDialog(storetable::StoreTable& t, const char* button, const std::function<int(QDialog&)>& screen)
{
    t.ShowConfigurationThroughModule("vn36bconfig", Entry(t), [&](QDialog& shown) {
        if (shown.objectName() == QString::number(kMainDialog)) {
            Click(shown, button);
            return 2;
        }
        if (shown.objectName() == QString::number(kPointSelectionDialog))
            return PickFirstPoint(shown, "T1");
        return screen(shown);
    });
}

// Whether the VN36B's records read by get (GetVN36BAlarmsInfo, GetVN36BTrendsInfo) hold one of that name.
template <class Map>
bool Holds(storetable::StoreTable& t, int (CCorvexProjectDatabase::*get)(long, Map*, const QString&, int&),
           const QString& name)
{
    Map map;
    int flag = 0;
    (t.Db().*get)(VN36BIndex(t), &map, QString(), flag);
    return map.count(name) > 0;
}

// The alarms sheet: a new alarm on T1's first point saved from the Configure page.
void AlarmSession(storetable::StoreTable& t, const storetable::Turn& turn)
{
    ShowFromMainDialog(t, "207", [&](QDialog& shown) {
        auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
        EXPECT_TRUE(sheet.SetActivePage(1));
        QWidget* configure = sheet.GetPage(1)->Window();
        Click(*configure, "1007");
        Type(*configure, "1008", "AL_1");
        ClickGridButton(*configure, "1018", 5, 1);
        turn([&] { Click(*configure, "226"); },
             [&] { return Holds(t, &CCorvexProjectDatabase::GetVN36BAlarmsInfo, QStringLiteral("AL_1")); });
        t.messages().answer(platform::IDYES);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet.result();
    });
}

// The trends dialog: a new trend of T1's first point saved.
void TrendSession(storetable::StoreTable& t, const storetable::Turn& turn)
{
    ShowFromMainDialog(t, "206", [&](QDialog& shown) {
        EXPECT_EQ(shown.objectName(), QString::number(kTrendsDialog));
        Click(shown, "228");
        Type(shown, "1002", "TR_1");
        ClickGridButton(shown, "227", 6, 2);
        turn([&] { Click(shown, "226"); },
             [&] { return Holds(t, &CCorvexProjectDatabase::GetVN36BTrendsInfo, QStringLiteral("TR_1")); });
        t.messages().answer(platform::IDYES);
        Click(shown, "2");
        return shown.result();
    });
}

const bool kRegistered = storetable::AddRows({
    {"VN36BDemandLimit", ctype::VN36B, SetUpPlant, DemandLimitSession, 4},
    {"VN36BGlobalSchedule", ctype::VN36B, SetUpPlant, GlobalScheduleSession, 1},
    {"VN36BScheduleAssignment", ctype::VN36B, SetUpPlantWithPoints, ScheduleAssignmentSession, 3},
    {"VN36BAlarm", ctype::VN36B, SetUpPlantWithPoints, AlarmSession, 2},
    {"VN36BTrend", ctype::VN36B, SetUpPlantWithPoints, TrendSession, 2},
});

} // namespace
