/*
 * Open reads the stored schedules into the data object, builds the sheet on it and shows the
 * window. The helpers that click, type and choose look their widgets up in that sheet, so they
 * need Open first. Adding a global schedule and counting rows go straight to the database instead.
 * Since Open loads what is stored at that moment, tests put their records in before it.
 */
#pragma once
// The schedules sheet on a VN36B's loaded collections, its window built but not run, and helpers to
// act in it as the user does.
#include "CGlobalSchedule.h"
#include "CSchdulesProgSheet.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "ScheduleRules.h"
#include "VN36BPluginFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The acting helpers use ASSERT, which leaves only the helper: the test itself runs on after a
// failure there.
class SchedulesTest : public VN36BTest {
protected:
    void TearDown() override
    {
        // The sheet refers to the data, and the data was built on the base fixture's context, so
        // they go in this order.
        sheet.reset();
        data.reset();
        VN36BTest::TearDown();
    }
    // Loads the stored schedules and opens the sheet.
    void Open()
    {
        // On a second Open the old sheet must go before the assignment below deletes the data it
        // refers to.
        sheet.reset();
        data = std::make_unique<vn36b::CVN36BConfigData>(context);
        ASSERT_TRUE(data->LoadHolidays() && data->LoadTemporaries() && data->LoadWeeklies() &&
                    data->LoadGlobalSchedules() && data->LoadScheduleAssignments());
        sheet = std::make_unique<vn36b::CSchdulesProgSheet>(*data, context, "Global Schedule");
        sheet->CreateSheet();
        sheet->resize(1200, 760);
        sheet->show();
        // Lets the window be shown and laid out, since Click works from positions on the screen.
        QCoreApplication::processEvents();
    }
    vn36b::CGlobalSchedule& Page() { return *sheet->ConfigurePage(); }
    pluginkit::CTreeCtrl* Tree() { return Page().Tree(); }
    QTreeWidgetItem* Item(const QString& text)
    {
        // Searches all levels and takes the first match, so names used in a test should differ
        // from each other and from the roots.
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A click of the mouse on a tree item.
    void Click(const QString& text)
    {
        QTreeWidgetItem* item = Item(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // The rectangle is in viewport coordinates, which is also where an item view takes its
        // mouse events; scrolling first brings the item into that area.
        Tree()->scrollToItem(item);
        const QRect rect = Tree()->visualItemRect(item);
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList Roots()
    {
        QStringList roots;
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
            roots << Tree()->topLevelItem(i)->text(0);
        return roots;
    }
    QStringList Children(const QString& root)
    {
        QStringList children;
        if (QTreeWidgetItem* item = Item(root))
            for (int i = 0; i < item->childCount(); ++i)
                children << item->child(i)->text(0);
        return children;
    }
    template <class T> T* Control(const char* editor, const char* id)
    {
        // The editor is looked up first because editors share control ids, as 226 is in both 222
        // and 223. The result is null when the editor or a control of type T is not found.
        QWidget* window = sheet->findChild<QWidget*>(editor);
        return window ? window->findChild<T*>(id) : nullptr;
    }
    void Press(const char* editor, const char* id)
    {
        QPushButton* button = Control<QPushButton>(editor, id);
        ASSERT_NE(button, nullptr) << editor << "/" << id;
        button->click();
    }
    // Types into an edit as the user does.
    void Type(const char* editor, const char* id, const QString& text)
    {
        QLineEdit* edit = Control<QLineEdit>(editor, id);
        ASSERT_NE(edit, nullptr) << editor << "/" << id;
        // The selection makes the typed text replace the old one. An empty text types nothing and
        // leaves the edit as it was.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Chooses a list entry as the user does.
    void Choose(const char* editor, const char* id, const QString& text)
    {
        QComboBox* list = Control<QComboBox>(editor, id);
        ASSERT_NE(list, nullptr) << editor << "/" << id;
        // Matches the whole text, including any space at its end.
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is sent by hand.
        emit list->activated(index);
    }
    // An event row of an editor's event grid.
    void SetEvent(const char* editor, int row, const QString& time, int mode)
    {
        auto* grid = Control<pluginkit::CSpreadSheet>(editor, "1046");
        ASSERT_NE(grid, nullptr);
        // Row and column select the cell that the next call writes: column 2 takes the time as
        // text, column 3 the mode as an index into its list.
        grid->SetRow(row);
        grid->SetCol(2);
        grid->SetText(time);
        grid->SetCol(3);
        grid->SetListIndex(mode);
    }
    void AddGlobal(int key, int type, std::initializer_list<int> weeklies, std::initializer_list<int> holidays = {},
                   std::initializer_list<int> temporaries = {})
    {
        CGlobalScheduleConfig schedule;
        schedule.nGlobalSchedID = key;
        schedule.szGlobalScheduleName = QString("G%1").arg(key);
        schedule.nGlobalSchedType = type;
        // Each list fills its array from the front and the remaining places keep their defaults; a
        // list must not be longer than its array.
        int i = 0;
        for (int weekly : weeklies)
            schedule.WeeklyMap[i++] = {weekly, 1, 1};
        i = 0;
        for (int holiday : holidays)
            schedule.nHolidayArrayIndex[i++] = holiday;
        i = 0;
        for (int temporary : temporaries)
            schedule.nTemporaryArrayIndex[i++] = temporary;
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
    }
    int Rows(const QString& table) { return Db().Scalar(QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(); }

    // Declared before the sheet, so that it is also destroyed after it.
    std::unique_ptr<vn36b::CVN36BConfigData> data;
    std::unique_ptr<vn36b::CSchdulesProgSheet> sheet;
};
