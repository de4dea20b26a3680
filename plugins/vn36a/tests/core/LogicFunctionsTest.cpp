// The logic functions without the page: operation codes and the report's operator texts, the images
// of the functions shown only, the unit record and the report section.
#include "CReportWriter.h"
#include "CEngineeringUnit.h"
#include "CImageSet.h"
#include "HmrFixture.h"
#include "LogicFunctions.h"
#include "PointUnits.h"
#include "TestSupport.h"
#include "UnitView.h"

#include <QRegularExpression>

namespace {

namespace logic = vn36a::logic;

// Each row runs both ways: the radio button's number gives the code, and that code gives back the
// same button and the operator's text. An analog code equals its radio, while a digital code is
// the radio plus 3, so radio 0 is code 3 and radio 7 is code 10. The kind must go with the code,
// as 3 is Average for an analog function and Unconfigured for a digital one.
TEST(LogicOperations, RadiosGiveCodesByKindAndCodesGiveTheReportsOperator)
{
    const struct {
        int kind, radio, code;
        const char* text;
    } cases[] = {
        {logic::Analog, 0, 0, ""},          {logic::Analog, 1, 1, "Minimum"},   {logic::Analog, 3, 3, "Average"},
        {logic::Digital, 0, 3, "Unconfigured"}, {logic::Digital, 1, 4, "AND"}, {logic::Digital, 4, 7, "NOT"},
        {logic::Digital, 5, 8, "NAND"},     {logic::Digital, 7, 10, "XNOR"},  {logic::Unconfigured, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logic::OperationCode(c.kind, c.radio), c.code) << c.kind << " " << c.radio;
        EXPECT_EQ(logic::OperationRadio(c.kind, c.code), c.radio) << c.kind << " " << c.code;
        EXPECT_EQ(logic::OperatorText(c.kind, c.code), c.text) << c.kind << " " << c.code;
    }
    // Codes one past the last ones in the table, 10 for digital and 3 for analog, have no radio
    // and give -1. The text for a code that its kind lacks is empty.
    EXPECT_EQ(logic::OperationRadio(logic::Digital, 11), -1);
    EXPECT_EQ(logic::OperationRadio(logic::Analog, 4), -1);
    EXPECT_EQ(logic::OperatorText(logic::Analog, 7), "");
}

class LogicFunctionsTest : public HmrTest {
protected:
    QString Report()
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
            logic::PrintSection(context(), writer);
        }));
    }
};

TEST_F(LogicFunctionsTest, OnlyTheFunctionsShownAreWritten)
{
    // Five different words make up this image of function 2, so a stray write to one of its fields
    // would show in the comparison at the end.
    StoreFV("Logic_Configuration2", "0b00010002000300040005");
    pluginkit::CProjectImages images(Hmr());
    logic::LogicFunctions functions;
    logic::ReadLogicConfiguration(images, functions);
    // Only a function marked visited is written back, and function 1 alone gets the mark. The
    // change of kind made to function 2 below must stay in memory.
    functions[0].visited = true;
    functions[0].kind = logic::Digital;
    functions[0].operation = 10;
    functions[0].inputs[0].code = 0x0206;
    functions[0].inputs[1].code = 0x0306;
    functions[1].kind = logic::Analog; // never shown
    logic::WriteLogicConfiguration(images, functions);
    // WriteLogicConfiguration changes the images held in memory; Store puts them into the project,
    // on which the checks below depend.
    ASSERT_TRUE(images.Store());
    // The record was given code 10, and 10 - 3 is radio 7.
    EXPECT_EQ(logic::OperationRadio(logic::Digital, context().FV("Logic_Configuration1").Bits("LogicOperation")), 7);
    EXPECT_EQ(context().FV("Logic_Configuration1").Bits("LogicFunction"), logic::Digital);
    EXPECT_EQ(context().FV("Logic_Configuration1").Word("LogicInput2"), 0x0306);
    EXPECT_EQ(FV("Logic_Configuration2"), "0b00010002000300040005");
}

TEST_F(LogicFunctionsTest, TheMetricDefaultUnitIsStoredAsMinusOne)
{
    context().m_nUnitsIndex = 1;
    vn36a::CPointUnitArray& units = context().m_units.m_LogicUnits;
    units.RemoveAll();
    // One empty row for each function, so that the row's index is the function's number less one.
    for (int i = 0; i < logic::kFunctions; ++i)
        units.Add({});
    context().m_points.m_strLogicName[0] = "Mixed Air";
    context().m_points.m_strLogicName[1] = "Logic Function 2";
    const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits("Temperature");
    ASSERT_TRUE(defaults.has_value());
    CEngineeringUnit catalogue;
    // The row holds the project's default unit names in both systems; this match makes the item
    // carry -1 twice in place of unit codes.
    units.ElementAt(0) = {"Temperature", catalogue.GetUnitName(defaults->british), catalogue.GetUnitName(defaults->metric),
                          catalogue.GetDefaultNativeUnit(QStringLiteral("Temperature"))};
    const QString item = logic::UnitExtensionItem(context(), 0);
    EXPECT_TRUE(item.startsWith("Mixed Air~Temperature~-1~-1~")) << item.toStdString();
    // An empty row still gives an item, with 95 in all three unit places.
    EXPECT_EQ(logic::UnitExtensionItem(context(), 1), "Logic Function 2~Not Assigned~95~95~95");
    ASSERT_TRUE(logic::WriteUnitExtensionRecord(context()));
    // Function 1's item opens the record, and a colon parts it from what follows.
    EXPECT_TRUE(ExtensionRecord(Hmr(), 108).startsWith(item + ":")) << ExtensionRecord(Hmr(), 108).toStdString();
}

TEST_F(LogicFunctionsTest, TheReportNamesEachFunctionsKindOperatorAndInputs)
{
    context().m_points.m_strLogicName[1] = "Fans";
    context().m_points.m_strLogicName[2] = "Temps";
    // Function 1 is left without a kind, function 2 becomes a digital XNOR and function 3 an
    // analog function with code 0, so one report shows all three forms.
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Logic_Configuration2", [](pluginkit::CConfigImage& image) {
        image.SetBits("LogicFunction", logic::Digital);
        image.SetBits("LogicOperation", 10);
    });
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Logic_Configuration3", [](pluginkit::CConfigImage& image) {
        image.SetBits("LogicFunction", logic::Analog);
        image.SetBits("LogicOperation", 0);
    });
    const QString report = Report();
    const QStringList lines = report.split('\n');
    // The pattern spans the whole line, so a title is found only where it stands alone. An absent
    // title gives -1, which the assertions catch before lines is indexed.
    const auto at = [&](const char* text) { return lines.indexOf(QRegularExpression(QString("^\\s*") + text + "\\s*$")); };
    const qsizetype first = at("Logic Function 1"), second = at("Logic Function 2");
    ASSERT_GE(first, 0) << report.toStdString();
    ASSERT_GT(second, first);
    // An unconfigured function: its title and its kind only.
    EXPECT_EQ(second - first, 2) << report.toStdString();
    EXPECT_TRUE(lines[first + 1].contains("Unconfigured"));
    EXPECT_TRUE(report.contains(QRegularExpression("Operator\\s*:\\s*XNOR"))) << report.toStdString();
    // Code 0 of function 3 has no operator text, so its line ends after the colon.
    EXPECT_TRUE(report.contains(QRegularExpression("Operator\\s*:\\s*\n"))) << report.toStdString();
    for (const char* text : {"VN36A Logic Function Details", "Fans", "Input 5", "Local", "UNCONFIGURED",
                             "End of VN36A Logic Function Details"})
        EXPECT_TRUE(report.contains(text)) << text;
}

} // namespace
