// The network view on a site: a network of 1,000 controllers of every model the program adds opened
// in the view (offscreen), as Open Network does, to the end of its first paint; and the view's rows
// scrolled with their arrow buttons, each click repainting the page.
#include "BenchSite.h"
#include "CNetworkPage.h"
#include "CTestView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kControllers = 1000;
const QString kNetwork = QStringLiteral("Net-1");

QTemporaryDir* workDir = nullptr;
CWorkspace* workspace = nullptr;
CProject* site = nullptr;

// Notes the paint events of the network view's pages.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<CNetworkPage*>(watched))
            painted = true;
        return false;
    }
};

// The project "View" of one network of 1,000 controllers, its network closed again; null when the
// program refused it.
CProject* buildSite()
{
    CProject* project = benchsite::CreateProject(*workspace, workDir->filePath(QStringLiteral("View")), QStringLiteral("View"));
    CNetwork* network = project ? benchsite::AddNetwork(*project, kNetwork, 0x123456) : nullptr;
    if (!network || !benchsite::FillNetwork(*project, *network, kControllers, QStringLiteral("C_")))
        return nullptr;
    project->CloseAllNetworks();
    return project;
}

// Opens the network in the view as the command does and runs the events until the page has
// painted; the page, or null.
CNetworkPage* openToFirstPaint(CTestView& view, PaintWatch& watch)
{
    site->OpenNetwork(kNetwork);
    watch.painted = false;
    view.AddNetworkTab(site->CurrentNetwork());
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    return view.GetActivePage();
}

void closeNetwork(CTestView& view)
{
    view.RemoveNetworkTab(kNetwork);
    site->CloseAllNetworks();
    QApplication::processEvents();
}

void BM_OpenNetworkToFirstPaint(benchmark::State& state)
{
    bench::PeakMemory peak(state);
    CTestView view;
    view.resize(1100, 600);
    view.show();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        CNetworkPage* page = openToFirstPaint(view, watch);
        state.PauseTiming();
        const bool shown = page && page->ShownCount(1) > 0;
        closeNetwork(view);
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the network's page shows no controller");
            break;
        }
    }
    qApp->removeEventFilter(&watch);
    state.counters["controllers"] = kControllers;
}
BENCHMARK(BM_OpenNetworkToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One step of a row's scrolling as its arrow buttons make it, forward until the row's last
// controller is shown, then back: each step moves the row by one controller and repaints the page
// before it returns.
void BM_ScrollFrame(benchmark::State& state)
{
    bench::PeakMemory peak(state);
    CTestView view;
    view.resize(1100, 600);
    view.show();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    CNetworkPage* page = openToFirstPaint(view, watch);
    qApp->removeEventFilter(&watch);
    if (!page || !page->ForwardButton(1)->isVisible()) {
        state.SkipWithError("the row cannot be scrolled");
        return;
    }
    // Forward while the forward arrow is shown, then back while the back arrow is. An arrow's click
    // shows the other arrow and scrolls; without the main window the click reads as a connection
    // under way and does nothing, so the step runs as the click runs it.
    bool forward = true;
    int moved = 0;
    for (auto _ : state) {
        if (forward && !page->ForwardButton(1)->isVisible())
            forward = false;
        else if (!forward && !page->BackButton(1)->isVisible())
            forward = true;
        const std::uint8_t first = page->FirstID(1);
        QPushButton* other = forward ? page->BackButton(1) : page->ForwardButton(1);
        other->show();
        other->setEnabled(true);
        page->ScrollRow(1, forward ? 1 : 2);
        moved += page->FirstID(1) != first;
    }
    state.counters["moves"] = moved;
    closeNetwork(view);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);

} // namespace

int main(int argc, char** argv)
{
    return benchsite::RunBenchmarks<QApplication>(argc, argv, workDir, workspace, [] {
        site = buildSite();
        return site ? QString() : QStringLiteral("the site could not be built");
    });
}
