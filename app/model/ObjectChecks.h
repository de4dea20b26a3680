#pragma once
// What the project, network, subnet and controller dialogs check before they change anything,
// written over the values they read, so that the checks run without a dialog. A check answers the
// refusal, with its message and the field it is about, or nothing when the values pass; the dialog
// shows the message and puts the focus where it wants.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace objchk {

enum class Field { None, Name, Id, Telephone, Host, Address, DomainId, Refresh, Failure };

struct Refusal {
    QString message;
    Field field = Field::None;
    unsigned icon = 0; // message-box flags
    bool namesField = false; // the dialog leads the message with the field's label (a range message)
    bool operator==(const Refusal&) const = default;
};
using Check = std::optional<Refusal>;

// Letters, digits, underscore and blank: the characters of project, network and subnet names.
bool IsNameCharacter(QChar c);
// The name fields' rule applied to a name made elsewhere (a file from outside): each character the
// fields refuse becomes "_", blanks at its ends go; an empty result is fallback. When one of taken has
// it already (letter case aside), "_2", "_3", ... is added.
QString NameByRule(const QString& name, const QStringList& taken, const QString& fallback);
// Whether the name passes the name fields' rule as it stands.
bool FollowsNameRule(const QString& name);

// The class library's range check of an integer field; value is set when it passes.
Check CheckInteger(const QString& text, long minimum, long maximum, Field field, int& value);
// The name of a new object, trimmed: emptyId when it is empty, takenId when one of the taken names
// is the same, letter case included.
Check CheckNewName(const QString& name, const QStringList& taken, int emptyId, int takenId);

// --- Projects ---
// Not starting or ending with a blank, name characters only, not empty once trimmed.
Check CheckProjectName(const QString& name);
// Refresh time 0-600 and failure-detect time 0-1023.
struct ProjectTimes {
    int refresh = 0;
    int failure = 0;
};
Check CheckProjectTimes(const QString& refresh, const QString& failure, ProjectTimes& times);

// --- Networks ---
// The characters a telephone number and a host name may hold are those of the shared functions.
Check CheckTelephoneNumber(const QString& number);
Check CheckHostName(const QString& host);
// An address with no field filled passes; a partly filled one, "0.0.0.0" and "255.255.255.255" do
// not.
Check CheckIPAddress(int filledFields, const QString& address);
// A domain id of Advanced Features: at most 8 characters (on saving), its leading digits 1 and more,
// and on saving at most 16777215.
Check CheckDomainId(const QString& id, bool saving);

// What New Network reads: the site id text, the name, the checked connection kind (0 telephone,
// 1 host name, 2 IP address) and the three connection fields.
struct NetworkEntry {
    QString siteId;
    QString name;
    int kind = 0;
    QString telephone;
    QString host;
    int ipFilledFields = 0;
    QString ip;
};
// Site id 0-32767, a new name, then the field of the checked kind (an empty telephone number passes).
Check CheckNewNetwork(const NetworkEntry& entry, const QStringList& networkNames, int& siteId);

// --- Subnets ---
struct SubnetEntry {
    QString name;
    int id = 0;
    bool operator==(const SubnetEntry&) const = default;
};
// Whether the project database holds the subnet id in the network already.
using SubnetIdTaken = std::function<bool(int id)>;
// The id field of Add Subnet (1-254) and Edit Subnet (1-255).
Check CheckSubnetId(const QString& text, bool adding, int& id);
// Add Subnet: a name no subnet of the network has (Field::Name), an id that is free (Field::Id).
Check CheckNewSubnet(const SubnetEntry& entry, const QStringList& subnetNames, const SubnetIdTaken& idTaken);
// Edit Subnet of the subnet old: a name; a changed name must be free (Field::Name), a changed id
// too (Field::Id). Unchanged values pass.
Check CheckSubnetChange(const SubnetEntry& old, const SubnetEntry& entry, const QStringList& subnetNames,
                        const SubnetIdTaken& idTaken);

// --- Controllers ---
// A controller name holds none of ~`!@#$%^&*()-+=\|{}[].,/'":;
bool IsControllerNameText(const QString& name);
// New Controller: name, subnet and type all given, the name not one of the network's controllers
// (Field::Name).
Check CheckNewController(const QString& name, const QString& subnet, const QString& typeName,
                         const QStringList& controllerNames);
// A controller name's characters (Field::Name).
Check CheckControllerNameText(const QString& name);
// Edit Controller renaming oldName: a name, its characters, not another controller's.
Check CheckControllerRename(const QString& oldName, const QString& name, const QStringList& controllerNames);

// Room in a subnet for one more controller: a network with a VN36B (or receiving its first) holds
// 121 in a subnet, else 120; at 61 a repeater is needed. messageId is 0 when there is nothing to say.
struct SubnetRoom {
    bool full = false;
    int messageId = 0;
    bool operator==(const SubnetRoom&) const = default;
};
SubnetRoom CheckSubnetRoom(int controllersInSubnet, int vn36bInNetwork, bool addingVn36b);

} // namespace objchk
