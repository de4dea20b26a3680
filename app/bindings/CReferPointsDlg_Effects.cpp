// The report of what the bindings of an Add do beyond what the user asked for: bindings whose
// selector their input no longer holds, and group members that now hear sources never bound to them.
#include "BindingEffects.h"
#include "BindingLookups.h"
#include "CController.h"
#include "CReferPointsDlg.h"

using namespace bindinglookups;

namespace {

CReferPointsDlg::WarningPresenter& installedPresenter()
{
    static CReferPointsDlg::WarningPresenter presenter;
    return presenter;
}

} // namespace

CReferPointsDlg::WarningPresenter CReferPointsDlg::SetWarningPresenter(WarningPresenter presenter)
{
    WarningPresenter previous = std::move(installedPresenter());
    installedPresenter() = std::move(presenter);
    return previous;
}

void CReferPointsDlg::ShowBindingWarning(const QString& text)
{
    if (installedPresenter())
        installedPresenter()(text);
}

void CReferPointsDlg::ReportBindingEffects(NetworkVariableDetails source, NetworkVariableDetails destination,
                                           const QStringList& destinationNames, const QString&, const QString&)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db || !m_pSourceController)
        return;
    const int network = m_pSourceController->GetNetworkID();
    ControllerData from;
    db->GetControllerDetailsFromName(network, m_pSourceController->GetName(), from);
    QString text;
    QStringList seenGroups;
    for (const QString& name : destinationNames) {
        ControllerData to;
        if (db->GetControllerDetailsFromName(network, name, to))
            text += pluginkit::BindingEffects(*db, source, destination, from, to, seenGroups);
    }
    if (text.isEmpty())
        return;
    text += QStringLiteral("\r\nPlease refer to help for more details.");
    ShowBindingWarning(text);
}
