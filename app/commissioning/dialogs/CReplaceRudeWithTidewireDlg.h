#pragma once
// Dialog 379 "Replace RUDE with Tidewire": the project's current controller, a serial LON adapter,
// replaced by a Tidewire controller in its subnet at its node number, under the name and Neuron ID
// entered. The opening command sets the adapter's name and hang-up timer and stores the timer after OK.
#include <QDialog>
#include <QString>
#include <cstdint>

class CFilterEdit;
class QLineEdit;
namespace pluginkit {
class CSpinButtonCtrl;
}

class CReplaceRudeWithTidewireDlg : public QDialog {
    Q_OBJECT
public:
    explicit CReplaceRudeWithTidewireDlg(QWidget* parent = nullptr);
    ~CReplaceRudeWithTidewireDlg() override;

    int exec() override;
    void OnInitDialog();
    void OnOK();
    void OnHelp();

    QString m_strSourceName;
    std::uint8_t m_nHangupTimer = 15;
    QString m_strSuggestedName;

private:
    // Shows the message, puts the suggested name back into the name field and focuses it.
    void RefuseName(const QString& message);

    QLineEdit* m_source;
    QLineEdit* m_name;
    CFilterEdit* m_neuronId;
    QLineEdit* m_timer;
    pluginkit::CSpinButtonCtrl* m_spin;
    bool m_initialized = false;
};
