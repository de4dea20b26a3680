#pragma once
// The value controls of a monitor page: the numeric edit of an editable number (its keystroke,
// focus and range rules) and the drop-down of an editable enumeration.
#include "CatalogueRecords.h"
#include "PointValues.h"

#include <QComboBox>
#include <QLineEdit>

namespace pluginkit {
class PropertyPage;
}

namespace monitoring {

class CMonitorNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    CMonitorNumericEdit(pluginkit::PropertyPage& page, const MonitorPointInfo& point, QWidget* parent);

    void ShowValue(const MonitorNVInfo& entry);
    // The number written to the entry, the project and the device; false after its message.
    bool WriteValue(float value, MonitorNVInfo& entry);
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    const PointAccess::Numeric& Shown() const { return m_shown; }

    // Would the character be accepted with the text as it stands?
    bool Accepts(QChar c) const;
    // Leaving the edit towards that widget (the sheet's Exit skips the range check); false when the
    // range message was shown and the focus came back.
    bool Leave(QWidget* towards);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    pluginkit::PropertyPage& m_page;
    MonitorPointInfo m_point;
    PointAccess::Numeric m_shown;
    float m_lastShown = 0;
    bool m_bModified = false;
};

class CMonitorEnumCombo : public QComboBox {
    Q_OBJECT
public:
    CMonitorEnumCombo(pluginkit::PropertyPage& page, const MonitorPointInfo& point, QWidget* parent);

    void ShowValue(const MonitorNVInfo& entry);
    bool WriteValue(const QString& text, MonitorNVInfo& entry);
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

private:
    void OnSelectionChange();

    pluginkit::PropertyPage& m_page;
    MonitorPointInfo m_point;
    QString m_strLastShown;
    bool m_bModified = false;
};

} // namespace monitoring
