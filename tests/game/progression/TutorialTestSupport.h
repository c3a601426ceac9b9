#pragma once

#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <string>

class CObject;

// A data folder of its own for one test: files written under it are what the tutorial library and the general
// objects list at their next use. Both libraries are emptied, and the data root put back, when it goes.
class TutorialContent {
public:
    TutorialContent();
    ~TutorialContent();
    TutorialContent(const TutorialContent&) = delete;
    TutorialContent& operator=(const TutorialContent&) = delete;

    // "Resources/<name>.Tutorial.txt" holding a CTutorial block with these property lines ("Name=Value\n" each).
    void AddTutorial(const std::string& name, const std::string& lines) const;
    // "Resources/<name>.Object.txt" holding a block of the class with these property lines.
    void AddGeneralObject(const std::string& name, const std::string& className, const std::string& lines) const;
    // Any file below the folder.
    void Write(const std::string& path, const std::string& bytes) const { m_Folder.Write(path, bytes); }

    // Lists both libraries again at their next use (after files were added).
    void Relist() const;

private:
    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
};

// The text form of an object, and an object read back from it (null when the text holds none).
std::string ObjectToText(CObject& object);
CObject* ObjectFromText(const std::string& text);
