#pragma once

class CJString;
class CObject;

// Where an object's file is and who may save it. Editors save an object without knowing where it came from: the
// registered resolvers map it to its file, and the hooks may take a save, or the question whether the file may be
// changed, over. Each list is asked in order of registration and the first that answers decides.

// True when the function knows the object and has set the name.
using ObjectFileNameResolver = bool (*)(CObject* object, CJString& name);
// True when the hook handled the object and has set the result.
using ObjectFileHook = bool (*)(CObject* object, bool& result);

void AddObjectFileNameResolver(ObjectFileNameResolver resolver);
void AddSaveObjectFileHook(ObjectFileHook hook);
void AddCheckOutObjectFileHook(ObjectFileHook hook);

bool GetObjectFileName(CObject* object, CJString& name);
// False when no resolver knows the object or the write fails.
[[nodiscard]] bool SaveObjectFile(CObject* object);
// SaveObjectFile for an editor that carries on whatever the outcome: a failed write of an object that has a file is
// shown to the content's makers through the data-problem report, naming the file and the reason. An object without a
// file (none, or one made in memory) has nothing to save and is not reported. Answers whether the object was saved.
bool SaveObjectFileReportingFailure(CObject* object);
// Whether the object's file may be changed; true for an object that no resolver knows.
bool CheckOutObjectFile(CObject* object);
