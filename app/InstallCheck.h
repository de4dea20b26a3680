#pragma once
// The check of an installed copy ("Lumetra --check-install"): after the usual start-up the program
// makes a new project in the user's data folder, a network with a subnet and a controller in it, closes
// the project and ends. Message boxes are written to the error output instead of shown.
class CTestApp;

// 0 when every step went through; 1 after the step that failed was written to the error output.
int RunInstallCheck(CTestApp& app);
