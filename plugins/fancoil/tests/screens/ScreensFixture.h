#pragma once
// The family's screens on the shared fixture: a module's sheet with its pages, built as the export
// builds it, and the user's hand on its controls.
#include "ConfigPages.h"
#include "FamilyFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace fancoiltest {

inline constexpr int kApply = 12321;

// A click on the sheet's button of that id.
inline void Press(QWidget& sheet, int id)
{
    QPushButton* button = sheet.findChild<QPushButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// The user picks the entry of that text in the list.
inline void Choose(QWidget& window, int id, const QString& text)
{
    auto* combo = window.findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The user types the text over the edit's.
inline void Type(QWidget& window, int id, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

class SheetTest : public FamilyTest {
protected:
    // The module's sheet over its controller, created, on its first page.
    fancoil::FamilySheet& Open(fancoil::Model model, int unitsIndex = 1)
    {
        pages.clear();
        sheet.reset();
        fancoil::FamilyContext& c = Use(model, unitsIndex);
        sheet = std::make_unique<fancoil::FamilySheet>(c, QStringLiteral("Configuration Screen For ") +
                                                               c.Controller().Controller_Name);
        pages = fancoil::MakeConfigPages(*sheet);
        for (const auto& page : pages)
            sheet->AddPage(page.get());
        sheet->CreateSheet();
        return *sheet;
    }
    // The page of that kind, shown.
    QWidget& Show(fancoil::PageKind kind)
    {
        const auto& list = context->variant().pages;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].kind == kind) {
                EXPECT_TRUE(sheet->SetActivePage(int(i)));
                return *pages[i]->Window();
            }
        ADD_FAILURE() << "no such page";
        return *sheet;
    }
    template <class P> P& Page(fancoil::PageKind kind)
    {
        const auto& list = context->variant().pages;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].kind == kind)
                return *static_cast<P*>(pages[i].get());
        throw std::logic_error("no such page");
    }
    void TearDown() override
    {
        pages.clear();
        sheet.reset();
        FamilyTest::TearDown();
    }

    std::unique_ptr<fancoil::FamilySheet> sheet;
    std::vector<std::unique_ptr<pluginkit::PropertyPage>> pages;
};

} // namespace fancoiltest
