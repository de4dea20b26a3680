#include "CGlobalSchedule.h"

#include "CGlobalScheduleDlg.h"
#include "CHolidayScheduleDlg.h"
#include "CTemporaryScheduleDlg.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "CWeeklyScheduleDlg.h"
#include "Help.h"
#include "MessageBox.h"
#include "VN36BBitmaps.h"
#include "VN36BStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>

#include <exception>

namespace vn36b {

namespace {
constexpr int kTreeId = 1000;
constexpr int kFrameId = 1031;
constexpr int kScheduleImage = 2;
// The roots in the order they are inserted (each at its sorted place), by kind.
constexpr int kRootIds[] = {IDS_GLOBAL_SCHEDULES, IDS_WEEKLY_SCHEDULES, IDS_HOLIDAY_SCHEDULES, IDS_TEMPORARY_SCHEDULES};
constexpr int kHelpIds[] = {IDS_HELP_GLOBAL, IDS_HELP_WEEKLY, IDS_HELP_HOLIDAY, IDS_HELP_TEMPORARY};

template <class Map> QStringList Names(const Map& map)
{
    QStringList names;
    for (const auto& [name, record] : map)
        if (!name.isEmpty())
            names << name;
    return names;
}
} // namespace

CGlobalSchedule::CGlobalSchedule(CVN36BConfigData& data, CVN36BContext& context)
    : pluginkit::PropertyPage(213, QStringLiteral("Configure")), m_data(data), m_context(context)
{
    SetHasHelp(true);
}

CGlobalSchedule::~CGlobalSchedule() = default;

bool CGlobalSchedule::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* window = Window();
    m_tree = new pluginkit::CTreeCtrl(window);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setFixedWidth(200);
    m_tree->SetImageList(VN36BImageList(IDB_SCHEDULE_TREE));
    m_frame = new QWidget(window);
    m_frame->setObjectName(QString::number(kFrameId));
    auto* frameLayout = new QGridLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(window);
    layout->addWidget(m_tree);
    layout->addWidget(m_frame, 1);

    const QStringList collections[] = {Names(m_data.m_mapGlobalSchedules), Names(m_data.m_mapWeeklies),
                                       Names(m_data.m_mapHolidays), Names(m_data.m_mapTemporaries)};
    for (int kind = 0; kind < 4; ++kind) {
        QTreeWidgetItem* root = m_tree->InsertItem(LoadString(kRootIds[kind]), kScheduleImage, kScheduleImage, nullptr,
                                                   pluginkit::CTreeCtrl::InsertAt::Sorted);
        m_tree->SetItemData(root, 1);
        for (const QString& name : collections[kind])
            InsertSchedule(name, root);
        root->setExpanded(root->childCount() > 0);
    }
    connect(m_tree, &pluginkit::CTreeCtrl::SelChanged, this, &CGlobalSchedule::OnSelectionChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { ShowSelectedSchedule(); });

    m_editors[GlobalKind] = new CGlobalScheduleDlg(*this, m_frame);
    m_editors[WeeklyKind] = new CWeeklyScheduleDlg(*this, m_frame);
    m_editors[HolidayKind] = new CHolidayScheduleDlg(*this, m_frame);
    m_editors[TemporaryKind] = new CTemporaryScheduleDlg(*this, m_frame);
    for (CScheduleEditor* editor : m_editors)
        if (editor) {
            frameLayout->addWidget(editor, 0, 0, Qt::AlignLeft | Qt::AlignTop);
            editor->hide();
            editor->OnInitDialog();
        }
    // The frame holds the largest editor, so the sheet keeps its size whichever is shown.
    QSize frameSize;
    for (CScheduleEditor* editor : m_editors)
        if (editor)
            frameSize = frameSize.expandedTo(editor->sizeHint());
    m_frame->setMinimumSize(frameSize);
    m_pShownDlg = nullptr;
    m_bModified = 0;
    return pluginkit::PropertyPage::OnInitDialog();
}

QTreeWidgetItem* CGlobalSchedule::InsertSchedule(const QString& name, QTreeWidgetItem* root)
{
    QTreeWidgetItem* item =
        m_tree->InsertItem(name, kScheduleImage, kScheduleImage, root, pluginkit::CTreeCtrl::InsertAt::Sorted);
    m_tree->SetItemData(item, 1);
    return item;
}

QTreeWidgetItem* CGlobalSchedule::RootItem(int stringId) const
{
    if (!m_tree)
        return nullptr;
    const QString title = LoadString(stringId);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->text(0) == title)
            return m_tree->topLevelItem(i);
    return nullptr;
}

void CGlobalSchedule::OnSelectionChanged(QTreeWidgetItem* item, QTreeWidgetItem* previous, int action)
{
    if (m_reverting)
        return;
    const QString shownItem = m_strCurItem;
    if (previous)
        m_strCurItem = previous->text(0);
    if (action == pluginkit::CTreeCtrl::ByProgram)
        return;
    // Loading another schedule into an editor drops the edits it holds: only on Yes.
    if (item && previous && item->parent() && WouldReplaceEdits(item, shownItem) &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES) {
        m_reverting = true;
        m_tree->SelectItem(previous);
        m_reverting = false;
        m_strCurItem = shownItem;
        return;
    }
    ShowSelectedSchedule();
}

bool CGlobalSchedule::WouldReplaceEdits(const QTreeWidgetItem* schedule, const QString& shownItem) const
{
    const QString category = schedule->parent()->text(0);
    for (int kind = 0; kind < 4; ++kind)
        if (category == LoadString(kRootIds[kind]) && m_editors[kind] && m_editors[kind]->HasUnsavedEdits())
            return m_editors[kind] != m_pShownDlg || schedule->text(0) != shownItem || category != m_strCurCategory;
    return false;
}

void CGlobalSchedule::ShowSelectedSchedule()
{
    QTreeWidgetItem* selected = m_tree ? m_tree->GetSelectedItem() : nullptr;
    if (!selected)
        return;
    const QString itemText = selected->text(0);
    const bool isRoot = selected->parent() == nullptr;
    const QString category = isRoot ? itemText : selected->parent()->text(0);
    if (m_pShownDlg) {
        if (itemText == m_strCurItem && category == m_strCurCategory)
            return;
        if (category != m_strCurCategory)
            m_pShownDlg->hide();
    }
    if (category.isEmpty())
        return;
    for (int kind = 0; kind < 4; ++kind) {
        if (category != LoadString(kRootIds[kind]))
            continue;
        m_pShownDlg = m_editors[kind];
        if (m_pShownDlg) {
            if (!itemText.isEmpty()) {
                m_pShownDlg->LoadByName(itemText);
                m_pShownDlg->EnableControls(true);
            }
            if (isRoot)
                m_pShownDlg->EnableControls(false);
            m_nCurKind = kind;
        }
        m_strCurItem = itemText;
        m_strCurCategory = category;
        break;
    }
    if (m_pShownDlg)
        PlaceEditor(m_pShownDlg);
}

void CGlobalSchedule::PlaceEditor(CScheduleEditor* editor)
{
    editor->show();
    editor->setEnabled(true);
}

int CGlobalSchedule::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_context.m_strHelpFile,
                           m_nCurKind >= 0 && m_nCurKind < 4 ? LoadString(kHelpIds[m_nCurKind]) : QString());
    return pluginkit::PropertyPage::OnNotify(code);
}

bool CGlobalSchedule::OnSetActive()
{
    pluginkit::CWaitCursor wait;
    try {
        return pluginkit::PropertyPage::OnSetActive();
    } catch (const std::exception&) {
        return false;
    }
}

bool CGlobalSchedule::OnKillActive()
{
    if (m_bModified == 1 &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        return false;
    return pluginkit::PropertyPage::OnKillActive();
}

} // namespace vn36b
