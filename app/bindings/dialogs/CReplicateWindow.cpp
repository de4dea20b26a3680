#include "CReplicateWindow.h"

#include "CItemTipListBox.h"
#include "DialogSupport.h"
#include "DialogUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

void label(QWidget* parent, const QString& text, const QRect& units)
{
    auto* l = new QLabel(text, parent);
    pluginkit::PlaceInDialogUnits(l, units);
}

QComboBox* projectList(QWidget* parent, int id, const QRect& units)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(combo, units);
    return combo;
}

pluginkit::CItemTipListBox* nameList(QWidget* parent, int id, const QRect& units, bool sorted)
{
    auto* list = new pluginkit::CItemTipListBox(parent);
    list->setObjectName(QString::number(id));
    list->setSortingEnabled(sorted);
    pluginkit::PlaceInDialogUnits(list, units);
    return list;
}

// A read-only number with its spin button.
QSpinBox* number(QWidget* parent, int id, const QRect& units)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::number(id));
    spin->setAlignment(Qt::AlignRight);
    pluginkit::PlaceInDialogUnits(spin, units);
    return spin;
}

QPushButton* button(QWidget* parent, int id, const QString& text, int x)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(b, QRect(x, 186, 50, 14));
    return b;
}

void fill(QListWidget* list, const QStringList& names, const QString& selected)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(names);
    const auto found = list->findItems(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
}

QString selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace

CReplicateWindow::CReplicateWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("370"));
    setWindowTitle(QStringLiteral("Replicate"));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(306, 207)));

    label(this, QStringLiteral("Source Project:"), QRect(7, 7, 140, 8));
    m_pSourceProjects = projectList(this, 1005, QRect(7, 17, 140, 14));
    label(this, QStringLiteral("Target Project:"), QRect(159, 7, 140, 8));
    m_pTargetProjects = projectList(this, 1004, QRect(159, 17, 140, 14));

    label(this, QStringLiteral("Source Network"), QRect(7, 37, 140, 8));
    m_pSourceNetworks = nameList(this, 1007, QRect(7, 47, 140, 54), false);
    label(this, QStringLiteral("Source Controller"), QRect(7, 106, 140, 8));
    m_pSourceControllers = nameList(this, 1362, QRect(7, 116, 140, 62), true);
    label(this, QStringLiteral("Target Netwrok"), QRect(159, 37, 140, 8));
    m_pTargetNetworks = nameList(this, 1393, QRect(159, 47, 140, 54), false);

    label(this, QStringLiteral("Target Controller"), QRect(159, 106, 140, 8));
    m_pTargetName = new QLineEdit(this);
    m_pTargetName->setObjectName(QStringLiteral("1000"));
    objdlg::MakeUpperCase(m_pTargetName);
    pluginkit::PlaceInDialogUnits(m_pTargetName, QRect(159, 116, 140, 13));
    label(this, QStringLiteral(" Number of copies"), QRect(159, 137, 80, 8));
    m_pCopies = number(this, 1069, QRect(249, 135, 50, 13));
    label(this, QStringLiteral(" Starting No"), QRect(159, 152, 80, 8));
    m_pStart = number(this, 1071, QRect(249, 150, 50, 13));
    label(this, QStringLiteral("Increment"), QRect(159, 167, 80, 8));
    m_pIncrement = number(this, 1073, QRect(249, 165, 50, 13));
    // Until the spin buttons are set up the numbers take nothing but their start.
    for (QSpinBox* spin : {m_pCopies, m_pStart, m_pIncrement}) {
        spin->setRange(1, 1);
        spin->findChild<QLineEdit*>()->setReadOnly(true);
    }

    QPushButton* replicate = button(this, 1013, QStringLiteral("Replicate"), 66);
    replicate->setDefault(true);
    QPushButton* close = button(this, 2, QStringLiteral("Close"), 128);
    QPushButton* help = button(this, 1036, QStringLiteral("Help"), 190);

    connect(m_pSourceProjects, &QComboBox::activated, this, [this] {
        UpdateData(true);
        OnSelChangeSourceProject();
    });
    connect(m_pTargetProjects, &QComboBox::activated, this, [this] {
        UpdateData(true);
        OnSelChangeTargetProject();
    });
    connect(m_pSourceNetworks, &QListWidget::currentItemChanged, this, [this] {
        UpdateData(true);
        OnSelChangeSourceNetwork();
    });
    connect(m_pSourceControllers, &QListWidget::currentItemChanged, this, [this] {
        UpdateData(true);
        OnSelChangeSourceController();
    });
    connect(m_pTargetNetworks, &QListWidget::currentItemChanged, this, [this] { UpdateData(true); });
    connect(replicate, &QPushButton::clicked, this, [this] {
        UpdateData(true);
        OnReplicate();
    });
    connect(close, &QPushButton::clicked, this, &CReplicateWindow::reject);
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
}

void CReplicateWindow::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        // Lists that could not be filled stay empty, and the numbers without their ranges.
        if (OnInitDialog())
            SetUpSpinButtons();
        m_filled = true;
        UpdateData(false);
    }
    QDialog::showEvent(event);
}

void CReplicateWindow::SetUpSpinButtons()
{
    m_pCopies->setRange(1, 120);
    m_pStart->setRange(0, 120);
    m_pIncrement->setRange(1, 100);
}

void CReplicateWindow::reject()
{
    OnCancel();
    QDialog::reject();
}

void CReplicateWindow::ShowLists()
{
    if (m_filled)
        UpdateData(false);
}

void CReplicateWindow::UpdateData(bool save)
{
    if (save) {
        m_strSourceProject = m_pSourceProjects->currentText();
        m_strTargetProject = m_pTargetProjects->currentText();
        m_strSourceNetwork = selectedText(m_pSourceNetworks);
        m_strSourceController = selectedText(m_pSourceControllers);
        m_strTargetNetwork = selectedText(m_pTargetNetworks);
        m_strTargetController = m_pTargetName->text();
        m_nNumberOfCopies = m_pCopies->value();
        m_nStartingNumber = m_pStart->value();
        m_nIncrement = m_pIncrement->value();
        return;
    }
    for (QComboBox* combo : {m_pSourceProjects, m_pTargetProjects}) {
        const QSignalBlocker quiet(combo);
        if (combo->count() != m_projects.size()) {
            combo->clear();
            combo->addItems(m_projects);
        }
    }
    {
        const QSignalBlocker quiet(m_pSourceProjects);
        m_pSourceProjects->setCurrentIndex(int(m_projects.indexOf(m_strSourceProject)));
    }
    {
        const QSignalBlocker quiet(m_pTargetProjects);
        m_pTargetProjects->setCurrentIndex(int(m_projects.indexOf(m_strTargetProject)));
    }
    fill(m_pSourceNetworks, m_sourceNetworks, m_strSourceNetwork);
    fill(m_pSourceControllers, m_sourceControllers, m_strSourceController);
    fill(m_pTargetNetworks, m_targetNetworks, m_strTargetNetwork);
    m_pTargetName->setText(m_strTargetController);
    for (auto [spin, value] : {std::pair{m_pCopies, m_nNumberOfCopies}, std::pair{m_pStart, m_nStartingNumber},
                               std::pair{m_pIncrement, m_nIncrement}}) {
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    }
}
