// Every Help the plug-ins' screens offer, pressed as a user presses it, through the shipped modules:
// each page of a configuration sheet and each Help button of a device screen opens a help page of
// its own (the keyword is in a keyword map of the program's help folder).
//
// A new plug-in is one more row of the shipped modules (ShippedScreens.h: its module, its model and the
// screens it exports) and its pages with a "<name>.keywords" map in its family's help/ folder
// (lumetra_help_pages).
#include "Help.h"
#include "PluginExports.h"
#include "PluginFixture.h"
#include "PropertySheet.h"
#include "SheetIds.h"
#include "ShippedScreens.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using shipped::ModuleScreens;
const std::vector<ModuleScreens>& kModules = shipped::Modules();

// Presses every Help the dialog offers: on each page of a sheet, else each Help button.
int PressEveryHelp(QDialog& dialog)
{
    if (auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog)) {
        for (int page = 0; page < sheet->GetPageCount(); ++page) {
            if (!sheet->SetActivePage(page))
                break;
            if (QPushButton* help = sheet->Button(pluginkit::IDHELP_BUTTON); help && help->isEnabled())
                help->click();
        }
        return int(QDialog::Rejected);
    }
    static const QRegularExpression helpText(QStringLiteral("^&?Help$"));
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (helpText.match(button->text()).hasMatch() && button->isEnabled())
            button->click();
    return int(QDialog::Rejected);
}

QString Neuron(int node)
{
    return QStringLiteral("04A5C10001%1").arg(node, 2, 10, QLatin1Char('0'));
}

class HelpWalk : public plugintest::PluginTest {
protected:
    plugintest::Site SiteKind() const { return plugintest::Site::InProcess; }
    // A device of each model on the channel, so that its screens open.
    static QByteArray SiteText()
    {
        QByteArray text;
        for (int i = 0; i < int(kModules.size()); ++i)
            text += QStringLiteral("device D%1 type=%2 neuron=%3 state=4 domain=123456 subnet=1 node=%1\n")
                        .arg(10 + i)
                        .arg(kModules[size_t(i)].type)
                        .arg(Neuron(10 + i))
                        .toLatin1();
        return text;
    }
};

TEST_F(HelpWalk, EveryHelpOfEveryScreenOpensAPageOfItsOwn)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, SiteText()));
    for (int i = 0; i < int(kModules.size()); ++i) {
        const ModuleScreens& m = kModules[size_t(i)];
        SCOPED_TRACE(m.module);
        const QString name = QStringLiteral("D%1").arg(10 + i);
        ASSERT_NE(Add(name, m.type, 10 + i, 0, 1, Neuron(10 + i)), nullptr);
        const qsizetype before = HelpCalls().size();
        ShowConfigurationThroughModule(QLatin1String(m.module), plugintest::HostEntry(Record(name)), PressEveryHelp);
        EXPECT_GT(HelpCalls().size(), before) << "the configuration sheet has help";
        for (const char* screen : m.screens) {
            const qsizetype shown = HelpCalls().size();
            ShowScreenThroughModule(QLatin1String(m.module), screen, Record(name), 0, PressEveryHelp);
            EXPECT_GT(HelpCalls().size(), shown) << screen << " has help";
        }
        QStringList missing;
        for (const QString& call : HelpCalls().mid(before))
            if (!platform::helpTopic(call.section(QLatin1Char('|'), 0, 0), call.section(QLatin1Char('|'), 1)).own)
                missing << call;
        EXPECT_EQ(missing, QStringList{});
    }
}

} // namespace
