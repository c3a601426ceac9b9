#pragma once

#include "core/strings/JString.h"

// Tags of the tagged object form. Names become tag names with every blank, "?", "&" and "'" replaced by "_";
// nothing else is escaped, values included.
CJString MakeTagName(const CJString& name);
CJString MakeOpenTag(const CJString& name);
CJString MakeCloseTag(const CJString& name);
