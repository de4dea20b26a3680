#pragma once
// The point lists of the Read Alarms & Logs dialog: the shared item-tip list box, whose tip here also
// follows the keyboard selection and paints a selected item in the selection colours.
#include "CItemTipListBox.h"

namespace qenlogs {

class CLogTipWnd : public pluginkit::CItemTipWnd {
    Q_OBJECT
public:
    CLogTipWnd() = default;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CLogTipListBox : public pluginkit::CItemTipListBox {
    Q_OBJECT
public:
    explicit CLogTipListBox(QWidget* parent = nullptr);

    // The user changed the selection: the tip goes to the caret item of a multiple-selection box, else
    // to the selected item.
    void OnSelChange();

protected:
    std::unique_ptr<pluginkit::CItemTipWnd> CreateTipWindow() override;
};

} // namespace qenlogs
