/*
 * Keeps a loop dialog's point lists in m_boxes and takes them from binding to cancelling. A
 * derived dialog adds its lists with AddPointBox before OnInitDialog here binds and fills them.
 * Each list reaches its record field through a stored function, called anew at each use. A pick
 * arrives in OnPointChosen, which rewrites the field and refills every list, while OnCancel sends
 * each list through CommitBox before the dialog closes.
 */
#include "CVN36CLoopPointDialog.h"

#include "CPointComboBox.h"
#include "CRoleNameTable.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CPropertySheet.h"
#include "ScreenHelpers.h"

namespace vn36c {

namespace {
// Codes above this are the special items, which make or pick a point but are not one.
constexpr quint16 kLastPointCode = 10000;
} // namespace

CPointComboBox* CVN36CLoopPointDialog::AddPointBox(int id, short tableId, Field field, short role)
{
    auto* box = pluginkit::Named(new CPointComboBox(Page().Context(), Body()), id);
    box->setMinimumContentsLength(28);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pluginkit::ShowWideTextTips(box);
    connect(box, &CPointComboBox::PointChosen, this, &CVN36CLoopPointDialog::OnPointChosen);
    m_boxes.push_back({id, tableId, std::move(field), role, box});
    return box;
}

CPointComboBox* CVN36CLoopPointDialog::Box(int id) const
{
    for (const PointBox& b : m_boxes)
        if (b.id == id)
            return b.box;
    return nullptr;
}

bool CVN36CLoopPointDialog::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    BindBoxes();
    RefillBoxes();
    return true;
}

void CVN36CLoopPointDialog::BindBoxes()
{
    for (PointBox& b : m_boxes)
        b.box->Init(b.table, &b.field(Config()), owner::ControlLoop);
}

void CVN36CLoopPointDialog::RefillBoxes()
{
    for (PointBox& b : m_boxes) {
        std::uint16_t& field = b.field(Config());
        b.box->Refill(Loop(), &field);
        // Field 0 holds no point and gets no item; a point outside the fixed categories must be
        // listed before SelectPoint can show it.
        if (field != 0 && !b.box->Table().IsFixedCategoryIndex(field))
            b.box->AddPoint(field);
        b.box->SelectPoint(field);
    }
}

void CVN36CLoopPointDialog::CommitBox(int id)
{
    for (PointBox& b : m_boxes)
        if (b.id == id)
            b.box->CommitSelection(&b.field(Config()), short(Loop()), b.role);
}

void CVN36CLoopPointDialog::OnPointChosen(int id, quint16 code)
{
    // A special item leaves the field as it is, and the refill below puts the selection back.
    if (code <= kLastPointCode)
        for (PointBox& b : m_boxes)
            if (b.id == id) {
                std::uint16_t& field = b.field(Config());
                CIndexData table(Page().Context(), b.table);
                // The old reference goes while the field still holds the old code.
                table.RemoveReference(&field);
                field = code;
                table.AddReference(&field, short(Loop()), b.role);
            }
    RefillBoxes();
}

void CVN36CLoopPointDialog::OnCancel()
{
    for (const PointBox& b : m_boxes)
        CommitBox(b.id);
    Page().Context().UpdateSheetGeneralPollPoints(0);
    done(IDC_CANCEL);
}

} // namespace vn36c
