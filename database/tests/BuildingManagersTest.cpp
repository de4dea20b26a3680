// What the two models that name their points and loops answer alike: their loops' file variables, the
// records of their units and the file variables an operator display shows, each held to the shipped
// catalogue of the model.
#include "BuildingManagers.h"
#include "CCorvexGenericDatabase.h"
#include "ControllerModels.h"
#include "TestSupport.h"
#include "VN36A.h"
#include "VN36C.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using models::Loop;

class BuildingManagers : public ::testing::Test {
protected:
    bool InCatalogue(int type, const QString& fileVariable)
    {
        unsigned char t = static_cast<unsigned char>(type);
        QString name = fileVariable;
        int downloadable = 0;
        return catalogues.GetFVInfoFromGenDbs(t, name, downloadable) == 1;
    }
    CCorvexGenericDatabase catalogues;
};

TEST_F(BuildingManagers, EachLoopsFileVariableIsTheCataloguesAndNoneLiesOutsideTheRange)
{
    namespace a = models::vn36a;
    namespace c = models::vn36c;
    const struct {
        int type;
        Loop kind;
        int count;
        bool named;
        const char* first;
        const char* last;
        short unitsRecord;
    } cases[] = {
        {ctype::VN36A, Loop::Control, 6, true, "Flex_ThermSt_Config1", "Flex_ThermSt_Config6", a::record::ControlLoopUnits},
        {ctype::VN36A, Loop::StartStop, 8, true, "Start_Stop_Config1", "Start_Stop_Config8", 0},
        {ctype::VN36A, Loop::Logic, 8, false, "Logic_Configuration1", "Logic_Configuration8", a::record::LogicFunctionUnits},
        {ctype::VN36A, Loop::Schedule, 8, true, "", "", 0},
        {ctype::VN36C, Loop::Control, 10, true, "Flexible_Loop_Config1", "Flexible_Loop_Config10", c::record::MainSensorUnits},
        {ctype::VN36C, Loop::StartStop, 8, true, "Start_Stop_Config1", "Start_Stop_Config8", 0},
        {ctype::VN36C, Loop::Logic, 32, true, "Logic_Configuration1", "Logic_Configuration32", c::record::LogicLoopUnits},
        {ctype::VN36C, Loop::Schedule, 0, false, "", "", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " kind " << int(k.kind));
        const models::BuildingManagerModel* model = models::BuildingManagerOf(k.type);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->LoopCount(k.kind), k.count);
        EXPECT_EQ(model->NamedLoopCount(k.kind), k.named ? k.count : 0);
        EXPECT_EQ(model->Of(k.kind).unitsRecord, k.unitsRecord);
        EXPECT_EQ(model->LoopConfiguration(k.kind, 1), k.first);
        EXPECT_EQ(model->LoopConfiguration(k.kind, k.count), k.last);
        EXPECT_EQ(model->LoopConfiguration(k.kind, 0), "");
        EXPECT_EQ(model->LoopConfiguration(k.kind, k.count + 1), "");
        const QStringList all = model->LoopConfigurations(k.kind);
        EXPECT_EQ(all.size(), *k.first ? k.count : 0);
        for (const QString& name : all)
            EXPECT_TRUE(InCatalogue(k.type, name)) << name.toStdString();
    }
    EXPECT_EQ(a::LoopConfiguration(Loop::Control, 2), "Flex_ThermSt_Config2");
    EXPECT_EQ(c::LoopConfiguration(Loop::Control, 2), "Flexible_Loop_Config2");
}

TEST_F(BuildingManagers, AnEntryForEachModelThatNamesItsPointsAndForNoOther)
{
    for (const models::ControllerModel& model : models::All()) {
        const models::BuildingManagerModel* entry = models::BuildingManagerOf(model.type);
        EXPECT_EQ(entry != nullptr, model.Is(models::NamedPoints)) << model.type;
        if (entry) {
            EXPECT_EQ(entry->type, model.type);
        }
    }
    EXPECT_EQ(models::BuildingManagers().size(), 2u);
}

TEST_F(BuildingManagers, TheDisplayedFileVariablesAreTheCataloguesOnceEach)
{
    const struct {
        int type;
        int count;
        const char* last;
    } cases[] = {{ctype::VN36A, 20, "Start_Stop_Config8"}, {ctype::VN36C, 54, "Start_Stop_Config8"}};
    for (const auto& k : cases) {
        const QStringList names = models::BuildingManagerOf(k.type)->DisplayedFileVariables();
        EXPECT_EQ(names.size(), k.count) << k.type;
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << k.type;
        EXPECT_EQ(names.first(), "Object_Name_Table");
        EXPECT_EQ(names.last(), k.last);
        for (const QString& name : names)
            EXPECT_TRUE(InCatalogue(k.type, name)) << k.type << " " << name.toStdString();
    }
}

TEST(VN36ALoops, TheKindOfEachLoopType)
{
    using models::vn36a::LoopKind;
    const struct {
        int type;
        LoopKind kind;
    } cases[] = {
        {0, LoopKind::None},       {1, LoopKind::ByModStage}, {2, LoopKind::ByModStage}, {3, LoopKind::ByModStage},
        {4, LoopKind::ByModStage}, {5, LoopKind::Staged},     {6, LoopKind::Staged},     {7, LoopKind::None},
        {-1, LoopKind::None},
    };
    for (const auto& k : cases)
        EXPECT_EQ(models::vn36a::LoopKindOf(k.type), k.kind) << k.type;
    EXPECT_EQ(models::vn36a::ControlLoopOutputFields().size(), 5u);
}

} // namespace
