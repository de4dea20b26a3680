// The configuration summary of each module for a controller with its model catalogue's images, as
// the Parts' sections give it (ExpectedSummaries.h).
#include "FamilyDocuments.h"
#include "FamilyFixture.h"
#include "ExpectedSummaries.h"

#include <QFile>

using fancoil::Model;

namespace {

class DocumentationTest : public fancoiltest::FamilyTest {
protected:
    QByteArray Written(Model model)
    {
        const QString path = m_dir.file(QString("%1.txt").arg(fancoiltest::NameOf(model)));
        FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
        EXPECT_TRUE(file);
        fancoil::WriteDocumentation(Use(model), file);
        std::fclose(file);
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

TEST_F(DocumentationTest, EachModuleWritesItsSectionsInItsOrder)
{
    for (Model model : fancoiltest::kModels)
        EXPECT_EQ(Written(model), fancoiltest::ExpectedSummary(int(model))) << fancoiltest::NameOf(model);
}

} // namespace
