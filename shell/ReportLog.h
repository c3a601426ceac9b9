#pragma once

#include <map>
#include <set>
#include <string>

// The game's reports to the people who make it and its content (a problem in the data, a programming error, a note)
// go to the game's log on standard error, where its other terminal lines go, each after a word on its kind. A
// report that comes again (a picture that cannot be drawn as its settings ask comes every frame) is written the
// first time alone, so that the log stays readable.
//
// A report that carries a changing value (a position, a count) is a new line each time: each kind writes at most
// kMostLinesOfAKind distinct lines, then one line saying that the rest of that kind are left out, and keeps nothing
// more, so that neither the log nor the memory it takes grows without end.
class CReportLog {
public:
    static constexpr size_t kMostLinesOfAKind = 100;

    // Answers whether the line was written: not for an empty text, nor for one of that kind written before, nor
    // once the kind has written its most lines.
    bool Write(const char* kind, const std::string& text);

private:
    struct CKindLog {
        std::set<std::string> written;
        bool full = false;
    };

    std::map<std::string, CKindLog> m_Kinds;
};
