#pragma once

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"

#include <string>
#include <vector>

// Keeps the problems reported to the content's makers, in the order they came; bound to the reporter service with
// a CServiceBinding for the length of a test.
class CDataProblemRecorder final : public CDataProblemReporter {
public:
    void ReportDataProblem(const CJString& text) override { m_Reports.emplace_back(text.GetText()); }
    std::vector<std::string> m_Reports;
};
