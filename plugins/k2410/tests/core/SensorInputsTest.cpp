// The sensor inputs fed over the network: a source bound with its input's tag and replaced by
// another, a source that is gone, a bind that fails, and the report's lines for each.
#include "CNVBindHelper.h"
#include "GeneralSettings.h"
#include "K2410Report.h"
#include "K2410Fixture.h"
#include "SensorInputs.h"

#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace {

using k2410::kSensorInputCount;

// Each test starts with two possible network sources in the project, HMR_1 and HMR_2.
// UpdateSensorBindings takes the new sensor texts first and the old ones second; Into then reads
// the binding table itself, so a test compares what was really bound and not only the texts.
class SensorInputsTest : public K2410Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and the test body is then skipped, so no test runs
        // with a null controller or without Begin.
        K2410Test::SetUp();
        m_first = Add("HMR_1", ctype::VN36A);
        ASSERT_NE(m_first, nullptr);
        ASSERT_NE(Add("HMR_2", ctype::VN36A), nullptr);
        Begin();
    }
    // The bindings into the thermostat's input: "source:index s<service> g<group> e<tag>".
    QStringList Into(const char* nv)
    {
        const ControllerData r = Thermostat();
        // Only the input side of the pattern is filled in: a row is found whichever controller it
        // comes from, which lets a test see that the old source is gone.
        CNVBindDetails pattern;
        pattern.Network_ID = r.Network_ID;
        pattern.Input_Controller_ID = r.Controller_ID;
        pattern.Input_Subnet_ID = r.Subnet_ID;
        // The name has to be one the K2410 catalogue holds, because the result is dereferenced
        // without a check.
        pattern.Input_NV_Index = pluginkit::CatalogueNV(ctype::K2410, nv)->NV_Index;
        std::vector<CNVBindDetails> rows;
        Db().QueryForBindingDetails(pattern, rows, 0);
        QStringList out;
        for (const CNVBindDetails& row : rows) {
            QString source;
            Db().GetControllerNameFromID(r.Network_ID, std::uint8_t(row.Output_Subnet_ID),
                                         std::uint8_t(row.Output_Controller_ID), source);
            out << QStringLiteral("%1:%2 s%3 g%4 e%5")
                       .arg(source)
                       .arg(row.Output_NV_Index)
                       .arg(int(row.Service_Type))
                       .arg(row.SN_or_Group)
                       .arg(row.Explicit_Binding);
        }
        return out;
    }
    // Texts without a network source, by input index. They serve as the old texts of a first
    // binding, and a fresh array is returned, so a test may change its copy.
    std::array<QString, kSensorInputCount> Plain() { return {"Local", "Local", "Remote", "None"}; }
    // HMR_1, kept for the tests that delete it to make a source disappear. HMR_2 needs no pointer,
    // as it is never deleted.
    CController* m_first = nullptr;
};

struct Source {
    int input;
    const char* point;
    int index; // the VN36A output's index
};
// Output 7 stands here twice: the same outside temperature can feed the room input as well as the
// outdoor one, so the input decides the expected tag and the point decides the index.
const Source kSources[] = {
    {k2410::RoomTempInput, "Outside Temperature", 7},
    {k2410::HumidityInput, "Outside Humidity", 12},
    {k2410::OutdoorInput, "Outside Temperature", 7},
    {k2410::OccupancyInput, "Building Occupancy", 14},
};

TEST_F(SensorInputsTest, EachInputIsBoundWithItsTagAndReplacedByAnother)
{
    // The four passes share one project. Each therefore ends with the plain texts and no binding,
    // which the next pass takes as its old state.
    for (const Source& c : kSources) {
        const k2410::SensorInputSpec& spec = k2410::InputSpec(c.input);
        SCOPED_TRACE(spec.nv);
        const QString first = QStringLiteral("HMR_1:%1").arg(c.point), second = QStringLiteral("HMR_2:%1").arg(c.point);
        auto texts = Plain();
        // One input changes and the other three are the same in the old and new texts.
        texts[std::size_t(c.input)] = first;
        QString errors;
        QStringList told;
        ASSERT_TRUE(k2410::UpdateSensorBindings(context(), texts, Plain(), errors, told)) << errors.toStdString();
        // For the humidity input this is ":12 s2 g0 e" and the tag from its spec; only the
        // controller's name is put in front later.
        const QString tagged = QStringLiteral(":%1 s2 g0 e%2").arg(c.index).arg(spec.tag);
        // The whole list is compared, so a second binding into the same input would fail here as
        // well.
        EXPECT_EQ(Into(spec.nv), QStringList{"HMR_1" + tagged});
        QString found;
        // The way back: the text found from the binding and its tag must be the very text the
        // binding was made from.
        EXPECT_EQ(k2410::FindNetworkSource(Thermostat(), spec.nv, found, spec.tag), k2410::SourceFound);
        EXPECT_EQ(found, first);

        // A copy, because texts must still hold the HMR_1 source when it is passed as the old
        // state below.
        auto next = texts;
        next[std::size_t(c.input)] = second;
        ASSERT_TRUE(k2410::UpdateSensorBindings(context(), next, texts, errors, told)) << errors.toStdString();
        EXPECT_EQ(Into(spec.nv), QStringList{"HMR_2" + tagged}) << "the old source is unbound";

        // Back to a local sensor: no binding stays.
        ASSERT_TRUE(k2410::UpdateSensorBindings(context(), texts = Plain(), next, errors, told));
        EXPECT_EQ(Into(spec.nv), QStringList());
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(SensorInputsTest, AGoneSourceIsToldOnOpeningAndTheInputReset)
{
    // The stored field must say network too. 2 is that choice: the report test sets the same value
    // and reads "Network" for it.
    EditConfig([](pluginkit::CConfigImage& c) { c.SetBits("spaceSensor", 2); });
    auto texts = Plain();
    texts[k2410::RoomTempInput] = "HMR_1:Outside Temperature";
    QString errors;
    QStringList told;
    ASSERT_TRUE(k2410::UpdateSensorBindings(context(), texts, Plain(), errors, told));
    k2410::GeneralSettings shown = k2410::GeneralSettings::Load(context());
    EXPECT_EQ(shown.roomTemperature, "HMR_1:Outside Temperature");
    // The state before the deletion is pinned first, so that the flag and the message further down
    // can only come from the missing source.
    EXPECT_FALSE(shown.forceModified);
    EXPECT_EQ(messages().count(), 0);

    ASSERT_TRUE(Subnet(1)->DeleteController(m_first));
    // Opened again after the deletion, so that Load meets the project without HMR_1.
    Begin();
    shown = k2410::GeneralSettings::Load(context());
    EXPECT_EQ(shown.roomTemperature, "Local");
    // Nobody has edited anything, yet the page counts as modified, because the reset to "Local" is
    // a change still to be stored.
    EXPECT_TRUE(shown.forceModified);
    EXPECT_EQ(messages().texts(),
              QStringList{"The source controller which supplied the space temperature input over the network has "
                          "been deleted. The Room Temp input will be reset to default value."});
}

TEST_F(SensorInputsTest, ABindThatFailsIsListedForTheWarningAndResetsTheInput)
{
    // The pair is bound already through the binding screens, without the input's tag.
    pluginkit::CNVBindHelper helper(short(Thermostat().Network_ID));
    const ControllerData source = Record("HMR_1"), thermostat = Thermostat();
    ASSERT_TRUE(helper.BindNVsMarkingControllers(&source, &thermostat, "nvoOutsideTemp", "nviOutdoorTemp", 0, 2, 0));
    // The old texts name no network source, so the update tries a new bind and meets the pair
    // bound above.
    auto texts = Plain();
    texts[k2410::OutdoorInput] = "HMR_1:Outside Temperature";
    QString errors;
    QStringList told;
    EXPECT_FALSE(k2410::UpdateSensorBindings(context(), texts, Plain(), errors, told));
    // The texts are passed by reference and corrected in place: the caller sees the input fall
    // back to its plain text.
    EXPECT_EQ(texts[k2410::OutdoorInput], "Remote");
    // The shared text is reset as well. WriteSharedConfig stores the outdoor sensor field from it,
    // so a source that was not bound must not stay there.
    EXPECT_EQ(context().m_shared.OutdoorSensorText, "Remote");
    const QString warning = k2410::BindingWarningText(errors, QString());
    // Only the beginning and the end are compared; the wording between them is left open.
    EXPECT_TRUE(warning.startsWith("Failed to create binding for Outdoor Air Temp input.")) << warning.toStdString();
    EXPECT_TRUE(warning.endsWith(".\r\n\r\nPlease refer to help for more details.")) << warning.toStdString();
    EXPECT_EQ(k2410::BindingWarningText(QString(), QString()), QString()) << "nothing to tell shows nothing";
}

// The General section of the documentation, for a network source found and gone.
TEST_F(SensorInputsTest, TheReportNamesTheSourceOrWarnsOfAGoneOne)
{
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("spaceSensor", 2);
        c.SetBits("occSensor", 2);
    });
    auto texts = Plain();
    texts[k2410::RoomTempInput] = "HMR_1:Outside Temperature";
    texts[k2410::OccupancyInput] = "HMR_2:Building Occupancy";
    QString errors;
    QStringList told;
    ASSERT_TRUE(k2410::UpdateSensorBindings(context(), texts, Plain(), errors, told));
    // HMR_1 goes and HMR_2 stays, so one report shows a missing source and a found one side by
    // side.
    ASSERT_TRUE(Subnet(1)->DeleteController(m_first));
    Begin();
    const QString path = m_dir.file("general.txt");
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    ASSERT_NE(file, nullptr);
    k2410::DocumentController(context(), file);
    // Closed before it is read, since buffered lines may not have reached the file until then.
    std::fclose(file);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(written.readAll());
    EXPECT_TRUE(text.contains("Summary Report : General Page")) << text.toStdString();
    // " +" accepts any padding before the colon. The line break right after "Network" matters: a
    // source that is gone gets no name in brackets, unlike the occupancy line below.
    EXPECT_TRUE(text.contains(QRegularExpression("Room Temp +: Network\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Warning!!! The source controller which supplied the space temperature input"));
    EXPECT_TRUE(text.contains(QRegularExpression("Occupancy Sensor +: Network\\(HMR_2:Building Occupancy\\)\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Equipment Type +: Standard\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("Network Time Master +: No\n")));
    EXPECT_TRUE(text.contains("End of the General Page Summary"));
    // GeneralSettings::Load reports the same missing source in a message; the report writes it as
    // a line only.
    EXPECT_EQ(messages().count(), 0) << "the report shows no box";
}

} // namespace
