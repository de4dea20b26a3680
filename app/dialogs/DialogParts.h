#pragma once
// Pieces the project, network and subnet dialogs share: their button row, the dialogs that pick one
// name from a drop-down list, the lists of names they offer and the checks of their name fields.
#include "ObjectChecks.h"
#include "ScreenHelpers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>
#include <QStringList>

class CProject;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace objdlg {

using ButtonRow = pluginkit::ButtonRow;

// A read-only path field that widens with its text (up to three quarters of the screen), so that a project's
// folder is read whole.
void MakePathField(QLineEdit* field);

// The kit's OK, Cancel and Help row with the shell's help id.
inline ButtonRow MakeButtonRow(QDialog* dialog, int okId = 1, int helpId = 1036,
                               QDialogButtonBox::ButtonRole okRole = QDialogButtonBox::ActionRole,
                               const QString& okText = QStringLiteral("OK"),
                               const QString& cancelText = QStringLiteral("Cancel"))
{
    return pluginkit::MakeButtonRow(dialog, okId, helpId, okRole, okText, cancelText);
}

// The project's network names from the catalogue, in its order.
QStringList ProjectNetworkNames(const CProject& project);

// Asks the question with Yes and No; true for Yes.
bool Confirm(int messageId);
// Shows the message and selects the whole field, focus on it.
void RefuseField(QLineEdit* field, const QString& message);

// The trimmed name of a new object: false after emptyMessageId when it is empty, or after
// takenMessageId (the field selected) when one of the taken names is the same, letter case included.
bool ReadNewName(QLineEdit* field, const QStringList& taken, int emptyMessageId, int takenMessageId,
                 QString& name);
// A project name: not starting or ending with a blank, name characters only, not empty once
// trimmed. False after the message; on true the name is trimmed.
bool CheckProjectName(QString& name);

// The settings fields of New Project and Edit Project: project type (disabled), refresh and
// failure-detect times (digits), engineering units and line frequency.
struct ProjectSettingsFields {
    QComboBox* type = nullptr;
    QLineEdit* refresh = nullptr;
    QLineEdit* failure = nullptr;
    QComboBox* units = nullptr;
    QComboBox* frequency = nullptr;
};
ProjectSettingsFields MakeProjectSettingsFields(QWidget* parent, int typeId);
// The refresh and failure-detect times of the fields (objchk::CheckProjectTimes): false after the
// message, with the focus on the field.
bool PassesTimes(const ProjectSettingsFields& fields, objchk::ProjectTimes& times);

// The fields of Add Subnet and Edit Subnet: subnet name (1000) and subnet id (1001, three digits)
// in a form.
struct SubnetFields {
    QLineEdit* name = nullptr;
    QLineEdit* subnetId = nullptr;
    QFormLayout* form = nullptr;
};
SubnetFields MakeSubnetFields(QWidget* parent);

// A dialog that offers names in drop-down list 1003, sorted, the first selected; the subclass says
// which names and what OK does with the chosen one.
class CNameChoiceDlg : public QDialog {
    Q_OBJECT
public:
    void OnInitDialog();
    void OnHelp();
    int exec() override;

protected:
    CNameChoiceDlg(QWidget* parent, int dialogId, const QString& title, const QString& label,
                   const QString& helpTopic, Qt::CaseSensitivity sorting);
    virtual QStringList Names() const = 0;
    // The name selected when the dialog opens; empty: the first.
    virtual QString Preselected() const { return {}; }
    virtual void OnOK() = 0;
    // The selected name; empty after the message when nothing is selected.
    QString Chosen(const QString& noSelectionMessage) const;

    QComboBox* m_list;

private:
    QString m_helpTopic;
    Qt::CaseSensitivity m_sorting;
    bool m_initialised = false;
};

} // namespace objdlg
