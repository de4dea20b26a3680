#pragma once
// Dialog 135 "New Controller": a new controller on a subnet of the network.
#include <QDialog>
#include <QString>

class CCorvexProjectDatabase;
class CFilterEdit;
class CNetwork;
class CSubnet;
class QComboBox;

class CNewControllerDlg : public QDialog {
    Q_OBJECT
public:
    CNewControllerDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent = nullptr,
                      const QString& presetChannel = {}, const QString& presetType = {});

    void OnInitDialog();
    void OnOK();
    void OnHelp();
    void OnSelchangeType();

    // The controller type number of a type name of the list; 0 for any other text.
    static int GetSelectedControllerType(const QString& typeName);
    // Puts the first free name for the selected type into the name field.
    void SuggestControllerName();
    // False after a refusal; the repeater notes let the add go on.
    bool CheckSubnetCapacity(CSubnet* subnet, int controllerType);

    int exec() override;

private:
    void FillTypeList();
    void SelectFirstChannel();
    // Controllers of the type in the network, counted in the project database.
    int CountOfType(int type) const;

    CNetwork& m_network;
    CCorvexProjectDatabase& m_db;
    bool m_initialised = false;
    QString m_presetChannel;
    QString m_presetType;
    QString m_previousType;
    QComboBox* m_channels;
    QComboBox* m_types;
    CFilterEdit* m_name;
};

// The name prefix of a controller type name of the list; empty when the type has none.
QString ControllerNamePrefix(const QString& typeName);
