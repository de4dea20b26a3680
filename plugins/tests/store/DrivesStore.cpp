// The drive modules' configuration dialogs: the VFD's parameters with its advanced settings, and the
// TK VFD's one dialog, each stored by its OK.
#include "StoreTable.h"

#include "ControllerModels.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Host = plugintest::HostCallback<>;

constexpr int kOk = 4020;
constexpr int kAdvanced = 4015;
constexpr int kAdvancedDialog = 4021;

void Type(QDialog& dialog, int id, const char* text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
    EXPECT_NE(edit, nullptr) << id;
    if (edit)
        edit->setText(QLatin1String(text));
}

void Press(QDialog& dialog, int id)
{
    auto* button = dialog.findChild<QPushButton*>(QString::number(id));
    EXPECT_NE(button, nullptr) << id;
    if (button)
        button->click();
}

pluginkit::CallEntry Entry(storetable::StoreTable& t, const QString& name)
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(name));
    entry.callback = &Host::Notify;
    return entry;
}

// The dialog's OK as the session's store: kept when the dialog ended accepted; one the refusal kept
// open is left with its result, as Cancel would.
int StoreByOk(QDialog& shown, const storetable::Turn& turn)
{
    turn([&] { Press(shown, kOk); }, [&] { return shown.result() == QDialog::Accepted; });
    return shown.result();
}

// The plant of a row: the one drive, configured, whose store it is.
std::function<QString(storetable::StoreTable&)> OneDrive(const char* name, int type, int node, const char* neuronId)
{
    return [=](storetable::StoreTable& t) {
        t.Add(QLatin1String(name), type, node, 2, 1, QLatin1String(neuronId));
        return QString::fromLatin1(name);
    };
}

const bool kRegistered = storetable::AddRows({
    {"VfdParameters", ctype::VFD, OneDrive("VFD_1", ctype::VFD, 20, "04A5C1000801"),
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         t.ShowConfigurationThroughModule("Drivecfg", Entry(t, "VFD_1"), [&](QDialog& shown) {
             if (shown.objectName() == QString::number(kAdvancedDialog)) {
                 Type(shown, 4008, "5");
                 Type(shown, 4005, "12.5");
                 shown.findChild<QCheckBox*>(QStringLiteral("4013"))->click();
                 Press(shown, 1);
                 return shown.result();
             }
             Type(shown, 4013, "80");
             Type(shown, 4003, "1450");
             Press(shown, kAdvanced);
             return StoreByOk(shown, turn);
         });
     },
     7},
    {"TkvfdParameters", ctype::TKVFD, OneDrive("TK_1", ctype::TKVFD, 21, "04A5C1000802"),
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         t.ShowConfigurationThroughModule("TKVFD_Controller", Entry(t, "TK_1"), [&](QDialog& shown) {
             Type(shown, 4012, "40");
             Type(shown, 4005, "12.5");
             Type(shown, 4013, "80");
             Type(shown, 4003, "1450");
             shown.findChild<QCheckBox*>(QStringLiteral("1029"))->click();
             return StoreByOk(shown, turn);
         });
     },
     6},
});

} // namespace
