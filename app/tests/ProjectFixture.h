#pragma once
// A started application with a private copy of the master catalogue and a folder for projects.
#include "AppTestSupport.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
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
    // Stores the network through the project and loads it again as the project's current network,
    // as the Open Network command does.
    CNetwork* StoreAndOpen(CNetwork& added)
    {
        EXPECT_EQ(Current()->AddNetwork(&added), 1);
        added.AddUniqueSubnetIDEntry();
        auto* network = new CNetwork(Current());
        network->Load(added.GetName(), 1);
        Current()->SetCurrentNetwork(network);
        return network;
    }
    // A network with its domain in entry 0, stored and opened.
    CNetwork* AddCurrentNetwork(const QString& name, int domain0Id, int domain0Length)
    {
        CNetwork added(Current());
        added.SetName(name);
        added.SetDomain0ID(domain0Id);
        added.SetDomain0Length(domain0Length);
        return StoreAndOpen(added);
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
