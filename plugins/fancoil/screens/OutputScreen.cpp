/*
 * Lets the user choose the equipment type, the relays and the two control outputs, where one
 * choice decides what the next lists offer. Selections are taken from the shared ones on entering
 * the page and given back on leaving. A change in a governing list goes to core, which works out
 * the output lists again, and ShowOutputLists puts them on the controls. It also holds AddGroup,
 * the layout helper that other pages use in their Build.
 */
#include "ConfigPages.h"

#include "CWaitCursor.h"
#include "DataExchange.h"
#include "Help.h"
#include "StoreScope.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace fancoil {

namespace {
enum : int {
    IDC_MODEL = 1299, // the CHC's safety
    IDC_SYSTEM = 1300,
    IDC_FAN = 1301,
    IDC_RELAY4 = 1009,
    IDC_OUTPUT1_MODE = 1010,
    IDC_OUTPUT1_TYPE = 1011,
    IDC_OUTPUT2_MODE = 1012,
    IDC_OUTPUT2_TYPE = 1013,
};
} // namespace

QGridLayout* AddGroup(QWidget* window, const QString& title)
{
    // The window must have no layout yet or a QVBoxLayout: Qt does not install a second layout on
    // a widget that already has one.
    auto* column = qobject_cast<QVBoxLayout*>(window->layout());
    if (!column) {
        column = new QVBoxLayout(window);
        column->addStretch(1);
    }
    auto* group = new QGroupBox(title, window);
    auto* grid = new QGridLayout(group);
    // The last item is the stretch added with the column, so inserting at count - 1 keeps the
    // groups above it in call order. The first group finds count 1 and goes to index 0, the second
    // finds 2 and goes to index 1.
    column->insertWidget(column->count() - 1, group);
    return grid;
}

// The Output page does not take over the Apply state when shown: it has no edits, and its lists
// change only by the user's choice.
OutputScreen::OutputScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Output, false), core(sheet.Context()) {}

void OutputScreen::Build(QWidget* window)
{
    QGridLayout* types = AddGroup(window, V().hasSafety ? QStringLiteral("Application") : QStringLiteral("Types"));
    types->addWidget(Label(V().hasSafety ? QStringLiteral("Safety") : QLatin1String(V().unitName)), 0, 0);
    types->addWidget(List(IDC_MODEL), 0, 1);
    types->addWidget(Label(QStringLiteral("System")), 1, 0);
    types->addWidget(List(IDC_SYSTEM), 1, 1);
    if (V().hasFan) {
        QGridLayout* relays = AddGroup(window, QStringLiteral("Relay Outputs"));
        relays->addWidget(Label(QStringLiteral("FAN")), 0, 0);
        relays->addWidget(List(IDC_FAN), 0, 1);
        relays->addWidget(Label(QStringLiteral("Relay 4")), 1, 0);
        relays->addWidget(List(IDC_RELAY4), 1, 1);
    }
    QGridLayout* outputs = AddGroup(window, QStringLiteral("Control Outputs"));
    outputs->addWidget(Label(QStringLiteral("-Output1-")), 0, 1);
    outputs->addWidget(Label(QStringLiteral("- Output2 -")), 0, 2);
    outputs->addWidget(Label(QStringLiteral("Mode")), 1, 0);
    outputs->addWidget(List(IDC_OUTPUT1_MODE), 1, 1);
    outputs->addWidget(List(IDC_OUTPUT2_MODE), 1, 2);
    outputs->addWidget(Label(QStringLiteral("Type")), 2, 0);
    outputs->addWidget(List(IDC_OUTPUT1_TYPE), 2, 1);
    outputs->addWidget(List(IDC_OUTPUT2_TYPE), 2, 2);
}

void OutputScreen::ReadImages()
{
    // The entries are asked for after loading. The four output lists are not filled here but in
    // EnterPage, because they depend on the shared selections.
    core.Load(Images());
    Fill(IDC_MODEL, V().hasSafety ? core.SafetyEntries() : core.ModelEntries());
    Fill(IDC_SYSTEM, core.SystemEntries());
    if (V().hasFan) {
        Fill(IDC_FAN, core.FanEntries());
        Fill(IDC_RELAY4, core.Relay4Entries());
    }
}

void OutputScreen::EnterPage()
{
    // Shared selections first: the output lists are worked out from them, not from what the page
    // held on its last visit.
    core.FromShared();
    core.FillOutputLists();
    ShowOutputLists();
}

void OutputScreen::ShowOutputLists()
{
    const struct {
        int id;
        const ListState& list;
    } lists[] = {{IDC_OUTPUT1_MODE, core.output1ModeList},
                 {IDC_OUTPUT1_TYPE, core.output1TypeList},
                 {IDC_OUTPUT2_MODE, core.output2ModeList},
                 {IDC_OUTPUT2_TYPE, core.output2TypeList}};
    for (const auto& l : lists) {
        // Fill leaves an unchanged list and its selection alone. A rebuilt list has lost its
        // selection until the next exchange towards the controls.
        Fill(l.id, l.list.entries);
        Enable(l.id, l.list.enabled);
    }
}

void OutputScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    ComboText(dx, IDC_SYSTEM, core.system);
    // One control serves two members. Both are of the same type, so the conditional yields the
    // member itself and a save writes into it, not into a copy.
    ComboText(dx, IDC_MODEL, V().hasSafety ? core.safety : core.model);
    if (V().hasFan) {
        ComboText(dx, IDC_RELAY4, core.relay4);
        ComboText(dx, IDC_FAN, core.fan);
    }
    ComboText(dx, IDC_OUTPUT1_MODE, core.output1Mode);
    ComboText(dx, IDC_OUTPUT2_MODE, core.output2Mode);
    ComboText(dx, IDC_OUTPUT1_TYPE, core.output1Type);
    ComboText(dx, IDC_OUTPUT2_TYPE, core.output2Type);
}

bool OutputScreen::OnCommand(int id, int code)
{
    const bool handled = FamilyPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE)
        return handled;
    const bool modelList = id == IDC_MODEL && V().hasModelList;
    // Only lists that others depend on go further. A change of the fan, relay 4 or an output type
    // has set the modified flag above, and its text is taken at the next exchange.
    if (!modelList && id != IDC_SYSTEM && id != IDC_OUTPUT1_MODE && id != IDC_OUTPUT2_MODE)
        return handled;
    // Core must have the new choice before it reacts to it. Afterwards the lists are refilled
    // before UpdateData(false), which can select a text only once it is in the list.
    UpdateData(true);
    if (modelList)
        core.OnSelchangeModel();
    else if (id == IDC_SYSTEM)
        core.OnSelchangeSystem();
    else
        core.OnSelchangeOutputMode(id == IDC_OUTPUT1_MODE ? 1 : 2);
    ShowOutputLists();
    UpdateData(false);
    return true;
}

void OutputScreen::LeavePage()
{
    core.ToShared();
}

void OutputScreen::OnOK()
{
    pluginkit::CWaitCursor wait;
    // The node's settings go in whether or not the page changed.
    core.SaveNodeSettings(Images());
    FamilyPage::OnOK();
}

bool OutputScreen::StorePage()
{
    // The export tells the host of a change only once the store is kept.
    pluginkit::WhenKept([&context = Context()] { context.MarkConfigChanged(); });
    // The callback above captures the context by reference and not the page, so only the context
    // has to live until it is called. The shared selections are saved ahead of the page's own
    // images, and the result of core.Save alone decides whether the store is refused.
    PluginSheet().SaveSharedSelections();
    return core.Save(Images());
}

void OutputScreen::HelpOnPageMessage()
{
    // For a variant without this setting F1 does nothing on this page, though FamilyPage still
    // answers the message with 1.
    if (V().outputHelpOnF1)
        platform::showHelp(HelpFile(), HelpKeyword());
}

} // namespace fancoil
