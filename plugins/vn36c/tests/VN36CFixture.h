#pragma once
// The plant controller plug-in's tests on the shared plug-in fixture: the plant made as the program
// makes it with one VN36C "VN36C_1" added as the program adds it (its images from the shipped
// catalogue), and the plug-in's call context on it with the project's settings, made current as an
// export makes it. The point tables are the context's; a test stands in for the sheet (Owners) where
// it needs the pages' answers.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// The sheet as the point tables see it, with the owners' answers a test gives and a record of what
// the tables asked.
struct Owners : vn36c::CVN36CSheetLink {
    std::map<int, std::vector<vn36c::TablePoint>> loopOutputs;
    std::map<int, std::uint16_t> mathOutputs;
    std::map<std::vector<int>, std::uint16_t> blockOutputs; // {type, loop, block}
    int answer = 1;                                          // the warning's: 1 Yes, 2 No
    std::vector<vn36c::DependentPointList> warnings;
    QStringList released;                                    // "<table>:<output>"

    std::vector<vn36c::TablePoint> LoopConfiguredOutputs(int loop) override { return loopOutputs[loop]; }
    std::uint16_t MathFunctionOutputIndex(int function) override { return mathOutputs[function]; }
    std::uint16_t LogicBlockOutputIndex(int type, int loop, int block) override
    {
        return blockOutputs[{type, loop, block}];
    }
    int ConfirmUnconfigure(const vn36c::DependentPointList& points) override
    {
        warnings.push_back(points);
        return answer;
    }
    void ReleaseRemoteOutput(short table, int output) override
    {
        released << QStringLiteral("%1:%2").arg(table).arg(output);
    }
};

class VN36CTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "VN36C_1";
    static constexpr const char* kNeuron = "04A5C1000C36";
    static constexpr int kNode = 12;

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : SiteText()));
        m_vn36c = Add(QLatin1String(kName), ctype::VN36C, kNode, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_vn36c, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return {}; }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s.
    void Begin(int units = 0) { m_context.Begin(plugintest::HostEntry(VN36C(), units)); }
    vn36c::CVN36CContext& context() { return *m_context; }
    ControllerData VN36C() { return Record(QLatin1String(kName)); }
    vn36c::CIndexData Table(short id) { return vn36c::CIndexData(context(), id); }

    QString NV(const QString& name) { return StoredNV(VN36C(), name); }
    QString FV(const QString& name) { return StoredFV(VN36C(), name); }
    // What a save writes: the send and receive times and the user attribute table.
    QStringList SavedImages()
    {
        return {NV("nciTdxRcvT"), NV("nciTdxSendT"), NV("nciNodeSendT"), FV("User_Attribute_Name_Table")};
    }
    // The send and receive times set to nothing, so that a save visibly writes them.
    void ClearSendTimes()
    {
        for (const char* nv : {"nciTdxRcvT", "nciTdxSendT", "nciNodeSendT"})
            ASSERT_TRUE(StoreNV(VN36C(), QLatin1String(nv), QStringLiteral("0000")));
    }

    // The module's first analog input in use, an outdoor temperature named "OA TEMP".
    void NameModuleFirstInput(const QString& module)
    {
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record(module), QStringLiteral("InputNameInfo"));
        ASSERT_TRUE(names.SetText(QStringLiteral("Ai1Name"), QStringLiteral("OA TEMP")));
        ASSERT_TRUE(names.Store());
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record(module), QStringLiteral("nciIoSelect"));
        ASSERT_TRUE(select.SetEnumName(QStringLiteral("Ai1ResistiveInput"), QStringLiteral("OUTDOOR_TEMP_PT3000")));
        ASSERT_TRUE(select.Store());
    }

    CController* m_vn36c = nullptr;
    plugintest::ExportCall<vn36c::CVN36CContext> m_context;
};
