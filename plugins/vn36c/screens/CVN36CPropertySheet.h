#pragma once
// The configuration screen of one plant controller: nine pages on the kit's configuration sheet, and
// the order in which they read the project, register their points and references in the point index
// tables, are shown and are saved. Saving writes every page, rebuilds the user attribute table and
// writes the node's send and receive times, all in one project transaction: a page that cannot write
// keeps nothing of the save and the sheet stays open. The sheet answers the point index tables for its
// pages (CVN36CSheetLink), takes the images the operator displays show before and after, lets a point
// page be shown on its own from a point list, and resolves the points that other nodes took away.
//
// The sheet, its pages and the tables' pointers into them live for one export call: the sheet empties
// the tables when it goes.
#include "CConfigSheet.h"
#include "CVN36CContext.h"
#include "CVN36CPage.h"
#include "CVN36CSheetLink.h"
#include "CVN36CSheetTables.h"
#include "FileVariableSnapshot.h"

#include <functional>
#include <memory>
#include <vector>

namespace vn36c {

class CVN36CPropertySheet : public pluginkit::CConfigSheet, public CVN36CSheetLink, public CVN36CSheetTables {
    Q_OBJECT
public:
    using PageFactory = std::function<std::vector<std::unique_ptr<CVN36CPage>>(CVN36CPropertySheet&)>;

    // The pages come from the factory (the nine of VN36CPages.cpp when none is given), in tab order.
    CVN36CPropertySheet(CVN36CContext& context, const QString& caption, const PageFactory& makePages = {},
                        QWidget* parent = nullptr, int firstPage = 0);
    ~CVN36CPropertySheet() override;

    CVN36CContext& Context() const { return m_context; }
    // The page of that index of the sheet's table (SheetPages.h), wherever its tab stands now.
    CVN36CPage* Page(int pageIndex) const;

    // The steps of a sheet's making, in the order ShowConfigurationScreen runs them; the reads stop at
    // the first page that cannot read, after saying so.
    int ReadIOPages();
    using CVN36CSheetTables::InitRemoteTables;
    int ReadProgramPages();
    void RegisterIOPoints();
    void RegisterAllPoints();

    // Every page written, the user attribute table rebuilt and the send and receive times written, in
    // one transaction; 0 when something could not be (nothing of it kept).
    int SaveAll();
    int WriteUserAttributeTable();
    // The remote outputs' bindings renewed inside the save's transaction; 0 when one could not be
    // (the user is told which).
    int CommitRemoteDigitalOutputs();
    int CommitRemoteAnalogOutputs();
    // "General_Poll_Config" and its units, once until the next change of a slot.
    int SaveGeneralPollPoints();

    // The images the operator displays show: before the sheet is shown (0) or after it closed (1).
    int SnapshotFileVariables(int after);
    bool SnapshotsDiffer() const { return m_before.Differs(m_after); }
    int NotifyDisplayIfChanged();

    void SetExternalCheckPending(int pending) { m_externalCheckPending = pending; }
    int IsExternalCheckPending() const { return m_externalCheckPending; }
    // The close message: always asks before the sheet is thrown away.
    void OnClose();

    // CVN36CSheetLink
    std::vector<TablePoint> LoopConfiguredOutputs(int loop) override;
    std::uint16_t MathFunctionOutputIndex(int function) override;
    std::uint16_t LogicBlockOutputIndex(int blockType, int loop, int block) override;
    int ApplyLoopOutputState(int loop) override;
    int ConfirmUnconfigure(const DependentPointList& points) override;
    void ShowExternallyUnconfiguredPoints() override;
    void EditPointsModal(std::uint16_t kind) override;
    void ReleaseRemoteOutput(short table, int output) override;
    void MarkRemoteOutputUnconfigured(short table, int output) override;
    void UpdateGeneralPollPoints(int keep) override;
    void UpdateRemoteDigitalOutputs(int discardBackup) override;
    void UpdateRemoteAnalogOutputs(int discardBackup) override;

protected:
    void OnOKCommand() override;
    void OnCancelCommand() override;
    void OnCloseBox() override;
    bool OnPagesApplied() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;

private:
    // The discard question; after No the setpoints page, when active, opens its cell again.
    bool MayDiscard();
    // String 299, and that the associations made stay when there were any.
    QString DiscardQuestion() const;
    CRemoteOutputTable* RemoteOutputs(short table);

    CVN36CContext& m_context;
    std::vector<std::unique_ptr<CVN36CPage>> m_pages; // by the index of the sheet's table
    FileVariableSnapshot m_before;
    FileVariableSnapshot m_after;
    int m_externalCheckPending = 1;
};

// ShowConfigurationScreen: the sheet read, registered and shown; afterwards the host is told of a
// change (a page's flag, or anything stored) and the operator displays when what they show changed.
// 0 after the sheet was shown, 1 when it could not be.
int RunConfigurationScreen(CVN36CContext& context, const CVN36CPropertySheet::PageFactory& makePages = {});

} // namespace vn36c
