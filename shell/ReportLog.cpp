#include "shell/ReportLog.h"

#include "core/system/SystemServices.h"

bool CReportLog::Write(const char* kind, const std::string& text)
{
    if (text.empty())
        return false;
    std::string line(kind);
    line += ": ";
    line += text;
    if (!m_Written.insert(line).second)
        return false;
    DebugOutput(line.c_str());
    return true;
}
