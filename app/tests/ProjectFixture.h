#pragma once
// A started application with a private copy of the master catalogue and a folder for projects.
#include "AppTestSupport.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "TestSupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QTreeWidget>

class ProjectTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_EQ(Start(), 1);
    }

    CWorkspace& Workspace() { return m_app->Workspace(); }
    CCorvexGenericDatabase* Catalogue() { return Workspace().GenericDatabase(); }
    CProject* Current() { return Workspace().CurrentProject(); }

    // Creates and opens a project in the test folder.
    CProject* Create(const QString& name, int refresh = 55)
    {
        auto* project = new CProject(&Workspace());
        project->SetName(name);
        project->SetRefreshTime(&refresh);
        if (!Workspace().CreateProject(project, m_dir.file(name))) {
            delete project;
            return nullptr;
        }
        return project;
    }
    CProject* OpenProject(const QString& name)
    {
        auto* project = new CProject(&Workspace());
        if (!project->Open(name)) {
            delete project;
            return nullptr;
        }
        return project;
    }
    QVariant Value(const QString& sql, const QVariantList& binds = {})
    {
        return Current()->ProjectDatabase()->Scalar(sql, binds);
    }
    QStringList TreeTexts(QTreeWidgetItem* item) const
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
    CProjectTree* Tree() { return Workspace().ProjectTree(); }

    testsupport::TempDir m_dir;
};
