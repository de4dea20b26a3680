#include "CHmrPropSheet.h"

#include "CHmrPage.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "CommonConfiguration.h"
#include "DatabaseUtility.h"
#include "HmrPages.h"
#include "HmrStrings.h"
#include "PluginRules.h"
#include "SheetPages.h"
#include "StoreScope.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace vn36a {

namespace {

// A press of the left button on the blank last tab only beeps: the tab cannot be chosen by a click.
class CHmrSheetTabCtrl : public QObject {
public:
    explicit CHmrSheetTabCtrl(QTabBar* tabs) : QObject(tabs), m_tabs(tabs) { tabs->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_tabs || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || !m_tabs->tabRect(page::Blank).contains(press->position().toPoint()))
            return false;
        QApplication::beep();
        return true;
    }

private:
    QTabBar* m_tabs;
};

// The group buttons' pictures: a tile with the group's short mark.
QIcon GroupIcon(int index)
{
    static const char* const kMarks[] = {"GEN", "I/O", "SCH", "CL", "LOG", "ALM", "DLC", "DIAL"};
    static const QColor kColours[] = {QColor(0x3b, 0x6e, 0xa5), QColor(0x2e, 0x8b, 0x57), QColor(0xb8, 0x86, 0x0b),
                                      QColor(0x8b, 0x45, 0x13), QColor(0x55, 0x6b, 0x2f), QColor(0xb2, 0x22, 0x22),
                                      QColor(0x6a, 0x5a, 0xcd), QColor(0x2f, 0x4f, 0x4f)};
    QPixmap tile(32, 32);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kColours[index % 8]);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile.rect(), Qt::AlignCenter, QLatin1String(kMarks[index % 8]));
    return QIcon(tile);
}

} // namespace

CHmrPropSheet::CHmrPropSheet(CHmrContext& context, const QString& caption, QWidget* parent, int firstPage)
    : CConfigSheet(context.m_CurrentController, caption, parent), m_context(context)
{
    SetContext(&context);
    SetStartPage(firstPage);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
    m_context.m_LocalInputFlags.fill(0);
    // Every page whose window exists stores on OK and Apply, changed or not, in tab order, inside the
    // sheet's one store: its images, and the remote points, bindings and records it sets up.
    StoreAllPages();
    // The shared tables go with the images of every store, once the page made last has applied; a
    // table the project refuses refuses the whole store, and the sheet stays open.
    AddStoreStep([this] {
        if (!m_context.m_pSavingPage || !m_context.m_pSavingPage->HasWindow())
            return true;
        QString refused;
        return SaveCommonConfiguration(m_context, &refused) || pluginkit::RefuseStore(refused, QString());
    });
}

CHmrPropSheet::~CHmrPropSheet()
{
    if (m_context.m_pSheet == this)
        m_context.m_pSheet = nullptr;
    m_context.m_pSavingPage = nullptr;
}

void CHmrPropSheet::AddPages(std::vector<std::unique_ptr<CHmrPage>> pages)
{
    for (std::unique_ptr<CHmrPage>& page : pages) {
        AddPage(page.get());
        m_pages.push_back(std::move(page));
    }
}

int CHmrPropSheet::ReadCommonConfiguration()
{
    return vn36a::ReadCommonConfiguration(m_context, m_alarmSnapshot);
}

int CHmrPropSheet::SnapshotDisplayData(int after)
{
    (after ? m_after : m_before) = DisplayImages::Take(m_context.m_CurrentController);
    return 1;
}

int CHmrPropSheet::NotifyDisplayIfChanged()
{
    return vn36a::NotifyDisplayIfChanged(m_context, m_before, m_after, m_alarmSnapshot);
}

int CHmrPropSheet::AlarmNamesChanged() const
{
    return vn36a::AlarmNamesChanged(m_context, m_alarmSnapshot) ? 1 : 0;
}

bool CHmrPropSheet::OnInitDialog()
{
    m_context.m_byDomainBit = pluginkit::DeriveNodeAddressFlag(m_context.m_CurrentController.Network_ID);
    m_context.m_pSheet = this;
    pluginkit::CWaitCursor wait;
    ReadCommonConfiguration();
    const bool result = CConfigSheet::OnInitDialog();
    CreateGroupToolbar();
    new CHmrSheetTabCtrl(TabControl()->tabBar());
    TabControl()->setUsesScrollButtons(true);
    TabControl()->tabBar()->setExpanding(false);
    TabControl()->setElideMode(Qt::ElideNone);
    FixHeight();
    // The blank tab scrolls the row to its end, so that the General tab comes in at the left.
    SetActivePage(page::Blank);
    SetActivePage(page::General);
    return result;
}

void CHmrPropSheet::CreateGroupToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QString::number(IDR_GROUP_TOOLBAR));
    m_toolbar->setOrientation(Qt::Vertical);
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    int index = 0;
    for (const GroupButton& group : GroupButtons()) {
        QAction* action = m_toolbar->addAction(GroupIcon(index++), GroupButtonTip(group.commandId));
        action->setToolTip(GroupButtonTip(group.commandId));
        if (QWidget* button = m_toolbar->widgetForAction(action)) {
            button->setObjectName(QString::number(group.commandId));
            button->setFixedSize(40, 39);
        }
        const int command = group.commandId;
        connect(action, &QAction::triggered, this, [this, command] { OnGroupButton(command); });
    }
    AddChild(m_toolbar, Qt::LeftEdge);
}

void CHmrPropSheet::FixHeight()
{
    const int target = HeightForFont(QFontMetrics(QApplication::font()).height());
    adjustSize();
    setMinimumHeight(std::min(minimumSizeHint().height(), target));
    resize(width(), target);
}

void CHmrPropSheet::OnGroupButton(int commandId)
{
    for (const GroupButton& group : GroupButtons())
        if (group.commandId == commandId) {
            if (SetActivePage(page::Blank))
                SetActivePage(group.page);
            return;
        }
}

void CHmrPropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // OK presses Apply, enabled or not: every page whose window exists stores.
    if (ApplyNow() && PageValid())
        EndDialog(pluginkit::IDOK_BUTTON);
}

bool CHmrPropSheet::PreTranslateKey(QWidget* target, QKeyEvent* event)
{
    if (EnterAsTab(target, event))
        return true;
    // A paste into a number field is held to what the field takes typed, and told when refused. What a
    // name field leaves out is its own rule's (the kit's entry-name rule), which says so.
    if (auto* number = qobject_cast<pluginkit::CNumericEdit*>(target); number && event->matches(QKeySequence::Paste)) {
        number->PasteAsTyped();
        return true;
    }
    return CConfigSheet::PreTranslateKey(target, event);
}

void RunConfigurationScreen(CHmrContext& context)
{
    CHmrPropSheet sheet(context, QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name);
    sheet.AddPages(MakePages(sheet));
    sheet.SnapshotDisplayData(0);
    const int result = sheet.DoModal();
    if (result == pluginkit::IDOK_BUTTON || context.m_bSaveForced) {
        sheet.SnapshotDisplayData(1);
        sheet.NotifyDisplayIfChanged();
        context.MarkConfigChanged();
    }
}

} // namespace vn36a
