#pragma once
// Remote Point Selection Screen (dialog 2034): a source controller of the network and one of its
// free outputs of the input's standard type for a sensor input of the General page; the choice comes
// back as "controller:point".
#include "CDialog.h"

namespace pluginkit {
class CListBox;
}

namespace k2410 {

class CK2410Context;

class CRemotePointSelectionDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 2034;
    enum ControlId { IDC_CONTROLLERS = 1360, IDC_POINTS = 1007, IDC_HELP = 1036 };

    // roomTemperature and outdoor: the page's present texts of those inputs, whose sources are taken.
    CRemotePointSelectionDlg(CK2410Context& context, int snvt, QString current, QString roomTemperature,
                             QString outdoor, QWidget* parent = nullptr);

    const QString& Result() const { return m_result; }

protected:
    bool OnInitDialog() override;

private:
    void FillPoints(bool silentWhenEmpty);
    void OnOK();

    CK2410Context& m_context;
    int m_snvt;
    QString m_current, m_roomTemperature, m_outdoor, m_result;
    pluginkit::CListBox* m_controllers;
    pluginkit::CListBox* m_points;
};

} // namespace k2410
