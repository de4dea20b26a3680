#pragma once
// What the benchmarks of a whole site share: a workspace of the run's own (private settings, logs and
// copies of every shipped catalogue), message boxes answered with their default button and counted,
// and a project of networks whose controllers, of every model the program adds, are added as New
// Controller adds them.
#include "BenchProjects.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace benchsite {

// The models a site is made of: every model of the table that stands for a device and has a catalogue
// (a model without one cannot be added), but those left out.
inline std::vector<int> SiteModels(const std::vector<int>& leftOut = {})
{
    std::vector<int> types;
    for (const models::ControllerModel& model : models::All())
        if (!model.Is(models::NoDevice) && model.catalogue &&
            std::find(leftOut.begin(), leftOut.end(), model.type) == leftOut.end())
            types.push_back(model.type);
    return types;
}

// Whether the model's plug-in is in the installation's plug-in folder.
inline bool PluginInstalled(int type)
{
    const models::ControllerModel& model = models::Of(type);
    return model.plugin &&
           QFileInfo::exists(GetModuleDirectory() + QStringLiteral("/CONTROLLERDLLS/") + model.Plugin() +
                             QStringLiteral(".so"));
}

// Message boxes: counted, the last text kept, answered with the default button.
struct Messages {
    int count = 0;
    QString last;
};

inline Messages& messages()
{
    static Messages shown;
    return shown;
}

inline void AnswerMessages()
{
    platform::setMessageHandler([](const platform::MessageRequest& request) {
        ++messages().count;
        messages().last = request.text;
        return platform::defaultButton(request.type);
    });
}

// Private folders of the run in folder, copies of every shipped catalogue there, boxes answered; the
// program's installation is the build's folder of the libraries, so its plug-ins load from there.
inline bool UsePrivateSite(const QString& folder)
{
    bench::usePrivateFolders(folder);
    platform::setInstallDirectory(GetModuleDirectory());
    SetGenericDatabaseFolder({});
    const QDir shipped(GetModuleDirectory() + QStringLiteral("/Database"));
    const QStringList files = shipped.entryList({QStringLiteral("*.mdb")}, QDir::Files);
    if (files.isEmpty())
        return false;
    for (const QString& name : files)
        if (name != QLatin1String("project.mdb") &&
            !bench::copyWritable(shipped.filePath(name), QDir(folder).filePath(name)))
            return false;
    SetGenericDatabaseFolder(folder);
    AnswerMessages();
    return true;
}

// Creates and opens the project in a new folder as New Project does; null when that failed.
inline CProject* CreateProject(CWorkspace& workspace, const QString& folder, const QString& name)
{
    auto* project = new CProject(&workspace);
    project->SetName(name);
    int refresh = 55;
    project->SetRefreshTime(&refresh);
    if (!workspace.CreateProject(project, folder)) {
        delete project;
        return nullptr;
    }
    return project;
}

// Adds the network with its domain in entry 0 as New Network does and opens it.
inline CNetwork* AddNetwork(CProject& project, const QString& name, int domain)
{
    CNetwork added(&project);
    added.SetName(name);
    added.SetDomain0ID(domain);
    added.SetDomain0Length(3);
    if (project.AddNetwork(&added) != 1)
        return nullptr;
    added.AddUniqueSubnetIDEntry();
    project.OpenNetwork(added.GetName());
    return project.CurrentNetwork();
}

inline CSubnet* AddSubnet(CNetwork& network, int id)
{
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(std::uint8_t(id));
    subnet->SetName(QStringLiteral("FLOOR %1").arg(id));
    if (network.AddSubnet(subnet) != 1) {
        delete subnet;
        return nullptr;
    }
    return subnet;
}

// A controller added as New Controller adds it; null when the subnet refused it.
inline CController* AddController(CSubnet& subnet, const QString& name, int type)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID(QStringLiteral("000000000000"));
    if (subnet.AddController(controller, 1, 0) != 1) {
        delete controller;
        return nullptr;
    }
    return controller;
}

// How FillNetwork lays out a network.
struct Layout {
    int firstSubnet = 1;
    int perSubnet = bench::kPerSubnet;
    std::vector<int> leftOut; // models not added
};

// Fills the open network with count controllers in subnets of the layout, the models taken in turn
// (a model at its limit per network is passed over), named "<prefix><k>"; one write for all of them.
// The number added by model type goes into added; false when the program refused one.
inline bool FillNetwork(CProject& project, CNetwork& network, int count, const QString& prefix,
                        const Layout& layout = {}, std::map<int, int>* added = nullptr)
{
    const std::vector<int> types = SiteModels(layout.leftOut);
    std::map<int, int> ofType;
    CCorvexProjectDatabase& db = *project.ProjectDatabase();
    CTransaction all(db);
    CSubnet* subnet = nullptr;
    std::size_t next = 0;
    for (int k = 0; k < count; ++k) {
        if (k % layout.perSubnet == 0 && !(subnet = AddSubnet(network, layout.firstSubnet + k / layout.perSubnet)))
            return false;
        int type = types[next++ % types.size()];
        while (!models::LimitAllows(type, [&](int t) { return ofType[t]; }))
            type = types[next++ % types.size()];
        if (!AddController(*subnet, prefix + QString::number(k), type))
            return false;
        ++ofType[type];
    }
    if (added)
        *added = ofType;
    return all.Commit();
}

// The main program of a site's benchmarks: the platform offscreen unless one is chosen, the
// application object App, a private site in a temporary folder and a workspace of the run's own,
// given to the benchmarks through folder and workspace while they run. setup builds what they share
// before they run (and may register more); it gives the reason to stop, or an empty text. Returns
// the program's exit code.
template <class App>
int RunBenchmarks(int argc, char** argv, QTemporaryDir*& folder, CWorkspace*& workspace,
                  const std::function<QString()>& setup = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    if (!UsePrivateSite(dir.path())) {
        std::fprintf(stderr, "the shipped catalogues were not found\n");
        return 1;
    }
    int code = 0;
    {
        CWorkspace shell;
        workspace = &shell;
        if (const QString refused = setup ? setup() : QString(); !refused.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refused));
            code = 1;
        } else {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        shell.DeleteCurrentProject();
        workspace = nullptr;
    }
    SetGenericDatabaseFolder({});
    folder = nullptr;
    return code;
}

} // namespace benchsite
