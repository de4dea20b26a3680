#pragma once
// The plant controller's end-to-end tests: the device as it leaves the factory (its configuration
// files at their lengths), configured as a user configures it on the shipped module's sheet, saved
// with OK, commissioned by the program and the project's images compared with what the device holds.
#include "VN36CFixture.h"

#include <QByteArray>
#include <QString>

class PlantEndToEnd : public VN36CTest {
protected:
    static QByteArray FactoryDevice()
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n";
    }
    QByteArray SiteText() const override { return FactoryDevice(); }

    int Commission()
    {
        messages().clear();
        return m_vn36c->Commission(1, 0);
    }
    // A file variable's image as the project stores it.
    QByteArray Project(const QString& fv) { return QByteArray::fromHex(FV(fv).toLatin1()); }
    // How many file variables the project holds marked as changed since the last download.
    int ChangedImages();

    // Each through the shipped module's sheet, saved with OK; what the save stored is checked.
    // A PT3000 outdoor temperature on input 1, a digital input on 2, a renamed voltage input on 3.
    void ConfigureAnalogInputs();
    // Two counters (inputs 1 and 6), a contact with its state unit and occupancy (2), a pulse meter
    // with its kWh per pulse (4); an analog and a digital output in the same save.
    void ConfigureDigitalInputs();
    // Set points 1 and 5 on the grid, start/stop loop 2 on digital output 3 with its times.
    void ConfigureSetpointsAndStartStopLoop();
    // Logic loop 4 as an earlier save left it, renamed, its OR and ACDO blocks changed in their dialogs.
    void ConfigureLogicLoop();
    // Control loop 3 as an earlier save left it (a modulating primary output, two staged outputs of
    // the first sequence, the auxiliary output), renamed and given its override priority.
    void ConfigureControlLoop();
};
