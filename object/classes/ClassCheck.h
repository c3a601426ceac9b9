#pragma once

class CClassInfo;
class CJString;
class CObjectStream;
class CProperty;

// Whether a class named in data may fill a member whose property requires `required`: the class must be known,
// derive from it (be it, with `exactClass`) and, when `mustCreate`, be creatable. A refused class is the "Invalid class type" report that names
// the class, the property, the required class and the file being read; a quiet stream (text from outside the
// content) records it as its error instead, and without a stream the refusal is silent. `found` is the class the
// name gives (null when unknown).
bool CheckClassForProperty(const CJString& name, const CClassInfo* found, const CClassInfo& required,
                           const CProperty& property, bool mustCreate, bool exactClass, CObjectStream* stream);
