#pragma once
// The set point page's numeric edit: the kit's edit with a fixed count of decimals, as this plug-in
// has always behaved: a precision of 0 leaves the precision as it is; without a selection every
// typed character, a minus included, is tried at the end of the text (so a minus goes only into an
// empty field or over a selection that starts the text), and one left out is told as the kit's edit
// tells it; leaving the edit rewrites its number with exactly the count of decimals, the whole text
// selected.
#include "CNumericEdit.h"

namespace m5100 {

class CM5100NumericEdit : public pluginkit::CNumericEdit {
    Q_OBJECT
public:
    explicit CM5100NumericEdit(int precision = 1, QWidget* parent = nullptr);

    void SetPrecision(int precision);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace m5100
