#include "platform/ServiceViews.h"

#include <utility>

namespace
{
std::unique_ptr<ServiceViews>& Current()
{
    static std::unique_ptr<ServiceViews> views;
    return views;
}
} // namespace

void ServiceViews::Install(std::unique_ptr<ServiceViews> views)
{
    Current() = std::move(views);
}

ServiceViews& ServiceViews::Get()
{
    static NullServiceViews none;
    ServiceViews* installed = Current().get();
    return installed ? *installed : none;
}

void ServiceViews::Reset()
{
    Current().reset();
}
