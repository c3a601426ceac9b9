#pragma once

#include "core/files/DataPath.h"
#include "core/files/FileListList.h"
#include "core/strings/JString.h"
#include "object/classes/StringWrappedInAnObject.h"
#include "object/libraries/NewFileOptions.h"
#include "object/libraries/ObjectFileLibrary.h"

#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// The checks every library of the game's content classes must pass. Each runs in a process of its own (the child
// of a death test), where the library's function static is not built yet, so its first use is really the first.

struct SContentLibrary {
    const char* displayName;
    const char* kind;
    const char* elementClass;
    CObjectFileLibrary* (*getter)();
};

inline std::string EmptyObjectText(const char* className)
{
    return std::string(className) + "\r\n{\r\n}\r\n";
}

// The first use lists the kind's files under "Resources" (subfolders too, other kinds not), the library is
// registered under its display name, an entry reads as the element class, new files are made of the element class,
// and a later use lists nothing again.
// Exits 0 when all of it holds; otherwise says what failed and exits 1.
[[noreturn]] inline void CheckFirstUseAndExit(const SContentLibrary& library)
{
    std::string failure;
    {
        TempFolder folder;
        SetDataRoot(folder.Path().string().c_str());
        const std::string kind = std::string(".") + library.kind;
        folder.Write("Resources/Alpha" + kind, EmptyObjectText(library.elementClass));
        folder.Write("Resources/Sub/Beta" + kind, EmptyObjectText(library.elementClass));
        folder.Write("Resources/Gamma.Other.txt", EmptyObjectText(library.elementClass));

        CObjectFileLibrary* const first = library.getter();
        const CFileListListItem* const registered = GetFileListList().FindEntryByObject(first);
        const int32_t alpha = first->Find("Alpha", -1);
        if (!registered || registered->m_Name.Compare(library.displayName) != 0)
            failure = "not registered under its display name";
        else if (first->GetCount() != 2 || alpha < 0)
            failure = "the first use did not list the kind's two files";
        else if (!first->GetObjectAt(alpha)->IsKindOf(first->GetElementClassInfo()) ||
                 CJString(first->GetElementClassInfo()->GetName()).Compare(library.elementClass) != 0)
            failure = "the entry does not read as the element class";
        const std::unique_ptr<CNewFileOptions> options(first->CreateNewItemOptions());
        const auto* const chooser = dynamic_cast<const CNewFileOptionsCObject*>(options.get());
        if (failure.empty() && (!chooser || chooser->m_BaseClass != first->GetElementClassInfo()))
            failure = "new files are not made of the element class";
        folder.Write("Resources/Delta" + kind, EmptyObjectText(library.elementClass));
        if (failure.empty() && (library.getter() != first || first->GetCount() != 2))
            failure = "a later use built or listed the library again";
        first->ClearEntries();
        SetDataRoot(".");
    }
    if (!failure.empty())
        std::fprintf(stderr, "%s: %s\n", library.displayName, failure.c_str());
    std::exit(failure.empty() ? 0 : 1);
}

// Reads an entry whose file holds an object of another class: the library's fatal report ends the program.
inline void ReadEntryOfAnotherClass(const SContentLibrary& library)
{
    // Named here so that the class is in the program to be read.
    (void)CStringWrappedInAnObject::SGetClassInfo();
    TempFolder folder;
    SetDataRoot(folder.Path().string().c_str());
    folder.Write(std::string("Resources/Stray.") + library.kind, EmptyObjectText("CStringWrappedInAnObject"));
    CObjectFileLibrary* const entries = library.getter();
    entries->GetObjectAt(entries->Find("Stray", -1));
}
