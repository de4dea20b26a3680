// The notice that lists the VN36A controllers whose auxiliary-heat loops the engineer should verify.
#include "RepairFixture.h"

using repairtest::Image;

namespace {

const QString kLog = QStringLiteral("auxheat.log");

class AuxiliaryHeatNotice : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
    }
    void StoreLoop(const ControllerData& controller, int loop, int type, int modStage)
    {
        StoreFV(controller,
                Image(ctype::VN36A, QStringLiteral("Flex_ThermSt_Config%1").arg(loop))
                    .Byte("Type", type)
                    .Byte("ModStage", modStage));
    }
    QByteArray Log()
    {
        QFile file(platform::logFilePath(kLog));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(AuxiliaryHeatNotice, QualifyingControllersAreListedOnceUnderOneHeader)
{
    const ControllerData first = AddController(10, "HMR_1", ctype::VN36A);
    StoreLoop(first, 1, 6, 0); // not modulating
    StoreLoop(first, 2, 6, 1);
    // A controller name longer than its column is written in full.
    const ControllerData second = AddController(11, "BUILDING_MANAGER_OF_WEST_WING", ctype::VN36A);
    StoreLoop(second, 1, 6, 1);
    StoreLoop(second, 5, 6, 1);
    // The controller after one whose loop qualified has no loop images at all: it is not listed.
    AddController(12, "HMR_3", ctype::VN36A);
    const ControllerData other = AddController(13, "HMR_4", ctype::VN36A);
    StoreLoop(other, 1, 5, 1); // modulating, but another type

    EXPECT_EQ(m_project->ReportAuxiliaryHeatLoops(kLog), 1);

    EXPECT_EQ(Log(),
              QByteArray("\nPlease verify the Auxiliary Heat Output and Reverse Valve Output of the control loop "
                         "configurations\n\r\n"
                         "in the following Vireon 36A controllers.\n\r\n"
                         "Network Name                        Controller Name\n\n\r\n"
                         "Net                               HMR_1             \n\r\n"
                         "Net                               BUILDING_MANAGER_OF_WEST_WING\n\r\n"));
}

TEST_F(AuxiliaryHeatNotice, NothingIsWrittenWhenNoLoopQualifies)
{
    const ControllerData hmr = AddController(10, "HMR_1", ctype::VN36A);
    StoreLoop(hmr, 1, 6, 0);
    StoreLoop(hmr, 2, 2, 1);

    EXPECT_EQ(m_project->ReportAuxiliaryHeatLoops(kLog), 1);
    EXPECT_FALSE(QFile::exists(platform::logFilePath(kLog)));
}

} // namespace
