/*
 * Asks for a review by opening a configured address through a borrowed opener, which must outlive
 * the prompt. An empty address makes the prompt unavailable, and a request then does nothing.
 */
#include "engine/services/IReviewPrompt.h"
#include "engine/services/IUrlOpener.h"

namespace engine::services
{
namespace
{
class UrlReviewPrompt : public IReviewPrompt
{
public:
    UrlReviewPrompt(IUrlOpener& opener, std::string url)
        : m_opener(opener)
        , m_url(std::move(url))
    {
    }

    bool IsAvailable() const override { return !m_url.empty(); }
    void RequestReview() override
    {
        if (IsAvailable())
            m_opener.OpenUrl(m_url);
    }

private:
    IUrlOpener& m_opener;
    std::string m_url;
};
} // namespace

std::unique_ptr<IReviewPrompt> CreateUrlReviewPrompt(IUrlOpener& opener, std::string reviewUrl)
{
    return std::make_unique<UrlReviewPrompt>(opener, std::move(reviewUrl));
}

} // namespace engine::services
