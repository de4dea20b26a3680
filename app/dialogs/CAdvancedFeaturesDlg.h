#pragma once
// Dialog 343 "Advanced Features": the domain id (decimal) and the domain index that holds the
// domain of non-zero length. The calling network dialog derives the length and writes the entries.
#include <QDialog>
#include <QString>

class CProject;
class QComboBox;
class QLineEdit;
class QPushButton;

class CAdvancedFeaturesDlg : public QDialog {
    Q_OBJECT
public:
    // The result of a run whose first data exchange failed: neither OK nor Cancel.
    static constexpr int InitialExchangeFailed = -1;

    // A new network: id "44", index 1.
    explicit CAdvancedFeaturesDlg(QWidget* parent = nullptr);
    // An existing network: the entry of non-zero length (entry 0 unless its length is 0).
    CAdvancedFeaturesDlg(int domain0Id, int domain0Length, int domain1Id, int domain1Length, QWidget* parent = nullptr);

    void SetDomainIdText(const QString& text) { m_strDomainId = text; }
    void SetHelpKeyword(const QString& keyword) { m_strHelpKeyword = keyword; }
    // The network of the project whose domain is edited: a changed id warns while one of its
    // controllers is commissioned. Without it there is nothing to warn about.
    void SetNetwork(CProject& project, int networkId)
    {
        m_pProject = &project;
        m_nNetworkID = networkId;
    }
    QString GetResultIdText() const { return m_strResultId; }
    int GetDomainIndex() const { return m_nDomainIndex; }

    // False when the first data exchange failed; the dialog is then over.
    bool OnInitDialog();
    bool ValidateDomainId(bool saving);
    void OnOK();
    virtual void OnHelp();

    int exec() override;

private:
    void Build();
    bool UpdateData(bool saving);
    bool NetworkHasCommissionedController() const;

    QString m_strDomainId;
    int m_nDomainIndex = 1;
    QString m_strResultId;
    QString m_strInitialId;
    QString m_strHelpKeyword;
    int m_nExistingNetwork = 0;
    CProject* m_pProject = nullptr;
    int m_nNetworkID = 0;
    bool m_initialised = false;

    QLineEdit* m_edit = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_ok = nullptr;
};

// The LonTalk domain length a domain id needs: 1, 3 or 6 bytes.
int DomainLengthForId(long id);
