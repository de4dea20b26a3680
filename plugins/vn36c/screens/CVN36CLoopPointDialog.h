#pragma once
// A control-loop dialog of point lists: each list is bound to one index field of the loop's
// configuration record and a reference role, owned by the loop. A choice moves the field's reference
// at once and the lists are refilled; Cancel gives every field its point of the opening back, with its
// reference, and the sheet returns to its earlier general-poll points.
#include "CVN36CLoopDialog.h"

#include <functional>
#include <vector>

namespace vn36c {

class CPointComboBox;

class CVN36CLoopPointDialog : public CVN36CLoopDialog {
    Q_OBJECT
public:
    using CVN36CLoopDialog::CVN36CLoopDialog;

    CPointComboBox* Box(int id) const;

protected:
    using Field = std::function<std::uint16_t&(FlexLoopConfig&)>;
    // A list of the table's points for the field; lists are bound, refilled and put back in the order
    // they were added.
    CPointComboBox* AddPointBox(int id, short tableId, Field field, short role);
    // Binds every list to its field; the field's value now is the one Cancel returns to.
    void BindBoxes();
    // Every list refilled, the field's point listed when it is not one of the table's own, and selected.
    void RefillBoxes();
    // The list's field back to its point of the opening, with its reference.
    void CommitBox(int id);

    bool OnInitDialog() override;
    void OnCancel() override;

private:
    struct PointBox {
        int id;
        short table;
        Field field;
        short role;
        CPointComboBox* box;
    };
    void OnPointChosen(int id, quint16 code);

    std::vector<PointBox> m_boxes;
};

} // namespace vn36c
