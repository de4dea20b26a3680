// One store of the project: kept whole or refused whole, what waits on it and the host's notices only
// once it is kept, and a store inside another refused with it.
#include "CImageSet.h"
#include "KitFixture.h"
#include "RowGate.h"
#include "StoreScope.h"
#include "StoreUndo.h"

#include <QStringList>

namespace {

QStringList g_told;
void Told(QString controller, std::uint32_t state)
{
    g_told << controller + QStringLiteral("=") + QString::number(state);
}

class StoreScopeTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        g_told.clear();
        testsupport::messages().clear();
    }
    // A writer's whole work: a row, a number handed out, a notice and what waits on the store.
    bool Write(const QString& value)
    {
        db.ExecuteSQL("UPDATE \"Config_NV\" SET \"NVValue\" = ? WHERE \"NVName\" = 'nciTest'", {value});
        pluginkit::RestoreIfRefused(next);
        ++next;
        pluginkit::NotifyHost(&Told, "OTHER", 1);
        pluginkit::WhenKept([this] { ++keptRuns; });
        return true;
    }
    int next = 1;
    int keptRuns = 0;
};

} // namespace

TEST_F(StoreScopeTest, KeptWholeOrRefusedWholeAndToldOnce)
{
    enum class Refusal { None, Writer, Engine, FalseAlone };
    const struct {
        Refusal refusal;
        const char* text; // in the one box; empty when kept
    } cases[] = {
        {Refusal::None, ""},
        {Refusal::Writer, "VAV_1: the test record could not be stored (it does not fit)."},
        {Refusal::Engine, "VAV_1: the changes could not be stored (refused)."},
        {Refusal::FalseAlone, "VAV_1: the changes could not be stored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        kittest::KitProject::StoreNV(vav, "nciTest", kittest::kDefaultNV);
        next = 1;
        keptRuns = 0;
        g_told.clear();
        testsupport::messages().clear();
        testsupport::RowGate gate(db);
        const bool kept = pluginkit::StoreProject("VAV_1", [&] {
            if (!Write("11"))
                return false;
            switch (c.refusal) {
            case Refusal::Writer:
                return pluginkit::RefuseStore("the test record", "it does not fit");
            case Refusal::Engine:
                gate.RefuseFrom(1);
                try {
                    Write("22"); // a writer that catches the engine's refusal and goes on
                } catch (const CDBException&) {
                }
                return true;
            case Refusal::FalseAlone:
                return false;
            case Refusal::None:
                break;
            }
            return true;
        });
        gate.RefuseNone();
        const bool refused = c.refusal != Refusal::None;
        EXPECT_EQ(kept, !refused);
        EXPECT_EQ(StoredNV("nciTest"), refused ? QString(kittest::kDefaultNV) : QString("11"));
        EXPECT_EQ(next, refused ? 1 : 2) << "what the writers changed in memory goes back";
        EXPECT_EQ(keptRuns, refused ? 0 : 1);
        EXPECT_EQ(g_told, refused ? QStringList() : QStringList{"OTHER=1"});
        if (refused) {
            ASSERT_EQ(testsupport::messages().count(), 1) << testsupport::messages().texts().join('\n').toStdString();
            EXPECT_TRUE(testsupport::messages().lastText().startsWith(c.text))
                << testsupport::messages().lastText().toStdString();
        } else {
            EXPECT_EQ(testsupport::messages().count(), 0);
        }
        EXPECT_FALSE(pluginkit::InStore());
    }
}

TEST_F(StoreScopeTest, AStoreInsideAnotherIsKeptIntoItAndRefusedWithIt)
{
    for (bool outerRefused : {false, true}) {
        SCOPED_TRACE(outerRefused ? "outer refused" : "outer kept");
        kittest::KitProject::StoreNV(vav, "nciTest", kittest::kDefaultNV);
        next = 1;
        keptRuns = 0;
        g_told.clear();
        testsupport::messages().clear();
        const bool kept = pluginkit::StoreProject("VAV_1", [&] {
            EXPECT_TRUE(pluginkit::StoreProject("VAV_1", [&] { return Write("33"); }));
            EXPECT_EQ(keptRuns, 0) << "nothing runs before the outer store is kept";
            EXPECT_TRUE(g_told.isEmpty());
            return outerRefused ? pluginkit::RefuseStore("the outer record", "no room") : true;
        });
        EXPECT_EQ(kept, !outerRefused);
        EXPECT_EQ(StoredNV("nciTest"), outerRefused ? QString(kittest::kDefaultNV) : QString("33"));
        EXPECT_EQ(next, outerRefused ? 1 : 2);
        EXPECT_EQ(keptRuns, outerRefused ? 0 : 1);
        EXPECT_EQ(g_told, outerRefused ? QStringList() : QStringList{"OTHER=1"});
        EXPECT_EQ(testsupport::messages().count(), outerRefused ? 1 : 0);
    }
    // Refused inside: the outer store cannot be kept either.
    kittest::KitProject::StoreNV(vav, "nciTest", kittest::kDefaultNV);
    testsupport::messages().clear();
    const bool kept = pluginkit::StoreProject("VAV_1", [&] {
        Write("44");
        pluginkit::StoreProject("VAV_1", [] { return pluginkit::RefuseStore("the inner record", "no room"); });
        return true;
    });
    EXPECT_FALSE(kept);
    EXPECT_EQ(StoredNV("nciTest"), QString(kittest::kDefaultNV));
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().lastText().contains("the inner record")) << testsupport::messages().lastText().toStdString();
}

// An image first opened inside a store that the engine rolled back whole was read from nothing (the
// connection refuses every statement until the store ends); refused, the store gives it back as the
// project holds it, so that the next store finds the change it makes.
TEST_F(StoreScopeTest, AnImageOpenedInARefusedStoreIsReadAgain)
{
    const QString held = "1112131415161718";
    kittest::KitProject::StoreNV(vav, "nciTest", held);
    testsupport::RowGate gate(db);
    for (bool inner : {false, true}) {
        SCOPED_TRACE(inner ? "opened in a store inside the refused one" : "opened in the refused store");
        pluginkit::CProjectImages images(vav);
        gate.RollBackAt(1);
        const auto open = [&] {
            try {
                Write("22");
            } catch (const CDBException&) {
            }
            images.Image("nciTest").SetHex(held);
            return true;
        };
        EXPECT_FALSE(pluginkit::StoreProject("VAV_1", [&] {
            return inner ? pluginkit::StoreProject("VAV_1", open) : open();
        }));
        gate.RefuseNone();
        EXPECT_TRUE(images.Image("nciTest").IsStored());
        EXPECT_EQ(images.Image("nciTest").Hex(), held);
        images.Image("nciTest").SetHex(kittest::kDefaultNV);
        EXPECT_TRUE(images.Store());
        EXPECT_EQ(StoredNV("nciTest"), QString(kittest::kDefaultNV));
        kittest::KitProject::StoreNV(vav, "nciTest", held);
    }
}
