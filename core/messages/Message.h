#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CDynamicList;
class CVirtualArray;

// A message between loosely coupled parts of the system: a type chosen by name at run time, a handled flag that
// receivers set, and fields of its own kind. It lives on the sender's stack for one send or broadcast.
class CMessage {
public:
    explicit CMessage(int32_t type) : m_Type(type) {}
    // The type of the name, registered when new.
    explicit CMessage(const char* typeName);
    virtual ~CMessage() = default;

    int32_t GetType() const { return m_Type; }
    // The registered name of a type id; null for an id never given.
    static const char* GetTypeName(int32_t type);
    // Whether this message's type name equals the name, without case.
    bool IsType(const char* name) const;

    bool IsHandled() const { return m_Handled != 0; }
    void SetHandled(bool handled = true) { m_Handled = handled ? 1 : 0; }

private:
    int32_t m_Type;
    int32_t m_Handled = 0;
};

// The type id of a name: its index in the registry of message types, which never shrinks, so ids hold for the life
// of the process. Names compare without case.
int32_t RegisterMessageType(const char* name);
// The registry, built on first use (static initializers register the types they need).
CDynamicList& GetMessageTypeList();

// A named list gained an item; broadcast by CVirtualArray::NotifyItemAdded.
class CItemAddedToVirtualArrayMessage : public CMessage {
public:
    CItemAddedToVirtualArrayMessage(CVirtualArray* list, int32_t index)
        : CMessage(GetTypeId()), m_List(list), m_Index(index)
    {
    }
    static int32_t GetTypeId();

    CVirtualArray* m_List;
    int32_t m_Index;
};

// A typed code from the keyboard that no window took; broadcast by the screen window.
class CCharacterTypedMessage : public CMessage {
public:
    explicit CCharacterTypedMessage(int32_t code) : CMessage(GetTypeId()), m_Code(code) {}
    static int32_t GetTypeId();

    int32_t m_Code;
};

// A request to play a sound of the sound list by name; broadcast by controls and the editor.
class CPlaySoundMessage : public CMessage {
public:
    explicit CPlaySoundMessage(const CJString& soundName) : CMessage(GetTypeId()), m_SoundName(soundName) {}
    static int32_t GetTypeId();

    CJString m_SoundName;
};

// The brightness slider of the video options moved.
class CChangedGammaMessage : public CMessage {
public:
    explicit CChangedGammaMessage(float brightness) : CMessage(GetTypeId()), m_Brightness(brightness) {}
    static int32_t GetTypeId();

    float m_Brightness;
};
