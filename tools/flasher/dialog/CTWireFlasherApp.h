#pragma once
// The program: runs the main dialog modally and ends when it closes.
namespace flasher {

class CTWireFlasherApp {
public:
    // Clears the port tables and the progress control.
    CTWireFlasherApp();
    // Returns the program's exit code.
    int InitInstance();
};

} // namespace flasher
