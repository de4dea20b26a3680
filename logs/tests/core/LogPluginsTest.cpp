// The plug-in the logs library calls for a controller type: the one of a model that reads logs.
#include "ControllerModels.h"
#include "LogPlugins.h"
#include "MessageRecorder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qenlogs {
namespace {

TEST(LogPlugins, AControllerTypeReadsItsLogsThroughItsOwnPluginAndOthersThroughNone)
{
    const struct {
        int type;
        const char* plugin; // the file's base name; empty: no plug-in
    } cases[] = {
        {ctype::VN36A, "HMRDLL"},
        {ctype::VN36C, "VN36CController"},
        {ctype::FCU, ""},
        {ctype::M5100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString path = LogPluginPath(c.type);
        EXPECT_EQ(path.isEmpty() ? QString() : QFileInfo(path).completeBaseName(), QString::fromLatin1(c.plugin));
    }

    // A model that reads no logs: the call is not made and the user hears once that it cannot be.
    platform::MessageRecorder boxes;
    int called = 0;
    using Fn = int (*)(int*);
    EXPECT_FALSE(CallLogPlugin<Fn>(ctype::FCU, "ReadLogsFromController", {}, &called));
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(called, 0);
}

} // namespace
} // namespace qenlogs
