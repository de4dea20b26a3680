#pragma once
// "Time_Of_Day_Schedule" as the schedules page moves it: eight schedule images of 233 bytes (466 hex
// digits) one after the other, schedule 1 first. The page never decodes an image field by field; it
// cuts the text, hands one image at a time to the schedule control and joins them again.
//
// One image: two leading bytes carried through, the header (3 special days, 2 temporary schedules,
// 6 events a day), ten day rows of six events (hour, minute, state), then the two temporary schedules.
//
//     ScheduleImages images = ReadScheduleImages(hex, &problem);  // bad text: the default, and why
//     control.SetWholeSchedule(ShownImage(images[k]), 0);
//     images[k] = control.GetWholeSchedule(0);
//     fv.SetHex(JoinScheduleImages(images));
#include "VN36A.h"

#include <QString>

#include <array>

namespace vn36a {

inline constexpr int kScheduleImageDigits = 466;
inline constexpr int kScheduleTextDigits = kScheduleImageDigits * models::vn36a::kSchedules;
// Bytes 2-4: special days, temporary schedules, events a day.
inline constexpr const char* kScheduleHeader = "030206";

using ScheduleImages = std::array<QString, models::vn36a::kSchedules>;

// The image of a new schedule: no event on any day, no temporary schedule.
QString DefaultScheduleImage();

// An image the page may hand to the control: 466 hex digits.
bool IsScheduleImage(const QString& image);

// The stored text cut into its eight images. An image that is not 466 hex digits (cut short, missing,
// or holding another character) is the default image; digits beyond the eighth image are dropped.
// *problem (when given) names the schedules taken from the default, empty when the text was whole.
ScheduleImages ReadScheduleImages(const QString& stored, QString* problem = nullptr);

// The message for a stored text of storedDigits hex digits that ends before the eighth image does
// (the project reads the rest as the default's); empty when it is whole.
QString ShortScheduleText(int storedDigits);

// What the control is given: bytes 2-4 replaced by the header, the rest as it stands.
QString ShownImage(const QString& image);

// The eight images in order; an image that is not one (the control gave nothing) is the default.
QString JoinScheduleImages(const ScheduleImages& images);

} // namespace vn36a
