#include "DemoProject.h"

#include "CCallContext.h"
#include "CConfigImage.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "Paths.h"
#include "PluginHost.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <cstdio>

namespace {


// The simulated channel's domain; the network's host is the simulated VN36B's.
constexpr int kDomainId = 0x123456;
constexpr int kDomainLength = 3;

int fail(const char* step)
{
    std::fprintf(stderr, "Lumetra: demo project: %s failed\n", step);
    return 1;
}

} // namespace

int RunMakeDemo(CTestApp& app)
{
    CWorkspace& workspace = app.Workspace();
    const QString name = QLatin1String(demo::kProject);
    QStringList projects;
    workspace.GetListOfProjects(projects);
    if (projects.contains(name, Qt::CaseInsensitive)) {
        std::printf("Lumetra: demo project: %s is there already\n", qPrintable(name));
        return 0;
    }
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

    const QString networkName = QLatin1String(demo::kNetwork);
    {
        CNetwork added(project);
        added.SetName(networkName);
        added.SetDomain0ID(kDomainId);
        added.SetDomain0Length(kDomainLength);
        added.SetHostName(QStringLiteral("localhost"));
        if (project->AddNetwork(&added) != 1) {
            project->Close();
            return fail("a new network");
        }
        added.AddUniqueSubnetIDEntry();
    }
    auto* network = new CNetwork(project);
    if (!network->Load(networkName, 1)) {
        delete network;
        project->Close();
        return fail("reading the new network");
    }
    project->SetCurrentNetwork(network);

    std::vector<CSubnet*> subnets;
    for (const char* subnetName : demo::kSubnets) {
        auto* subnet = new CSubnet;
        unsigned char id = 0;
        if (!project->ProjectDatabase()->GetUniqueSubnetID(id, network->GetNetworkID())) {
            delete subnet;
            project->Close();
            return fail("a subnet number");
        }
        subnet->SetSubnetID(id);
        subnet->SetName(QLatin1String(subnetName));
        if (network->AddSubnet(subnet) != 1) {
            project->Close();
            return fail("a new subnet");
        }
        subnets.push_back(subnet);
    }
    std::vector<CController*> added;
    for (const demo::DemoController& c : demo::kControllers) {
        auto* controller = new CController;
        controller->SetName(QLatin1String(c.name));
        controller->SetControllerType(c.type);
        controller->SetNeuronID(QLatin1String(c.neuronId));
        if (subnets[std::size_t(c.subnet - 1)]->AddController(controller, 1, 0) != 1) {
            delete controller;
            project->Close();
            return fail("a new controller");
        }
        // As the Neuron ID assignment leaves it: ready to commission.
        if (!controller->SetConfigState(1)) {
            project->Close();
            return fail("the Neuron ID assignment");
        }
        added.push_back(controller);
    }
    // The plug-ins' record of a controller added above; none when none has the name.
    const auto recordOf = [&](const char* name) -> std::optional<ControllerData> {
        const auto it = std::find_if(added.begin(), added.end(), [&](const CController* controller) {
            return controller->GetName() == QLatin1String(name);
        });
        return it == added.end() ? std::nullopt : std::optional<ControllerData>(PluginRecordOf(**it));
    };
    for (const demo::DemoSetting& setting : demo::kSettings) {
        const std::optional<ControllerData> controller = recordOf(setting.controller);
        if (!controller) {
            project->Close();
            return fail("a controller's configuration");
        }
        pluginkit::CConfigImage image(*project->ProjectDatabase(), *controller, pluginkit::ImageKind::NV,
                                      QLatin1String(setting.nv));
        if (!image.SetWord(QLatin1String(setting.field), setting.value) || !image.Store()) {
            project->Close();
            return fail("a controller's configuration");
        }
    }
    // Each with the settings the host hands a configuration screen; the display last, as its group
    // shows the loops of the other two.
    const std::pair<const char*, QString (*)(const pluginkit::CallEntry&)> configured[] = {
        {demo::kPlantController, &demo::ConfigurePlantController},
        {demo::kBuildingManager, &demo::ConfigureBuildingManager},
        {demo::kDisplay, &demo::ConfigureDisplay},
    };
    for (const auto& [name, configure] : configured) {
        const std::optional<ControllerData> controller = recordOf(name);
        const QString failed = controller ? configure({.record = *controller,
                                                       .refreshTime = refresh,
                                                       .failureDetectTime = failure,
                                                       .lineFrequency = frequency,
                                                       .unitsIndex = units,
                                                       .callback = &NotifyControllerChanged})
                                          : QStringLiteral("the controller");
        if (!failed.isEmpty()) {
            std::fprintf(stderr, "Lumetra: demo project: %s: %s could not be set\n", name, qPrintable(failed));
            project->Close();
            return 1;
        }
    }
    project->Close();
    std::printf("Lumetra: demo project: %s with network %s made in %s\n", qPrintable(name), qPrintable(networkName),
                qPrintable(QDir::toNativeSeparators(folder)));
    return 0;
}
