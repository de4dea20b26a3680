#pragma once
// A combo box whose selection by text picks the item equal to the whole text (letter case ignored)
// rather than the first item that begins with it. What happens without such an item differs between
// the pages that use it:
//  - KeepSelection: nothing is selected anew and the call answers -1 (the point lists);
//  - PrefixFallback: the ordinary selection of the first item that begins with the text (the name
//    lists). These lists also refuse a space while their text is empty, and carry a flag their owner
//    sets around calls that must not show messages.
#include "CComboBox.h"

namespace pluginkit {

class CExactMatchComboBox : public CComboBox {
    Q_OBJECT
public:
    enum class NoMatch { KeepSelection, PrefixFallback };

    explicit CExactMatchComboBox(NoMatch rule = NoMatch::KeepSelection, QWidget* parent = nullptr);

    int SelectString(int startAfter, const QString& text) override;
    NoMatch Rule() const { return m_rule; }

    void SetMessageSuppressed(bool suppressed) { m_messageSuppressed = suppressed; }
    bool IsMessageSuppressed() const { return m_messageSuppressed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool RefusesKey(const QKeyEvent* event) const;

    NoMatch m_rule;
    bool m_messageSuppressed = false;
};

} // namespace pluginkit
