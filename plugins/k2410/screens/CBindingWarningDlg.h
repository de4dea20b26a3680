#pragma once
// Warning (dialog 2037): the sensor bindings that could not be made or cannot work, read only, with
// help on data sharing that does not work.
#include "CDialog.h"

namespace k2410 {

class CK2410Context;

class CBindingWarningDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 2037;
    enum ControlId { IDC_TEXT = 2190, IDC_HELP = 2225 };
    CBindingWarningDlg(const CK2410Context& context, const QString& text, QWidget* parent = nullptr);
};

} // namespace k2410
