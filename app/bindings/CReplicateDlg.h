#pragma once
// Controller replication: copies of one controller, with its configuration, made in the first subnet
// of a network of the open project or of another project, and the clean-up of what a VN36A or VN36C
// copy must not keep. The class holds the Replicate dialog's choices and lists and the state of a
// run; the window that shows it builds on it (CReplicateWindow), and the restore repair uses one
// never shown for UpdateUserAttributeNodeAddresses alone, which owns no database object.
//
// A run re-points process-wide state for its length (the workspace's current project and the
// project's current network, m_pDLLProjDbsPtr, the data source "PROJECT") and gives it back at the
// end (RestoreOriginalProject), after every completed run and when the dialog closes.
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CController;
class CCorvexProjectDatabase;
class CNetwork;
class CProject;
class CSubnet;

// What the report of a run shows and saves: the names of the run, the points it unconfigured
// (borrowed from the run) and the note.
struct ReplicateReport {
    QString sourceProject;
    QString sourceNetwork;
    QString sourceController;
    QString targetProject;
    QString targetNetwork;
    const UnconfiguredPointLists* lists = nullptr;
    int controllerType = 0;
    QString note;
};

// Writes the report as its text file, lines ending in CR LF; an existing file is replaced. False,
// with nothing written, when the file cannot be made.
bool WriteReplicateReport(const ReplicateReport& report, const QString& path);

class CReplicateDlg {
public:
    CReplicateDlg();
    virtual ~CReplicateDlg();
    CReplicateDlg(const CReplicateDlg&) = delete;
    CReplicateDlg& operator=(const CReplicateDlg&) = delete;

    // --- Set by the opener: the open project, its current network and a controller to preselect.
    // The controller is used once, by the first fill of the controller list.
    QString m_strCurrentProject;
    QString m_strCurrentNetwork;
    QString m_strCurrentController;

    // --- The dialog's choices, exchanged with its controls by the window.
    QString m_strSourceProject;
    QString m_strTargetProject;
    QString m_strSourceNetwork;
    QString m_strSourceController;
    QString m_strTargetNetwork;
    QString m_strTargetController; // the name pattern, up to three '?'
    int m_nNumberOfCopies = 1;
    int m_nStartingNumber = 1;
    int m_nIncrement = 1;

    // --- What the lists show: both project lists, the source networks (in order), the source
    // controllers (sorted) and the target networks (in order).
    QStringList m_projects;
    QStringList m_sourceNetworks;
    QStringList m_sourceControllers;
    QStringList m_targetNetworks;

    // --- The dialog (CReplicateDlg.cpp) ---
    // The own database objects, the open project's pointers saved, the lists filled; false when the
    // projects could not be listed or the default project not opened (the lists then stay empty).
    bool OnInitDialog();
    bool FillProjectLists();
    bool LoadSourceProject(CCorvexProjectDatabase* database, const QString& projectName);
    bool LoadTargetProject(CCorvexProjectDatabase* database, const QString& projectName);
    void FillSourceNetworkList(const QStringList& networks);
    void FillSourceControllerList(const QStringList& controllers);
    void FillTargetNetworkList(const QStringList& networks);
    void ProposeTargetName();
    // The selected controller's name without its trailing number (and the blanks before it), the
    // first character always kept, followed by "??"; empty for an empty name.
    static QString ProposedTargetName(const QString& sourceName);
    void OnSelChangeSourceProject();
    void OnSelChangeTargetProject();
    void OnSelChangeSourceNetwork();
    void OnSelChangeSourceController();
    // Close and Escape: everything the runs re-pointed is given back.
    void OnCancel();
    void OnHelp();

    // Name cache: per project its networks in order, each with its controllers. Never refreshed
    // while the dialog is open; names compare exactly.
    bool CacheControllers(const QString& project, const QString& network, const QStringList& names);
    bool GetCachedNetworks(const QString& project, QStringList& networks, QStringList& names) const;
    bool GetCachedControllers(const QString& project, const QString& network, QStringList& names) const;
    void FreeProjectCache();

    // Points the data source "PROJECT" at the project's "project.mdb" in the catalogue's folder of
    // it and opens the object on it; false when there is no catalogue, no such project file or the
    // open fails.
    bool OpenProjectDatabase(const QString& projectName, CCorvexProjectDatabase* database);

    // --- The run (CReplicateDlg_Engine.cpp) ---
    // The Replicate button.
    void OnReplicate();
    bool ValidateTargetName();
    static bool HasOnlyNameCharacters(const QString& name);
    bool SetProjectPointers(bool* sameProject);
    bool SelectTargetNetwork();
    void SelectTargetSubnet();
    bool CheckControllerLimits(const int* copies);
    bool IsControllerNameUnique(const QString& name) const;
    void LoadTargetProjectSettings();
    void EndReplicate(int controllerType);
    bool RestoreOriginalProject();
    // Appends the text and a line end to the trace file in the log folder.
    static void WriteTrace(const QString& text);
    // The name of copy number number of the pattern split at its wildcards (count 0 to 3).
    static QString CopyName(const QString& prefix, const QString& suffix, int wildcards, int number);

    // --- Clean-up of VN36A and VN36C copies (CReplicateDlg_CleanUp.cpp) ---
    // Each works on the copy's file variables in the application's project database; false at the
    // first failed read, decode or store (what was stored before stays).
    bool UnconfigureVN36ARemotePoints(int networkId, std::uint8_t subnetId, std::uint8_t nodeId);
    bool ClearVN36ARioEntries(int networkId, std::uint8_t subnetId, std::uint8_t nodeId);
    bool ClearVN36CRioEntries(int networkId, std::uint8_t subnetId, std::uint8_t nodeId);
    bool UpdateVN36AScheduleAssignment(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, bool firstCopy);
    bool UpdateVN36ADialOut(int networkId, std::uint8_t subnetId, std::uint8_t nodeId);
    bool ResetGeneralPollTable(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, int controllerType);
    bool UnconfigureVN36CPoints(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, int sourceNetworkId,
                                std::uint8_t sourceSubnetId, std::uint8_t sourceNodeId);
    // Every non-zero subnet of the user attribute table's entries 1-30 (a VN36C also 61-155)
    // becomes the controller's, every non-zero node its node with the network's domain-index flag.
    // Uses no dialog state: the restore repair calls it on an object never shown.
    bool UpdateUserAttributeNodeAddresses(int networkId, std::uint8_t subnetId, std::uint8_t nodeId,
                                          int controllerType);
    void AddUnconfiguredPoint(const QString& objectName, const QString& userName, int objectKind, int slot);
    static void GetPointLabel(int objectKind, int slot, QString& label);
    static void MarkLoopSensorNotAssigned(int index, const QString& loopName, QStringList& entries);

    // --- State of the runs, for the window and tests ---
    bool SameNetwork() const { return m_bSameNetwork; }
    void SetSameNetwork(bool same) { m_bSameNetwork = same; }
    bool DialOutUnconfigured() const { return m_bDialOut; }
    const UnconfiguredPointLists* UnconfiguredPoints() const { return m_pUnconfigured.get(); }
    // The three lists, made empty when there are none.
    void CreateUnconfiguredPointLists();
    void FreeUnconfiguredPointLists() { m_pUnconfigured.reset(); }
    CCorvexProjectDatabase* SourceDatabase() const { return m_pSourceDb; }
    CCorvexProjectDatabase* TargetDatabase() const { return m_pTargetDb; }

    // The window that shows a run's report; the GUI installs one, tests record.
    using ReportPresenter = std::function<void(const ReplicateReport& report)>;
    static ReportPresenter SetReportPresenter(ReportPresenter presenter);

protected:
    // The window's exchange with its controls after the lists changed; nothing by default.
    virtual void ShowLists() {}

private:
    struct CachedNetwork {
        QString network;
        QStringList controllers;
    };
    // One copy of the working source; false after the failing step's message.
    bool CopyController(int copy, const QString& name);
    bool CopyTypeSpecific(CController& copy);
    bool CopyConfiguration(const ControllerData& dst);
    bool CopyVN36B(CController& copy);
    bool CopyVN36A(const ControllerData& dst, const ControllerData& src);
    bool CopyVN36C(const ControllerData& dst, const ControllerData& src);
    // The message of a failed step; false.
    bool Fail(const QString& message);
    void ShowReport(const ReplicateReport& report);
    // The application's project database: the current project's, else the library's pointer.
    static CCorvexProjectDatabase* ProjectDb();
    QStringList ControllersOfNetwork(CCorvexProjectDatabase* database, const QString& project, const QString& network);

    std::unique_ptr<CCorvexProjectDatabase> m_pOwnSourceDb;
    std::unique_ptr<CCorvexProjectDatabase> m_pOwnTargetDb;
    CCorvexProjectDatabase* m_pSourceDb = nullptr;
    CCorvexProjectDatabase* m_pTargetDb = nullptr;
    // The open project as the dialog found it; not owned.
    CCorvexProjectDatabase* m_pSavedDb = nullptr;
    CProject* m_pSavedProject = nullptr;
    CNetwork* m_pSavedNetwork = nullptr;
    // Made by a run into another project. While it exists the workspace owns it as its current
    // project, and the saved project, released from the workspace, is this object's to give back.
    CProject* m_pNewProject = nullptr;
    std::unique_ptr<CNetwork> m_pNewNetwork;
    CSubnet* m_pTargetSubnet = nullptr;
    bool m_bSameNetwork = false;
    bool m_bSameProject = false;
    bool m_bTargetIsOpen = false;
    bool m_bFirstCopy = false;
    bool m_bDialOut = false;
    // The working source: the source controller, after the first copy that copy (with the source's
    // record id).
    ControllerData m_source;
    std::unique_ptr<UnconfiguredPointLists> m_pUnconfigured;
    QString m_strLastSourceProject;
    QString m_strLastTargetProject;
    std::map<QString, std::vector<CachedNetwork>> m_cache;
};
