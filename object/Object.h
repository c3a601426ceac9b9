#pragma once

// The root of the reflected objects. The object model fills this class in; until then it is the polymorphic base
// that owners delete through.
class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
