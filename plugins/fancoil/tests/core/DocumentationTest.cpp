// The configuration summary of each module for a controller with its model catalogue's images, as
// ExpectedSummaries.h gives it.
#include "FamilyDocuments.h"
#include "FamilyFixture.h"
#include "ExpectedSummaries.h"

using fancoil::Model;

namespace {

class DocumentationTest : public fancoiltest::FamilyTest {
protected:
    QByteArray Written(Model model)
    {
        return testsupport::written([&](FILE* file) { fancoil::WriteDocumentation(Use(model), file); });
    }
};

TEST_F(DocumentationTest, EachModuleWritesItsSectionsInItsOrder)
{
    for (Model model : fancoiltest::kModels)
        EXPECT_EQ(Written(model), fancoiltest::ExpectedSummary(int(model))) << fancoiltest::NameOf(model);
}

} // namespace
