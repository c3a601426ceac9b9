#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CCommand;
class CJWindow;
class CNewFileOptions;
class CObject;
class CVirtualArray;
class CVirtualTree;

// The folder a new element of a library goes in, relative to the library's folder: the row's own path when the row
// is a folder of the library's tree, else the folder of the element's path (empty at the top).
CJString NewFileFolderFor(const CVirtualTree* tree, int32_t row, const CVirtualArray& list, int32_t element);

// Opens the new-file dialog of a library's options, modal and centred on the root window: the new element goes in
// the folder, a copy of `original` when one is given (else a fresh object), and the completion command (which the
// options take) makes it once the dialog is finished. Each dialog begins without a name. Answers the dialog.
CJWindow* OpenNewElementDialog(CJWindow& root, CNewFileOptions& options, const CJString& folder,
                               const CObject* original, CCommand* completion);
