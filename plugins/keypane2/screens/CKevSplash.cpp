/*
 * Edits the context's splash rows in place, one at a time: m_row names the row whose values are in
 * the controls, and the handlers write through Current() straight into the model and redraw the
 * preview. OnSetActive refills the object list and loads the row; LoadRow fills the controls and
 * ShowControls picks those that fit the row's kind. While m_loading is set, OnCommand leaves out
 * the page's handlers, so that filling a control is not taken for an edit. A row that LacksPoint
 * reports holds the user back on changing row, leaving the page and OK, and the last two pass the
 * outcome on as the splash-valid flag.
 */
#include "CKevSplash.h"

#include "CComboBox.h"
#include "CKPPropertySheet.h"
#include "CKeypaneContext.h"
#include "FieldRules.h"
#include "KeypanePages.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace keypane2 {

using pluginkit::Named;

namespace {
const QString kNoPoint = QStringLiteral("Point to be displayed for this row has not been selected");
// These texts stand in the labels until OnSetActive redraws each line from the model.
const char* const kPreviewTexts[kSplashRows] = {"VELMORA", "ROW2", "ROW3", "ROW4", "ROW5", "ROW6", "ROW7", "ROW8"};

// What the edit takes for a row's text or label: the display's characters, as many as it holds; what
// it leaves out is said as the engineer types.
void TakeRowText(QLineEdit* edit, int limit)
{
    // Applied anew on each load of a text or point row, because the one edit serves both and their
    // limits differ: kTextLimit for a text, kLabelLimit for a label.
    pluginkit::ApplyTextRule(edit, {&IsDisplayCharacter, false, limit, QStringLiteral("the display's characters")});
}
} // namespace

CKevSplash::CKevSplash(CKPPropertySheet& sheet)
    : CKeypanePage(sheet, page::SplashScreen), m_points(std::make_unique<CSplashPoints>(sheet.Context()))
{
}

CKevSplash::~CKevSplash() = default;

bool CKevSplash::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Row Number"), page), 0, 0);
    m_rows = Named(new pluginkit::CComboBox(page), IDC_ROW);
    for (int r = 1; r <= kSplashRows; ++r)
        m_rows->AddString(QStringLiteral("Row %1").arg(r));
    grid->addWidget(m_rows, 1, 0);

    auto* kinds = new QGroupBox(QStringLiteral("Display Data type"), page);
    auto* kindsLayout = new QVBoxLayout(kinds);
    auto* group = new QButtonGroup(kinds);
    for (const auto& [text, id] : {std::pair{"Plain Text", int(IDC_TEXT_KIND)}, {"Current date and time", IDC_DATE_KIND},
                                   {"Point Data", IDC_POINT_KIND}}) {
        // The id also becomes the radio's object name, by which LoadRow finds it again.
        auto* radio = Named(new QRadioButton(QLatin1String(text), kinds), id);
        group->addButton(radio);
        kindsLayout->addWidget(radio);
    }
    grid->addWidget(kinds, 0, 1, 3, 1);

    grid->addWidget(Named(new QLabel(QStringLiteral("Text"), page), IDC_EDIT_LABEL), 3, 0);
    m_edit = Named(new QLineEdit(page), IDC_EDIT);
    grid->addWidget(m_edit, 4, 0, 1, 2);
    grid->addWidget(Named(new QLabel(QStringLiteral("Justification"), page), IDC_SECOND_LABEL), 5, 0);
    m_justify = Named(new pluginkit::CComboBox(page), IDC_JUSTIFY);
    // The order is that of the Justify values, which are cast to and from the combo's index: Left
    // is 0, Right 1, Center 2.
    for (const char* text : {"Left", "Right", "Center"})
        m_justify->AddString(QLatin1String(text));
    grid->addWidget(m_justify, 6, 0);
    m_objects = Named(new pluginkit::CComboBox(page), IDC_OBJECTS);
    // Shares its grid cell with the justification combo. ShowControls makes at most one of the two
    // visible and words the label above to suit.
    grid->addWidget(m_objects, 6, 0);
    grid->addWidget(Named(new QLabel(QStringLiteral("Select Point"), page), IDC_POINT_LABEL), 5, 1);
    m_pointList = Named(new pluginkit::CComboBox(page), IDC_POINTS);
    grid->addWidget(m_pointList, 6, 1);
    for (pluginkit::CComboBox* combo : {m_objects, m_pointList}) {
        combo->setMinimumWidth(200);
        pluginkit::ShowWideTextTips(combo);
    }

    auto* preview = new QGroupBox(QStringLiteral("PREVIEW"), page);
    auto* previewLayout = new QVBoxLayout(preview);
    QFont fixed(QStringLiteral("Courier"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(12);
    for (int r = 0; r < kSplashRows; ++r) {
        // The ids run on from IDC_PREVIEW1: row index 0 is 1033 and row index 7 is 1040.
        m_preview[r] = Named(new QLabel(QLatin1String(kPreviewTexts[r]), preview), IDC_PREVIEW1 + r);
        m_preview[r]->setFont(fixed);
        previewLayout->addWidget(m_preview[r]);
    }
    grid->addWidget(preview, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);
    m_rows->setCurrentIndex(0);
    m_row = 0;
    return CKeypanePage::OnInitDialog();
}

SplashRow& CKevSplash::Current()
{
    // A reference into the model, not a copy: what a handler assigns is in the configuration at
    // once, and there is no separate step to take a row over.
    return Context().SplashRows()[m_row];
}

bool CKevSplash::IsChange(int, int) const
{
    // Each handler marks what it changed.
    return false;
}

bool CKevSplash::OnSetActive()
{
    // Clearing and filling the combos changes their selection. Without the flag OnObjectChosen
    // would run and set the row's NVIndex to kNone, losing the chosen point.
    m_loading = true;
    m_objects->clear();
    m_pointList->clear();
    for (const auto& device : Context().Devices())
        for (const auto& object : device->objects)
            m_objects->AddString(EntryText(*device, *object));
    m_loading = false;
    // LoadRow raises and drops the flag itself. A combo without a selection (-1) falls back to the
    // first row.
    LoadRow(m_rows->currentIndex() < 0 ? 0 : m_rows->currentIndex());
    for (int r = 0; r < kSplashRows; ++r)
        Refresh(r);
    ShowControls();
    return CKeypanePage::OnSetActive();
}

void CKevSplash::LoadRow(int r)
{
    m_loading = true;
    // Set before Current() is called, which reads it.
    m_row = r;
    const SplashRow& row = Current();
    for (const auto& [id, kind] : {std::pair{int(IDC_TEXT_KIND), int(SplashRow::Text)},
                                   {IDC_DATE_KIND, SplashRow::DateTime}, {IDC_POINT_KIND, SplashRow::Point}})
        if (auto* radio = Window()->findChild<QRadioButton*>(QString::number(id)))
            radio->setChecked(row.DataType == kind);
    // Emptied before the rule changes, so that the former text is not measured by the next row's
    // limit. A date row leaves it empty.
    m_edit->clear();
    if (row.DataType == SplashRow::Text) {
        TakeRowText(m_edit, kTextLimit);
        m_edit->setText(row.DisplayText);
        m_justify->setCurrentIndex(int(JustificationOf(row)));
    } else if (row.DataType == SplashRow::Point) {
        TakeRowText(m_edit, kLabelLimit);
        m_edit->setText(row.NVLabel);
        m_objects->setCurrentIndex(-1);
        m_pointList->clear();
        // The point list can be filled only when the row has both its object and its device;
        // otherwise both combos stay without a choice.
        if (row.object && row.device) {
            m_objects->setCurrentIndex(m_objects->FindStringExact(-1, EntryText(*row.device, *row.object)));
            if (m_points->Load(row)) {
                for (const QString& name : m_points->Offered())
                    m_pointList->AddString(name);
                if (row.NVIndex != kNone)
                    m_pointList->setCurrentIndex(m_pointList->FindStringExact(-1, m_points->PointName(row)));
            }
        }
    }
    m_loading = false;
}

void CKevSplash::ShowControls()
{
    // A text row shows the edit and the justification; a point row shows the edit as its label,
    // the object list and the point list; a date row hides all of these.
    const int kind = Current().DataType;
    const bool text = kind == SplashRow::Text, point = kind == SplashRow::Point;
    const auto show = [this](int id, bool visible) {
        if (auto* widget = Window()->findChild<QWidget*>(QString::number(id)))
            widget->setVisible(visible);
    };
    show(IDC_EDIT_LABEL, text || point);
    show(IDC_EDIT, text || point);
    show(IDC_SECOND_LABEL, text || point);
    show(IDC_JUSTIFY, text);
    show(IDC_OBJECTS, point);
    show(IDC_POINT_LABEL, point);
    show(IDC_POINTS, point);
    if (auto* label = Window()->findChild<QLabel*>(QString::number(IDC_EDIT_LABEL)))
        label->setText(point ? QStringLiteral("Point Label") : QStringLiteral("Text"));
    if (auto* label = Window()->findChild<QLabel*>(QString::number(IDC_SECOND_LABEL)))
        label->setText(point ? QStringLiteral("Logical Objects") : QStringLiteral("Justification"));
}

void CKevSplash::Refresh(int r)
{
    m_preview[r]->setText(PreviewLine(Context().SplashRows()[r]));
}

bool CKevSplash::OnCommand(int id, int code)
{
    // The controls are being filled by the page itself: the base class still gets the
    // notification, the handlers do not.
    if (m_loading)
        return CKeypanePage::OnCommand(id, code);
    if (code == pluginkit::BN_CLICKED) {
        if (id == IDC_TEXT_KIND)
            OnKind(SplashRow::Text);
        else if (id == IDC_DATE_KIND)
            OnKind(SplashRow::DateTime);
        else if (id == IDC_POINT_KIND)
            OnKind(SplashRow::Point);
    } else if (code == pluginkit::EN_CHANGE && id == IDC_EDIT) {
        OnTextChanged();
    } else if (code == pluginkit::SEL_CHANGE) {
        switch (id) {
        case IDC_JUSTIFY: OnJustificationChanged(); break;
        case IDC_ROW: OnRowChanged(); break;
        case IDC_OBJECTS: OnObjectChosen(); break;
        case IDC_POINTS: OnPointChosen(); break;
        default: break;
        }
    }
    return CKeypanePage::OnCommand(id, code);
}

void CKevSplash::OnKind(int dataType)
{
    // Only the kind changes; the text and the label stay in the row. A row with the text ABC
    // switched to the date and back shows ABC again, as LoadRow clears the edit under m_loading
    // and so does not write the empty text back.
    Current().DataType = std::uint8_t(dataType);
    LoadRow(m_row);
    Refresh(m_row);
    ShowControls();
    SetModified(true);
}

void CKevSplash::OnTextChanged()
{
    SplashRow& row = Current();
    if (row.DataType == SplashRow::Text) {
        row.DisplayText = m_edit->text();
        // The text is in the row before its justification is set. No selection (-1) is taken as 0,
        // the first entry.
        SetJustification(row, Justify(std::max(m_justify->currentIndex(), 0)));
    } else if (row.DataType == SplashRow::Point) {
        row.NVLabel = m_edit->text();
    }
    Refresh(m_row);
    SetModified(true);
}

void CKevSplash::OnJustificationChanged()
{
    SplashRow& row = Current();
    if (row.DataType == SplashRow::Text)
        SetJustification(row, Justify(std::max(m_justify->currentIndex(), 0)));
    Refresh(m_row);
    SetModified(true);
}

bool CKevSplash::RowRefused()
{
    // Shows the message itself, so callers only have to stay where they are.
    if (!LacksPoint(Current()))
        return false;
    platform::MessageBox(kNoPoint, platform::MB_OK);
    return true;
}

void CKevSplash::OnRowChanged()
{
    const int chosen = m_rows->currentIndex();
    // Choosing the current row again must neither ask nor reload.
    if (chosen == m_row)
        return;
    if (RowRefused()) {
        // The combo has already moved and is put back, while m_row never changed. With Row 3
        // lacking its point and Row 5 picked, the index goes from 4 back to 2.
        m_loading = true;
        m_rows->setCurrentIndex(m_row);
        m_loading = false;
        return;
    }
    // The row being left needs no saving: its edits are in the model already.
    LoadRow(chosen);
    ShowControls();
}

void CKevSplash::OnObjectChosen()
{
    SplashRow& row = Current();
    m_loading = true;
    m_pointList->clear();
    if (m_points->Fill(row, m_objects->currentText()))
        for (const QString& name : m_points->Offered())
            m_pointList->AddString(name);
    // A Qt combo box makes the first entry added to an empty list current. -1 takes that back, so
    // that no point looks chosen while the row has none.
    m_pointList->setCurrentIndex(-1);
    m_loading = false;
    // The former index belonged to the points of the object chosen before.
    row.NVIndex = kNone;
    Refresh(m_row);
    SetModified(true);
}

void CKevSplash::OnPointChosen()
{
    SplashRow& row = Current();
    if (!row.object || m_pointList->currentIndex() < 0)
        return;
    // The page counts as modified only when the point was taken over.
    if (m_points->Choose(row, m_pointList->currentText()))
        SetModified(true);
}

bool CKevSplash::OnKillActive()
{
    // Asks the current row alone; a row edited before it was asked when it was left. A refusal
    // withdraws the splash-valid flag, and CKevGroup::StorePage then saves nothing.
    if (RowRefused()) {
        Context().SetSplashValid(false);
        SetPageValid(false);
        return false;
    }
    const bool leaving = CKeypanePage::OnKillActive();
    // The flag follows the base class's answer, and the point list is let go only when the page is
    // really left.
    Context().SetSplashValid(leaving);
    if (leaving)
        m_points->Leave();
    return leaving;
}

void CKevSplash::OnOK()
{
    // Asks LacksPoint directly, so no message comes from here. The base class is not reached, and
    // the lowered flag keeps the Groups page from saving.
    if (LacksPoint(Current())) {
        Context().SetSplashValid(false);
        return;
    }
    Context().SetSplashValid(true);
    CKeypanePage::OnOK();
}

QString CKevSplash::ComboTip(int id) const
{
    // Other ids have no combo and give an empty tip.
    const QComboBox* combo = id == IDC_OBJECTS ? m_objects : id == IDC_POINTS ? m_pointList : nullptr;
    return combo ? pluginkit::WideTextTip(*combo) : QString();
}

} // namespace keypane2
