#pragma once

#include "engine/services/IReviewPrompt.h"

namespace engine::services
{

// A review prompt that counts the requests, available or not as the test says.
class FakeReviewPrompt : public IReviewPrompt
{
public:
    void SetAvailable(bool available) { m_available = available; }
    int RequestCount() const { return m_requests; }

    bool IsAvailable() const override { return m_available; }
    void RequestReview() override { ++m_requests; }

private:
    bool m_available = true;
    int m_requests = 0;
};

} // namespace engine::services
