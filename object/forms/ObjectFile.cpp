#include "object/forms/ObjectFile.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"

#include <cstdint>
#include <utility>

namespace {

LoadProgressCallback g_LoadProgressCallback = nullptr;

// What stands where the first line should name the root's class, in the words of a report that names the file.
const char* DescribeMissingClassLine(CObjectStream& stream)
{
    if (stream.GetSize() == 0)
        return "The file is empty: its line 1 should name the class of the object it holds.";
    // A file that a failed copy or a crash left behind is often all zero bytes, which read as no text at all.
    uint8_t first = 1;
    if (stream.Seek(0) && stream.ReadByte(first) && first == 0)
        return "Its line 1 holds zero bytes where the name of the class of the object it holds was expected: the "
               "file is damaged.";
    return "Its line 1 is blank where the name of the class of the object it holds was expected.";
}

// The shared part of the file and memory loads, on an open stream whose first line names the root's class.
CObject* LoadRootObject(CObjectStream& stream, CObject** slot, bool report, CJString* error)
{
    stream.SetQuiet(!report);
    CObject* object = nullptr;
    CJString className;
    if (stream.ReadLine(className) && className.IsNotEmpty()) {
        object = GetClassInfoList().CreateObject(className, 0, -1, report);
        if (!object)
            stream.SetErrorText("Corrupt file (no class name)");
    } else {
        stream.SetErrorText(DescribeMissingClassLine(stream));
    }
    if (object) {
        if (slot)
            *slot = object;
        const bool read = object->ReadAscii(stream) && !stream.HasFailed();
        stream.FinishReferences();
        if (!read) {
            if (slot)
                *slot = nullptr;
            delete object;
            object = nullptr;
        }
    }
    if (!object && error)
        *error = stream.GetErrorText();
    stream.CloseAfterReading();
    return object;
}

} // namespace

void SetLoadProgressCallback(LoadProgressCallback callback)
{
    g_LoadProgressCallback = callback;
}

void NotifyLoadProgress()
{
    if (g_LoadProgressCallback)
        g_LoadProgressCallback();
}

CObject* ReadObjectFromStream(CObjectStream& stream)
{
    CJString className;
    if (!stream.ReadLine(className))
        return nullptr;
    CObject* const object = GetClassInfoList().CreateObject(className, 0, -1, !stream.IsQuiet());
    if (!object) {
        stream.SetError(CJString(), CJString("Tried to use an unknown class ", className.GetEightBitForm().GetText()));
        return nullptr;
    }
    if (!object->ReadAscii(stream) || stream.HasFailed()) {
        delete object;
        return nullptr;
    }
    return object;
}

CObject* ReadObjectFromMemory(const char* text, uint32_t size)
{
    CObjectStream stream;
    if (!stream.OpenMemory(std::make_unique<CMemFileBuf>(text, size), kOpenRead, false))
        return nullptr;
    stream.SetQuiet(true);
    CObject* const object = ReadObjectFromStream(stream);
    stream.CloseAfterReading();
    return object;
}

CClassInfo* GetClassInfoOfMemoryObject(const char* text, uint32_t size)
{
    CObject* const object = ReadObjectFromMemory(text, size);
    if (!object)
        return nullptr;
    CClassInfo* const classInfo = object->GetClassInfo();
    delete object;
    return classInfo;
}

CObject* LoadObjectFromFile(const char* path, uint32_t flags, bool saveBack, CObject** slot, bool trackReferences,
                            bool report, CJString* error)
{
    CObjectStream stream;
    if (!stream.Open(path, flags | kOpenInMemory | kOpenRead, !trackReferences))
        return nullptr;
    CObject* object = nullptr;
    {
        const CCurrentObjectFileNameScope scope{CJString(path)};
        object = LoadRootObject(stream, slot, report, error);
    }
    // The object loaded either way; a file that could not be brought up to date is read again the old way next time.
    if (object && saveBack && !object->SaveToFile(path, 0)) {
        CJString text("Could not save \"");
        text += path;
        text += "\" in its new form";
        ReportSaveFailure(text);
    }
    return object;
}

CObject* LoadObjectFromMemoryFile(const CMemFileBuf& memory, uint32_t flags, CObject** slot, bool trackReferences,
                                  bool report, CJString* error)
{
    return LoadObjectFromMemoryFile(std::make_unique<CMemFileBuf>(memory.GetData(), memory.GetSize()), flags, slot,
                                    trackReferences, report, error);
}

CObject* LoadObjectFromMemoryFile(std::unique_ptr<CMemFileBuf> memory, uint32_t flags, CObject** slot,
                                  bool trackReferences, bool report, CJString* error)
{
    if (!memory)
        return nullptr;
    CObjectStream stream;
    (void)memory->Seek(0); // a memory buffer always has its start
    if (!stream.OpenMemory(std::move(memory), flags | kOpenRead, !trackReferences))
        return nullptr;
    return LoadRootObject(stream, slot, report, error);
}
