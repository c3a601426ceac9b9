/*
 * Keeps the process-wide list of service slots and ends a checked build that calls an unbound
 * service. A slot adds itself when constructed and takes itself out when destroyed.
 */
#include "core/services/Service.h"

#include "core/system/FatalReport.h"

#include <algorithm>
#include <string>

namespace {

std::vector<CServiceSlot*>& Slots()
{
    // Built inside the first slot's constructor at the latest, so it is destroyed after every
    // static slot has removed itself.
    static std::vector<CServiceSlot*> slots;
    return slots;
}

} // namespace

CServiceSlot::CServiceSlot(const char* name) : m_Name(name)
{
    Slots().push_back(this);
}

CServiceSlot::~CServiceSlot()
{
    std::vector<CServiceSlot*>& slots = Slots();
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

const std::vector<CServiceSlot*>& CServiceSlot::GetAll()
{
    return Slots();
}

void CServiceSlot::OnUnboundCall() const
{
#ifdef TATTERLY_CHECKED
    const std::string text = std::string("The service \"") + m_Name +
                             "\" was called before anything was bound to it.  The composition root binds every "
                             "service at start-up; a test binds the ones its code calls.";
    ExitWithFatalError("Unbound Service", text.c_str());
#endif
}
