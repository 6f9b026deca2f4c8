#pragma once

#include <memory>
#include <utility>

namespace engine
{

// The slot of an interface that a higher layer installs at start-up for a lower one to call,
// with a null twin that answers until then (and in tests that install nothing).
template <typename Interface, typename NullTwin> class InstalledService
{
public:
    static void Install(std::unique_ptr<Interface> service) { Slot() = std::move(service); }
    static Interface& Get()
    {
        static NullTwin none;
        Interface* installed = Slot().get();
        return installed ? *installed : none;
    }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<Interface>& Slot()
    {
        static std::unique_ptr<Interface> service;
        return service;
    }
};

} // namespace engine
