#pragma once
// Pages a test puts in the sheet in place of the placeholders: each step of the sheet's contract is
// the test's to answer, and a page may carry an edit and a list box to press keys in.
#include "CVN36CPropertySheet.h"
#include "SheetPages.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>

struct TestPageSteps {
    std::function<int()> read;
    std::function<void()> registerPoints;
    std::function<void()> registerReferences;
    std::function<int()> write;
    std::function<std::vector<vn36c::TablePoint>(int)> loopOutputs;
    std::function<std::uint16_t(int)> functionOutput;
    bool controls = false; // an edit (1001) and a list box (1002)
};

class CTestPage : public vn36c::CVN36CPage {
public:
    CTestPage(vn36c::CVN36CPropertySheet& sheet, int index, TestPageSteps steps)
        : CVN36CPage(sheet, index), m_steps(std::move(steps))
    {
    }
    int ReadFromDatabase() override { return m_steps.read ? m_steps.read() : 1; }
    void RegisterOwnPoints() override
    {
        if (m_steps.registerPoints)
            m_steps.registerPoints();
    }
    void RegisterPointReferences() override
    {
        if (m_steps.registerReferences)
            m_steps.registerReferences();
    }
    int WriteToDatabase() override { return m_steps.write ? m_steps.write() : 1; }
    std::vector<vn36c::TablePoint> GetConfiguredOutputs(int loop) override
    {
        return m_steps.loopOutputs ? m_steps.loopOutputs(loop) : std::vector<vn36c::TablePoint>{};
    }
    std::uint16_t GetFunctionOutputIndex(int function) override
    {
        return m_steps.functionOutput ? m_steps.functionOutput(function) : 0;
    }
    bool OnInitDialog() override
    {
        if (m_steps.controls) {
            auto* layout = new QVBoxLayout(Window());
            auto* edit = new QLineEdit(Window());
            edit->setObjectName("1001");
            auto* list = new QListWidget(Window());
            list->setObjectName("1002");
            list->addItems({"one", "two"});
            layout->addWidget(edit);
            layout->addWidget(list);
        }
        return CVN36CPage::OnInitDialog();
    }

private:
    TestPageSteps m_steps;
};

// The nine pages, those the map names with the test's steps, the others plain test pages.
inline vn36c::CVN36CPropertySheet::PageFactory TestPages(std::map<int, TestPageSteps> steps)
{
    return [steps](vn36c::CVN36CPropertySheet& sheet) {
        std::vector<std::unique_ptr<vn36c::CVN36CPage>> pages;
        for (int index = 0; index < vn36c::page::Count; ++index) {
            const auto found = steps.find(index);
            pages.push_back(
                std::make_unique<CTestPage>(sheet, index, found != steps.end() ? found->second : TestPageSteps{}));
        }
        return pages;
    };
}
