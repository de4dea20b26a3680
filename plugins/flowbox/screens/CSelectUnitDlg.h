#pragma once
// Select Unit (dialog 137): the unit of a duct-size file that does not say it, "ENGLISH" (0) or
// "METRIC" (1) from a sorted list, taken only when the dialog is closed with "&Close"; closed any
// other way it answers 1.
#include "CDialog.h"

class QComboBox;

namespace flowbox {

class CSelectUnitDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 137;
    static constexpr int IDC_UNITS = 1005;
    explicit CSelectUnitDlg(QWidget* parent = nullptr);

    int m_nIndex = 1;

protected:
    bool OnInitDialog() override;

private:
    QComboBox* m_units;
};

// The question the duct-size table asks of a file without a header: the dialog run modally.
int AskDuctFileUnit(QWidget* parent);

} // namespace flowbox
