/*
 * Keeps the run's clocks in one record and does calendar sums on dates. core::beginFrame moves the
 * clocks on by one frame, and core::nextFixedStep then pays out the game time in steps of 0.02 s
 * until it returns false. Calendar time is the real clock plus an offset, so it moves whenever
 * real time does.
 */
#include "engine/core/clock.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/system.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace fb {
namespace {

std::chrono::year_month_day calendarDay(Date date) {
    return std::chrono::year{date.year} / date.month / date.day;
}

bool readNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "1-" fails for not reaching
    // the end of the text, while "-1" and "00" fail for not being above 0.
    return error == std::errc{} && end == text.data() + text.size() && number > 0;
}

struct Clocks {
    double game = 0;
    double unscaled = 0;
    double real = 0;
    double unixAtLaunch = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    bool inFixedStep = false;
};

PerRun<Clocks> clocks;

std::tm localTime() {
    const auto seconds = static_cast<std::time_t>(clock::unixTime());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

std::optional<Date> Date::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    Date date;
    const bool read = readNumber(text.substr(0, 4), date.year) && readNumber(text.substr(5, 2), date.month) &&
                      readNumber(text.substr(8, 2), date.day);
    // "2023-02-30" has three readable numbers but is no day of the calendar, and ok() turns it
    // down.
    if (!read || !calendarDay(date).ok()) return std::nullopt;
    return date;
}

std::string Date::text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

int Date::daysSince(Date earlier) const {
    using std::chrono::sys_days;
    // From 2024-02-28 to 2024-03-01 this gives 2. It is negative if the other date is the later
    // one.
    return static_cast<int>((sys_days{calendarDay(*this)} - sys_days{calendarDay(earlier)}).count());
}

namespace clock {

double now() {
    return clocks->game;
}
float delta() {
    return clocks->inFixedStep ? fixedDelta : clocks->delta;
}
double unscaledNow() {
    return clocks->unscaled;
}
float unscaledDelta() {
    return clocks->unscaledDelta;
}
double realNow() {
    return clocks->real;
}
std::uint64_t frame() {
    return clocks->frame;
}
float timeScale() {
    return clocks->scale;
}
void setTimeScale(float scale) {
    clocks->scale = std::max(scale, 0.f);
}
float stepFraction() {
    // With 0.005 s left over this is 0.25. The clamp also covers a rest just below 0, which the
    // tolerance in nextFixedStep allows.
    return std::clamp(static_cast<float>(clocks->unstepped) / fixedDelta, 0.f, 1.f);
}
double unixTime() {
    return clocks->unixAtLaunch + clocks->real;
}
void setUnixTime(double seconds) {
    // Only the offset changes: setting 1,000 when real time is at 100 stores 900.
    clocks->unixAtLaunch = seconds - clocks->real;
}
void passRealTime(double seconds) {
    clocks->real += seconds;
}

std::int64_t fileTime() {
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;
    // One second after the start of 1970 gives 116,444,736,010,000,000. The large offset is added
    // as an integer, which rounds less than a sum of doubles.
    return secondsFrom1601To1970 * ticksPerSecond + static_cast<std::int64_t>(unixTime() * ticksPerSecond);
}

Date today() {
    const std::tm local = localTime();
    // A tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double timeOfDay() {
    const std::tm local = localTime();
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

} // namespace clock

void core::beginFrame(double realSeconds) {
    Clocks& time = *clocks;
    // A frame of 0.5 s at scale 2 adds 0.5 to real time, 0.1 to unscaled time and 0.2 to game
    // time.
    const double unscaled = std::clamp(realSeconds, 0.0, double{clock::longestDelta});
    const double scaled = unscaled * time.scale;
    time.real += realSeconds;
    time.unscaled += unscaled;
    time.game += scaled;
    time.unstepped += scaled;
    time.unscaledDelta = static_cast<float>(unscaled);
    time.delta = static_cast<float>(scaled);
    ++time.frame;
}

bool core::nextFixedStep() {
    constexpr double step = 0.02;
    // The tolerance keeps rounding from putting off a step that is due. With 0.05 s in hand two
    // calls return true and the third false, which also makes delta() give the frame's length
    // again.
    clocks->inFixedStep = clocks->unstepped >= step - timeTolerance;
    if (clocks->inFixedStep) clocks->unstepped -= step;
    return clocks->inFixedStep;
}

void core::restartFixedSteps() {
    // Drops the game time still owed to steps, so that the next frame does not catch up on it.
    clocks->unstepped = 0;
}

} // namespace fb
