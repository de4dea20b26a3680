#pragma once
// One page of the thermostat's sheet offscreen behind the General page, made active, with its
// controls found by id and the file dialogs it opens answered with a path.
#include "CGenPage.h"
#include "CK2410CSPropSheet.h"
#include "K2410Fixture.h"

#include <QFileDialog>

template <class Page> class K2410PageTest : public K2410Test {
protected:
    void TearDown() override
    {
        CloseSheet();
        K2410Test::TearDown();
    }
    void OpenSheet() { OpenSheet(context()); }
    void OpenSheet(k2410::CK2410Context& call)
    {
        CloseSheet();
        m_sheet = std::make_unique<k2410::CK2410CSPropSheet>(call, "Configuration Screen For RTU-1");
        m_general = std::make_unique<k2410::CGenPage>(*m_sheet);
        m_page = std::make_unique<Page>(*m_sheet);
        m_sheet->AddK2410Page(m_general.get());
        m_sheet->AddK2410Page(m_page.get());
        m_sheet->CreateSheet();
        m_sheet->SetActivePage(m_page.get());
    }
    void CloseSheet()
    {
        m_sheet.reset();
        m_page.reset();
        m_general.reset();
    }
    template <class T> T* Find(int id) { return m_sheet->findChild<T*>(QString::number(id)); }
    // Every file dialog from now on chooses the path.
    void ChooseFile(const QString& path)
    {
        Drive([path](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files)
                return int(QDialog::Rejected);
            files->selectFile(path);
            return int(QDialog::Accepted);
        });
    }

    std::unique_ptr<k2410::CK2410CSPropSheet> m_sheet;
    std::unique_ptr<k2410::CGenPage> m_general;
    std::unique_ptr<Page> m_page;
};
