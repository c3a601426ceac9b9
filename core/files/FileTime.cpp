/*
 * Converts between the system clock, 64-bit file times and packed MS-DOS dates and times. The DOS
 * directions go through the C library's local-time calls, with whole seconds since 1970 as the
 * common middle form.
 */
#include "core/files/FileTime.h"

#include <chrono>
#include <ctime>

namespace {

constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;

} // namespace

uint64_t GetFileTimeNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return static_cast<uint64_t>(ticks + kSecondsFrom1601To1970 * static_cast<int64_t>(kTicksPerSecond));
}

void GetDosDateTimeNow(uint16_t& date, uint16_t& time)
{
    FileTimeToDosDateTime(GetFileTimeNow(), date, time);
}

uint64_t ZipTimeToFileTime(uint16_t date, uint16_t time)
{
    std::tm local{};
    // For example date 0x5A21 splits into year 45, month 1 and day 1, which is 2025-01-01; tm_year
    // then becomes 125, counted from 1900.
    local.tm_sec = (time & 31) * 2;
    local.tm_min = (time >> 5) & 63;
    local.tm_hour = time >> 11;
    local.tm_mday = date & 31;
    local.tm_mon = ((date >> 5) & 15) - 1;
    local.tm_year = (date >> 9) + kFirstDosYear - 1900;
    // A negative value lets mktime work out whether daylight saving applied on that date.
    local.tm_isdst = -1;
    if (local.tm_mday == 0 || local.tm_mon < 0 || local.tm_mon > 11)
        return 0;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1))
        return 0;
    return static_cast<uint64_t>(seconds + kSecondsFrom1601To1970) * kTicksPerSecond;
}

void FileTimeToDosDateTime(uint64_t fileTime, uint16_t& date, uint16_t& time)
{
    const std::time_t seconds = static_cast<std::time_t>(fileTime / kTicksPerSecond) - kSecondsFrom1601To1970;
    // Main thread only, so the C library's shared result serves.
    const std::tm* local = std::localtime(&seconds);
    if (!local || local->tm_year + 1900 < kFirstDosYear) {
        // Earlier dates become 1980-01-01 at midnight, the smallest valid form, since day and
        // month count from 1.
        date = 1 << 5 | 1;
        time = 0;
        return;
    }
    if (local->tm_year + 1900 > kLastDosYear) {
        date = static_cast<uint16_t>((kLastDosYear - kFirstDosYear) << 9 | 12 << 5 | 31);
        time = 23 << 11 | 59 << 5 | 29;
        return;
    }
    date = static_cast<uint16_t>((local->tm_year + 1900 - kFirstDosYear) << 9 | (local->tm_mon + 1) << 5 |
                                 local->tm_mday);
    // Odd seconds round down: 59 is stored as 29 and reads back as 58.
    time = static_cast<uint16_t>(local->tm_hour << 11 | local->tm_min << 5 | local->tm_sec / 2);
}
