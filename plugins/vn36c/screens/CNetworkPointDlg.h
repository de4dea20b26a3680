#pragma once
// Dialog 203 "Remote": the user takes a point of the VN36C from outside its own I/O: a point of an
// associated remote I/O module, a field of another controller that the VN36C polls, a remote output
// that drives another controller's input, or one of the VN36C's own standard network variables
// ("**Network**"). The point boxes open it for one of the four point tables; the network math page
// opens it with a point kind text only to choose a controller and an NV. A remote I/O module not yet
// associated may be associated on the spot. The dialog changes the sheet's tables while it runs.
//
//     CNetworkPointDlg dialog(context, table::AnalogPoints, current, this);
//     if (dialog.DoModal() == CNetworkPointDlg::IDC_OK && dialog.GetSelectedPoint(&index, text))
//         ... the point index and "FCU1:Space Temperature"
//
//     CNetworkPointDlg math(context, "NET_MATH_105", this);
//     math.AddControllerNames(&used);
//     if (math.DoModal() == CNetworkPointDlg::IDC_OK && math.GetSelection(controller, nv)) ...
#include "CDialog.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QListWidget;

namespace vn36c {

class CGeneralPollTable;
class CNetworkPointTable;
class CPointListBox;
class CRemoteInputTable;
class CRemoteOutputTable;
class CVN36CContext;

class CNetworkPointDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 203;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;
    static constexpr int IDC_SOURCES = 202;
    static constexpr int IDC_POINTS = 203;
    static constexpr int IDC_HELP = 249;
    static constexpr const char* kHelpKeyword = "Selecting Remote Point";

    CNetworkPointDlg(CVN36CContext& context, short tableId, short currentPoint, QWidget* parent = nullptr);
    // Network math mode: a controller and an NV of the kind.
    CNetworkPointDlg(CVN36CContext& context, const QString& pointKind, QWidget* parent = nullptr);

    void AddControllerNames(const QStringList* names);
    // 0 when no point was assigned; else 1 with the point's index and "source:point".
    int GetSelectedPoint(short* index, QString& text) const;
    // 0 when nothing was chosen; else 1 with the controller and the NV.
    int GetSelection(QString& controller, QString& nv) const;

    void OnSelectSource();
    void OnOK();
    void OnHelp();
    // The units of a chosen point, asking the user when the catalogue does not settle them: the shown
    // unit through unit, the stored unit as the result.
    int AskEngineeringUnit(const QString& source, const QString& alias, int* unit, short pointIndex);

    int Mode() const { return m_mode; }
    QListWidget* Sources() const { return m_sources; }
    CPointListBox* Points() const { return m_points; }

protected:
    bool OnInitDialog() override;
    void reject() override { done(IDC_CANCEL); }

private:
    void FillSourceList();
    void ListRioPoints(int slot);
    void ListNetworkPoints();
    void ListRemoteNVs(const ControllerData& source);
    void SelectRioSource(const ControllerData& source);
    bool AssignGeneralPollPoint();
    // False when the dialog stays open.
    bool AssignRemoteOutput();
    void ReadData();

    CVN36CContext& m_context;
    short m_tableId;
    short m_initialPoint;
    QString m_pointKind;
    int m_mode = 0;
    QString m_source;
    QString m_pointText;
    int m_resultFlag = 0;
    short m_resultIndex = 0;
    QString m_resultText;
    QString m_mathController;
    QString m_mathNV;
    QStringList m_excluded;

    CGeneralPollTable* m_generalPoll = nullptr;
    CRemoteInputTable* m_remoteInputs = nullptr;
    CRemoteOutputTable* m_digitalOutputs = nullptr;
    CRemoteOutputTable* m_analogOutputs = nullptr;
    CNetworkPointTable* m_networkPoints = nullptr;

    QListWidget* m_sources = nullptr;
    CPointListBox* m_points = nullptr;
};

} // namespace vn36c
