#include "KeypaneReport.h"

#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ReportHelpers.h"
#include "SplashRules.h"

#include <QByteArray>

#include <memory>

namespace keypane2 {

namespace {

// Texts go in as arguments, never as formats.
QByteArray T(const QString& text)
{
    return text.toUtf8();
}

void Rule(FILE* report, const char* lead, int hyphens)
{
    std::fprintf(report, "%s%s\n", lead, QByteArray(hyphens, '-').constData());
}
void RuleA(FILE* report) { Rule(report, "", 58); }
void RuleB(FILE* report) { Rule(report, "\t", 68); }
void RuleC(FILE* report) { Rule(report, "\t", 58); }

void Heading(FILE* report, const char* title)
{
    RuleA(report);
    std::fprintf(report, "              %s\n", title);
    RuleA(report);
    std::fprintf(report, "\n");
}

void Row(FILE* report, const char* format, const QString& a, const QString& b, const QString& c)
{
    std::fprintf(report, format, T(a).constData(), T(b).constData(), T(c).constData());
}
constexpr const char* kGroupRow = "\t%-28s  %-18s  %-18s\n";
constexpr const char* kPointRow = "\t%-18s  %-18s  %-18s\n";

// The points of the objects, from their sources. A VN36C node object that shows no local input has
// none in the model; the report makes its own so that its catalogue points are listed too.
class PointNames {
public:
    explicit PointNames(CKeypaneContext& kp) : m_kp(kp) {}

    void Selected(LogicalObject& object, QStringList& points, QString& primary)
    {
        if (object.eType == kind::HmrNode) {
            if (const CHmrNodeData* hmr = m_kp.FindHmrNodeData(object.sName))
                hmr->GetSelectedPoints(&object, points, primary);
        } else if (object.eType == kind::TdxNode) {
            Tdx(object).GetSelectedPoints(points, primary);
        } else {
            QStringList names;
            QList<unsigned short> indexes;
            object.GetCataloguePoints(m_kp, names, indexes);
            object.GetSelectedPoints(names, indexes, points, primary);
        }
    }

    QString Name(LogicalObject& object, int id)
    {
        if (object.eType == kind::HmrNode) {
            const CHmrNodeData* hmr = m_kp.FindHmrNodeData(object.sName);
            return hmr ? hmr->GetPointName(id) : QString();
        }
        if (object.eType == kind::TdxNode)
            return Tdx(object).GetPointName(id);
        QStringList names;
        QList<unsigned short> indexes;
        object.GetCataloguePoints(m_kp, names, indexes);
        const qsizetype at = indexes.indexOf(static_cast<unsigned short>(id));
        return at >= 0 && at < names.size() ? names[at] : QString();
    }

private:
    CTdxNodePoints& Tdx(LogicalObject& object)
    {
        if (CTdxNodePoints* held = m_kp.FindTdxNodePoints(object.sName))
            return *held;
        for (const auto& own : m_own)
            if (own->Object() == &object)
                return *own;
        ControllerData record;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_kp.NetworkId(), object.sName, record);
        m_own.push_back(std::make_unique<CTdxNodePoints>(m_kp, record, &object));
        return *m_own.back();
    }

    CKeypaneContext& m_kp;
    std::vector<std::unique_ptr<CTdxNodePoints>> m_own;
};

void WriteGroups(CKeypaneContext& kp, FILE* report)
{
    Heading(report, "GROUP CONFIGURATION");
    std::fprintf(report, "\tConfigured Groups\n");
    Rule(report, "\t", 17);
    int number = 0;
    for (const GroupEntry& group : kp.Groups())
        std::fprintf(report, "\t%2d) %s\n", ++number, T(group.GroupName).constData());
    std::fprintf(report, "\n");
    if (!kp.Devices().empty()) {
        std::fprintf(report, "\tLogical Object Selection in Groups\n");
        Rule(report, "\t", 34);
        RuleB(report);
        Row(report, kGroupRow, QStringLiteral("Group Name"), QStringLiteral("Device Name"),
            QStringLiteral("Logical Object"));
        RuleB(report);
    }
    for (int g = 0; g < int(kp.Groups().size()); ++g) {
        const GroupEntry& group = kp.Groups()[g];
        if (group.ObjectCount == 0)
            continue;
        int written = 0;
        for (const auto& device : kp.Devices()) {
            for (const auto& object : device->objects) {
                if (written >= group.ObjectCount)
                    break;
                if (!object->InGroup(g))
                    continue;
                Row(report, kGroupRow, written == 0 ? group.GroupName : QString(), device->name, object->sName);
                ++written;
            }
        }
        RuleB(report);
    }
    std::fprintf(report, "\n");
}

void WritePoints(CKeypaneContext& kp, PointNames& names, FILE* report)
{
    if (kp.Devices().empty())
        return;
    Heading(report, "POINTS SELECTION IN LOGICAL OBJECTS");
    RuleC(report);
    Row(report, kPointRow, QStringLiteral("Logical Object"), QStringLiteral("Primary NV"),
        QStringLiteral("Assigned Points"));
    RuleC(report);
    for (const auto& device : kp.Devices()) {
        for (const auto& object : device->objects) {
            if (object->NVCount == 0 && object->PrimaryNV_Index == kNone)
                continue;
            QStringList points;
            QString primary;
            names.Selected(*object, points, primary);
            if (points.isEmpty()) {
                if (!primary.isEmpty())
                    Row(report, kPointRow, object->sName, primary, QString());
            } else {
                for (int p = 0; p < points.size(); ++p)
                    Row(report, kPointRow, p == 0 ? object->sName : QString(), p == 0 ? primary : QString(),
                        points[p]);
            }
            RuleC(report);
        }
    }
}

void WriteSplash(CKeypaneContext& kp, PointNames& names, FILE* report)
{
    Heading(report, "SPLASH SCREEN CONFIGURATION");
    for (int r = 0; r < kSplashRows; ++r) {
        const SplashRow& row = kp.SplashRows()[r];
        std::fprintf(report, "\tRow No.%d:\n", r + 1);
        Rule(report, "\t", 8);
        switch (row.DataType) {
        case SplashRow::Text: {
            std::fprintf(report, "\t\tDisplay Data Type = Plain Text\n");
            std::fprintf(report, "\t\tText              = '%s'\n", T(row.DisplayText).constData());
            const Justify justify = JustificationOf(row);
            const char* justification = justify == Justify::Left    ? "Left"
                                        : justify == Justify::Right ? "Right"
                                                                    : "Center";
            std::fprintf(report, "\t\tJustification     = %s\n", justification);
            break;
        }
        case SplashRow::DateTime:
            std::fprintf(report, "\t\tDisplay Data Type = Current Date and time\n");
            break;
        case SplashRow::Point:
            std::fprintf(report, "\t\tDisplay Data Type = Point Data\n");
            std::fprintf(report, "\t\tPoint Label       = '%s'\n", T(row.NVLabel).constData());
            if (row.device && row.object) {
                std::fprintf(report, "\t\tLogical Object    = %s\n",
                             T(row.device->name + QLatin1Char(':') + row.object->sName).constData());
                std::fprintf(report, "\t\tSelect Point      = %s\n", T(names.Name(*row.object, row.NVIndex)).constData());
            }
            break;
        default:
            std::fprintf(report, "\t\tNOT CONFIGURED\n");
            break;
        }
        std::fprintf(report, "\n");
    }
}

} // namespace

void WriteConfigurationSummary(CKeypaneContext& kp, FILE* report)
{
    if (!report)
        return;
    kp.LoadKeypaneConfiguration();
    pluginkit::WriteSummaryHeader(report, kp.Controller(), QStringLiteral("Keypane 2.0"));
    if (!kp.Groups().empty()) {
        PointNames names(kp);
        WriteGroups(kp, report);
        WritePoints(kp, names, report);
        WriteSplash(kp, names, report);
    }
    pluginkit::WriteRule(report, pluginkit::kLongRule);
    std::fflush(report);
}

} // namespace keypane2
