#include "shell/ReportLog.h"

#include "core/system/SystemServices.h"

#include <cctype>

namespace {

// "Data problem" gives "data problems": every kind ends in a noun that takes an s.
std::string PluralOf(const std::string& kind)
{
    std::string plural = kind;
    if (!plural.empty())
        plural[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(plural[0])));
    return plural + "s";
}

} // namespace

bool CReportLog::Write(const char* kind, const std::string& text)
{
    if (text.empty())
        return false;
    CKindLog& log = m_Kinds[kind];
    if (log.full || log.written.count(text) != 0)
        return false;
    if (log.written.size() == kMostLinesOfAKind) {
        log.full = true;
        const std::string last = std::string(kind) + ": further " + PluralOf(kind) + " are left out of this log (" +
                                 std::to_string(kMostLinesOfAKind) + " different ones are written above).";
        DebugOutput(last.c_str());
        // The lines written are no longer looked up: nothing of this kind is written again.
        log.written.clear();
        return false;
    }
    log.written.insert(text);
    const std::string line = std::string(kind) + ": " + text;
    DebugOutput(line.c_str());
    return true;
}
