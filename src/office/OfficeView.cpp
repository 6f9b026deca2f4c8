/*
 * Keeps the installed OfficeView in a single shared slot, with NullOfficeView as the fallback
 * type; the static methods forward to it.
 */
#include "office/OfficeView.h"

#include "engine/InstalledService.h"

namespace
{
using Slot = engine::InstalledService<OfficeView, NullOfficeView>;
} // namespace

void OfficeView::Install(std::unique_ptr<OfficeView> view)
{
    Slot::Install(std::move(view));
}

OfficeView& OfficeView::Get()
{
    return Slot::Get();
}

void OfficeView::Reset()
{
    Slot::Reset();
}
