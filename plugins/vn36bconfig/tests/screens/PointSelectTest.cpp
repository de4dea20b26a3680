// The point selection: which controllers and variables are offered, the unit a controller keeps for
// a point, the override limits, and what OK and Cancel leave.
#include "CItemTipListBox.h"
#include "CSelectPointDlg.h"
#include "VN36BPluginFixture.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using vn36b::LoadString;

// The rules of the point selection are checked on two levels: the plain functions get tables of
// inputs and expected results, while the dialog is run with a driver acting as the user. In the
// dialog each list depends on the choice before it, so the steps go from object to variable to
// field, and the list that follows is filled after each choice. Only then can OK succeed; a
// refused OK leaves the dialog open and the same steps carry on. The results are read from the
// dialog's members after it has ended.
QStringList Texts(const pluginkit::CListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->GetCount(); ++i)
        texts << list->GetText(i);
    return texts;
}

class PointSelectTest : public VN36BTest {
protected:
    // Runs the dialog with steps in place of the user; its result.
    int Run(vn36b::CSelectPointDlg& dialog, std::function<void(vn36b::CSelectPointDlg&)> steps)
    {
        // The driver takes the place of the modal loop: it runs the steps and hands back the
        // result they left in the dialog. It captures by reference, which holds because DoModal
        // returns before Run does.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            steps(dialog);
            return shown.result();
        });
        const int result = dialog.DoModal();
        // An empty driver replaces the one above, whose references would dangle once Run has
        // returned.
        pluginkit::SetModalDriver({});
        return result;
    }
    // Sets the selection only; the callers fill the dependent list themselves. A failed ASSERT
    // ends this helper, not the steps that called it.
    static void Choose(pluginkit::CItemTipListBox* list, const QString& text)
    {
        const int found = list->FindStringExact(-1, text);
        ASSERT_GE(found, 0) << text.toStdString();
        list->SetCurSel(found);
    }
};

TEST(PointSelection, OfferedVariables)
{
    const QStringList catalogue = {"nvoSpaceTemp", "nvoStatus",   "nvoFileStat", "nvoCtlDataG1", "nvoCtlDataG2",
                                   "nvoFileStatus", "nvoCtlDataG", "nvoAlarmNotifyS", "nviSetpoint", "nvoValve"};
    QStringList sensors;
    for (int i = 0; i < 12; ++i)
        sensors << QString("nviRemoteSensor_%1").arg(i);
    // The catalogue's order is kept. For type 46 the alarm variable stays, for type 30 it goes.
    // Object 0 of type 30 also gets the twelve remote sensors at the end, though the catalogue
    // does not have them. The setpoint, status, file and control data variables are offered in
    // none of the cases.
    const struct {
        int type;
        int object;
        QStringList offered;
    } cases[] = {
        {46, 0, {"nvoSpaceTemp", "nvoAlarmNotifyS", "nvoValve"}},
        {30, 3, {"nvoSpaceTemp", "nvoValve"}},
        {30, 0, QStringList{"nvoSpaceTemp", "nvoValve"} + sensors},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36b::OfferedPointNVs(catalogue, c.type, c.object), c.offered) << c.type << "/" << c.object;
    for (int type : {4, 1, 3, 19, 23, 6, 30, 10, 11, 22, 46})
        EXPECT_TRUE(vn36b::IsPointSourceType(type)) << type;
    for (int type : {0, 2, 29, 125})
        EXPECT_FALSE(vn36b::IsPointSourceType(type)) << type;
}

TEST(PointSelection, AModelAddedByItsRowIsASourceByItsRole)
{
    // Checked before the row exists, so that the later true can come only from the row's role.
    EXPECT_FALSE(vn36b::IsPointSourceType(77));
    models::ScopedModel fake({.type = 77, .name = "Fake", .roles = models::PointSource});
    EXPECT_TRUE(vn36b::IsPointSourceType(77));
}

TEST(PointSelection, OverrideLimits)
{
    // Both limits may reach 1000000 either way, the bounds included, and above may equal below.
    // The range is checked before the order: 2000000 over 3000000 breaks both rules and gets the
    // range message for the upper limit.
    const struct {
        double above, below;
        int message;
    } cases[] = {{10, 10, 0},
                 {5, 10, vn36b::IDS_OVERRIDE_ORDER},
                 {1000000, 0, 0},
                 {1000000.5, 0, vn36b::IDS_OVERRIDE_ABOVE_RANGE},
                 {-1000000, -1000000, 0},
                 {0, -1000000.5, vn36b::IDS_OVERRIDE_BELOW_RANGE},
                 {2000000, 3000000, vn36b::IDS_OVERRIDE_ABOVE_RANGE}};
    for (const auto& c : cases)
        EXPECT_EQ(vn36b::CheckOverrideLimits(c.above, c.below), c.message) << c.above << " " << c.below;
}

TEST_F(PointSelectTest, PointUnitFromTheControllersRecord)
{
    // On another subnet than the VN36B: the record is read at the point controller's own address.
    const ControllerData k2410 = Add("T1", ctype::K2410, 5, 1, 3);
    // The colons part the text into entries counted from 0, and "~" parts the fields in an entry.
    // Entry 3 is "c~Temperature~64~62~9", with the British unit 64, the metric unit 62 and the
    // type byte 9.
    ASSERT_EQ(Db().AddExtensionRecord(kNetwork, 3, 5, 40, QString("a~62:plain:b~x:c~Temperature~64~62~9:d~~:"), 0, 0), 1);
    // Packs one byte each: the record number 40 lowest, then entry, format and kind. code(3, 1, 3)
    // gives 0x03010328, and a failing case prints its code in hex.
    const auto code = [](int entry, int format, int kind) { return 40 | entry << 8 | format << 16 | kind << 24; };
    const struct {
        int code;
        int unitsIndex;
        int result;
        int unit;
        int defaultUnit;
    } cases[] = {
        {code(0, 2, 0), 0, 1, 62, 7},    // the unit after the last "~"
        {code(0, 2, 5), 0, 1, 95, 7},    // another kind changes nothing
        {code(1, 2, 0), 0, 0, 95, 7},    // no "~"
        {code(2, 2, 0), 0, 0, 95, 7},    // no number
        {code(3, 1, 0), 0, 1, 64, 9},    // British index, the type byte as default
        {code(3, 1, 0), 1, 1, 62, 9},    // metric index
        {code(3, 1, 3), 1, 1, 62, 7},    // another kind keeps the default
        {code(4, 1, 0), 0, 0, 95, 7},    // too few fields
        {code(9, 2, 0), 0, 0, 95, 7},    // no such entry
        {code(0, 3, 0), 0, 0, 95, 7},    // no such format
    };
    for (const auto& c : cases) {
        NVFieldDetails field;
        field.CAREFID = c.code;
        // 7 and 95 are marks that no successful lookup here returns, so a case that expects them
        // shows that the value was left untouched.
        field.Engg_Units = 7;
        int unit = 95;
        EXPECT_EQ(vn36b::GetPointUnit(k2410, field, c.unitsIndex, unit), c.result) << std::hex << c.code;
        EXPECT_EQ(unit, c.unit) << std::hex << c.code;
        EXPECT_EQ(field.Engg_Units, c.defaultUnit) << std::hex << c.code;
    }
}

TEST_F(PointSelectTest, ObjectsAndVariablesOffered)
{
    Add("BM", ctype::VN36A, 8);
    {
        // The inner block ends this dialog before more controllers are added; the one below is
        // built after them.
        vn36b::CSelectPointDlg dialog(context, nullptr);
        Run(dialog, [](vn36b::CSelectPointDlg& shown) {
            EXPECT_EQ(Texts(shown.ObjectList()), QStringList{}) << "only a VN36A and the VN36B";
            shown.reject();
        });
    }
    Add("T1", ctype::K2410, 5);
    Add("C1", ctype::VN36C, 6);
    vn36b::CSelectPointDlg dialog(context, nullptr);
    dialog.m_nMode = vn36b::CSelectPointDlg::TrendPoint;
    const int result = Run(dialog, [](vn36b::CSelectPointDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), LoadString(vn36b::IDS_SELECT_TREND_POINT));
        QStringList objects = Texts(shown.ObjectList());
        // Sorted here because only the set of objects is under test, not their order in the list.
        objects.sort();
        EXPECT_EQ(objects, QStringList({"C1", "T1"})) << "no VN36C object in use without its tables";
        Choose(shown.ObjectList(), "C1");
        shown.FillNvList();
        const QStringList nvs = Texts(shown.NvList());
        // The first and last of the twelve sensors stand for the whole run.
        EXPECT_TRUE(nvs.contains("nviRemoteSensor_0") && nvs.contains("nviRemoteSensor_11"));
        EXPECT_FALSE(nvs.contains("nvoStatus"));
        for (const QString& nv : nvs)
            EXPECT_TRUE(nv.startsWith("nvo") || nv.startsWith("nviRemoteSensor_")) << nv.toStdString();

        // OK needs a field.
        testsupport::messages().clear();
        // An object is chosen but no field yet, so OK only raises the message and the dialog stays
        // usable for the steps below.
        shown.OnOK();
        EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(vn36b::IDS_SELECT_FIELD)});
        Choose(shown.ObjectList(), "T1");
        shown.FillNvList();
        // A failed ASSERT leaves only these steps, before the final OK, so the check for Accepted
        // after Run still has its say.
        ASSERT_GT(shown.NvList()->GetCount(), 0);
        shown.NvList()->SetCurSel(0);
        shown.FillFieldList();
        ASSERT_GT(shown.FieldList()->GetCount(), 0);
        shown.FieldList()->SetCurSel(0);
        shown.OnFieldSelected();
        shown.OnOK();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_strObject, "T1");
    EXPECT_FALSE(dialog.m_strNV.isEmpty());
    EXPECT_FALSE(dialog.m_strField.isEmpty());
    EXPECT_EQ(dialog.m_nFieldIndex, 0);

    // Cancel leaves no point, whatever was preset.
    vn36b::CSelectPointDlg cancelled(context, nullptr);
    // The preset is the point just accepted, so it is known to be in the lists.
    cancelled.m_strObject = dialog.m_strObject;
    cancelled.m_strNV = dialog.m_strNV;
    cancelled.m_strField = dialog.m_strField;
    cancelled.m_strDefaultUnit = "Deg F";
    EXPECT_EQ(Run(cancelled,
                  [&](vn36b::CSelectPointDlg& shown) {
                      // The preset has to be selected before Cancel; otherwise the empty members
                      // at the end would prove little.
                      EXPECT_EQ(shown.NvList()->GetText(shown.NvList()->GetCurSel()), dialog.m_strNV) << "preset";
                      shown.findChild<QPushButton*>("2")->click();
                  }),
              QDialog::Rejected);
    for (const QString& result : {cancelled.m_strObject, cancelled.m_strNV, cancelled.m_strField,
                                  cancelled.m_strDefaultUnit})
        EXPECT_TRUE(result.isEmpty());
}

TEST_F(PointSelectTest, OverrideLimitsAreCheckedOnOk)
{
    Add("T1", ctype::K2410, 5);
    // Counts the calls, so that the test sees the dialog report to its owner. It is declared
    // before the dialog and so outlives it.
    struct Owner : vn36b::CPointSelectionOwner {
        int modified = 0;
        void MarkOverrideModified() override { ++modified; }
    } owner;
    vn36b::CSelectPointDlg dialog(context, &owner);
    dialog.m_nMode = vn36b::CSelectPointDlg::OverridePoint;
    const int result = Run(dialog, [](vn36b::CSelectPointDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), LoadString(vn36b::IDS_SELECT_OVERRIDE_POINT));
        Choose(shown.ObjectList(), "T1");
        shown.FillNvList();
        shown.NvList()->SetCurSel(0);
        shown.FillFieldList();
        shown.FieldList()->SetCurSel(0);
        shown.OnFieldSelected();
        auto* above = shown.findChild<QLineEdit*>("1055");
        auto* below = shown.findChild<QLineEdit*>("1057");
        ASSERT_TRUE(above && below);
        // 5 over 10 is within the range but in the wrong order.
        above->setText("5");
        below->setText("10");
        testsupport::messages().clear();
        shown.OnOK();
        EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(vn36b::IDS_OVERRIDE_ORDER)});
        // The lower limit is still 10, so only the range of the upper one is at fault now.
        above->setText("1000000.5");
        testsupport::messages().clear();
        shown.OnOK();
        EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(vn36b::IDS_OVERRIDE_ABOVE_RANGE)});
        // Equal limits are accepted, so this third OK ends the dialog.
        above->setText("10");
        below->setText("10");
        shown.OnOK();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_fOverrideAbove, 10.0f);
    EXPECT_EQ(dialog.m_fOverrideBelow, 10.0f);
    // At least one, since the number of calls is not part of what is promised.
    EXPECT_GE(owner.modified, 1) << "choosing the field marks the load page";
}

} // namespace
