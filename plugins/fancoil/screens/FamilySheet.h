#pragma once
// The configuration sheet of a module of the family and what its pages share beyond the kit's page:
// the sheet reads the controller's images when it opens and stores, on OK and Apply, what its pages
// save and the changed images in one store; a page notes the Apply state when shown as the family's
// modified flag, sets that flag on a user's command, and saves only when its window was made, the last
// leaving validated and some page was modified, so that every page with a window saves once any page
// changed.
#include "CConfigSheet.h"
#include "CPluginPage.h"
#include "FamilyContext.h"
#include "PageCore.h"

#include <QString>
#include <QStringList>

namespace pluginkit {
class DataExchange;
}

namespace fancoil {

class FamilySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    FamilySheet(FamilyContext& context, QString caption);

    FamilyContext& Context() const { return m_context; }
    void SaveSharedSelections();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;
    bool OnPagesApplied() override;

private:
    FamilyContext& m_context;
    bool m_inOk = false;
};

// The message a page gets on F1 (it answers 1).
inline constexpr int WM_PAGEHELP = 0x405;

class FamilyPage : public pluginkit::CPluginPageOf<FamilySheet> {
    Q_OBJECT
public:
    // notesApply: the page sets the sheet's modified flag to the Apply state when it is shown.
    FamilyPage(FamilySheet& sheet, PageKind kind, bool notesApply = true);

    const Variant& V() const { return Context().variant(); }
    QString T(S key) const { return Context().Text(key); }

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    // Builds the controls on the page's window.
    virtual void Build(QWidget* window) = 0;
    virtual void HelpOnPageMessage() {}
    // OK with both the last leaving check and the family's modified flag set.
    bool MayStore() const override;
    // The page's part of the sheet's store, run only when it may store; false refuses the store.
    bool StorePage() override = 0;
    void KeepApplyState(bool applyEnabled) override;
    QString HelpFile() const override;

    // The page core's refusal after the members were taken: the range message, the focus on the edit.
    static void Refuse(pluginkit::DataExchange& dx, const Refusal& refusal);
    // A list shows a text: the first entry beginning with it; an empty text keeps the selection.
    static void ComboText(pluginkit::DataExchange& dx, int id, QString& text);
    void Fill(int comboId, const QStringList& entries);
    void SetText(int id, const QString& text);

    // Builders: a drop-down list, an edit (digits only for whole numbers), a label.
    QWidget* List(int id);
    QWidget* Edit(int id, int decimals); // decimals < 0: digits only
    QWidget* Label(const QString& text, int id = -1);

    const PageInfo& m_info;

private:
    bool m_notesApply;
};

// Runs the module's sheet for the context's controller; *changed as the export gives it back.
void RunConfigurationScreen(FamilyContext& context);

} // namespace fancoil
