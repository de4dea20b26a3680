// A plug-in's configuration sheet on a site: Application Selection of a controller in a network of
// 1,000 controllers of every model the program adds, through the shipped module's
// ShowConfigurationScreen as the program calls it (the module loaded, the sheet built and shown,
// offscreen), timed to the sheet shown; then cancelled. One row per installed plug-in.
#include "BenchSite.h"
#include "ModalDriver.h"
#include "PluginHost.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <set>
#include <string>
#include <vector>

namespace {

// The models whose sheets are measured: the first model of the site of each installed plug-in.
struct Sheet {
    std::string name;
    int type;
};

std::vector<Sheet> sheetsOfSite()
{
    std::vector<Sheet> sheets;
    std::set<std::string> plugins;
    for (int type : benchsite::SiteModels()) {
        const models::ControllerModel& model = models::Of(type);
        if (benchsite::PluginInstalled(type) && plugins.insert(model.plugin).second)
            sheets.push_back({model.name, type});
    }
    return sheets;
}

constexpr int kControllers = 1000;

QTemporaryDir* workDir = nullptr;
CWorkspace* workspace = nullptr;
CProject* site = nullptr;

CProject* buildSite()
{
    CProject* project = benchsite::CreateProject(*workspace, workDir->filePath(QStringLiteral("Sheets")), QStringLiteral("Sheets"));
    CNetwork* network = project ? benchsite::AddNetwork(*project, QStringLiteral("Net-1"), 0x123456) : nullptr;
    if (!network || !benchsite::FillNetwork(*project, *network, kControllers, QStringLiteral("C_")))
        return nullptr;
    return project;
}

// The first controller of the type in the open network.
CController* firstOfType(int type)
{
    for (CSubnet* subnet : site->CurrentNetwork()->Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetControllerType() == type)
                return controller;
    return nullptr;
}

void BM_ShowConfigurationScreen(benchmark::State& state, Sheet sheet)
{
    CController* controller = firstOfType(sheet.type);
    if (!controller || !benchsite::PluginInstalled(sheet.type)) {
        state.SkipWithError("no controller of the model, or its plug-in is not installed");
        return;
    }
    bench::PeakMemory peak(state);
    QElapsedTimer timer;
    double toShown = 0;
    int shown = 0;
    // In place of the sheet's event loop: shown, its window exposed, the time taken, cancelled.
    const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        dialog.show();
        while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        toShown = double(timer.nsecsElapsed()) / 1e9;
        ++shown;
        dialog.hide();
        return QDialog::Rejected;
    });
    for (auto _ : state) {
        site->SetCurrentController(controller);
        shown = 0;
        timer.start();
        ShowApplicationSelection(sheet.type);
        state.SetIterationTime(toShown);
        if (shown == 0) {
            state.SkipWithError(("no sheet was shown: " + benchsite::messages().last).toStdString().c_str());
            break;
        }
    }
    pluginkit::SetModalDriver(previous);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsite::RunBenchmarks<QApplication>(argc, argv, workDir, workspace, [] {
        site = buildSite();
        if (!site)
            return QStringLiteral("the site could not be built");
        for (const Sheet& sheet : sheetsOfSite())
            benchmark::RegisterBenchmark(("BM_ShowConfigurationScreen/" + sheet.name).c_str(),
                                         BM_ShowConfigurationScreen, sheet)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(10);
        return QString();
    });
}
