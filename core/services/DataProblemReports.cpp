#include "core/services/DataProblemReports.h"

namespace {

class CNoDataProblemReporter final : public CDataProblemReporter {
public:
    void ReportDataProblem(const CJString&) override {}
};

} // namespace

CService<CDataProblemReporter>& GetDataProblemReporterService()
{
    static CNoDataProblemReporter none;
    static CService<CDataProblemReporter> service("Data Problem Reports", none);
    return service;
}

void ReportDataProblem(const CJString& text)
{
    GetDataProblemReporterService().Get().ReportDataProblem(text);
}
