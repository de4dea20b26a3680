#pragma once
// The VN36B's point selection (215) of an alarm (mode 1), a trend (mode 2) and a load override
// (mode 3): the kit's dialog with the VN36B's titles, help topics and messages and the context's
// VN36C object tables.
#include "CPointSelectionDlg.h"

namespace vn36b {

class CVN36BContext;

using CPointSelectionOwner = pluginkit::CPointSelectionOwner;

class CSelectPointDlg : public pluginkit::CPointSelectionDlg {
    Q_OBJECT
public:
    CSelectPointDlg(CVN36BContext& context, CPointSelectionOwner* owner, QWidget* parent = nullptr);
};

} // namespace vn36b
