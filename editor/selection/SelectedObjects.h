#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

// One selected object of the level editor and the name of the playfield layer that holds it. The entry owns its
// object: a selection read back from the clipboard owns the sprites read with it.
class CSelectedObjectInfo : public CObject {
    TATTERLY_DECLARE_CLASS(CSelectedObjectInfo)

public:
    CSelectedObjectInfo() { ConstructMembers(); }
    ~CSelectedObjectInfo() override { DestroyMembers(); }

    CObject* m_Object = nullptr; // "Selected Object", owned
    CJString m_LayerName;        // "Layer Object Is On"
};

// The level editor's selection as it travels on the clipboard: the entries in selection order.
class CSelectedObjects : public CObject {
    TATTERLY_DECLARE_CLASS(CSelectedObjects)

public:
    CSelectedObjects() { ConstructMembers(); }
    ~CSelectedObjects() override { DestroyMembers(); }

    // With no entries the plain description; else "n Objects: " for more than one, the first object's comment in
    // quotes, its own description, and "..." for more than one.
    void GetDescription(CJString& out, const char* remove) override;

    // Takes the object over.
    void Add(CObject* object, const CJString& layerName);

    CPropertyArray<CSelectedObjectInfo*> m_Objects; // "Objects", owned
};

// The object's "Comment" value; empty when it has none.
CJString GetObjectComment(const CObject& object);
