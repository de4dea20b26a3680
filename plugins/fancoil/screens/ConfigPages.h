#pragma once
// The pages of a module's configuration sheet: each page's window over its page core, which holds
// the members, the rules and the storage. A page builds its controls under their resource ids,
// moves the core's members in and out of them, and runs the core's rules on the user's choices.
#include "EqCtrlPage.h"
#include "FamilySheet.h"
#include "FanPage.h"
#include "InputPage.h"
#include "MiscPage.h"
#include "OutputPage.h"
#include "PidPage.h"
#include "SwitchingPage.h"
#include "ZonePage.h"

#include <memory>
#include <vector>

class QGridLayout;

namespace fancoil {

// A group box on the page with a grid in it; the page's window lays its groups out top to bottom.
QGridLayout* AddGroup(QWidget* window, const QString& title);

class OutputScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit OutputScreen(FamilySheet& sheet);
    OutputPage core;

    bool OnCommand(int id, int code) override;
    void OnOK() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    void HelpOnPageMessage() override;

private:
    void ShowOutputLists();
};

class InputScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit InputScreen(FamilySheet& sheet);
    InputPage core;

    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    void LeavePage() override;
    bool StorePage() override;
};

class EqCtrlScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit EqCtrlScreen(FamilySheet& sheet);
    EqCtrlPage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    void LeavePage() override;
    bool StorePage() override;
};

class FanScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit FanScreen(FamilySheet& sheet);
    FanPage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    bool StorePage() override;
};

class SwitchingScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit SwitchingScreen(FamilySheet& sheet);
    SwitchingPage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    bool StorePage() override;
};

class ZoneScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit ZoneScreen(FamilySheet& sheet);
    ZonePage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    bool StorePage() override;
};

class MiscScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit MiscScreen(FamilySheet& sheet);
    MiscPage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    bool StorePage() override;
};

class PidScreen : public FamilyPage {
    Q_OBJECT
public:
    explicit PidScreen(FamilySheet& sheet);
    PidPage core;

    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void Build(QWidget* window) override;
    void ReadImages() override;
    void EnterPage() override;
    void ShowPage() override;
    bool StorePage() override;
};

// The terminal block with the function of every terminal: reads and stores nothing, and takes no
// part in the sheet's flags.
class WiringScreen : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    explicit WiringScreen(FamilySheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

private:
    void OpenHelp();
    FamilySheet& m_sheet;
};

// The module's pages in the sheet's order.
std::vector<std::unique_ptr<pluginkit::PropertyPage>> MakeConfigPages(FamilySheet& sheet);

} // namespace fancoil
