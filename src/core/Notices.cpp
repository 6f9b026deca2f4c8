/*
 * Forwards the static calls to one shared slot, where NullNotices stands in until something is
 * installed.
 */
#include "core/Notices.h"

#include "engine/InstalledService.h"

namespace
{
using Slot = engine::InstalledService<Notices, NullNotices>;
} // namespace

void Notices::Install(std::unique_ptr<Notices> notices)
{
    Slot::Install(std::move(notices));
}

Notices& Notices::Get()
{
    return Slot::Get();
}

void Notices::Reset()
{
    Slot::Reset();
}
