#pragma once

#include "object/libraries/ObjectFileLibrary.h"

// For its life a test may open entries in one of the process's libraries; they are cleared at the end, however the
// test ends, so that no later test finds entries read from a folder that has gone.
class LibraryEntriesScope {
public:
    explicit LibraryEntriesScope(CObjectFileLibrary& library) : m_Library(library) {}
    ~LibraryEntriesScope() { m_Library.ClearEntries(); }
    LibraryEntriesScope(const LibraryEntriesScope&) = delete;
    LibraryEntriesScope& operator=(const LibraryEntriesScope&) = delete;

private:
    CObjectFileLibrary& m_Library;
};
