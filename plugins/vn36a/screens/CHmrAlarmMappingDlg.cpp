/*
 * Builds a dialog that moves controllers between two lists and edits the alarm settings of the
 * allocated one selected. The controls show one entry at a time, named by m_strShown, and edits
 * stay in them until StoreEntry writes them to m_mapping. A change of selection, an add and OK
 * therefore store the shown entry before going on. Handlers that change the allocated list block
 * its signals and load the new entry themselves, so that OnAllocatedSelChange doesn't run halfway
 * through.
 */
#include "CHmrAlarmMappingDlg.h"

#include "AlarmApplication.h"
#include "CComboBox.h"
#include "CConfigImage.h"
#include "CItemTipListBox.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

// An index into RoutingTexts, not a stored value: StoreEntry adds one, so index 4 is kept as 5.
constexpr int kDoNothing = 4;

} // namespace

// A pending mapping is copied, so Cancel leaves the caller's as it was. The context and
// application are held by reference and must outlive the dialog.
CHmrAlarmMappingDlg::CHmrAlarmMappingDlg(CHmrContext& context, pluginkit::CConfigImage& application, QString helpFile,
                                         QWidget* parent, const CAlarmMapping* pending)
    : CDialog(IDD, parent), m_context(context), m_application(application),
      m_mapping(pending ? *pending : CAlarmMapping(context)), m_pending(pending != nullptr)
{
    using pluginkit::Named;
    setWindowTitle(QStringLiteral("Alarm Mapping"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Unallocated Controllers"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Allocated Controllers"), this), 0, 2);
    m_unallocated = Named(new pluginkit::CItemTipListBox(this), IDC_UNALLOCATED);
    m_allocated = Named(new pluginkit::CItemTipListBox(this), IDC_ALLOCATED);
    layout->addWidget(m_unallocated, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    auto* add = Named(new QPushButton(QStringLiteral("Add ---->"), this), IDC_ADD);
    auto* remove = Named(new QPushButton(QStringLiteral("<----Remove"), this), IDC_REMOVE);
    // Push buttons in a QDialog are auto-default; this is switched off so that Enter doesn't add
    // or remove a controller.
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_allocated, 1, 2);

    auto* settings = new QGroupBox(this);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("Routing Priority"), settings), 0, 0);
    m_routing = Named(new pluginkit::CComboBox(settings), IDC_ROUTING);
    m_routing->addItems(RoutingTexts());
    grid->addWidget(m_routing, 0, 1, 1, 2);
    auto* priorityLabel = new QLabel(QStringLiteral("Alarm Priority"), settings);
    grid->addWidget(priorityLabel, 1, 0);
    m_priority = Named(new QLineEdit(settings), IDC_PRIORITY);
    priorityLabel->setBuddy(m_priority);
    m_priority->setMaximumWidth(60);
    m_spin = Named(new pluginkit::CSpinButtonCtrl(settings), IDC_PRIORITY_SPIN);
    auto* priority = new QHBoxLayout;
    priority->addWidget(m_priority);
    priority->addWidget(m_spin);
    priority->addStretch();
    grid->addLayout(priority, 1, 1);
    m_suppress = Named(new QCheckBox(QStringLiteral("Suppress Alarm"), settings), IDC_SUPPRESS);
    grid->addWidget(m_suppress, 1, 2);
    layout->addWidget(settings, 2, 0, 1, 3);

    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this);
    layout->addWidget(row.box, 3, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(add, &QPushButton::clicked, this, &CHmrAlarmMappingDlg::OnAddController);
    connect(remove, &QPushButton::clicked, this, &CHmrAlarmMappingDlg::OnRemoveController);
    connect(m_unallocated, &QListWidget::itemDoubleClicked, this, &CHmrAlarmMappingDlg::OnAddController);
    connect(m_allocated, &QListWidget::itemDoubleClicked, this, &CHmrAlarmMappingDlg::OnRemoveController);
    connect(m_allocated, &QListWidget::currentRowChanged, this, &CHmrAlarmMappingDlg::OnAllocatedSelChange);
    connect(row.ok, &QPushButton::clicked, this, &CHmrAlarmMappingDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this,
            [helpFile] { platform::showHelp(helpFile, QLatin1String(kHelpKeyword)); });
}

bool CHmrAlarmMappingDlg::OnInitDialog()
{
    // A pending mapping holds edits the project doesn't have yet, and loading would put the
    // project's values in their place.
    if (!m_pending) {
        m_mapping.Load(m_application);
        if (!m_mapping.Notices().isEmpty())
            platform::MessageBox(m_mapping.Notices().join(QLatin1Char('\n')));
    }
    m_spin->SetBuddy(m_priority);
    m_spin->SetRange(0, kMaxAlarmPriority);
    m_spin->TakeTyping();
    // Selecting a row would run OnAllocatedSelChange; the first entry is loaded explicitly below
    // instead.
    const QSignalBlocker blocker(m_allocated);
    for (const QString& name : m_mapping.Unallocated())
        m_unallocated->AddString(name);
    if (m_unallocated->count() > 0)
        m_unallocated->SetCurSel(0);
    for (const QString& name : m_mapping.Allocated())
        m_allocated->AddString(name);
    if (m_allocated->count() > 0) {
        m_allocated->SetCurSel(0);
        LoadEntry(SelectedAllocated());
    } else {
        ShowDefaults();
    }
    return true;
}

QString CHmrAlarmMappingDlg::SelectedAllocated() const
{
    const QListWidgetItem* item = m_allocated->currentItem();
    return item ? item->text() : QString();
}

void CHmrAlarmMappingDlg::ShowDefaults()
{
    // With no name shown StoreEntry has nothing to store, so these defaults can't land in an
    // entry; they are what the next Add starts from.
    m_strShown.clear();
    m_routing->setCurrentIndex(kDoNothing);
    m_spin->SetPos(0);
    m_suppress->setChecked(false);
}

bool CHmrAlarmMappingDlg::StoreEntry(const QString& name)
{
    if (name.isEmpty())
        return true;
    if (!m_spin->HoldsNumberOrTell())
        return false;
    m_mapping.SetValues(name, std::uint8_t(m_routing->currentIndex() + 1), std::uint8_t(m_spin->GetPos()),
                        m_suppress->isChecked() ? 1 : 0);
    return true;
}

void CHmrAlarmMappingDlg::LoadEntry(const QString& name)
{
    const AlarmMappingEntry* entry = m_mapping.Entry(name);
    if (!entry) {
        ShowDefaults();
        return;
    }
    m_strShown = name;
    m_routing->setCurrentIndex(RoutingIndex(entry->routing));
    m_spin->SetPos(entry->priority);
    // Any value but zero ticks the box, and StoreEntry writes 1, so a stored 2 becomes 1 once the
    // entry is shown and left.
    m_suppress->setChecked(entry->suppress != 0);
}

void CHmrAlarmMappingDlg::OnAllocatedSelChange()
{
    // The list has already moved, so the edits go to m_strShown, not to the current row. If A
    // holds a bad priority and B is clicked, the selection returns to A with signals blocked,
    // which keeps this handler from running again.
    if (!StoreEntry(m_strShown)) {
        // The entry stays shown with what was typed.
        const QSignalBlocker blocker(m_allocated);
        const QList<QListWidgetItem*> shown = m_allocated->findItems(m_strShown, Qt::MatchExactly);
        if (!shown.isEmpty())
            m_allocated->setCurrentItem(shown.front());
        return;
    }
    LoadEntry(SelectedAllocated());
}

void CHmrAlarmMappingDlg::OnAddController()
{
    // StoreEntry accepts an empty name without looking at the priority, so the second check covers
    // the case where no entry is shown. With a name shown, a failure stops at the first check and
    // is told once.
    if (!StoreEntry(m_strShown) || !m_spin->HoldsNumberOrTell())
        return;
    const QListWidgetItem* item = m_unallocated->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    // The new controller takes what the controls hold: adding B while A is shown gives B the
    // routing, priority and suppress flag of A.
    if (!m_mapping.Add(name, std::uint8_t(m_routing->currentIndex() + 1), std::uint8_t(m_spin->GetPos()),
                       m_suppress->isChecked() ? 1 : 0)) {
        platform::MessageBox(QLatin1String(kMaximumMapped));
        return;
    }
    delete m_unallocated->takeItem(m_unallocated->currentRow());
    if (m_unallocated->count() > 0)
        m_unallocated->SetCurSel(0);
    const QSignalBlocker blocker(m_allocated);
    m_allocated->AddString(name);
    m_allocated->SetCurSel(m_allocated->count() - 1);
    LoadEntry(name);
}

void CHmrAlarmMappingDlg::OnRemoveController()
{
    const int row = m_allocated->currentRow();
    if (row < 0)
        return;
    const QString name = m_allocated->item(row)->text();
    if (!m_mapping.Remove(name))
        return;
    // m_strShown still names the removed controller; without the blocker, taking its row would run
    // the handler and try to store values under that name.
    const QSignalBlocker blocker(m_allocated);
    delete m_allocated->takeItem(row);
    m_unallocated->AddString(name);
    m_unallocated->SetCurSel(0);
    if (m_allocated->count() == 0) {
        ShowDefaults();
        return;
    }
    // The next name moves up into the removed row, or the new last one is chosen: removing row 2
    // of three leaves two, and min(2, 1) is 1.
    m_allocated->SetCurSel(std::min(row, m_allocated->count() - 1));
    LoadEntry(SelectedAllocated());
}

void CHmrAlarmMappingDlg::OnOK()
{
    // Edits of the shown entry are still only in the controls, so they are stored first; an
    // out-of-range priority keeps the dialog open.
    if (StoreEntry(m_strShown))
        accept();
}

} // namespace vn36a
