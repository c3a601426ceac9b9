#pragma once

#include "core/strings/JString.h"
#include "object/libraries/ObjectArrayBaseTemplate.h"

#include <cstdint>

// A resource library that the editor can add object files to.
template <class T>
class CObjectArrayTemplate : public CObjectArrayBaseTemplate<T> {
public:
    using CObjectArrayBaseTemplate<T>::CObjectArrayBaseTemplate;

    bool CanCreateItems() const override { return true; }
    CObject* GetItemObject(int32_t index) override { return this->GetObjectAt(index); }
    CClassInfo* GetItemClassInfo(int32_t index) override { return this->GetClassInfoOfItem(index); }
    using CObjectArrayBaseTemplate<T>::AddItem;
    // A default object saved under the name, unless a file of that name is there already: then its entry.
    int32_t AddItem(const CJString& name) override { return CreateItem(name); }
    [[nodiscard]] int32_t CreateItem(const CJString& name) { return this->CreateItemFromName(name); }
    CNewFileOptions* CreateNewItemOptions() override { return this->MakeNewItemOptions(); }
    int32_t AddItemFromOptions(CNewFileOptions* options) override { return this->AddItemFromNewFileOptions(options); }
};
