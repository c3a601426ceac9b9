/*
 * Splits, joins and checks path text, taking both slashes as separators. GetFileNamePart finds
 * where the last component starts, and the cutting and extension routines build on it; nothing
 * here touches the disk.
 */
#include "core/files/PathRoutines.h"

#include "core/strings/JString.h"

#include <cstring>

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

} // namespace

const char* GetFileNamePart(const char* path)
{
    if (!path)
        return "In Path Name Null!";
    const char* name = path;
    for (const char* at = path; *at; ++at)
        if (IsSeparator(*at))
            name = at + 1;
    return name;
}

void CutAfterLastSeparator(char* path)
{
    if (!path)
        return;
    // Null had to be turned away first: GetFileNamePart answers it with a fixed message, which
    // lies outside the path.
    path[GetFileNamePart(path) - path] = 0;
}

const char* GetFileExtension(const char* path)
{
    if (!path)
        return nullptr;
    const char* name = GetFileNamePart(path);
    // Searching only the name keeps a dot in a folder out: "a.b/c" has no extension, and the
    // answer is the terminating zero, so callers can still subtract pointers.
    const char* dot = std::strrchr(name, '.');
    return dot ? dot : name + std::strlen(name);
}

void ReplaceFileExtension(CJString& path, const char* extension)
{
    const char* text = path.GetText();
    const int keep = static_cast<int>(GetFileExtension(text) - text);
    // Built apart because `text` points into `path`.
    CJString result(text, keep);
    result.Append(extension ? extension : "");
    path = result;
}

void AppendPath(CJString& path, const char* component)
{
    const int length = path.GetLength();
    if (length > 0 && !IsSeparator(static_cast<char>(path.GetAt(length - 1))))
        path.Append("/");
    path.Append(component ? component : "");
}

void BuildPath(CJString& to, const char* folder, const char* component)
{
    to = folder ? folder : "";
    AppendPath(to, component);
}

bool IsContainedPath(const char* path, bool mayBeEmpty)
{
    if (!path || (!path[0] && !mayBeEmpty))
        return false;
    if (path[0] == '/' || path[0] == '\\' || std::strchr(path, ':'))
        return false;
    const char* start = path;
    for (const char* at = path;; ++at) {
        if (*at == '/' || *at == '\\' || *at == 0) {
            // Only a whole ".." component is refused: "a/../b" fails, "a/..b" passes.
            if (at - start == 2 && start[0] == '.' && start[1] == '.')
                return false;
            if (*at == 0)
                return true;
            start = at + 1;
        }
    }
}
