// Document Project through the program: the host's controller sections of a project with an FCU, a
// CHC and a HYD, each written by its shipped module.
#include "ExpectedSummaries.h"
#include "FamilyFixture.h"
#include "ProjectReport.h"

#include <QFile>

using fancoil::Model;

namespace {

class DocumentProjectTest : public fancoiltest::FamilyTest {};

TEST_F(DocumentProjectTest, EachControllersSectionComesFromItsModule)
{
    int metric = 1;
    Current()->SetEngineeringUnits(&metric);
    const QString network = m_network->GetName();
    DocumentSelection selection{{network, std::nullopt}};
    const QString path = m_dir.file(QStringLiteral("report.txt"));
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Current()->WriteControllerSections(file, selection), 1) << messages().texts().join("; ").toStdString();
    std::fclose(file);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));

    QByteArray expected = "\n\n " + network.toUtf8() + "\n";
    for (Model model : fancoiltest::kModels)
        expected += fancoiltest::ExpectedSummary(int(model));
    EXPECT_EQ(in.readAll(), expected);
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
