#pragma once
// "Remote Point": the engineer picks the point of another controller of the network that serves a
// point of the building manager, as "controller:point". The points of an associated remote I/O module
// come from the module's own configuration, every other controller's from the catalogue; a module not
// yet associated can be associated on the spot. The list of remote outputs in use is kept up to date,
// so that one output is never offered twice.
//
//     vn36a::CHmrRemotePointDlg dialog(this, vn36a::keyword::SsloopOut, current);
//     if (dialog.DoModal() == 1)
//         ... dialog.m_strSelection
#include "CDialog.h"

#include <QString>

class QLineEdit;

namespace pluginkit {
class CListBox;
}

namespace vn36a {

class CHmrRemotePointDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum { IDD = 1545, IDC_SOURCE_CONTROLLER = 1360, IDC_SOURCE_NV = 1007, IDC_CONTROLLER_ECHO = 1359,
           IDC_POINT_ECHO = 1072, IDC_HELP = 1036 };
    static constexpr const char* kHelpKeyword = "Selecting Remote Point for Vireon 36A Building Manager";

    CHmrRemotePointDlg(QWidget* parent, const QString& pointKind, const QString& selection);

    bool OnInitDialog() override;
    void OnControllerChanged();
    void OnPointChanged();
    void OnOK();
    // Moves the output from the initial selection to the selection in the shared list of remote
    // outputs in use. 1.
    int UpdateAssignedRemoteOutputs();

    pluginkit::CListBox* Controllers() const { return m_controllers; }
    pluginkit::CListBox* Points() const { return m_points; }

    QString m_strPointKind;
    QString m_strSelection;
    const QString m_strInitialSelection;
    QString m_strSourceController;
    QString m_strSourcePoint;

private:
    // Fills the point list for the controller; false when it was left as it was.
    bool FillPoints(const QString& controller, bool asking);
    void FillFromCatalogue(int remoteType, const QString& controller);
    void FillFromModule(int slot, const QString& module);
    void Show(const QStringList& names);

    pluginkit::CListBox* m_controllers = nullptr;
    pluginkit::CListBox* m_points = nullptr;
    QLineEdit* m_controllerEcho = nullptr;
    QLineEdit* m_pointEcho = nullptr;
};

} // namespace vn36a
