#pragma once

#include <cstdint>

// File times are 64-bit counts of 100 ns since 1601-01-01 UTC; zip members carry MS-DOS dates and times, which
// zip tools write in local time. Both directions below take the DOS form as local time, so a time written and read
// back is the same time.

uint64_t GetFileTimeNow();
// The current time in MS-DOS form.
void GetDosDateTimeNow(uint16_t& date, uint16_t& time);
// An MS-DOS date and time as a file time; 0 for a date that names no day.
uint64_t ZipTimeToFileTime(uint16_t date, uint16_t time);
// A file time in MS-DOS form (two-second steps), kept within the years the form holds (1980 to 2107).
void FileTimeToDosDateTime(uint64_t fileTime, uint16_t& date, uint16_t& time);
