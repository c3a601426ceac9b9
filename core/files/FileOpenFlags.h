#pragma once

#include <cstdint>

// The open flags of CFile::Open, bits of one word that combine freely. Stored files and callers pass these values,
// so they never change.
enum : uint32_t {
    // With write: create or replace. Also allows rewriting a member of a writable archive and appending a member to
    // an archive ("archive;member").
    kOpenCreate = 0x1,
    // Without create or append an existing disk file is opened for update.
    kOpenWrite = 0x2,
    kOpenRead = 0x4,
    // An archive member buffer opens a handle of its own on the archive file instead of sharing the archive's.
    kOpenOwnHandle = 0x10,
    // Relative to the working folder (the host program's folder), on the disk only.
    kOpenWorkingFolder = 0x20,
    kOpenArchiveOnly = 0x40,
    // The open is not reported to the file-load observer.
    kOpenNoNotify = 0x80,
    // When creating fails because the file does not exist, its missing folders are made and the open tried again.
    kOpenMakeFolders = 0x100,
    // The whole file is loaded into a memory buffer at open.
    kOpenInMemory = 0x200,
    // Set by the archive code on the archive files it opens; changes nothing about the open.
    kOpenArchiveFile = 0x400,
    // Reads or writes one zlib block; a compressed-read open of a plain file gives the plain bytes.
    kOpenCompressed = 0x800,
    kOpenClearReadOnly = 0x1000,
    // With write: append.
    kOpenAppend = 0x2000,
    kOpenWorkingFolder2 = 0x4000,
    // Within the open order: only archive members that a file enumeration has reported count.
    kOpenPreEnumerated = 0x8000,
    kOpenWorkingFolder3 = 0x10000,

    // Any of the working-folder flags; with one of them the archives are never searched.
    kOpenWorkingFolderMask = kOpenWorkingFolder | kOpenWorkingFolder2 | kOpenWorkingFolder3,
};
