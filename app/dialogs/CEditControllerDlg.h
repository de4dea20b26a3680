#pragma once
// Dialog 243 "Edit Controller": renames a controller of the network and sets its Neuron ID.
#include <QDialog>
#include <QString>

class CCorvexProjectDatabase;
class CFilterEdit;
class CNetwork;
class QComboBox;
class QPushButton;

class CEditControllerDlg : public QDialog {
    Q_OBJECT
public:
    CEditControllerDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent = nullptr,
                       const QString& presetName = {});

    void OnInitDialog();
    void OnSelchangeController();
    void OnApply();
    void OnHelp();

    int exec() override;

private:
    void FillList(const QString& selectName);
    void OnFieldEdited();

    CNetwork& m_network;
    CCorvexProjectDatabase& m_db;
    bool m_initialised = false;
    QString m_presetName;
    QString m_oldName;
    QString m_oldNeuronID;
    QComboBox* m_controllers;
    CFilterEdit* m_name;
    CFilterEdit* m_neuronID;
    QPushButton* m_apply;
};
