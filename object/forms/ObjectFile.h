#pragma once

#include <cstdint>
#include <memory>

class CClassInfo;
class CJString;
class CMemFileBuf;
class CObject;
class CObjectStream;

// Objects from the text form: the root object of a file, a memory block or a stream is created by the class named
// on its first line and then read into.

// Called at the start of every object read; the game redraws its loading screen from it. Null clears it.
using LoadProgressCallback = void (*)();
void SetLoadProgressCallback(LoadProgressCallback callback);
void NotifyLoadProgress();

// Reads the class-name line, creates the object (reporting an unknown class unless the stream is quiet) and reads
// it. Null, with the stream's error set, when the class is unknown or the read fails.
[[nodiscard]] CObject* ReadObjectFromStream(CObjectStream& stream);
// A quiet read that tracks references, over the caller's bytes (not copied; they need no terminator). Text from
// outside the content comes this way: it gives null rather than ending the program.
[[nodiscard]] CObject* ReadObjectFromMemory(const char* text, uint32_t size);
// The class of the object in the text, or null.
CClassInfo* GetClassInfoOfMemoryObject(const char* text, uint32_t size);

// Reads the object file at the path. The new object is put in `slot` (may be null) before it is read, so that a
// library sees the entry being loaded, and taken out again when the read fails. With `report` an unknown class is
// the fatal report; without, the read is quiet and such errors only fail it, their text in `error` (may be null).
// With `saveBack` a successful read is saved back to the path.
[[nodiscard]]
CObject* LoadObjectFromFile(const char* path, uint32_t flags, bool saveBack, CObject** slot, bool trackReferences,
                            bool report, CJString* error);
// The same over a memory file, read from its start; the caller keeps the memory file.
[[nodiscard]]
CObject* LoadObjectFromMemoryFile(const CMemFileBuf& memory, uint32_t flags, CObject** slot, bool trackReferences,
                                  bool report, CJString* error);
// The same, the stream taking the memory file over.
[[nodiscard]] CObject* LoadObjectFromMemoryFile(std::unique_ptr<CMemFileBuf> memory, uint32_t flags, CObject** slot,
                                                bool trackReferences, bool report, CJString* error);
