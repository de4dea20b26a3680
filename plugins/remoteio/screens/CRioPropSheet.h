#pragma once
// The configuration sheet of a remote I/O module: the toolkit's configuration sheet whose pages store
// their own images on every OK and Apply. OK ends it only while the last page check passed; Cancel
// and the close box ask
// before they throw away what Apply would have stored.
#include "CConfigSheet.h"
#include "RioContext.h"
#include "RioOutputs.h"

namespace remoteio {

class CRioPropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    explicit CRioPropSheet(CRioContext& context, QWidget* parent = nullptr);

    CRioContext& Context() const { return m_context; }
    // One of the module's output names (the Outputs page's once it was shown, else the stored ones)
    // or input names (the Inputs page's), letter case ignored.
    bool IsOutputName(const QString& name) const;
    bool IsInputName(const QString& name) const;
    // What a point page's store tells once the store is kept: an associated controller whose record
    // could not be read, and the host's changed flag when the page stored a change.
    void TellWhenKept(const SaveResult& saved, bool changed);

protected:
    bool OnInitDialog() override;
    bool OnPagesApplied() override;
    void OnOKCommand() override;

private:
    CRioContext& m_context;
    CRioOutputs m_outputs; // as stored, until the Outputs page is shown
    bool m_pressingOK = false;
};

// ShowConfigurationScreen: the sheet with its pages, run modally.
void RunConfigurationScreen(CRioContext& context);

} // namespace remoteio
