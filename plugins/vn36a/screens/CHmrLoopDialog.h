#pragma once
// What the loop dialogs of the Control Loops page share: the dialog edits one loop of the page's model
// in place (its records, points, type and snapshots), its values move through a data exchange, and its
// number edits show a stored value that is no finite number as "Invalid" and keep it until a number is
// typed over it.
#include "CDialog.h"
#include "ControlLoops.h"
#include "LoopSettings.h"

class QGridLayout;
class QLabel;

namespace pluginkit {
class CImageSet;
class CNumericEdit;
class DataExchange;
} // namespace pluginkit

namespace vn36a {

class CHmrContext;

class CHmrLoopDialog : public pluginkit::CDialog {
    Q_OBJECT
public:
    CHmrLoopDialog(int dialogId, CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                   QWidget* parent);

protected:
    virtual void DoDataExchange(pluginkit::DataExchange& dx) = 0;
    // Values into the controls, or back with their checks; false when a check failed (told, focused).
    bool UpdateData(bool save);

    // A row of a value grid: caption, number edit and unit label (ids; a unit id of 0 makes none).
    pluginkit::CNumericEdit* ValueRow(QGridLayout* grid, int row, int column, const QString& caption, int editId,
                                      int unitId);
    void SetPrecision(int id, int decimals);
    // The float exchange, "Invalid" for a value that is no finite number.
    void ExchangeValue(pluginkit::DataExchange& dx, int id, float& value);
    void SetText(int id, const QString& text);
    // Button row with OK, Cancel and Help on that key.
    void AddButtons(int helpId, const QString& helpKey);
    virtual void OnOK() = 0;
    virtual void OnCancel() { QDialog::reject(); }
    void reject() override { OnCancel(); }

    CHmrContext& m_context;
    pluginkit::CImageSet& m_images;
    ControlLoop& m_loop;
    int m_index;
    KeptValues m_kept;
};

} // namespace vn36a
