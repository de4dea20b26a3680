// The saved report of a replication run: the names of the run, the explanation, and the object, its
// user-defined name and the point in columns.
#include "CReplicateDlg.h"
#include "ReplicateStrings.h"

#include <QSaveFile>

namespace {

// Where the second and third column start in a line.
constexpr int columnStarts[] = {0, 35, 70};

// The three texts at their columns: a text is cut where the next one starts, the gap filled with
// blanks.
QString Columns(const QString& first, const QString& second, const QString& third)
{
    const QString texts[] = {first, second, third};
    QString line;
    for (int column = 0; column < 3; ++column) {
        line = line.leftJustified(columnStarts[column], QLatin1Char(' '), true);
        line += texts[column];
    }
    return line + QLatin1Char('\n');
}

} // namespace

bool WriteReplicateReport(const ReplicateReport& report, const QString& path)
{
    QString text = QString::fromLatin1(replstr::REPORT_FILE_HEADER)
                       .arg(report.sourceProject, report.sourceNetwork, report.sourceController, report.targetProject,
                            report.targetNetwork);
    text += QString::fromLatin1(replstr::REPORT_FILE_EXPLANATION);
    text += Columns(QString::fromLatin1(replstr::REPORT_FILE_COLUMNS[0]),
                    QString::fromLatin1(replstr::REPORT_FILE_COLUMNS[1]),
                    QString::fromLatin1(replstr::REPORT_FILE_COLUMNS[2]));
    if (const UnconfiguredPointLists* lists = report.lists) {
        const qsizetype rows = std::min({lists->objectNames.size(), lists->userNames.size(), lists->pointNames.size()});
        for (qsizetype row = 0; row < rows; ++row)
            text += Columns(lists->objectNames[row], lists->userNames[row], lists->pointNames[row]);
    }
    if (!report.note.isEmpty())
        text += QString::fromLatin1(replstr::REPORT_FILE_NOTE).arg(report.note);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toLocal8Bit());
    return file.commit();
}
