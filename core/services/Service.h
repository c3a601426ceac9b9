#pragma once

#include <vector>

// A service is an interface that a lower floor of the engine calls and a higher floor implements, so that no
// include runs up the house: the shell pumps the messages that a loading loop in core asks for, the game answers
// what the shop floor asks of the level. The composition root that starts the game binds every service once; a
// test binds its own for its scope (CServiceBinding).
//
// Calling a service that nobody bound is a wiring fault. In checked builds (the tests and the sanitizer build) it
// ends the process with a report naming the service. In a player's build the service's neutral form answers
// instead, as if the part of the game behind it had nothing to say.
//
// A service whose owner is still to be built is bound to its neutral form as a stand-in (BindStandIn), and the
// composition root lists those in one place.
class CServiceSlot {
public:
    CServiceSlot(const CServiceSlot&) = delete;
    CServiceSlot& operator=(const CServiceSlot&) = delete;

    const char* GetName() const { return m_Name; }
    bool IsBound() const { return m_Bound != nullptr; }
    bool IsStandIn() const { return m_StandIn; }
    // Binds the service's neutral form in place of an owner still to be built.
    virtual void BindStandIn() = 0;
    void Unbind()
    {
        m_Bound = nullptr;
        m_StandIn = false;
    }

    // Every service used so far, in the order of first use. A service's slot is made on its first use, so after
    // start-up the list holds every service the game binds or calls.
    static const std::vector<CServiceSlot*>& GetAll();

protected:
    explicit CServiceSlot(const char* name);
    virtual ~CServiceSlot();

    // Checked builds: the fatal report for a call that found nothing bound. Player's builds: nothing.
    void OnUnboundCall() const;

    const char* m_Name;
    void* m_Bound = nullptr;
    bool m_StandIn = false;
};

template <class Interface>
class CService final : public CServiceSlot {
public:
    // The neutral form outlives the slot (both are function statics of the service's accessor).
    CService(const char* name, Interface& neutral) : CServiceSlot(name), m_Neutral(neutral) {}

    // The bound implementation; unbound, see the class comment above.
    Interface& Get() const
    {
        if (m_Bound)
            return *static_cast<Interface*>(m_Bound);
        OnUnboundCall();
        return m_Neutral;
    }
    // The bound implementation, or null: for callers that may run before the composition root (shutdown paths).
    Interface* Find() const { return static_cast<Interface*>(m_Bound); }

    void Bind(Interface& implementation)
    {
        m_Bound = &implementation;
        m_StandIn = false;
    }
    void BindStandIn() override
    {
        m_Bound = &m_Neutral;
        m_StandIn = true;
    }
private:
    Interface& m_Neutral;
};

// Binds a service for the life of the object and puts back what was bound before: the way tests stand in for the
// floors above the one they test.
template <class Interface>
class CServiceBinding {
public:
    CServiceBinding(CService<Interface>& service, Interface& implementation)
        : m_Service(service), m_Previous(service.Find()), m_PreviousStandIn(service.IsStandIn())
    {
        service.Bind(implementation);
    }
    ~CServiceBinding()
    {
        if (m_PreviousStandIn)
            m_Service.BindStandIn();
        else if (m_Previous)
            m_Service.Bind(*m_Previous);
        else
            m_Service.Unbind();
    }
    CServiceBinding(const CServiceBinding&) = delete;
    CServiceBinding& operator=(const CServiceBinding&) = delete;

private:
    CService<Interface>& m_Service;
    Interface* m_Previous;
    bool m_PreviousStandIn;
};
