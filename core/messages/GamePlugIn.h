#pragma once

#include "core/memory/ArrayPOD.h"
#include "core/messages/Message.h"

#include <cstdint>

// An object that receives the messages the engine broadcasts (typed characters, sounds to play, items added to
// lists). It is in the plug-in list for exactly its lifetime.
class CGamePlugIn {
public:
    CGamePlugIn();
    virtual ~CGamePlugIn();
    CGamePlugIn(const CGamePlugIn&) = delete;
    CGamePlugIn& operator=(const CGamePlugIn&) = delete;

    // Answers whether the message was handled.
    virtual bool HandleMessage(CMessage& message) = 0;
};

// Every live plug-in, in the order they were made.
class CGamePlugInList {
public:
    CGamePlugInList() = default;
    CGamePlugInList(const CGamePlugInList&) = delete;
    CGamePlugInList& operator=(const CGamePlugInList&) = delete;

    // Hands the message to every plug-in in order, whatever the earlier ones answered, and answers whether any
    // handled it. A plug-in made during the broadcast does not get this message; one destroyed during it is not
    // called after its destruction.
    bool Broadcast(CMessage& message);

    // Gives the array's block back; the list is empty afterwards.
    void FreeStorage() { m_PlugIns.Free(); }

private:
    friend class CGamePlugIn;

    void Add(CGamePlugIn* plugIn) { m_PlugIns.Add(plugIn); }
    void Remove(CGamePlugIn* plugIn);

    // A broadcast in progress: the next index it calls and the end of the plug-ins it started with. Handlers may
    // broadcast in turn, so the walks form a stack, and a removal moves the positions of every walk.
    struct SWalk {
        uint32_t m_Next;
        uint32_t m_End;
        SWalk* m_Outer;
    };

    CArrayPOD<CGamePlugIn*> m_PlugIns;
    SWalk* m_Walks = nullptr;
};

// The process's plug-in list. It is never destroyed, since a plug-in may die after every other static destructor
// has run; its array goes back to the small-block pool at exit.
CGamePlugInList& GetGamePlugInList();

// A plug-in that passes the messages of one type (every type for -1) to a member function of its owner.
template <class T>
class CGamePlugInObjectFunction : public CGamePlugIn {
public:
    using Handler = bool (T::*)(CMessage&);

    CGamePlugInObjectFunction(T* owner, Handler handler, int32_t type)
        : m_Owner(owner), m_Handler(handler), m_Type(type)
    {
    }

    bool HandleMessage(CMessage& message) override
    {
        if (m_Type != -1 && m_Type != message.GetType())
            return false;
        return (m_Owner->*m_Handler)(message);
    }

private:
    T* m_Owner;
    Handler m_Handler;
    int32_t m_Type;
};
