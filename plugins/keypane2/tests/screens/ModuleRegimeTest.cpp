// The module as the host calls it, in the regime of every module: freed after each call it stays
// mapped where it was loaded (what the widget kit keeps of it stays valid), and each call starts
// afresh from what the project stores, nothing of the call before left in it.
#include "core/KeypaneFixture.h"

#include "CKevSplash.h"
#include "PluginHost.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kSplash = 2;

// Where the file is mapped in the process: the start of each of its mappings.
QStringList Mappings(const char* file)
{
    QStringList found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos && path.compare(slash + 1, std::string::npos, file) == 0)
            found << QString::fromStdString(range.substr(0, range.find('-')));
    }
    return found;
}

class ModuleRegime : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        for (CController* each : Subnet(1)->Controllers())
            if (each->GetName() == QLatin1String(kKeypane))
                Current()->SetCurrentController(each);
        ASSERT_NE(Current()->CurrentController(), nullptr);
    }

    // Application Selection on the Keypane, as the host's command runs it; the steps work the sheet.
    void ShowSheet(const std::function<void(pluginkit::PropertySheet&)>& steps)
    {
        Drive([&](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            m_during = Mappings("Keypane2.so");
            steps(sheet);
            return sheet.result();
        });
        ShowApplicationSelection(ctype::Keypane2);
        pluginkit::SetModalDriver({});
    }
    static QWidget* SplashPage(pluginkit::PropertySheet& sheet)
    {
        EXPECT_TRUE(sheet.SetActivePage(kSplash));
        return sheet.GetPage(kSplash)->Window();
    }
    static QString FirstPreviewRow(QWidget* page)
    {
        auto* preview = page->findChild<QLabel*>(QString::number(keypane2::CKevSplash::IDC_PREVIEW1));
        return preview ? preview->text().trimmed() : QStringLiteral("<none>");
    }

    QStringList m_during; // where the module lay while the sheet showed
};

TEST_F(ModuleRegime, FreedTheModuleStaysMappedAndTheNextCallStartsAfresh)
{
    // A call that types a splash text and is cancelled; the text is copied, as a user may.
    QString typed;
    ShowSheet([&](pluginkit::PropertySheet& sheet) {
        sheet.show();
        QWidget* page = SplashPage(sheet);
        page->findChild<QRadioButton*>(QString::number(keypane2::CKevSplash::IDC_TEXT_KIND))->click();
        auto* edit = page->findChild<QLineEdit*>(QString::number(keypane2::CKevSplash::IDC_EDIT));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Lobby"));
        EXPECT_EQ(FirstPreviewRow(page), "Lobby");
        edit->selectAll();
        edit->copy();
        typed = edit->text();
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ASSERT_FALSE(m_during.isEmpty()) << "the sheet came from the module";
    EXPECT_EQ(messages().count(), 1) << "the change was asked about and given up";
    messages().clear();
    const QStringList first = m_during;
    EXPECT_EQ(Mappings("Keypane2.so"), first) << "freed, it stays where it was loaded, as every module";
    // The rest of the process goes on with what the call left: posted events, the clipboard, the
    // registered types.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), typed);
    for (int id = QMetaType::User; QMetaType::isRegistered(id); ++id)
        EXPECT_FALSE(QString::fromLatin1(QMetaType(id).name()).isEmpty()) << id;

    // The next call, in the same mapping, shows what the project stores: the cancelled text is gone.
    ShowSheet([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(FirstPreviewRow(SplashPage(sheet)), "Velmora");
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    EXPECT_EQ(m_during, first);

    // Other exports of it keep the one mapping: the restore chain's, and the test screen's message.
    EXPECT_EQ(Current()->UpdateKP2Devices(), 1);
    ShowScreenThroughModule(QStringLiteral("Keypane2"), pluginexports::ShowTestScreen, Keypane(), 0, {});
    EXPECT_EQ(messages().texts(), QStringList("Test screen not supported for Keypane 2.0"));
    EXPECT_EQ(Mappings("Keypane2.so"), first);
}

} // namespace
