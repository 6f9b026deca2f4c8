#pragma once

#include <memory>

namespace engine::services
{

class ICloudFolder;

// Whether the online services can be reached.
class INetworkReachability
{
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

// On the desktop the online services are the cloud folder: reachable when it exists and can
// be written.
std::unique_ptr<INetworkReachability> CreateCloudFolderReachability(std::shared_ptr<ICloudFolder> folder);

} // namespace engine::services
