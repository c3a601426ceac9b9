#pragma once

#include "core/strings/JString.h"

#include <memory>

class CClassInfo;
class CCommand;
class CObject;

// What the new-file dialog edits: where the new file goes (a location under the root folder), its name and its
// fixed extension, and what runs when the user saves. The command and the object to write belong to the record.
class CNewFileOptions {
public:
    CNewFileOptions();
    virtual ~CNewFileOptions();
    CNewFileOptions(const CNewFileOptions&) = delete;
    CNewFileOptions& operator=(const CNewFileOptions&) = delete;

    // Take the command or object and delete the one held before.
    void SetCommand(CCommand* command);
    void SetObject(CObject* object);
    CCommand* GetCommand() const { return m_Command.get(); }
    CObject* GetObject() const { return m_Object.get(); }

    // The path the dialog saves to, relative to the root folder: the location, a "/" unless the location is empty
    // or ends in one, the name and the extension.
    void BuildResultPath();

    CJString m_Title;
    CJString m_RootFolder;
    CJString m_Location;
    CJString m_Name;
    CJString m_Extension;
    // The proposed name of a new file (the class name without its leading C); the dialog does not read it.
    CJString m_DefaultClassName;
    CJString m_ResultPath;

private:
    std::unique_ptr<CCommand> m_Command;
    std::unique_ptr<CObject> m_Object;
};

// New-file options whose object is chosen among the classes derived from a base class.
class CNewFileOptionsCObject : public CNewFileOptions {
public:
    CClassInfo* m_BaseClass = nullptr;
    CClassInfo* m_ChosenClass = nullptr;
};
