#pragma once

#include <memory>
#include <string>

namespace engine::services
{

class IUrlOpener;

// The in-game review prompt. Nothing comes back to the game.
class IReviewPrompt
{
public:
    virtual ~IReviewPrompt() = default;
    virtual bool IsAvailable() const = 0;
    virtual void RequestReview() = 0;
};

// The desktop has no prompt of its own: the review page opens in the browser. Unavailable
// when no review page is configured.
std::unique_ptr<IReviewPrompt> CreateUrlReviewPrompt(IUrlOpener& opener, std::string reviewUrl);

} // namespace engine::services
