#include "InstallCheck.h"

#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <cstdio>

namespace {

int fail(const char* step)
{
    std::fprintf(stderr, "Lumetra: install check: %s failed\n", step);
    return 1;
}

} // namespace

int RunInstallCheck(CTestApp& app)
{
    CWorkspace& workspace = app.Workspace();
    const QString name = QStringLiteral("CHECK_%1").arg(QDateTime::currentMSecsSinceEpoch());
    const QString folder = QDir(platform::dataDirectory()).filePath(name);

    auto* project = new CProject(&workspace);
    const int units = 0, refresh = 55, failure = 300, frequency = 1;
    project->SetEngineeringUnits(&units);
    project->SetRefreshTime(&refresh);
    project->SetFailureDetectTime(&failure);
    project->SetLineFrequency(&frequency);
    project->SetName(name);
    if (!workspace.CreateProject(project, folder)) {
        if (workspace.CurrentProject() != project)
            delete project;
        return fail("a new project");
    }
    project = workspace.CurrentProject();
    if (!project)
        return fail("opening the new project");

    {
        CNetwork added(project);
        added.SetName(QStringLiteral("NORTH"));
        added.SetDomain0ID(0x123456);
        added.SetDomain0Length(3);
        if (project->AddNetwork(&added) != 1) {
            project->Close();
            return fail("a new network");
        }
        added.AddUniqueSubnetIDEntry();
    }
    auto* network = new CNetwork(project);
    if (!network->Load(QStringLiteral("NORTH"), 1)) {
        delete network;
        project->Close();
        return fail("reading the new network");
    }
    project->SetCurrentNetwork(network);
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(1);
    subnet->SetName(QStringLiteral("FLOOR_1"));
    if (network->AddSubnet(subnet) != 1) {
        project->Close();
        return fail("a new subnet");
    }
    auto* controller = new CController;
    controller->SetName(QStringLiteral("FCU_1"));
    controller->SetControllerType(ctype::FCU);
    controller->SetNeuronID(QStringLiteral("000000000000"));
    if (subnet->AddController(controller, 1, 0) != 1) {
        delete controller;
        project->Close();
        return fail("a new controller");
    }
    QStringList networks;
    workspace.GetNetworksOfProject(name, networks);
    const bool listed = networks.contains(QStringLiteral("NORTH"));
    project->Close();
    if (!listed)
        return fail("listing the network in the master catalogue");
    std::printf("Lumetra: install check: project %s with a network and a controller made in %s\n",
                qPrintable(name), qPrintable(QDir::toNativeSeparators(folder)));
    return 0;
}
