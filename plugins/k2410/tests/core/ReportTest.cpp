// The frame of the thermostat's documentation section.
#include "K2410Fixture.h"
#include "K2410Report.h"

#include <QFile>

namespace {

class ReportTest : public K2410Test {};

TEST_F(ReportTest, TheTitleIsCentredBetweenTwoRules)
{
    const QString path = m_dir.file("report.txt");
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    ASSERT_NE(file, nullptr);
    k2410::DocumentController(context(), file);
    std::fclose(file);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray rule(70, '=');
    const QByteArray title = "CONFIGURATION SUMMARY FOR RTU-1";
    const QByteArray centred = QByteArray((70 - title.size()) / 2, ' ') + title;
    QList<QByteArray> lines = written.readAll().split('\n');
    lines.removeAll(QByteArray());
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1].trimmed(), title);
    EXPECT_TRUE(lines[1].startsWith(centred)) << lines[1].constData();
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[4].trimmed(), "Summary Report : General Page") << "the General section follows";
    EXPECT_EQ(context().m_shared.ModelTypeText, "K2410H1009") << "the shared configuration was read";
}

} // namespace
