#include "object/services/EditedObjectsService.h"

namespace {

// What the engine does while no editor stands behind the service: it remembers no objects.
class CNoEditedObjects final : public CEditedObjectsService {
public:
    void ForgetEditedObject(const CObject*) override {}
};

// Objects die during the static destruction at exit too, possibly after the service's slot; from then on nobody
// is told.
bool g_SlotDestroyed = false;

struct CEditedObjectsSlot {
    CNoEditedObjects m_None;
    CService<CEditedObjectsService> m_Service{"Edited Objects", m_None};
    ~CEditedObjectsSlot() { g_SlotDestroyed = true; }
};

} // namespace

CService<CEditedObjectsService>& GetEditedObjectsService()
{
    static CEditedObjectsSlot slot;
    return slot.m_Service;
}

void ForgetEditedObjectBeforeDeleting(const CObject* object)
{
    // Nothing is edited through a null slot, and releasing an empty member is common.
    if (!object || g_SlotDestroyed)
        return;
    if (CEditedObjectsService* const editor = GetEditedObjectsService().Find())
        editor->ForgetEditedObject(object);
}
