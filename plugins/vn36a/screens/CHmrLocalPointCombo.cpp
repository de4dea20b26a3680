/*
 * Fills a combo box with the points of one list type and keeps the shared in-use flags in step
 * with the user's choices. Initialize sets type and owner, fills the list and shows the stored
 * point; from then on each choice by the user runs OnSelChange, which moves the flags from
 * m_strLastText to the new text. Filling and refilling select entries without that handler, so
 * they leave the flags alone. The context is looked up anew at each use.
 */
#include "CHmrLocalPointCombo.h"

#include "CHmrContext.h"
#include "MessageBox.h"

#include <QFocusEvent>

namespace vn36a {

namespace {
// The lists that refill when they take the focus.
constexpr int kRefilledOnFocus[] = {1283, 1011, 1012, 1013, 1014};
} // namespace

CHmrLocalPointCombo::CHmrLocalPointCombo(QWidget* parent)
    : CExactMatchComboBox(NoMatch::KeepSelection, parent)
{
    // Qt sends activated for a choice by the user, not for setCurrentIndex, so selecting an entry
    // in code moves no flags.
    connect(this, &QComboBox::activated, this, [this] { OnSelChange(); });
}

CHmrContext& CHmrLocalPointCombo::Context()
{
    return CHmrContext::Current();
}

// Type and owner must be set before Fill, which builds the list from them, and m_bSetUp before
// SelectPoint, which otherwise returns the text without showing it. Only a mainSensorFlag of
// exactly 1 marks a main sensor.
void CHmrLocalPointCombo::Initialize(std::uint8_t listType, int pointCode, std::uint8_t ownerIndex, int ownerKind,
                                     int mainSensorFlag)
{
    m_byListType = listType;
    m_owner = {.index = ownerIndex, .kind = ownerKind, .mainSensor = mainSensorFlag == 1};
    m_bSetUp = true;
    Fill();
    SelectPoint(pointCode, true);
}

void CHmrLocalPointCombo::Fill()
{
    clear();
    addItems(LocalPointList(Context(), m_byListType, m_owner));
    setCurrentIndex(-1);
}

// Returns the text the list ends up showing, which can differ from the code's own text when the
// point may no longer be chosen.
QString CHmrLocalPointCombo::SelectPoint(int pointCode, bool addIfMissing)
{
    QString text = LocalPointText(Context(), std::uint16_t(pointCode));
    if (!m_bSetUp)
        return text;
    if (addIfMissing && !text.isEmpty() && FindStringExact(-1, text) < 0) {
        if (IsLocalPointAvailable(Context(), m_byListType, text))
            AddString(text);
        else
            text = kUnconfiguredPoint;
    }
    if (text.isEmpty())
        text = kUnconfiguredPoint;
    SelectString(-1, text);
    // The point shown is the one a choice moves the flags from.
    m_strLastText = currentText();
    return currentText();
}

QString CHmrLocalPointCombo::SelectPoint(std::uint8_t listType, int pointCode, bool addIfMissing)
{
    m_byListType = listType;
    return SelectPoint(pointCode, addIfMissing);
}

// Nothing chosen gives kNoPoint; otherwise the code is looked up from the shown text, so the texts
// must stay those that LocalPointCode knows.
int CHmrLocalPointCombo::GetSelectedPoint() const
{
    if (currentIndex() < 0)
        return kNoPoint;
    return LocalPointCode(Context(), m_byListType, currentText());
}

int CHmrLocalPointCombo::GetSelectedPointUnit(const QString& text) const
{
    return LocalPointUnit(Context(), m_byListType, text.isEmpty() ? currentText() : text);
}

// The handler is called by hand because setCurrentIndex does not send activated.
void CHmrLocalPointCombo::SelectEntry(const QString& text)
{
    const int found = FindStringExact(-1, text);
    if (found < 0)
        return;
    setCurrentIndex(found);
    OnSelChange();
}

// Takes the nearest ancestor that implements the interface. The direct parent is often just a
// group box, so the search climbs on; null means that no page wants to be told.
ILocalPointPage* CHmrLocalPointCombo::Page() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* page = dynamic_cast<ILocalPointPage*>(w))
            return page;
    }
    return nullptr;
}

void CHmrLocalPointCombo::OnSelChange()
{
    const QString text = currentText();
    // Qt also sends activated when the same entry is picked again; without this test its flags
    // would be moved from the point to itself.
    if (text == m_strLastText)
        return;
    ILocalPointPage* page = Page();
    if (objectName() == QString::number(kAlarmSilencerList) && page && page->IsGeneralAlarmPage()) {
        const auto ask = [](const QString& question) {
            return platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
        };
        // A refusal puts the former entry back and leaves m_strLastText and the in-use flags as
        // they were.
        if (!MoveAlarmSilencer(Context(), text, ask)) {
            SelectString(-1, m_strLastText);
            return;
        }
    }
    const bool demandLimit = m_owner.kind == LocalPointOwner::DemandLimit
                             && (m_byListType == list::AnalogSourcesWithOdTemp
                                 || m_byListType == list::AnalogSourcesWithOdHumidity
                                 || m_byListType == list::AnalogSourcesWithBoth);
    // For a demand limit's analog source lists the page is told instead, and no flags are moved
    // here.
    if (demandLimit) {
        if (page)
            page->OnDlcPointChanged();
    } else {
        MoveInUseFlags(Context(), m_byListType, m_strLastText, text);
    }
    // Updated last, since the move above needs the former text to know which point to free.
    m_strLastText = text;
}

// Only the two output lists are built anew. The list's own output may be missing from the new
// entries because it is in use, so the choice is added back before it is selected.
void CHmrLocalPointCombo::Refill()
{
    const QString chosen = currentText();
    if (m_byListType == list::AnalogOutputs || m_byListType == list::OnOffOutputs)
        Fill();
    if (!chosen.isEmpty() && FindStringExact(-1, chosen) < 0)
        AddString(chosen);
    SelectString(-1, chosen);
}

void CHmrLocalPointCombo::showPopup()
{
    if (m_bSetUp)
        Refill();
    CExactMatchComboBox::showPopup();
}

// Keys can change a focused list without opening it, so showPopup alone would not refresh these
// lists in time.
void CHmrLocalPointCombo::focusInEvent(QFocusEvent* event)
{
    if (m_bSetUp && std::ranges::find(kRefilledOnFocus, objectName().toInt()) != std::end(kRefilledOnFocus))
        Refill();
    CExactMatchComboBox::focusInEvent(event);
}

} // namespace vn36a
