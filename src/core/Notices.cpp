#include "core/Notices.h"

#include <utility>

namespace
{
std::unique_ptr<Notices>& Current()
{
    static std::unique_ptr<Notices> notices;
    return notices;
}
} // namespace

void Notices::Install(std::unique_ptr<Notices> notices)
{
    Current() = std::move(notices);
}

Notices& Notices::Get()
{
    static NullNotices none;
    Notices* installed = Current().get();
    return installed ? *installed : none;
}

void Notices::Reset()
{
    Current().reset();
}
