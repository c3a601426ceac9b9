/*
 * Binds through BindServices, and at the end unbinds every slot in CServiceSlot's list, whoever
 * bound it.
 */
#include "support/ProductServices.h"

#include "core/services/Service.h"
#include "host/start/ServiceBindings.h"

ProductServices::ProductServices()
{
    BindServices();
}

ProductServices::~ProductServices()
{
    for (CServiceSlot* const service : CServiceSlot::GetAll())
        service->Unbind();
}
