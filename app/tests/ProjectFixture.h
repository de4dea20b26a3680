/*
 * Starts the application before each test and gives the tests short ways to its workspace and
 * project tree.
 */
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

class ProjectTest : public AppTest, public ProjectSteps<ProjectTest> {
protected:
    // The base is given this class as its parameter and needs friendship to reach the protected
    // members here.
    friend class ProjectSteps<ProjectTest>;

    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_EQ(Start(), 1);
    }

    CWorkspace& Workspace() { return m_app->Workspace(); }
    QStringList TreeTexts(QTreeWidgetItem* item) const
    {
        QStringList texts;
        // A null item gives an empty list, so a missing item reads like one without children.
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
    CProjectTree* Tree() { return m_app->ProjectTree(); }

    testsupport::TempDir m_dir;
};
