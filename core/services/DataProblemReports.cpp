/*
 * Turns failed saves and loads into sentences and hands them to whichever reporter the service has
 * bound. A failed save passes through two steps: one words the failure for a named file, the next
 * adds the file layer's reason and the full stop. A failed load is reported without a reason.
 */
#include "core/services/DataProblemReports.h"

#include "core/files/AtomicFileBuf.h"
#include "core/strings/JString.h"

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

void ReportSaveFailure(const CJString& whatFailed)
{
    CJString text(whatFailed);
    if (const CJString reason = TakeLastWriteFailure(); reason.IsNotEmpty()) {
        text += ": ";
        text += reason;
    }
    text += ".";
    ReportDataProblem(text);
}

void ReportSaveFailureOf(const char* what, const char* fileName)
{
    CJString text;
    // No full stop here, since ReportSaveFailure adds it after the reason; the load form below
    // goes straight to the reporter and carries its own.
    text.Format("Could not save %s \"%s\"", what, fileName ? fileName : "");
    ReportSaveFailure(text);
}

void ReportLoadFailureOf(const char* what, const char* fileName)
{
    CJString text;
    text.Format("Could not read %s \"%s\".", what, fileName ? fileName : "");
    ReportDataProblem(text);
}
