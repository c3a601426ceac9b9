#pragma once

class CJString;

// The one process-wide text naming the source of the object being read, quoted by every data-error report of the
// object system and the named lists. It holds "Program.EXE" while no file is being read; whoever changes it restores
// the previous text afterwards.
const CJString& GetCurrentObjectFileName();
void SetCurrentObjectFileName(const CJString& name);
