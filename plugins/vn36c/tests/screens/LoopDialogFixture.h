#pragma once
// The shipped sheet on the control-loops page, one element button pressed and its dialog worked by
// the test: what the loop dialogs' tests share.
#include "CCommandButton.h"
#include "CConfigImage.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLoopDialog.h"
#include "CVN36CPropertySheet.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace loopdialogs {

using Page = vn36c::CVN36CFlexLoops;

class LoopDialogs : public VN36CTest {
protected:
    // The shipped sheet on the control-loops page with loop 1 given a main sensor and the type; the
    // records are set up, then element `element` is pressed and `steps` work its dialog.
    void Open(int type, int element, const std::function<void(Page&)>& setUp,
              const std::function<int(vn36c::CVN36CLoopDialog&)>& steps, const std::function<void(Page&)>& after = {})
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config1"),
                   [&](pluginkit::CConfigImage& image) {
                       image.SetBits("Type", short(type));
                       image.SetWord("SensorIndex", 1);
                   });
        int dialogs = 0;
        Drive([&](QDialog& shown) {
            if (auto* dialog = dynamic_cast<vn36c::CVN36CLoopDialog*>(&shown)) {
                ++dialogs;
                return steps(*dialog);
            }
            auto* sheet = dynamic_cast<vn36c::CVN36CPropertySheet*>(&shown);
            if (!sheet)
                return shown.result();
            auto* page = static_cast<Page*>(sheet->Page(vn36c::page::ControlLoops));
            EXPECT_TRUE(sheet->SetActivePage(page));
            if (setUp)
                setUp(*page);
            pluginkit::CCommandButton* button = page->ElementButton(element);
            button->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(button, &enter);
            if (after)
                after(*page);
            return sheet->result();
        });
        EXPECT_EQ(vn36c::RunConfigurationScreen(context()), 0);
        EXPECT_EQ(dialogs, 1);
        pluginkit::SetModalDriver({});
    }
    template <class T = QLineEdit> static T* On(QDialog& dialog, int id)
    {
        T* control = dialog.findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    static void Press(QDialog& dialog, int id) { On<QPushButton>(dialog, id)->click(); }
    static void Type(QDialog& dialog, int id, const QString& text)
    {
        QLineEdit* edit = On(dialog, id);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

} // namespace loopdialogs
