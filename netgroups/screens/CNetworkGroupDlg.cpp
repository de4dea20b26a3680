#include "CNetworkGroupDlg.h"

#include "BuildingManagers.h"
#include "CComboBox.h"
#include "CItemTipListBox.h"
#include "CMonitorNetworkGroupDlg.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "GroupStore.h"
#include "NetworkGroupToolImages.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NetworkGroupStrings.h"
#include "PluginExports.h"
#include "PluginHelp.h"
#include "ProjectLookups.h"
#include "ScreenHelpers.h"
#include "UserDefinedPoints.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace netgroups {

int g_bGroupChanged = 0;

namespace {

// The models that name their points and loops, whose user-defined points a group lists.
bool IsVN36(int type)
{
    return models::Of(type).Is(models::NamedPoints);
}

// The catalogue alias of a user-defined point from the low byte of its item data; empty for none.
QString UserDefinedAlias(int controllerType, int n)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(controllerType);
    return model ? model->UserDefinedAlias(n) : QString();
}

QPushButton* Button(QWidget* parent, int id, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    pluginkit::Named(button, id);
    button->setAutoDefault(false);
    return button;
}

pluginkit::CItemTipListBox* List(QWidget* parent, int id, bool multiple, bool sorted)
{
    auto* list = new pluginkit::CItemTipListBox(parent);
    pluginkit::Named(list, id);
    list->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->SetSorted(sorted);
    return list;
}

void SetShown(QWidget* widget, bool shown)
{
    widget->setEnabled(shown);
    widget->setVisible(shown);
}

ControllerData ControllerRecord(int networkId, const QString& name)
{
    return pluginkit::ControllerNamed(networkId, name).value_or(ControllerData());
}

int ControllerTypeOf(int networkId, const QString& name)
{
    return ControllerRecord(networkId, name).Controller_Type;
}

} // namespace

bool IsValidGroupName(const QString& name)
{
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(' '); });
}

CNetworkGroupDlg::CNetworkGroupDlg(int networkId, int connected, QWidget* parent)
    : CDialog(IDD_NETWORK_GROUP, parent)
    , m_nNetworkId(networkId)
    , m_bConnected(connected)
    , m_pToolBar(new QToolBar(this))
    , m_group(new pluginkit::CComboBox(this))
    , m_newName(new QLineEdit(this))
    , m_label(new QLabel(this))
    , m_ofType(new QRadioButton(tr("Controllers Of Type"), this))
    , m_onWild(new QRadioButton(tr("Controllers On Wild String"), this))
    , m_all(new QRadioButton(tr("All Controllers"), this))
    , m_type(new pluginkit::CComboBox(this))
    , m_wild(new QLineEdit(this))
    , m_prompt(new QLabel(this))
    , m_controller(List(this, IDC_CONTROLLER, false, true))
    , m_controllers(List(this, IDC_CONTROLLERS, true, true))
    , m_points(List(this, IDC_POINTS, true, true))
    , m_selected(List(this, IDC_SELECTED, true, false))
    , m_add(Button(this, IDC_ADD, tr("Add--->")))
    , m_addAll(Button(this, IDC_ADD_ALL, tr("Add All-->")))
    , m_remove(Button(this, IDC_REMOVE, tr("<--Remove")))
    , m_removeAll(Button(this, IDC_REMOVE_ALL, tr("<--Remove All   ")))
{
    // The library is loaded afresh for each use; nothing is unsaved when a dialog starts.
    g_bGroupChanged = 0;
    setWindowTitle(tr("Network Group"));
    pluginkit::Named(m_group, IDC_GROUP);
    m_group->setEditable(true);
    m_group->setInsertPolicy(QComboBox::NoInsert);
    m_group->SetSorted(true);
    m_group->lineEdit()->setMaxLength(50);
    pluginkit::Named(m_newName, IDC_NEW_NAME);
    m_newName->setMaxLength(50);
    pluginkit::Named(m_label, IDC_NAME_LABEL);
    pluginkit::Named(m_ofType, IDC_OF_TYPE);
    pluginkit::Named(m_onWild, IDC_ON_WILD_STRING);
    pluginkit::Named(m_all, IDC_ALL);
    pluginkit::Named(m_type, IDC_TYPE);
    pluginkit::Named(m_wild, IDC_WILD);
    pluginkit::Named(m_prompt, IDC_PROMPT);
    QPushButton* close = Button(this, IDC_CLOSE, tr("Close"));
    QPushButton* help = Button(this, IDC_HELP, tr("Help"));
    BuildToolBar();

    auto* name = new QGridLayout;
    name->addWidget(m_label, 0, 0);
    name->addWidget(m_group, 0, 1);
    name->addWidget(m_newName, 0, 1);
    name->setColumnStretch(1, 1);

    auto* select = new QGroupBox(tr("Select"), this);
    auto* radios = new QVBoxLayout(select);
    for (QRadioButton* radio : {m_ofType, m_onWild, m_all})
        radios->addWidget(radio);
    auto* filter = new QGroupBox(this);
    auto* filterLayout = new QGridLayout(filter);
    filterLayout->addWidget(m_prompt, 0, 0);
    filterLayout->addWidget(m_type, 1, 0);
    filterLayout->addWidget(m_wild, 1, 0);
    filterLayout->setRowStretch(2, 1);
    auto* choice = new QHBoxLayout;
    choice->addWidget(select);
    choice->addWidget(filter, 1);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {m_add, m_addAll, m_remove, m_removeAll})
        moves->addWidget(b);
    moves->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("Controllers :"), this), 0, 0);
    lists->addWidget(new QLabel(tr("Controller Points:"), this), 0, 1);
    lists->addWidget(new QLabel(tr("Selected points"), this), 0, 3);
    lists->addWidget(m_controller, 1, 0);
    lists->addWidget(m_controllers, 1, 0);
    lists->addWidget(m_points, 1, 1);
    lists->addLayout(moves, 1, 2);
    lists->addWidget(m_selected, 1, 3);
    for (int column : {0, 1, 3})
        lists->setColumnStretch(column, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_pToolBar);
    layout->addLayout(name);
    layout->addLayout(choice);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    m_group->setVisible(false);
    m_wild->setVisible(false);
    m_controllers->setVisible(false);
    // The tool bar's height comes on top of the controls' room.
    resize(760, 470 + m_pToolBar->height());

    connect(m_group, &QComboBox::activated, this, &CNetworkGroupDlg::OnGroupChosen);
    connect(m_ofType, &QRadioButton::clicked, this, &CNetworkGroupDlg::OnControllersOfType);
    connect(m_onWild, &QRadioButton::clicked, this, &CNetworkGroupDlg::OnControllersOnWildString);
    connect(m_all, &QRadioButton::clicked, this, &CNetworkGroupDlg::OnAllControllers);
    connect(m_type, &QComboBox::activated, this, &CNetworkGroupDlg::OnTypeChosen);
    connect(m_wild, &QLineEdit::textEdited, this, &CNetworkGroupDlg::OnWildStringChange);
    connect(m_controller, &pluginkit::CListBox::UserSelectionChanged, this, &CNetworkGroupDlg::OnControllerChosen);
    connect(m_add, &QPushButton::clicked, this, &CNetworkGroupDlg::OnAdd);
    connect(m_addAll, &QPushButton::clicked, this, &CNetworkGroupDlg::OnAddAll);
    connect(m_remove, &QPushButton::clicked, this, &CNetworkGroupDlg::OnRemove);
    connect(m_removeAll, &QPushButton::clicked, this, &CNetworkGroupDlg::OnRemoveAll);
    connect(close, &QPushButton::clicked, this, &CNetworkGroupDlg::reject);
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QStringLiteral("Network Group:Creating")); });
}

CNetworkGroupDlg::~CNetworkGroupDlg() = default;

void CNetworkGroupDlg::BuildToolBar()
{
    struct Tool {
        int id;
        const char* text;
        int prompt;
        void (CNetworkGroupDlg::*handler)();
    };
    const Tool tools[] = {
        {ID_NEW_GROUP, "New", IDS_NEW_GROUP, &CNetworkGroupDlg::OnNewGroup},
        {ID_SELECT_GROUP, "Select", IDS_SELECT_GROUP, &CNetworkGroupDlg::OnSelectGroup},
        {ID_SAVE_GROUP, "Save", IDS_SAVE_GROUP, &CNetworkGroupDlg::OnSaveGroup},
        {ID_MONITOR_GROUP, "Monitor", IDS_MONITOR_GROUP, &CNetworkGroupDlg::OnMonitorGroup},
        {ID_DELETE_GROUP, "Delete", IDS_DELETE_GROUP, &CNetworkGroupDlg::OnDeleteGroup},
    };
    m_pToolBar->setObjectName(QStringLiteral("59392")); // 0xE800
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->setIconSize(QSize(ToolImageWidth, ToolImageHeight));
    m_pToolBar->setMovable(false);
    for (const Tool& tool : tools) {
        QAction* action = m_pToolBar->addAction(QIcon(NetworkGroupToolImage(tool.id)), tr(tool.text));
        pluginkit::Named(action, tool.id);
        action->setToolTip(LoadString(tool.prompt));
        action->setStatusTip(LoadString(tool.prompt));
        if (QWidget* button = m_pToolBar->widgetForAction(action))
            button->setFixedSize(70, 40);
        connect(action, &QAction::triggered, this, tool.handler);
    }
    m_pToolBar->setFixedHeight(m_pToolBar->sizeHint().height() + 2);
}

QAction* CNetworkGroupDlg::ToolButton(int id) const
{
    return m_pToolBar->findChild<QAction*>(QString::number(id));
}

bool CNetworkGroupDlg::OnInitDialog()
{
    ReadUnitSystem();
    EnableSelection(false);
    m_group->setEnabled(false);
    m_newName->setEnabled(false);
    m_TypeIds.clear();
    m_TypeNames.clear();
    ControllerTypes(m_TypeIds, m_TypeNames);
    m_type->clear();
    for (qsizetype i = 0; i < m_TypeIds.size() && i < m_TypeNames.size(); ++i)
        if (models::Of(m_TypeIds[i]).Is(models::NetworkGroupMember))
            m_type->addItem(m_TypeNames[i]);
    if (m_type->count() > 0)
        m_type->setCurrentIndex(0);
    for (int id : {ID_MONITOR_GROUP, ID_SAVE_GROUP, ID_DELETE_GROUP})
        ToolButton(id)->setEnabled(false);
    if (m_bOpenNamed == 1) {
        const QString requested = m_strGroup;
        OnSelectGroup();
        const int index = m_group->FindStringExact(-1, requested);
        m_group->setCurrentIndex(index);
        if (index >= 0) {
            m_strGroup = m_group->itemText(index);
            m_strLoadedGroup = m_strGroup;
            OnGroupChosen();
        }
    }
    return true;
}

void CNetworkGroupDlg::EnableSelection(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_newName, m_group, m_ofType, m_onWild, m_all, m_add, m_addAll,
                                                      m_remove, m_removeAll, m_controller, m_controllers, m_points,
                                                      m_selected, m_type, m_wild})
        w->setEnabled(enable);
}

void CNetworkGroupDlg::EmptyLists()
{
    for (pluginkit::CItemTipListBox* list : {m_controllers, m_controller, m_points, m_selected})
        list->clear();
}

void CNetworkGroupDlg::ClearRadios()
{
    for (QRadioButton* radio : {m_ofType, m_onWild, m_all}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void CNetworkGroupDlg::OnNewGroup()
{
    if (g_bGroupChanged) {
        platform::MessageBox(LoadString(IDS_PLEASE_SAVE));
        return;
    }
    m_Group.clear();
    m_strLoadedGroup.clear();
    EnableSelection(true);
    EmptyLists();
    m_nSelect = -1;
    ClearRadios();
    m_strNewGroup.clear();
    m_newName->clear();
    m_wild->setEnabled(false);
    m_type->setEnabled(false);
    m_group->setEnabled(false);
    m_group->setVisible(false);
    m_newName->setVisible(true);
    if (m_selected->count() == 0)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(false);
    ToolButton(ID_SAVE_GROUP)->setEnabled(true);
    ToolButton(ID_DELETE_GROUP)->setEnabled(true);
    m_label->setText(LoadString(IDS_NEW_GROUP));
    setWindowTitle(tr("Create Network Group"));
}

void CNetworkGroupDlg::OnSelectGroup()
{
    if (g_bGroupChanged) {
        platform::MessageBox(LoadString(IDS_PLEASE_SAVE));
        return;
    }
    const QStringList names = GroupNames(m_nNetworkId);
    if (names.isEmpty()) {
        platform::MessageBox(LoadString(IDS_NO_SAVED_GROUPS));
        return;
    }
    EnableSelection(true);
    EmptyLists();
    m_nSelect = -1;
    ClearRadios();
    m_strGroup.clear();
    m_wild->setEnabled(false);
    m_type->setEnabled(false);
    SetShown(m_group, true);
    SetShown(m_newName, false);
    if (m_selected->count() == 0)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(false);
    ToolButton(ID_SAVE_GROUP)->setEnabled(true);
    ToolButton(ID_DELETE_GROUP)->setEnabled(true);
    m_group->clear();
    for (const QString& name : names)
        m_group->AddString(name);
    m_group->setCurrentIndex(-1);
    m_label->setText(LoadString(IDS_SELECT_GROUP));
    setWindowTitle(LoadString(IDS_SELECT_GROUP));
}

void CNetworkGroupDlg::OnGroupChosen()
{
    if (g_bGroupChanged) {
        platform::MessageBox(LoadString(IDS_PLEASE_SAVE));
        m_group->setCurrentIndex(m_group->FindStringExact(-1, m_strLoadedGroup));
        m_group->setEditText(m_strLoadedGroup);
        return;
    }
    pluginkit::CWaitCursor wait;
    m_strGroup = m_group->currentText();
    std::vector<CNetworkGroupController> read;
    m_strLoadedGroup = m_strGroup;
    if (!ReadGroup(m_nNetworkId, m_strGroup, read))
        return;
    m_Group = std::move(read);
    CompleteGroupDetails();
    ShowGroup();
    if (m_selected->count() > 0 && m_bConnected == 1)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(true);
}

void CNetworkGroupDlg::CompleteGroupDetails()
{
    const QString message = UnreadableNamesMessage(netgroups::CompleteGroupDetails(m_nNetworkId, m_Group));
    if (!message.isEmpty())
        platform::MessageBox(message);
}

void CNetworkGroupDlg::ShowGroup()
{
    SetShown(m_controller, true);
    m_controller->clear();
    SetShown(m_controllers, false);
    m_controllers->clear();
    m_selected->clear();
    for (const CNetworkGroupController& controller : m_Group)
        for (const CNetworkGroupPoint& point : controller.Points)
            m_selected->AddString(controller.Controller_Name + QLatin1Char('/')
                                  + (point.SpareText.isEmpty() ? point.FieldAliasName : point.SpareText));
    m_all->setChecked(true);
    OnAllControllers();
}

void CNetworkGroupDlg::OnControllersOfType()
{
    if (m_nSelect == 0)
        return;
    m_nSelect = 0;
    m_ofType->setChecked(true);
    SetShown(m_controllers, true);
    m_controllers->clear();
    m_controller->clear();
    SetShown(m_controller, false);
    m_points->clear();
    SetShown(m_type, true);
    SetShown(m_wild, false);
    m_prompt->setText(LoadString(IDS_SELECT_TYPE));
    if (m_type->currentIndex() >= 0)
        OnTypeChosen();
}

void CNetworkGroupDlg::OnControllersOnWildString()
{
    if (m_nSelect == 1)
        return;
    m_nSelect = 1;
    m_onWild->setChecked(true);
    SetShown(m_wild, true);
    SetShown(m_type, false);
    SetShown(m_controller, true);
    m_controller->clear();
    m_controllers->clear();
    SetShown(m_controllers, false);
    m_points->clear();
    m_prompt->setText(LoadString(IDS_ENTER_CONTROLLER_NAME));
}

void CNetworkGroupDlg::OnAllControllers()
{
    if (m_nSelect == 2)
        return;
    m_nSelect = 2;
    m_all->setChecked(true);
    SetShown(m_controller, true);
    m_controller->clear();
    m_controllers->clear();
    SetShown(m_controllers, false);
    m_points->clear();
    m_type->setEnabled(false);
    m_wild->setEnabled(false);
    for (const QString& name : NetworkControllers())
        m_controller->AddString(name);
    m_prompt->clear();
    m_controller->SetCurSel(-1);
    m_strController.clear();
}

QStringList CNetworkGroupDlg::NetworkControllers() const
{
    QStringList shown;
    for (const QString& name : netgroups::NetworkControllers(m_nNetworkId)) {
        const int type = ControllerTypeOf(m_nNetworkId, name);
        // Never listed: the serial LON adapter and the Tidewire interface.
        if (!models::Of(type).Is(models::SerialAdapter | models::TidewireDevice))
            shown << name;
    }
    return shown;
}

void CNetworkGroupDlg::OnTypeChosen()
{
    m_controller->setEnabled(false);
    m_controller->setVisible(false);
    SetShown(m_controllers, true);
    m_controllers->clear();
    m_points->clear();
    m_strType = m_type->currentText();
    const qsizetype position = m_TypeNames.indexOf(m_strType);
    const int type = position >= 0 && position < m_TypeIds.size() ? m_TypeIds[position] : -1;
    const QStringList names = type >= 0 ? pluginkit::ControllerNamesOfType(m_nNetworkId, type) : QStringList();
    for (const QString& name : names)
        m_controllers->AddString(name);
    if (!names.isEmpty()) {
        // Every controller of these types has the same points.
        ListControllerPoints(names.last());
        m_controllers->setCurrentRow(0);
    }
}

void CNetworkGroupDlg::OnWildStringChange()
{
    m_controller->clear();
    m_strWild = m_wild->text();
    const QString pattern = m_strWild.toUpper();
    if (pattern.isEmpty())
        return;
    // Names compare without regard to case: "ah" lists AHU1 and ahu3 alike.
    for (const QString& name : NetworkControllers())
        if (name.left(pattern.size()).toUpper() == pattern)
            m_controller->AddString(name);
}

void CNetworkGroupDlg::OnControllerChosen()
{
    const int row = m_controller->GetCurSel();
    const QString chosen = row >= 0 ? m_controller->GetText(row) : QString();
    const ControllerData before = ControllerRecord(m_nNetworkId, m_strController);
    const ControllerData now = ControllerRecord(m_nNetworkId, chosen);
    const QString previous = m_strController;
    m_strController = chosen;
    m_points->setUpdatesEnabled(false);
    if (before.Controller_Type != now.Controller_Type
        || (IsVN36(before.Controller_Type) && IsVN36(now.Controller_Type)
            && previous.compare(chosen, Qt::CaseInsensitive) != 0))
        ListControllerPoints(chosen);
    m_points->setUpdatesEnabled(true);
}

void CNetworkGroupDlg::ListControllerPoints(const QString& controllerName)
{
    pluginkit::CWaitCursor wait;
    m_points->clear();
    const ControllerData controller = ControllerRecord(m_nNetworkId, controllerName);
    const auto type = static_cast<unsigned char>(controller.Controller_Type);
    if (!pluginkit::ProjectIsOpen())
        return;
    const QStringList nvs = NVsOf(type);
    const bool vn36 = IsVN36(type);
    QStringList loops;
    if (vn36)
        ReadLoopNames(controller, loops);
    for (const QString& nv : nvs) {
        for (const QString& alias : FieldAliasesOf(type, nv)) {
            if (alias.isEmpty())
                continue;
            QString text = alias;
            if (vn36) {
                const NVFieldDetails field = pluginkit::CatalogueFieldByAlias(type, alias).value_or(NVFieldDetails());
                if (IsUserDefinedRecord(type, field.CAREFID & 0xFF))
                    continue;
                if (const QString loop = LoopPointText(field, loops, alias); !loop.isEmpty())
                    text = loop;
            }
            m_points->SetItemData(m_points->AddString(text), 0);
        }
    }
    if (vn36) {
        std::vector<PointListEntry> entries;
        AddUserDefinedPoints(controller, entries);
        for (const PointListEntry& entry : entries)
            m_points->SetItemData(m_points->AddString(entry.text), entry.itemData);
    }
}

void CNetworkGroupDlg::OnAdd()
{
    QStringList targets;
    if (m_controllers->isEnabled()) {
        for (int i = 0; i < m_controllers->count(); ++i)
            if (m_controllers->item(i)->isSelected())
                targets << m_controllers->GetText(i);
        if (targets.isEmpty()) {
            platform::MessageBox(LoadString(IDS_NO_CONTROLLER_SELECTED));
            return;
        }
        for (const QString& name : targets)
            AddSelectedPoints(name);
    } else if (m_controller->isEnabled()) {
        const int row = m_controller->GetCurSel();
        if (row < 0 || !m_controller->item(row)->isSelected()) {
            platform::MessageBox(LoadString(IDS_NO_CONTROLLER_SELECTED));
            return;
        }
        AddSelectedPoints(m_controller->GetText(row));
        m_points->clearSelection();
    } else {
        m_points->clearSelection();
    }
    EnableMonitor();
}

void CNetworkGroupDlg::EnableMonitor()
{
    if (m_selected->count() > 0 && m_bConnected == 1)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(true);
}

void CNetworkGroupDlg::AddSelectedPoints(const QString& controllerName)
{
    auto entry = std::find_if(m_Group.begin(), m_Group.end(),
                              [&](const CNetworkGroupController& c) { return c.Controller_Name == controllerName; });
    if (entry == m_Group.end()) {
        const ControllerData record = ControllerRecord(m_nNetworkId, controllerName);
        CNetworkGroupController created;
        created.Controller_Name = record.Controller_Name.isEmpty() ? controllerName : record.Controller_Name;
        created.Subnet_ID = record.Subnet_ID;
        created.Controller_ID = record.Controller_ID;
        created.Controller_Type = static_cast<unsigned char>(record.Controller_Type);
        created.Neuron_ID = record.Neuron_ID;
        m_Group.push_back(std::move(created));
        entry = m_Group.end() - 1;
    }
    CNetworkGroupController& controller = *entry;
    const int type = controller.Controller_Type;
    for (int i = 0; i < m_points->count(); ++i) {
        if (!m_points->item(i)->isSelected())
            continue;
        const QString text = m_points->GetText(i);
        const auto data = static_cast<int>(m_points->GetItemData(i));
        QString alias;
        if (data == 0)
            alias = IsVN36(type) ? text.mid(text.lastIndexOf(QLatin1Char('/')) + 1) : text;
        else
            alias = UserDefinedAlias(type, data & 0xFF);
        if (alias.isEmpty())
            continue;
        if (std::any_of(controller.Points.begin(), controller.Points.end(),
                        [&](const CNetworkGroupPoint& p) { return p.FieldAliasName == alias; }))
            continue;
        m_selected->AddString(controller.Controller_Name + QLatin1Char('/') + text);
        NVFieldDetails field;
        NetworkVariableDetails nv;
        if (const std::optional<NVFieldDetails> found = pluginkit::CatalogueFieldByAlias(type, alias)) {
            field = *found;
            nv.Controller_TypeID = static_cast<unsigned char>(type);
            nv.NV_Name = field.NVName;
            if (const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(type, field.NVName))
                nv = *details;
        }
        CNetworkGroupPoint point;
        nv.NV_Name = field.NVName;
        TakeFieldDetails(point, nv, field);
        point.CAREFID = field.CAREFID;
        point.FieldAliasName = alias;
        point.SpareText = text;
        point.DisplayUnits = static_cast<unsigned char>(point.Engg_Units);
        if (data > 0) {
            point.Engg_Units = (data >> 8) & 0xFF;
            point.DisplayUnits = static_cast<unsigned char>((data >> 16) & 0xFF);
        }
        controller.Points.push_back(std::move(point));
        g_bGroupChanged = 1;
    }
}

void CNetworkGroupDlg::OnAddAll()
{
    m_points->setUpdatesEnabled(false);
    m_selected->setUpdatesEnabled(false);
    m_points->selectAll();
    OnAdd();
    m_points->clearSelection();
    m_points->setUpdatesEnabled(true);
    m_selected->setUpdatesEnabled(true);
}

void CNetworkGroupDlg::OnRemove()
{
    bool any = false;
    for (int i = m_selected->count() - 1; i >= 0; --i) {
        if (!m_selected->item(i)->isSelected())
            continue;
        any = true;
        const QString text = m_selected->GetText(i);
        delete m_selected->takeItem(i);
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        const QString controllerName = text.left(slash);
        const QString pointName = slash < 0 ? QString() : text.mid(slash + 1);
        for (CNetworkGroupController& controller : m_Group) {
            if (controller.Controller_Name != controllerName)
                continue;
            auto point = std::find_if(controller.Points.begin(), controller.Points.end(), [&](const CNetworkGroupPoint& p) {
                return p.FieldAliasName == pointName || p.SpareText == pointName;
            });
            if (point != controller.Points.end())
                controller.Points.erase(point);
            break;
        }
    }
    if (any)
        g_bGroupChanged = 1;
    if (m_selected->count() == 0)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(false);
}

void CNetworkGroupDlg::OnRemoveAll()
{
    m_selected->selectAll();
    OnRemove();
}

void CNetworkGroupDlg::OnSaveGroup()
{
    m_strNewGroup = m_newName->text();
    m_strGroup = m_group->currentText();
    if (m_newName->isEnabled() && m_strNewGroup.isEmpty()) {
        platform::MessageBox(LoadString(IDS_ENTER_GROUP_NAME));
        return;
    }
    const QString invalid = tr("Name contains invalid characters. Save operation aborted.");
    m_strNewGroup = m_strNewGroup.trimmed();
    m_newName->setText(m_strNewGroup);
    if (!IsValidGroupName(m_strNewGroup)) {
        platform::MessageBox(invalid);
        return;
    }
    const bool chosen = m_group->isEnabled();
    const QString target = chosen ? m_strGroup.trimmed() : m_strNewGroup;
    if (target != m_strLoadedGroup) {
        if (GroupNames(m_nNetworkId).contains(target, Qt::CaseInsensitive)) {
            platform::MessageBox(LoadString(IDS_GROUP_EXISTS));
            return;
        }
    }
    if (chosen) {
        if (target.isEmpty()) {
            platform::MessageBox(LoadString(IDS_ENTER_GROUP_NAME));
            return;
        }
        if (!IsValidGroupName(target)) {
            platform::MessageBox(invalid);
            return;
        }
    }
    if (!pluginkit::ProjectIsOpen())
        return;
    pluginkit::CWaitCursor wait;
    QStringList entries;
    for (const CNetworkGroupController& controller : m_Group)
        for (const CNetworkGroupPoint& point : controller.Points)
            entries << controller.Controller_Name + QLatin1Char('/') + point.FieldAliasName;
    // A refused store has told why and kept the stored group: the changes stay unsaved.
    const QString removed = chosen && !m_strLoadedGroup.isEmpty() ? m_strLoadedGroup : target;
    if (!ReplaceGroup(m_nNetworkId, removed, target, entries))
        return;
    m_strLoadedGroup = target;
    PostGroupsChanged();
    g_bGroupChanged = 0;
}

void CNetworkGroupDlg::OnDeleteGroup()
{
    m_strNewGroup = m_newName->text();
    m_strGroup = m_group->currentText();
    if (m_newName->isEnabled() && m_strNewGroup.isEmpty()) {
        platform::MessageBox(LoadString(IDS_ENTER_GROUP_NAME));
        return;
    }
    if (platform::MessageBox(LoadString(IDS_CONFIRM_DELETE), platform::MB_YESNO) != platform::IDYES)
        return;
    if (pluginkit::ProjectIsOpen()) {
        // A refused delete has told why and kept the group: the dialog stays as it was.
        if (m_newName->isEnabled()) {
            if (!DeleteGroup(m_nNetworkId, m_strNewGroup))
                return;
            m_strNewGroup.clear();
            m_newName->clear();
        }
        if (m_group->isEnabled()) {
            if (!DeleteGroup(m_nNetworkId, m_strLoadedGroup.isEmpty() ? m_strGroup : m_strLoadedGroup))
                return;
            const int index = m_group->FindStringExact(-1, m_strGroup);
            if (index >= 0)
                m_group->removeItem(index);
            m_group->setCurrentIndex(-1);
            m_group->setEditText(QString());
            m_strGroup.clear();
        }
    }
    g_bGroupChanged = 0;
    m_Group.clear();
    m_strLoadedGroup.clear();
    EmptyLists();
    m_nSelect = -1;
    ClearRadios();
    m_strWild.clear();
    m_wild->clear();
    m_strType.clear();
    if (m_selected->count() == 0)
        ToolButton(ID_MONITOR_GROUP)->setEnabled(false);
    PostGroupsChanged();
}

void CNetworkGroupDlg::OnMonitorGroup()
{
    pluginkit::CWaitCursor wait;
    CMonitorNetworkGroupDlg monitor(m_Group, m_nNetworkId, this);
    monitor.DoModal();
}

void CNetworkGroupDlg::PostGroupsChanged()
{
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(top))
                main = top;
    if (main)
        QCoreApplication::postEvent(main, new QEvent(static_cast<QEvent::Type>(NetworkGroupsChangedEvent)));
}

bool CNetworkGroupDlg::ConfirmLeave()
{
    return !g_bGroupChanged
        || platform::MessageBox(LoadString(IDS_PLEASE_SAVE), platform::MB_OKCANCEL) == platform::IDOK;
}

void CNetworkGroupDlg::accept()
{
    if (g_bGroupChanged) {
        platform::MessageBox(LoadString(IDS_PLEASE_SAVE));
        return;
    }
    CDialog::accept();
}

void CNetworkGroupDlg::reject()
{
    if (ConfirmLeave())
        CDialog::reject();
}

} // namespace netgroups
