#pragma once

class CTextSubstitutionList;

// The process-wide substitutions that the end-of-level, abort and restart texts are filled from; built on first use.
CTextSubstitutionList* GetGlobalTextSubstitutions();
// Empties the process-wide list once those records have been filled, so no value of one level shows in the next.
void ClearGlobalTextSubstitutions();
