#include "DialogParts.h"

#include "CCorvexGenericDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace objdlg {

void MakePathField(QLineEdit* field)
{
    field->setReadOnly(true);
    const auto fit = [field](const QString& text) {
        const QFontMetrics metrics = field->fontMetrics();
        // The frame and the text margins of a line edit come to about two characters.
        const int wanted = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth() + 8;
        const QScreen* screen = field->screen();
        const int widest = screen ? screen->availableGeometry().width() * 3 / 4 : 100 * metrics.averageCharWidth();
        field->setMinimumWidth(std::min(wanted, widest));
        field->setCursorPosition(0);
        field->setToolTip(text);
    };
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
    fit(field->text());
}

QStringList ProjectNetworkNames(const CProject& project)
{
    QStringList networks;
    CWorkspace* workspace = project.Workspace();
    if (workspace && workspace->GenericDatabase())
        workspace->GenericDatabase()->Get_Networks_in_Project(project.GetName(), networks);
    return networks;
}

bool Confirm(int messageId)
{
    return platform::MessageBox(dlgstr::text(messageId), platform::MB_YESNO) == platform::IDYES;
}

void RefuseField(QLineEdit* field, const QString& message)
{
    platform::MessageBox(message);
    field->setFocus();
    field->selectAll();
}

bool ReadNewName(QLineEdit* field, const QStringList& taken, int emptyMessageId, int takenMessageId,
                 QString& name)
{
    name = field->text().trimmed();
    return Passes(objchk::CheckNewName(name, taken, emptyMessageId, takenMessageId), {{objchk::Field::Name, field}});
}

bool CheckProjectName(QString& name)
{
    if (!Passes(objchk::CheckProjectName(name)))
        return false;
    name = name.trimmed();
    return true;
}

ProjectSettingsFields MakeProjectSettingsFields(QWidget* parent, int typeId)
{
    ProjectSettingsFields fields;
    fields.type = new QComboBox(parent);
    fields.type->setObjectName(QString::number(typeId));
    fields.type->addItems({QStringLiteral("BUILDING"), QStringLiteral("CAMPUS"), QStringLiteral("MULTI SITE WAN"),
                           QStringLiteral("MULTI SITE DIAL UP")});
    fields.type->setEnabled(false);
    fields.refresh = new QLineEdit(parent);
    fields.refresh->setObjectName(QStringLiteral("1035"));
    MakeDigitsEdit(fields.refresh);
    fields.failure = new QLineEdit(parent);
    fields.failure->setObjectName(QStringLiteral("1034"));
    MakeDigitsEdit(fields.failure);
    fields.units = new QComboBox(parent);
    fields.units->setObjectName(QStringLiteral("1003"));
    fields.units->addItems({QStringLiteral("ENGLISH"), QStringLiteral("METRIC")});
    fields.frequency = new QComboBox(parent);
    fields.frequency->setObjectName(QStringLiteral("1042"));
    fields.frequency->addItems({QStringLiteral("50"), QStringLiteral("60")});
    return fields;
}

bool PassesTimes(const ProjectSettingsFields& fields, objchk::ProjectTimes& times)
{
    using objchk::Field;
    return Passes(objchk::CheckProjectTimes(fields.refresh->text(), fields.failure->text(), times),
                  {{Field::Refresh, fields.refresh}, {Field::Failure, fields.failure}});
}

SubnetFields MakeSubnetFields(QWidget* parent)
{
    SubnetFields fields;
    fields.name = new QLineEdit(parent);
    fields.name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(fields.name, 18);
    fields.subnetId = new QLineEdit(parent);
    fields.subnetId->setObjectName(QStringLiteral("1001"));
    MakeDigitsEdit(fields.subnetId, 3);
    fields.form = new QFormLayout;
    fields.form->addRow(QStringLiteral("Subnet Name"), fields.name);
    fields.form->addRow(QStringLiteral("Subnet ID"), fields.subnetId);
    return fields;
}

CNameChoiceDlg::CNameChoiceDlg(QWidget* parent, int dialogId, const QString& title, const QString& label,
                               const QString& helpTopic, Qt::CaseSensitivity sorting)
    : QDialog(parent), m_helpTopic(helpTopic), m_sorting(sorting)
{
    setObjectName(QString::number(dialogId));
    setWindowTitle(title);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("1003"));
    const ButtonRow buttons = MakeButtonRow(this);

    auto* form = new QFormLayout;
    form->addRow(label, m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CNameChoiceDlg::OnHelp);
}

int CNameChoiceDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CNameChoiceDlg::OnInitDialog()
{
    m_initialised = true;
    m_list->clear();
    QStringList names = Names();
    names.sort(m_sorting);
    m_list->addItems(names);
    const int preselected = int(names.indexOf(Preselected()));
    m_list->setCurrentIndex(names.isEmpty() ? -1 : std::max(preselected, 0));
}

QString CNameChoiceDlg::Chosen(const QString& noSelectionMessage) const
{
    if (m_list->currentIndex() < 0) {
        platform::MessageBox(noSelectionMessage);
        return {};
    }
    return m_list->currentText();
}

void CNameChoiceDlg::OnHelp()
{
    ShowHelp(m_helpTopic);
}

} // namespace objdlg
