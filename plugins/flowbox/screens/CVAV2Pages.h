#pragma once
// The Input (322), Wiring (134), Misc Parameters (329) and PID (331) pages of the VAV II sheet. Their
// rules and values are the cores' CInputRules, MakeWiringPool, CMiscValues and CPidValues; the pages
// only build the windows and move the members in and out. Input and Wiring store nothing themselves
// (the Configuration page's OK saves the summary they hand back); Misc and PID store their images.
#include "CCustomWiringPage.h"
#include "CPluginPage.h"
#include "CVAV2PropSheet.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "PidRules.h"

namespace flowbox {

class CVAV2Input : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 322;
    explicit CVAV2Input(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    CInputRules& Rules() { return m_rules; }

protected:
    void EnterPage() override { m_rules.OnSetActive(); ShowControls(); }
    void ShowControls();

private:
    CInputRules m_rules;
};

class CCustomWiring : public pluginkit::CPluginPageOf<CVAV2PropSheet, pluginkit::CCustomWiringPage> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 134;
    explicit CCustomWiring(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;

protected:
    pluginkit::CTerminalPoolRule WiringRule() override;
    void EnterPage() override;
    void LeavePage() override;
};

class CVAV2Misc : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 329;
    explicit CVAV2Misc(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    CMiscValues& Values() { return m_values; }

protected:
    void EnterPage() override { m_values.OnSetActive(); ShowControls(); }
    void ShowControls();

private:
    CMiscValues m_values;
};

class CVAV2Pid : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 331;
    explicit CVAV2Pid(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    CPidValues& Values() { return m_values; }

protected:
    void EnterPage() override { ShowControls(); }
    void ShowControls();

private:
    CPidValues m_values;
};

} // namespace flowbox
