#pragma once

#include <memory>

class CFile;
class CMemFileBuf;
class CObject;

// The text form of an object held by another one's property: the class name completes the holder's Name= line,
// then the braced block follows. An object stream carries its own tracking and skip rules into the block; a plain
// file gets the untracked form.
void WriteNestedObjectText(CObject& object, CFile& file);
// The object's untracked text form with its header, in a memory file of its own; null when it cannot be made.
[[nodiscard]] std::unique_ptr<CMemFileBuf> WriteObjectToMemoryFile(CObject& object);
