#pragma once

#include "core/services/Service.h"

class CObject;

// The object editor's memory of the objects it showed (the history that Back walks). Code that deletes objects on
// the floors below the editor tells it first, so that no Back ever leads to a deleted object.
class CEditedObjectsService {
public:
    virtual ~CEditedObjectsService() = default;
    // The object is about to be deleted; null is ignored.
    virtual void ForgetEditedObject(const CObject* object) = 0;
};

CService<CEditedObjectsService>& GetEditedObjectsService();

// Tells the editor, when one is bound, that the object is about to be deleted. Deletions happen before the
// composition root binds the services and after the game has shut down, when there is no editor to tell.
void ForgetEditedObjectBeforeDeleting(const CObject* object);
