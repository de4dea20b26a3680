#pragma once
// The main window: the docked project bar with the tree, the main toolbar (which also carries the
// controller palette), the status bar and the central network view. Its command table maps every
// command id to the menu and toolbar actions that issue it, a handler and an enabling rule.
//
// The parts of the shell register their own commands with their rules (ShellCommands.h); the frame
// holds its own entries only. Other parts plug in through SetView (the central view). It shows the
// model's progress notices.
#include "IProgressObserver.h"
#include "IProjectObserver.h"

#include <QMainWindow>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CController;
class CControllerPalette;
class CCorvexProjectDatabase;
class CNetwork;
class CProject;
class CProgressStatusBar;
class CProjectBar;
class CSubnet;
class CTestView;
class CWorkspace;
class INetworkView;
struct CommandContext;
class QAction;
class QDialog;
class QDockWidget;
class QLabel;
class QStackedWidget;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class CMainFrame : public QMainWindow, private IProgressObserver, private IProjectObserver {
    Q_OBJECT
public:
    enum class Mode { NoProject, Offline, Connected };
    // Item data roles of the tree: the kind, and the resource ids of the image and selected image.
    enum TreeRole { KindRole = Qt::UserRole, ImageRole = Qt::UserRole + 1, SelectedImageRole = Qt::UserRole + 2 };

    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;
    // An enabling rule over what the frame and the model show when it is asked.
    using ContextRule = std::function<bool(const CommandContext&)>;
    // The main menus an entry or pop-up stands in.
    enum MenuSet : unsigned { InNoProject = 1, InProject = 2, InConnected = 4, InEvery = 7 };
    // Runs a dialog that a command opens, with the preset the command gave it; the result of exec().
    using DialogRunner = std::function<int(QDialog& dialog, const QString& preset)>;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The communication layer's notice that a message arrived for the program (command id 101 or
    // 200). The operation that waits for the message fetches it itself, so the notice needs nothing.
    Q_INVOKABLE void OnCommand(int commandId);

    QTreeWidget* TreeControl() const { return m_tree; }
    QDockWidget* ProjectBar() const { return m_projectBar; }
    // The bar's client area: the logo and the tree.
    CProjectBar* ProjectBarClient() const { return m_barClient; }
    CControllerPalette* MainToolBar() const { return m_toolBar; }
    CProgressStatusBar* StatusBar() const { return m_statusBar; }

    // The central view: the widget becomes the central widget; the view (may be null) is what the
    // project tree tells of model changes.
    void SetView(QWidget* widget, INetworkView* view);
    INetworkView* View() const { return m_view; }
    // Makes the network graphic view the central view, in step with the project tree.
    void InstallNetworkView();
    CTestView* NetworkView() const { return m_networkView; }

    // The application's open project and that project's open network, or null.
    static CProject* CurrentProject();
    static CNetwork* CurrentNetwork();

    // --- Menu and toolbar modes ---
    Mode WorkingMode() const { return m_mode; }
    int ToolbarMode() const { return m_toolbarMode; }
    int MenuId() const { return m_menuId; }
    void ShowNoProjectMenu();
    // An empty name takes the open project's name.
    void ShowProjectMenu(const QString& projectName = {});
    void ShowConnectedMenu();
    void ShowDisconnectedMenu();
    void ShowOfflineMenu();
    void SetToolbarMode(int mode);
    // Sets a main menu without the Training pop-up and without touching title or toolbar.
    void SetMenuWithoutTraining(int menuId);
    bool TrainingRegistered() const { return m_trainingRegistered; }
    // The ids of the toolbar's buttons in order, 0 for a separator.
    QList<int> ToolbarButtons() const;
    // The titles of the menu bar's pop-ups in order.
    QStringList MenuTitles() const;

    // --- Command table ---
    void SetCommandHandler(int id, Handler run, Rule enabled = {});
    // A command of a part of the shell: its action (none: disabled, whatever the rule says) and its
    // enabling rule (none: always, unless the frame is busy).
    void RegisterCommand(int id, Handler run, ContextRule rule = {});
    // Why a command is disabled: while it is, its entries' tip and status line tell it (an empty text
    // leaves their own tip); when enabled they show their own tip again.
    using ReasonRule = std::function<QString(const CommandContext&)>;
    void RegisterDisabledReason(int id, ReasonRule reason);
    // The tip its entries show now.
    QString CommandTip(int id) const;
    // What a dialog is opened on: nothing chosen, the tree's selected item, the network view's current
    // controller or the open network, by name.
    enum class Preset { None, TreeSelection, ViewController, OpenNetwork };
    QString PresetText(Preset preset) const;
    // What a dialog is handed to work on: the current network with its project database or alone,
    // the open project or the workspace, whichever its constructor takes.
    struct DialogTargets {
        CWorkspace* workspace = nullptr;
        CProject* project = nullptr;
        CNetwork* network = nullptr;
        CCorvexProjectDatabase* database = nullptr;
    };
    static DialogTargets CurrentTargets();
    // A command that opens the dialog with the frame as parent, handed its targets; a tree-selection
    // preset hands it the chosen name too. Without its targets the command does nothing.
    template <typename Dialog> void RegisterDialogCommand(int id, ContextRule rule, Preset preset = Preset::None);
    // A tree entry that asks the question and on Yes acts on the selection's text.
    void RegisterConfirmedTreeCommand(int id, int questionId, std::function<void(const QString& selection)> action,
                                      ContextRule rule);
    // A menu entry of a part: it stands after the entry afterId wherever that one stands (main menus
    // and pop-ups), in the main menus of the set only. Takes effect for menus built from now on.
    void AddMenuEntry(int afterId, int id, const QString& text, unsigned menus = InEvery);
    bool HasHandler(int id) const { return m_handlers.contains(id); }
    // The enabling rule alone (busy flag included), whether or not the command has a handler.
    bool CommandRuleAllows(int id) const;
    // What the menus and buttons show: the rule and a handler.
    bool IsCommandEnabled(int id) const;
    // Runs the command when it is enabled; false otherwise.
    bool ExecuteCommand(int id);
    // The command's menu text without its mnemonic, accelerator and dots; empty when it has none.
    QString CommandName(int id) const;
    // Runs a user's action: a database error that escapes it is shown with the action's name and
    // ends it, the project as it was; false then.
    bool RunGuarded(const QString& action, const std::function<void()>& work);
    void UpdateCommandStates();
    // The actions that issue the id in the current menu bar, toolbar and tree pop-ups.
    QList<QAction*> Actions(int id) const;
    // The pop-up menus of the tree's items and of the network view (AppMenuId).
    QMenu* PopupMenu(int menuId) const;
    // The pop-up with the entries of the list taken out, the others back in, their states updated.
    QMenu* PreparePopup(int menuId, const QList<int>& removed = {});
    // The ids of the entries the pop-up shows now, in order.
    QList<int> PopupEntries(int menuId) const;
    // The pop-up the tree shows for an item, by its kind and whether it belongs to the connected
    // network, and the entries taken out of it; 0 for none. Selects the item.
    int TreePopupFor(QTreeWidgetItem* item, QList<int>& removed);
    // That pop-up, prepared; null for none.
    QMenu* TreeItemPopup(QTreeWidgetItem* item);
    // Shows the prepared pop-up at the screen point; the chosen entry comes back as a command.
    void TrackPopup(int menuId, const QPoint& globalPos, const QList<int>& removed = {});

    // Replace RUDE with Tidewire on the project's current controller, a serial LON adapter: the dialog
    // is handed the adapter's name and its hang-up timer in minutes, and on OK (true) the minutes it
    // leaves are stored back into the adapter's image.
    using ReplaceRudeDialog = std::function<bool(const QString& sourceName, std::uint8_t& minutes)>;
    void ReplaceRudeWithTidewire(const ReplaceRudeDialog& dialog);

    // Some controller of the open network is configured (state other than 0); commissioned (2).
    static bool AnyControllerConfigured();
    static bool AnyControllerCommissioned();
    // Whether the key sequence is one of the accelerators; the command it issues.
    int AcceleratorCommand(const QKeySequence& keys) const;

    // --- Busy flag: while a connection attempt runs ---
    void SetBusy(bool busy);
    bool IsBusy() const;

    // --- Dialogs of the commands ---
    // Null restores the default, which runs the dialog modally.
    void SetDialogRunner(DialogRunner runner);
    int RunDialog(QDialog& dialog, const QString& preset = {});

    // The text of the tree's selected item; empty without a selection.
    QString TreeSelectionText() const;

    // --- The frame's current subnet and controller ---
    // Walks the open network's subnets that have controllers, in list order, and makes the first
    // controller of exactly that name and its subnet the current ones; 1 when found. When none is
    // found both are cleared.
    int FindControllerByName(const QString& name);
    CSubnet* CurrentSubnet() const { return m_pCurrentSubnet; }
    CController* CurrentController() const { return m_pCurrentController; }
    void ClearCurrentController();
    // The first controller of exactly that name in the open network's subnets that have controllers,
    // with its subnet; nulls when there is none.
    static std::pair<CSubnet*, CController*> FindInOpenNetwork(const QString& name);

    // --- Tree items ---
    // iconIndex -1: the kind's icon; kind 0: no item data. After null: last place.
    QTreeWidgetItem* AddTreeItem(QTreeWidgetItem* parent, const QString& text, QTreeWidgetItem* after, int iconIndex,
                                 int kind);
    int FillProjectItems(const QStringList& projects);
    int AddNetworkItems(QTreeWidgetItem* parent, const QStringList& networks);
    // Gives an item its image and selected image (resource ids).
    static void SetItemImage(QTreeWidgetItem* item, int imageId, int selectedImageId);
    static void SetItemImage(QTreeWidgetItem* item, int imageId) { SetItemImage(item, imageId, imageId); }
    static int ItemImage(const QTreeWidgetItem* item);
    // The icons of the tree image list, in order.
    static const std::vector<int>& TreeImageList();
    void OnTreeDoubleClick(QTreeWidgetItem* item);

    // --- Status bar: pane 0 progress texts, pane 1 "ONLINE" / "OFFLINE" ---
    void SetPaneText(int pane, const QString& text) override;
    QString PaneText(int pane) const;

    // Brings the window, or the dialog it has open, to the front (a second start asked for it).
    void BringToFront();
    int BringToFrontCount() const { return m_bringToFrontCount; }

    void SaveWindowPlacement();
    void RestoreWindowPlacement();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Alt+letter accelerators go before the menu bar's mnemonics of the same keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A closed project takes what the status bar said of it along: pane 0 says "Ready".
    void ProjectClosed(const QString& name) override;
    // The model's progress notices besides the panes: the status bar's texts, the wait cursor.
    void OperationText(const QString& text) override;
    void StepText(const QString& text) override;
    void CreateProgress() override;
    void BeginProgress(int steps) override;
    void SetProgressPos(int position) override;
    void RemoveProgress() override;
    void BeginWait() override;
    void EndWait() override;

    struct MenuEntry {
        int id; // 0 separator
        const char* text;
        unsigned menus = InEvery;
    };
    struct PopupDef {
        const char* title;
        std::vector<MenuEntry> entries;
        unsigned menus = InEvery;
    };

    struct AddedEntry {
        int afterId;
        int id;
        QString text;
        unsigned menus;
    };

    void BuildTreePopups();
    void RegisterFrameCommands();
    void UpdateCentralPage();
    void InstallAccelerators();
    void ReadTrainingSettings();
    // Only the entries of the menu set; no separator at either end or twice in a row.
    QMenu* BuildPopup(const PopupDef& def, QWidget* parent, unsigned menuSet = InEvery);
    void SetMainMenu(int menuId, bool withTraining);
    QAction* MakeAction(int id, const QString& text, QObject* parent);
    // The bar a View entry shows and hides (the entry carries its check mark), else none.
    QWidget* ViewBar(int id) const;
    static void ShowReason(QAction* action, const QString& reason);
    void AddMenuAction(QMenu* menu, int id, const QString& text);
    void ShowTreeContextMenu(const QPoint& globalPos, QTreeWidgetItem* item);

    CWorkspace* m_pWorkspace = nullptr;
    QDockWidget* m_projectBar = nullptr;
    CProjectBar* m_barClient = nullptr;
    QTreeWidget* m_tree = nullptr;
    CControllerPalette* m_toolBar = nullptr;
    CProgressStatusBar* m_statusBar = nullptr;
    INetworkView* m_view = nullptr;
    // The installed network view, its link to the project tree and the page shown while it is empty.
    QPointer<QWidget> m_viewWidget;
    CTestView* m_networkView = nullptr;
    std::unique_ptr<INetworkView> m_networkViewLink;
    QStackedWidget* m_central = nullptr;
    QLabel* m_emptyView = nullptr;
    CSubnet* m_pCurrentSubnet = nullptr;
    CController* m_pCurrentController = nullptr;
    DialogRunner m_dialogRunner;
    Mode m_mode = Mode::NoProject;
    int m_toolbarMode = -1;
    int m_menuId = 0;
    bool m_busy = false;
    bool m_trainingRegistered = false;
    bool m_placementRestored = false;
    bool m_placementSaved = false;
    int m_bringToFrontCount = 0;
    QHash<int, Handler> m_handlers;
    QHash<int, Rule> m_rules;
    QHash<int, ReasonRule> m_reasons;
    // Every action by command id: main menu, toolbar and pop-ups.
    QMultiHash<int, QAction*> m_actions;
    QList<QMenu*> m_mainMenus;
    // Menus of an earlier menu set, kept until no command is running: the one whose entry started
    // the command may still be in its key or mouse handler, under the command's dialogs.
    QList<QPointer<QMenu>> m_retiredMenus;
    int m_commandDepth = 0;
    void ReleaseRetiredMenus();
    QHash<int, QMenu*> m_popups;
    QList<QPair<QKeySequence, int>> m_accelerators;
    // The accelerators of Alt and a letter, which a menu title's mnemonic can share: the title's
    // key opens its menu, the accelerator has the key only while no title of the bar takes it.
    QHash<int, int> m_altAccelerators;
    QHash<int, QMenu*> m_titleKeys;
    std::vector<AddedEntry> m_addedEntries;
    // The context every rule of the running update is asked with; null outside an update.
    const CommandContext* m_updateContext = nullptr;
};

template <typename Dialog> void CMainFrame::RegisterDialogCommand(int id, ContextRule rule, Preset preset)
{
    RegisterCommand(
        id,
        [this, preset] {
            const QString text = PresetText(preset);
            auto run = [this, &text](auto&... targets) {
                if constexpr (std::is_constructible_v<Dialog, decltype(targets)..., QWidget*, QString>) {
                    Dialog dialog(targets..., this, text);
                    RunDialog(dialog, text);
                } else {
                    Dialog dialog(targets..., this);
                    RunDialog(dialog, text);
                }
            };
            const DialogTargets targets = CurrentTargets();
            if constexpr (std::is_constructible_v<Dialog, CNetwork&, CCorvexProjectDatabase&, QWidget*>) {
                if (targets.network && targets.database)
                    run(*targets.network, *targets.database);
            } else if constexpr (std::is_constructible_v<Dialog, CNetwork&, QWidget*>) {
                if (targets.network)
                    run(*targets.network);
            } else if constexpr (std::is_constructible_v<Dialog, CProject&, QWidget*>) {
                if (targets.project)
                    run(*targets.project);
            } else if constexpr (std::is_constructible_v<Dialog, CWorkspace&, QWidget*>) {
                if (targets.workspace)
                    run(*targets.workspace);
            } else {
                run();
            }
        },
        std::move(rule));
}
