/*
 * Validates what the project, network, subnet and controller dialogs read, answering with a
 * Refusal or an empty optional. Larger checks chain smaller ones and return the first refusal, so
 * the order of the steps decides which message comes back. No state is kept between calls: names
 * in use arrive as lists and the subnet id lookup as a callback. Numbers come back through
 * reference parameters, which may already be written when a later step refuses.
 */
#include "ObjectChecks.h"

#include "DialogStrings.h"
#include "MessageBox.h"
#include "SharedFunctions.h"
#include "strings.h"

#include <algorithm>

namespace objchk {

namespace {

Refusal refusal(int messageId, Field field = Field::None, unsigned icon = 0)
{
    return {dlgstr::text(messageId), field, icon};
}

// The value of the leading digits; 0 when there are none.
long leadingValue(const QString& text, long ceiling)
{
    // The loop ends at the first value above the ceiling. With CheckDomainId's ceiling of
    // 167772150 the value can reach at most 1677721509, which still fits a 32-bit long.
    long value = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > ceiling)
            break; // already out of range; keeps the number small
    }
    return value;
}

// Tilde first, the minus sign a second time at the end.
const QString forbiddenNameCharacters = QStringLiteral("~`!@#$%^&*()-+=\\|{}[].,/'\":;-");

} // namespace

bool IsNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == ' ';
}

bool FollowsNameRule(const QString& name)
{
    // all_of is true for an empty range, so the isEmpty test is what refuses an empty name.
    return name == name.trimmed() && !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), IsNameCharacter);
}

QString NameByRule(const QString& name, const QStringList& taken, const QString& fallback)
{
    QString ruled;
    // Replacing comes before trimming: a leading tab becomes "_" and stays, while blanks at the
    // ends are cut, so "/Lab 1 " gives "_Lab 1".
    for (QChar c : name)
        ruled += IsNameCharacter(c) ? c : QChar(u'_');
    ruled = ruled.trimmed();
    if (ruled.isEmpty())
        ruled = fallback;
    QString free = ruled;
    // Each candidate is built from ruled, so suffixes do not pile up: with "lab" and "LAB_2"
    // taken, "Lab" becomes "Lab_3". The fallback can get a suffix too, but its characters are not
    // filtered.
    for (int n = 2; taken.contains(free, Qt::CaseInsensitive); ++n)
        free = ruled + QStringLiteral("_%1").arg(n);
    return free;
}

Check CheckInteger(const QString& text, long minimum, long maximum, Field field, int& value)
{
    bool ok = false;
    const long number = text.trimmed().toLong(&ok);
    // toLong clears ok for empty text, trailing letters and numbers too large for a long, so these
    // get the same range message as 601 in a 0-600 field. A refusal leaves value untouched.
    if (!ok || number < minimum || number > maximum)
        return Refusal{dlgstr::integerRangeMessage(minimum, maximum), field, platform::MB_ICONWARNING, true};
    value = int(number);
    return std::nullopt;
}

Check CheckNewName(const QString& name, const QStringList& taken, int emptyId, int takenId)
{
    // The caller's string keeps its blanks, so whoever stores the name must trim it again.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return refusal(emptyId);
    if (taken.contains(trimmed, Qt::CaseSensitive))
        return refusal(takenId, Field::Name);
    return std::nullopt;
}

Check CheckProjectName(const QString& name)
{
    if (!name.isEmpty()) {
        // IsNameCharacter accepts blanks, so the ends need their own test. A name of blanks alone
        // is refused here; the message for an empty name is left to the empty string.
        if (name.front() == ' ' || name.back() == ' ')
            return refusal(dlgstr::EDIT_PROJECT_NAME_SPACE);
        for (QChar c : name)
            if (!IsNameCharacter(c))
                return refusal(dlgstr::EDIT_PROJECT_NAME_CHARS);
    }
    if (name.trimmed().isEmpty())
        return refusal(dlgstr::PROJECT_NAME_EMPTY);
    return std::nullopt;
}

Check CheckProjectTimes(const QString& refresh, const QString& failure, ProjectTimes& times)
{
    // When the failure time is refused, times.refresh is already set; use times only after both
    // have passed.
    if (Check check = CheckInteger(refresh, 0, 600, Field::Refresh, times.refresh))
        return check;
    return CheckInteger(failure, 0, 1023, Field::Failure, times.failure);
}

Check CheckTelephoneNumber(const QString& number)
{
    // IsValidPhoneNumber trims its argument in place. The copy spares the caller's text and shows
    // afterwards whether it held anything but whitespace, which picks the message.
    QString trimmed = number;
    if (IsValidPhoneNumber(trimmed))
        return std::nullopt;
    return Refusal{LoadString(trimmed.isEmpty() ? IDS_PHONE_ONLY_SPACES : IDS_PHONE_INVALID), Field::Telephone,
                   platform::MB_ICONERROR};
}

Check CheckHostName(const QString& host)
{
    QString trimmed = host;
    if (IsValidHostName(trimmed))
        return std::nullopt;
    return Refusal{LoadString(IDS_HOST_INVALID), Field::Host, platform::MB_ICONERROR};
}

Check CheckIPAddress(int filledFields, const QString& address)
{
    if (filledFields == 0)
        return std::nullopt;
    if (filledFields < 4 || address == QLatin1String("0.0.0.0") || address == QLatin1String("255.255.255.255"))
        return refusal(dlgstr::INVALID_IP_ADDRESS, Field::Address);
    return std::nullopt;
}

Check CheckDomainId(const QString& id, bool saving)
{
    constexpr int maxCharacters = 8;
    constexpr long minimum = 1;
    constexpr long maximum = 16777215;
    if (saving && id.size() > maxCharacters)
        return Refusal{dlgstr::maxCharactersMessage(maxCharacters), Field::DomainId, platform::MB_ICONWARNING, true};
    // Eight characters still allow 99999999, so the maximum needs its own test. Before saving,
    // "16777216" passes and "12ab" counts as 12; "abc" gives 0 and is refused either way.
    const long value = leadingValue(id, maximum * 10);
    if (value < minimum || (saving && value > maximum))
        return Refusal{dlgstr::valueRangeMessage(minimum, maximum), Field::DomainId, platform::MB_ICONWARNING, true};
    return std::nullopt;
}

Check CheckNewNetwork(const NetworkEntry& entry, const QStringList& networkNames, int& siteId)
{
    if (Check check = CheckInteger(entry.siteId, 0, 32767, Field::Id, siteId))
        return check;
    if (Check check =
            CheckNewName(entry.name, networkNames, dlgstr::INVALID_NETWORK_NAME, dlgstr::NETWORK_NAME_TAKEN))
        return check;
    switch (entry.kind) {
    case 0:
        // The empty number is let through here because CheckTelephoneNumber would refuse it.
        return entry.telephone.isEmpty() ? std::nullopt : CheckTelephoneNumber(entry.telephone);
    case 1:
        return CheckHostName(entry.host);
    default:
        return CheckIPAddress(entry.ipFilledFields, entry.ip);
    }
}

Check CheckSubnetId(const QString& text, bool adding, int& id)
{
    return CheckInteger(text, 1, adding ? 254 : 255, Field::Id, id);
}

Check CheckNewSubnet(const SubnetEntry& entry, const QStringList& subnetNames, const SubnetIdTaken& idTaken)
{
    if (Check check = CheckNewName(entry.name, subnetNames, dlgstr::NO_SUBNET_NAME, dlgstr::SUBNET_NAME_TAKEN))
        return check;
    // The lookup comes last, so idTaken is not called when the name is refused.
    if (idTaken(entry.id))
        return refusal(dlgstr::DUPLICATE_SUBNET_ID_ADD, Field::Id);
    return std::nullopt;
}

Check CheckSubnetChange(const SubnetEntry& old, const SubnetEntry& entry, const QStringList& subnetNames,
                        const SubnetIdTaken& idTaken)
{
    const QString name = entry.name.trimmed();
    if (name.isEmpty())
        return refusal(dlgstr::NO_SUBNET_NAME);
    // An unchanged name is not looked up, so subnetNames may include the subnet's own name. Going
    // from "lab" to "Lab" counts as a change.
    if (name != old.name && subnetNames.contains(name, Qt::CaseSensitive))
        return refusal(dlgstr::SUBNET_NAME_TAKEN, Field::Name);
    if (entry.id != old.id && idTaken(entry.id))
        return refusal(dlgstr::DUPLICATE_SUBNET_ID_EDIT, Field::Id);
    return std::nullopt;
}

bool IsControllerNameText(const QString& name)
{
    // This tests against refused characters, where IsNameCharacter lists accepted ones: an
    // accented letter passes here and fails there. Empty text passes too.
    for (QChar c : name)
        if (forbiddenNameCharacters.contains(c))
            return false;
    return true;
}

Check CheckNewController(const QString& name, const QString& subnet, const QString& typeName,
                         const QStringList& controllerNames)
{
    const QString trimmed = name.trimmed();
    // One message covers all three missing values, so it names no field. The characters of the
    // name are left to CheckControllerNameText.
    if (trimmed.isEmpty() || subnet.isEmpty() || typeName.isEmpty())
        return refusal(dlgstr::INCOMPLETE_CONTROLLER_INFO);
    if (controllerNames.contains(trimmed))
        return refusal(dlgstr::CONTROLLER_NAME_TAKEN, Field::Name);
    return std::nullopt;
}

Check CheckControllerNameText(const QString& name)
{
    if (IsControllerNameText(name))
        return std::nullopt;
    return refusal(dlgstr::INVALID_DEVICE_NAME, Field::Name);
}

Check CheckControllerRename(const QString& oldName, const QString& name, const QStringList& controllerNames)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return refusal(dlgstr::CONTROLLER_NAME_EMPTY);
    if (Check check = CheckControllerNameText(trimmed))
        return check;
    if (trimmed != oldName && controllerNames.contains(trimmed))
        return refusal(dlgstr::CONTROLLER_NAME_TAKEN, Field::Name);
    return std::nullopt;
}

SubnetRoom CheckSubnetRoom(int controllersInSubnet, int vn36bInNetwork, bool addingVn36b)
{
    // A full subnet is refused also when it somehow holds more than its limit.
    if (vn36bInNetwork == 1 || (addingVn36b && vn36bInNetwork == 0)) {
        // The first VN36B brings its own limit with it: in a network without one, a subnet of 120
        // controllers has room for a VN36B but is full for another type.
        if (controllersInSubnet >= 121)
            return {true, dlgstr::SUBNET_FULL_WITH_VN36B};
        // Tested for equality, so the repeater message comes at 61 and not again at 62; full stays
        // false.
        if (controllersInSubnet == 61)
            return {false, dlgstr::REPEATER_NEEDED_WITH_VN36B};
    } else if (vn36bInNetwork == 0) {
        if (controllersInSubnet >= 120)
            return {true, dlgstr::SUBNET_FULL};
        if (controllersInSubnet == 61)
            return {false, dlgstr::REPEATER_NEEDED};
    }
    return {};
}

} // namespace objchk
