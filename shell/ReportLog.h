#pragma once

#include <set>
#include <string>

// The game's reports to the people who make it and its content (a problem in the data, a programming error, a note)
// go to the game's log on standard error, where its other terminal lines go, each after a word on its kind. A
// report that comes again (a picture that cannot be drawn as its settings ask comes every frame) is written the
// first time alone, so that the log stays readable.
class CReportLog {
public:
    // Answers whether the line was written: not for an empty text, nor for one of that kind written before.
    bool Write(const char* kind, const std::string& text);

private:
    std::set<std::string> m_Written;
};
