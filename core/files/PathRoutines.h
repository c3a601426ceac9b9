#pragma once

class CJString;

// Path names as the engine writes them: "\" or "/" between folders, the extension from the last "." of the file
// name on.

// The text after the last separator, or the whole path; a null path gives the text "In Path Name Null!".
const char* GetFileNamePart(const char* path);
// Ends the text right after its last separator; a path without one becomes empty.
void CutAfterLastSeparator(char* path);
// The last "." of the file-name part, or the end of the path when the file name has none.
const char* GetFileExtension(const char* path);
// Puts the extension (with its ".") in place of the old one, or after the name when it has none.
void ReplaceFileExtension(CJString& path, const char* extension);
// Adds "/" unless the path is empty or ends in a separator, then the component.
void AppendPath(CJString& path, const char* component);
void BuildPath(CJString& to, const char* folder, const char* component);
// A relative path that stays where it is put, for a file the engine writes or deletes under one of its own folders:
// not absolute, no drive, no ".." component. The empty path passes only when `mayBeEmpty`. Such paths are built from
// names that come from disks and archives.
bool IsContainedPath(const char* path, bool mayBeEmpty);
