#pragma once
// The progress bar that the download engines drive; the dialog hands its own in.
namespace flasher {

class CProgressBar {
public:
    virtual ~CProgressBar() = default;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetStep(int step) = 0;
    virtual void StepIt() = 0;
    virtual void SetPos(int position) = 0;
};

// None while no command runs; the engines then show no progress.
CProgressBar*& ProgressControl();

// Steps the bar when there is one.
void StepProgress();

} // namespace flasher
