#pragma once
// The configuration sheet of a module of the family and the protocol its pages share: the sheet
// reads the controller's images when it opens and stores the changed ones on OK and Apply; each page
// notes the Apply state when shown so that showing it never counts as a change, marks the sheet
// modified on a user's command, records whether leaving it validated, and saves on OK only when the
// last leaving validated and some page was modified.
#include "CConfigSheet.h"
#include "FamilyContext.h"
#include "ImageSource.h"
#include "PageCore.h"

#include <QString>
#include <QStringList>

namespace pluginkit {
class DataExchange;
}

namespace fancoil {

// The sheet's images as a page core asks for them: added to the sheet on first use.
class SheetImages : public ImageSource {
public:
    explicit SheetImages(pluginkit::CConfigSheet& sheet) : m_sheet(sheet) {}
    pluginkit::CConfigImage& Image(const QString& nvName) override { return m_sheet.AddNV(nvName); }

private:
    pluginkit::CConfigSheet& m_sheet;
};

class FamilySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    FamilySheet(FamilyContext& context, QString caption);

    FamilyContext& Context() const { return m_context; }
    ImageSource& Images() { return m_images; }
    void SaveSharedSelections();


protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;
    bool OnPagesApplied() override;

private:
    FamilyContext& m_context;
    SheetImages m_images;
    bool m_inOk = false;
};

// The message a page gets on F1 (it answers 1).
inline constexpr int WM_PAGEHELP = 0x405;

class FamilyPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    // notesApply: the page sets the sheet's modified flag to the Apply state when it is shown.
    FamilyPage(FamilySheet& sheet, PageKind kind, bool notesApply = true);

    FamilySheet& Family() const { return m_sheet; }
    FamilyContext& Ctx() const { return m_sheet.Context(); }
    ImageSource& Images() const { return m_sheet.Images(); }
    const Variant& V() const { return Ctx().variant(); }
    QString T(S key) const { return Ctx().Text(key); }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    // Builds the controls on the page's window.
    virtual void Build(QWidget* window) = 0;
    // The page's values from the images (the window exists, the controls are built).
    virtual void Open() {}
    // Every showing, before the members go into the controls.
    virtual void Activate() {}
    // After the members went into the controls: enabled states, labels.
    virtual void ShowState() {}
    // Leaving, after the exchange whatever its result.
    virtual void Leave() {}
    // OK with both flags set.
    virtual void Save() = 0;
    virtual void HelpOnPageMessage() {}

    // The page core's refusal after the members were taken: the range message, the focus on the edit.
    static void Refuse(pluginkit::DataExchange& dx, const Refusal& refusal);
    // A list shows a text: the first entry beginning with it; an empty text keeps the selection.
    static void ComboText(pluginkit::DataExchange& dx, int id, QString& text);
    void Fill(int comboId, const QStringList& entries);
    void SetEnabled(int id, bool enabled);
    void SetText(int id, const QString& text);

    // Builders: a drop-down list, an edit (digits only for whole numbers), a label.
    QWidget* List(int id);
    QWidget* Edit(int id, int decimals); // decimals < 0: digits only
    QWidget* Label(const QString& text, int id = -1);

    const PageInfo& m_info;

private:
    FamilySheet& m_sheet;
    bool m_notesApply;
};

// Runs the module's sheet for the context's controller; *changed as the export gives it back.
void RunConfigurationScreen(FamilyContext& context);

} // namespace fancoil
