#pragma once
// The Refer Points window (dialog 140): the user binds an output point of one controller to the
// compatible input points of one or more controllers of one type, or deletes a binding made here.
// The rules and follow-ups are those of CReferPointsDlg, which it is.
#include "CReferPointsDlg.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;
class QListWidgetItem;
namespace pluginkit {
class CListCtrl;
}

class CReferPointsWindow : public QDialog, public CReferPointsDlg {
public:
    explicit CReferPointsWindow(QWidget* parent = nullptr);

    void OnInitDialog();
    void OnSelchangeSourceController();
    void OnSelchangeSourcePoints();
    // For the destination controller whose selection the click toggled (the list's current item).
    void OnSelchangeDestinationControllers();
    void OnAdd();
    void OnDelete();
    void OnHelp();
    void OnCancel();
    void OnDestroy();

    void FillControllerLists();
    void InsertBoundPointsColumns();
    void AddBoundPointsRow(const QString& sourceController, const QString& sourcePoint,
                           const QString& destinationController, const QString& destinationPoint, bool deletable);
    void FillCompatibleDestinationPoints(int destinationType);
    CController* GetControllerFromName(const QString& name);

    bool Changed() const { return m_bChanged; }
    const QStringList& ChosenDestinations() const { return m_chosenDestinations; }

protected:
    void done(int result) override;
    void reject() override { OnCancel(); }

private:
    void FillBoundPoints();
    int SelectedRow() const;

    QComboBox* m_pSourceCombo = nullptr;
    QListWidget* m_pSourcePoints = nullptr;
    QListWidget* m_pDestinationControllers = nullptr;
    QListWidget* m_pDestinationPoints = nullptr;
    pluginkit::CListCtrl* m_pBoundPoints = nullptr;
    QStringList m_chosenDestinations;
    bool m_bChanged = false;
    bool m_bClosing = false;
};
