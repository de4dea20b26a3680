// The VN36B modes of the Commission Controllers dialog against the simulated VN36B over loopback
// HTTPS: the VN36B of the network commissioned and uploaded, and an upload the device refuses given
// back to the Available list.
#include "CCommissionControllersDlg.h"
#include "VN36BFixture.h"

#include <QListWidget>

using Dlg = CCommissionControllersDlg;

namespace {

class CommissionVN36BDlgTest : public vn36btest::VN36BProjectTest {
protected:
    // The dialog of that mode run on every controller it offers.
    QString RunAll(std::uint8_t mode, QStringList* availableAfter = nullptr)
    {
        Dlg dialog(mode);
        dialog.OnInitDialog();
        auto* available = dialog.findChild<QListWidget*>("1009");
        EXPECT_EQ(available->count(), 1);
        EXPECT_EQ(available->item(0)->text(), "VN36B_1") << "only the network's VN36B";
        dialog.OnAddAll();
        dialog.OnStart();
        if (availableAfter) {
            availableAfter->clear();
            for (int row = 0; row < available->count(); ++row)
                *availableAfter << available->item(row)->text();
        }
        return dialog.StatusWindowText();
    }
};

} // namespace

TEST_F(CommissionVN36BDlgTest, TheVN36BIsCommissionedAndUploadedAndARefusedUploadComesBack)
{
    testsupport::messages().clear();
    std::size_t from = RequestCount();
    EXPECT_EQ(RunAll(Dlg::CommissionVN36BMode), " VN36B_1 Commissioned\r\n")
        << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_TRUE(Has(Codes(from), vn36btest::kSchedulesDownload));
    EXPECT_EQ(m_vn36b->GetConfigState(), 2);

    from = RequestCount();
    QStringList available;
    EXPECT_EQ(RunAll(Dlg::UploadVN36BMode, &available), " VN36B_1 Configuration Uploaded\r\n")
        << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_TRUE(Has(Codes(from), vn36btest::kAlarmsUpload) && Has(Codes(from), vn36btest::kSchedulesUpload));
    EXPECT_TRUE(available.isEmpty());

    device.inspect([](vn36bsim::SimController& c) { c.refusedCodes.insert(vn36btest::kTrendsUpload); });
    EXPECT_EQ(RunAll(Dlg::UploadVN36BMode, &available),
              " VN36B_1 Configuration Not Uploaded: Uploading of Vireon36B configuration failed. Invoke Create Network "
              "option to fetch the latest controller information and then try uploading Vireon36B configuration.\r\n");
    EXPECT_EQ(available, QStringList{"VN36B_1"}) << "given back to the Available list";
    EXPECT_EQ(g_nBatchRunActive, 0);
}
