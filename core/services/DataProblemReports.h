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
