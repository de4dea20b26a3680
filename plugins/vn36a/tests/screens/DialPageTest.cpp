// The dial-out page and its schedules dialog through the shipped module: Local stores the local
// receptor, a remote workstation's entries are checked on leaving, and the schedules dialog refuses
// periods that do not ascend.
#include "CHmrDialGenInfo.h"
#include "HmrSheetFixture.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::Dialing;
using D = vn36a::CHmrDialGenInfo;
using S = vn36a::CHmrDialSchedulesDlg;

// The tests work the page inside a running sheet and look at the stored values or the messages
// once Show has returned.
class DialPageTest : public HmrSheetTest {
protected:
    static QAbstractButton* ButtonOf(PropertySheet& sheet, int id) { return OnShown<QAbstractButton>(sheet, kPage, id); }
    static void Type(PropertySheet& sheet, int id, const QString& text) { OnShown<QLineEdit>(sheet, kPage, id)->setText(text); }
    // Returns an int because GoogleTest prints a std::uint8_t as a character, which makes a failed
    // comparison hard to read.
    int Byte(const char* fv, const char* field)
    {
        std::uint8_t value = 0;
        context().FV(QLatin1String(fv)).Read(QLatin1String(field), value);
        return value;
    }
    // Adds the controller whose name the tests pick in the interface list. It has to run before
    // Show, so that the sheet opens with the controller present. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void MakeRemote()
    {
        ASSERT_NE(Add("ADAPTER", ctype::RUDE, 60), nullptr);
        Begin();
    }
};

TEST_F(DialPageTest, LocalStoresTheLocalReceptor)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_FALSE(OnShown<QLineEdit>(sheet, kPage, D::IDC_PRIMARY_PHONE)->isEnabled());
        // Going through None first makes Local a fresh choice, whatever the page opened with.
        ButtonOf(sheet, D::IDC_NONE)->click();
        ButtonOf(sheet, D::IDC_LOCAL)->click();
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // Byte reads through context(), so the context is begun again after the sheet has stored and
    // before the values are compared.
    Begin();
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSelector_1"), 255);
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSubnet_1"), 122);
    // The node byte holds two things: the low seven bits are the node, the top bit is the domain
    // bit. With the bit set, node 122 is stored as 250, without it as 122, so the parts are
    // compared separately.
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRNode_1") & 0x7F, 122);
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRNode_1") & 0x80, context().m_byDomainBit & 0x80);
}

TEST_F(DialPageTest, ARemoteWorkstationsEntriesAreCheckedOnLeaving)
{
    MakeRemote();
    // Each row has one wrong entry and a good value in the other field, so the expected message
    // can only come from the wrong one. 0 and 65536 lie just outside the two ends of the range.
    const struct {
        const char* phone;
        const char* id;
        const char* text;
    } cases[] = {
        {"   ", "12", "Site Phone number cannot contain spaces only."},
        {"12a", "12", "Invalid phone number. Only digits 0-9, #, *, spaces,fullstops and commas are valid."},
        {"555", "0", "Valid range for workstation ID is  1-65535.Please enter a valid value"},
        {"555", "65536", "Valid range for workstation ID is  1-65535.Please enter a valid value"},
    };
    for (const auto& c : cases) {
        messages().clear();
        Show([&](PropertySheet& sheet) {
            sheet.SetActivePage(kPage);
            ButtonOf(sheet, D::IDC_REMOTE)->click();
            auto* combo = OnShown<QComboBox>(sheet, kPage, D::IDC_INTERFACE);
            combo->setCurrentIndex(combo->findText("ADAPTER"));
            Type(sheet, D::IDC_PRIMARY_PHONE, QLatin1String(c.phone));
            Type(sheet, D::IDC_PRIMARY_ID, QLatin1String(c.id));
            // Changing the page triggers the check. A refusal shows in the active index, which
            // stays on this page.
            sheet.SetActivePage(vn36a::page::General);
            EXPECT_EQ(sheet.GetActiveIndex(), kPage) << c.text;
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
        // Looks for the text among all messages, so another one shown on the way, for instance at
        // Cancel, does not fail the case.
        EXPECT_TRUE(messages().texts().contains(QLatin1String(c.text))) << messages().texts().join('|').toStdString();
    }
}

TEST_F(DialPageTest, TheSchedulesDialogRefusesPeriodsThatDoNotAscend)
{
    MakeRemote();
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        ButtonOf(sheet, D::IDC_REMOTE)->click();
        auto* combo = OnShown<QComboBox>(sheet, kPage, D::IDC_INTERFACE);
        combo->setCurrentIndex(combo->findText("ADAPTER"));
        Type(sheet, D::IDC_PRIMARY_PHONE, "5551234");
        Type(sheet, D::IDC_PRIMARY_ID, "12");
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-dialing"));
        // The sheet is itself run by a driver. The one in force is kept and put back once the
        // schedules dialog is done.
        const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
            auto* use = dialog.findChild<QCheckBox*>(QString::number(S::IDC_USE));
            use->click();
            // Hour and minute of the three start times. The second equals the first, so this tests
            // that equal times are refused too, not only falling ones.
            const int times[3][2] = {{8, 0}, {8, 0}, {17, 0}};
            for (int p = 0; p < 3; ++p)
                for (int t = 0; t < 2; ++t) {
                    auto* edit = dialog.findChild<QLineEdit*>(QString::number(S::kTimeIds[std::size_t(p)][std::size_t(t)]));
                    edit->setText(QString::number(times[p][t]));
                    // QLineEdit::setText does not emit textEdited, which belongs to typing by the
                    // user, so the signal is sent by hand.
                    emit edit->textEdited(edit->text());
                }
            auto* first = dialog.findChild<QComboBox*>(QString::number(S::kOrderIds[0][0]));
            EXPECT_EQ(first->count(), 2) << "only the configured primary, and None";
            EXPECT_EQ(first->itemText(0), QStringLiteral("Primary"));
            auto* second = dialog.findChild<QComboBox*>(QString::number(S::kOrderIds[1][0]));
            EXPECT_FALSE(second->isEnabled());
            EXPECT_EQ(second->currentText(), QStringLiteral("None"));
            testsupport::screenshot(&dialog, QStringLiteral("hmrdll-dial-schedules"));
            dialog.findChild<QPushButton*>(QString::number(S::IDC_OK))->click();
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // The refused OK leaves the dialog open, so Cancel has to end it before the driver
            // returns its result.
            dialog.findChild<QPushButton*>(QString::number(S::IDC_CANCEL))->click();
            return dialog.result();
        });
        // The click returns only after the driver above has finished with the dialog, so its
        // driver can be replaced on the next line.
        ButtonOf(sheet, D::IDC_SCHEDULES)->click();
        pluginkit::SetModalDriver(sheetDriver);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_TRUE(messages().texts().contains(
        "All the three time periods must be configured for using dialing schedules.\nThe start times should be in "
        "ascending order."))
        << messages().texts().join('|').toStdString();
}

} // namespace
