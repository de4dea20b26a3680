/*
 * Shows one schedule image at a time in the schedule control, while m_images holds them all.
 * m_shown tells which image the control holds, so its content must be read back into that slot
 * before another is shown or the page is stored. m_switching is set while Show fills the controls,
 * which keeps that from counting as an edit or as a new selection. Names are not kept here: they
 * are read from the shared context and changed through RenamePoint.
 */
#include "CHmrSchedules.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "Help.h"
#include "HmrPageUtilities.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vn36a {

namespace {

constexpr const char* kFV = "Time_Of_Day_Schedule";
constexpr const char* kTempScheduleHelp = "Configuring Vireon 36A Building Manager Temporary Schedules";

} // namespace

CHmrSchedules::CHmrSchedules(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Schedules) {}

void CHmrSchedules::ReadImages()
{
    const pluginkit::CConfigImage& fv = Image(QLatin1String(kFV));
    m_images = ReadScheduleImages(fv.Hex(), &m_readProblem);
    // Looks at the stored size only if reading found no problem, so the first message is kept. The
    // size is doubled because two hex characters make one byte. OnInitDialog shows the text.
    if (m_readProblem.isEmpty() && fv.IsStored())
        m_readProblem = ShortScheduleText(2 * fv.StoredSize());
}

bool CHmrSchedules::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Schedule:"), page), 0, 0);
    auto* selector = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::KeepSelection, page),
                           IDC_SELECTOR);
    selector->setMinimumWidth(170);
    layout->addWidget(selector, 0, 1);
    auto* nameLabel = new QLabel(QStringLiteral("Name:"), page);
    layout->addWidget(nameLabel, 0, 2);
    auto* name = Named(new QLineEdit(page), IDC_NAME);
    nameLabel->setBuddy(name);
    ApplyNameRule(name);
    layout->addWidget(name, 0, 3);
    layout->addWidget(Named(new QPushButton(QStringLiteral("Change Name"), page), IDC_CHANGE_NAME), 0, 4);
    TakeNameOnOK(
        name,
        [this, selector] {
            // Gives the name now held for the selected schedule, or an empty one when nothing is
            // selected.
            const int i = selector->currentIndex();
            return i >= 0 ? Context().m_names.m_strSchedName[std::size_t(i)] : QString();
        },
        [this] { return OnChangeName(); });
    layout->addWidget(Named(new QLabel(QStringLiteral("Schedule 1"), page), IDC_CAPTION), 1, 0, 1, 5);
    // If the control cannot be created the page is still built, and StorePage then skips reading
    // it back.
    if (m_schedule.Create(page, QRect(0, 0, 600, 300), IDC_SCHEDULE)) {
        m_schedule.SetnTimeFormat(1);
        m_schedule.SetnTimeRes(0);
        m_schedule.SetnSpecDays(3);
        m_schedule.SetnEvents(6);
        m_schedule.SetnStates(4);
        m_schedule.SetnTempDays(2);
        m_schedule.SetShowOrganize(0);
        m_schedule.SetAutoOrganize(1);
        m_schedule.SetScheduleType(0);
        m_schedule.SetColWidth(8);
        m_schedule.SetScrollBarType(3);
        m_schedule.SetRowHeight(11);
        m_schedule.Control()->setMinimumHeight(300);
        layout->addWidget(m_schedule.Control(), 2, 0, 1, 5);
        connect(&m_schedule, &pluginkit::CQENSchedule::OnChangeSchedule, this, [this](const QString&) {
            // Loading another schedule is not an edit.
            if (!m_switching)
                SetModified(true);
        });
        connect(&m_schedule, &pluginkit::CQENSchedule::TempSchedHelpButtonClicked, this,
                [this] { platform::showHelp(HelpFile(), QLatin1String(kTempScheduleHelp)); });
    }
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);

    for (const QString& scheduleName : Context().m_names.ShownScheduleNames())
        selector->addItem(scheduleName);
    // Reads the images that Show needs.
    const bool result = CHmrPage::OnInitDialog();
    Show(0);
    SetModified(false);
    // Told last, when the page is already filled with what could be read.
    if (!m_readProblem.isEmpty())
        platform::MessageBox(m_readProblem);
    return result;
}

void CHmrSchedules::Show(int index)
{
    // Setting the selector's index below would otherwise run OnSelectSchedule from within Show.
    m_switching = true;
    m_shown = index;
    m_schedule.SetWholeSchedule(ShownImage(m_images[index]), 0);
    auto* selector = Control<QComboBox>(IDC_SELECTOR);
    selector->setCurrentIndex(index);
    Control<QLineEdit>(IDC_NAME)->setText(Context().m_names.m_strSchedName[index]);
    Control<QLabel>(IDC_CAPTION)->setText(QStringLiteral("Schedule %1").arg(index + 1));
    m_switching = false;
}

void CHmrSchedules::OnSelectSchedule()
{
    const int index = Control<QComboBox>(IDC_SELECTOR)->currentIndex();
    // The index is -1 when nothing is selected; the schedule on view then stays.
    if (index < 0 || index >= int(m_images.size()))
        return;
    pluginkit::CWaitCursor wait;
    // Has to come before Show, which overwrites the control and moves m_shown. Going from schedule
    // 1 to 3 saves the control into slot 0 and then loads slot 2.
    m_images[m_shown] = m_schedule.GetWholeSchedule(0);
    Show(index);
}

bool CHmrSchedules::OnChangeName()
{
    auto* selector = Control<QComboBox>(IDC_SELECTOR);
    const int i = selector->currentIndex();
    // With no schedule selected there is nothing to rename, which counts as success; only a
    // refused name gives false.
    return i < 0 || RenamePoint(Context(), selector, Control<QLineEdit>(IDC_NAME), Context().m_names.m_strSchedName[i]) !=
                        Rename::Refused;
}

bool CHmrSchedules::IsChange(int id, int code) const
{
    // The selector only changes what is on view.
    if (m_switching || id == IDC_SELECTOR)
        return false;
    return CHmrPage::IsChange(id, code);
}

bool CHmrSchedules::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (id == IDC_SELECTOR && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelectSchedule();
    else if (id == IDC_CHANGE_NAME && code == pluginkit::BN_CLICKED)
        OnChangeName();
    return handled;
}

bool CHmrSchedules::StorePage()
{
    // Schedules left earlier were saved by OnSelectSchedule; the one on view still has to be
    // fetched. Without a control the images go back as they were read.
    if (m_schedule.Control())
        m_images[m_shown] = m_schedule.GetWholeSchedule(0);
    Image(QLatin1String(kFV)).SetHex(JoinScheduleImages(m_images));
    return true;
}

} // namespace vn36a
