#include "object/services/EditedObjectsService.h"

namespace {

// What the engine does while no editor stands behind the service: it remembers no objects.
class CNoEditedObjects final : public CEditedObjectsService {
public:
    void ForgetEditedObject(const CObject*) override {}
};

} // namespace

CService<CEditedObjectsService>& GetEditedObjectsService()
{
    static CNoEditedObjects none;
    static CService<CEditedObjectsService> service("Edited Objects", none);
    return service;
}

void ForgetEditedObjectBeforeDeleting(const CObject* object)
{
    if (CEditedObjectsService* const editor = GetEditedObjectsService().Find())
        editor->ForgetEditedObject(object);
}
