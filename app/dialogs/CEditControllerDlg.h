#pragma once
// Dialog 243 "Edit Controller": renames a controller of the open network and sets its Neuron ID.
#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class CFilterEdit;

class CEditControllerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEditControllerDlg(QWidget* parent = nullptr, const QString& presetName = {});

    void OnInitDialog();
    void OnSelchangeController();
    void OnApply();
    void OnHelp();

    static bool CheckNameCharacters(const QString& name);
    // True for the selected controller's own name and for a name no controller of the open network
    // carries.
    bool CheckUniqueName(const QString& name) const;

    int exec() override;

private:
    void FillList(const QString& selectName);
    void OnFieldEdited();

    bool m_initialised = false;
    QString m_presetName;
    QString m_oldName;
    QString m_oldNeuronID;
    QComboBox* m_controllers;
    CFilterEdit* m_name;
    CFilterEdit* m_neuronID;
    QPushButton* m_apply;
};
