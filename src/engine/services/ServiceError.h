#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::services
{

// What a failed platform call says about itself.
struct ServiceError
{
    std::string description;
};

// No error, or the error of a completion.
using ServiceResult = std::optional<ServiceError>;

inline ServiceResult Failure(std::string description)
{
    return ServiceError { std::move(description) };
}

} // namespace engine::services
