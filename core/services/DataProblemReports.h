#pragma once

#include "core/services/Service.h"

class CJString;

// Where the engine's floors show a problem in the game's data to the people who make its content: the shell hands
// it to the game object's report. Nothing stops for it.
class CDataProblemReporter {
public:
    virtual ~CDataProblemReporter() = default;
    virtual void ReportDataProblem(const CJString& text) = 0;
};

CService<CDataProblemReporter>& GetDataProblemReporterService();

void ReportDataProblem(const CJString& text);
// Reports a save that failed: `whatFailed` says what could not be saved ("Could not save \"Hat.txt\""), and the
// reason the file layer kept for the last refused write follows it where there is one. The reason is taken, so a
// later failure that has none of its own does not show this one's.
void ReportSaveFailure(const CJString& whatFailed);
// The two above for a file the caller names: "Could not save the scrap book \"ScrapBook.txt\"" with the reason, and
// "Could not read the options \"Options.txt\"." for a load that the program goes on without.
void ReportSaveFailureOf(const char* what, const char* fileName);
void ReportLoadFailureOf(const char* what, const char* fileName);
