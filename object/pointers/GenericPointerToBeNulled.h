#pragma once

// A pointer to an object it does not own, registered with that object so that the object can null it when it dies
// first. Registrations hold the pointer by address, so a weak pointer is never copied or moved while registered.
class CGenericPointerToBeNulled {
public:
    CGenericPointerToBeNulled() = default;
    virtual ~CGenericPointerToBeNulled() = default;
    CGenericPointerToBeNulled(const CGenericPointerToBeNulled&) = delete;
    CGenericPointerToBeNulled& operator=(const CGenericPointerToBeNulled&) = delete;

    // The target is dying: forget it without touching its registrations, which are being destroyed.
    virtual void Null() = 0;
};
