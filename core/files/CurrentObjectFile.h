#pragma once

class CJString;

// The one process-wide text naming the source of the object being read, quoted by every data-error report of the
// object system and the named lists. It holds "Program.EXE" while no file is being read; whoever changes it restores
// the previous text afterwards.
//
// It is kept as a stack of parts, so that an object read inside another costs the name only its own part however
// deep the nesting: a pushed whole name (a file's path) stands alone, a pushed extension adds ":" and itself to the
// name before it. The text is joined when it is asked for.
const CJString& GetCurrentObjectFileName();
// Replaces the innermost part by a whole name.
void SetCurrentObjectFileName(const CJString& name);
// Each push lasts until the matching pop. An extension is held by reference, so it outlives its push (it is the name
// of the property being read).
void PushCurrentObjectFileName(const CJString& name);
void PushCurrentObjectFileNameExtension(const CJString& part);
void PushCurrentObjectFileNameExtension(CJString&&) = delete;
void PopCurrentObjectFileName();
