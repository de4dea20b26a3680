#pragma once
// The parts of a VN36A's or VN36C's configuration the monitor's model pages need, which only its
// configuration file variables hold: read from the project when the project's copy is the one in
// the device, else from the device by file transfer. Failures are told through the sheet's teller
// (a message box in the program), never here.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace monitoring {

class CControllerDBListAndUpdate;

inline constexpr int kUserAttributes = 8;

class ControllerConfig {
public:
    using Teller = std::function<void(const QString& text)>;
    ControllerConfig(const CControllerDBListAndUpdate& controller, Teller tell);

    // Commissioned and "nciApplVer"'s Time1..Time4 alike in project and device; once true it stays.
    // A device that does not answer is told (13) and gives false.
    bool IsProjectCopyCurrent();
    // The file variable's image as hex text, from the project when its copy is current (the user
    // attributes then also from the project's records), else from the device at its own program
    // version: another tool's claim (94) or a read that fails or comes short (2) is told; false.
    bool ReadFileVariable(const QString& fvName, QString& hex);
    // The user attribute table of a VN36A or VN36C into UserAttributeTable(); true for other models.
    bool ReadUserAttributeTable();
    // The eight analog-input names and display units of the records 101 (VN36A) or 200 (VN36C);
    // true when exactly eight were taken.
    bool LoadUserAttributesFromProject();

    const QString& UserAttributeTable() const { return m_userAttrTable; }
    bool UserAttributesFromProject() const { return m_userAttrFromProject; }
    const std::array<QString, kUserAttributes>& UserAttributeNames() const { return m_userAttrName; }
    const std::array<int, kUserAttributes>& UserAttributeUnits() const { return m_userAttrUnit; }

private:
    const CControllerDBListAndUpdate& m_controller;
    Teller m_tell;
    bool m_projectCopyCurrent = false;
    bool m_userAttrFromProject = false;
    QString m_userAttrTable;
    std::array<QString, kUserAttributes> m_userAttrName;
    std::array<int, kUserAttributes> m_userAttrUnit{95, 95, 95, 95, 95, 95, 95, 95};
};

} // namespace monitoring
