#pragma once

#include "core/strings/JString.h"

#include <cstdint>

// A file-listing request: which folder, files or subfolders, how deep, and which names.
class CFileEnumSpec {
public:
    static constexpr int32_t kMaxExtensions = 5;
    // How deep the listing goes.
    enum : int32_t {
        kAllFolders = 0,
        // Every subfolder except those whose names begin with "-" (the default).
        kSkipDashFolders = 1,
        kThisFolderOnly = 2,
    };

    CFileEnumSpec() = default;

    // Stored without a leading "."; ignored once five are stored.
    void AddExtension(const char* extension);
    void SetFolder(const char* folder) { m_Folder = folder ? folder : ""; }
    void SetFlags(int32_t flags) { m_Flags = flags; }
    // Files of one extension in the folder.
    void Init(const char* folder, const char* extension);
    // Subfolders of the folder; with `dash`, only those whose names begin with "-".
    void InitAllFiles(const char* folder, bool dash);
    // Whether the request lists files of the single extension "zip" (any case).
    bool ListsOnlyZipFiles() const;

    int32_t m_Flags = kSkipDashFolders;
    bool m_ListFolders = false;
    // Bare names instead of paths relative to the root.
    bool m_NamesOnly = false;
    // Relative to the root of the open flags; ends with "/" or is empty.
    CJString m_Folder;
    // The prefix that names must begin with: empty or "-".
    CJString m_Pattern;
    int32_t m_ExtensionCount = 0;
    // An empty extension stands for any.
    CJString m_Extensions[kMaxExtensions];
};
