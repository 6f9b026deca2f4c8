/*
 * Keeps the three static calls on one slot type, so install, lookup and reset all act on the same
 * views.
 */
#include "platform/ServiceViews.h"

#include "engine/InstalledService.h"

namespace
{
using Slot = engine::InstalledService<ServiceViews, NullServiceViews>;
} // namespace

void ServiceViews::Install(std::unique_ptr<ServiceViews> views)
{
    Slot::Install(std::move(views));
}

ServiceViews& ServiceViews::Get()
{
    return Slot::Get();
}

void ServiceViews::Reset()
{
    Slot::Reset();
}
