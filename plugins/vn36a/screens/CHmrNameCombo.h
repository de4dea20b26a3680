#pragma once
// The editable list of a page's numbered entries (exceptions, run-time logs, trends, bypass logs):
// picking an entry shows it on the page, typing renames the entry on show in the plug-in's name
// table. A typed name takes the kit's entry-name rule, what it leaves out told in a tip, so that the
// name record holds the name as shown. It is taken when the list is left, opened or another entry
// picked; a name in use is refused and the old one shown again.
#include <QComboBox>

#include <functional>
#include <span>

namespace pluginkit {
class PropertyPage;
}

namespace vn36a {

class CHmrContext;

class CHmrNameCombo : public QComboBox {
    Q_OBJECT
public:
    enum ListType : unsigned char { Exceptions = 7, RunTimes = 12, Trends = 13, BypassLogs = 14 };
    static constexpr int kNameLength = 18;

    // page: marked modified by the first keystroke; selected: the page's handler of a new selection.
    CHmrNameCombo(CHmrContext& context, pluginkit::PropertyPage* page, std::function<void()> selected,
                  QWidget* parent = nullptr);

    void SetListType(unsigned char type);
    unsigned char ListType() const { return m_type; }
    // The table's names again, the entry selected before selected again.
    void RefillList();
    // Takes the typed text as the name of the entry on show: 0 only when it was refused as a name in
    // use, 1 otherwise (nothing typed too).
    int ApplyEditedName();
    int EntryOnShow() const { return m_shown; }
    // Shows the entry again when the page refused to leave it for the one picked.
    void ReselectEntry(int index);
    bool IsEdited() const { return m_edited; }

    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::span<QString> Table() const;
    void OnActivated(int index);

    CHmrContext& m_context;
    pluginkit::PropertyPage* m_page;
    std::function<void()> m_selected;
    unsigned char m_type = 0;
    int m_shown = 0;
    bool m_edited = false;
    QString m_typed;
    bool m_reopening = false;
};

} // namespace vn36a
