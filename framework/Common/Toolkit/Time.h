#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace Corvand::Common::Toolkit {

/// Where CurrentDateTime() counts from.
inline constexpr std::chrono::local_days NullDateTime{std::chrono::year{2016} / 1 / 1};

enum class TimeFormats {
    Dt_HH_MM_SS,      ///< Digits; days in words.
    Dt_HH_MM_SS_MS1,  ///< The same, with tenths of a second below one hour.
    Dt_Ht_Mt_St,      ///< The one or two largest units in words.
};
constexpr auto NamesOf(TimeFormats) {
    return std::array{"Dt_HH_MM_SS", "Dt_HH_MM_SS_MS1", "Dt_Ht_Mt_St"};
}

// The pieces of language keys such as "Time.Text.Hour.1.Minute.x".
inline constexpr std::string_view TimePrefix = "Time.Text.";
inline constexpr std::string_view TimeDaysText = "Day";
inline constexpr std::string_view TimeHoursText = "Hour";
inline constexpr std::string_view TimeMinutesText = "Minute";
inline constexpr std::string_view TimeSecondsText = "Second";

// The ids under which those language texts find their numbers.
inline constexpr std::string_view TimeDaysValue = "days";
inline constexpr std::string_view TimeHoursValue = "hours";
inline constexpr std::string_view TimeMinutesValue = "minutes";
inline constexpr std::string_view TimeSecondsValue = "seconds";

/// Seconds since NullDateTime on the local wall clock.
double CurrentDateTime();
/// Today's stamp: the year times 1000 plus the day of the year, which counts from 1.
int CurrentDateYearsAndDays();
/// Between two such stamps, in either order.
int GetElapsedDaysBetweenYearsAndDays(int yd1, int yd2);

// Durations are seconds; a negative one shows as zero. Whole seconds round up, as a countdown should.

/// "1:02:05" or "5:07". Below one hour, `millisecDigits` adds milliseconds cut to that many digits: "5:07.200".
std::string TimeToInDayShortString(double time, int millisecDigits);
std::string TimeToString(double time, TimeFormats format);

}  // namespace Corvand::Common::Toolkit
