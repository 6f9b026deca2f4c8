#pragma once

#include "engine/services/INotifier.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::services
{

// Records what it was asked to show; a failing one answers like a missing service.
class FakeNotifier : public INotifier
{
public:
    void SetFailing(bool failing) { m_failing = failing; }
    const std::vector<std::pair<std::string, std::string>>& Shown() const { return m_shown; }
    int Attempts() const { return m_attempts; }

    ServiceResult Show(const std::string& title, const std::string& body) override
    {
        ++m_attempts;
        if (m_failing)
            return Failure("no notification service");
        m_shown.emplace_back(title, body);
        return std::nullopt;
    }

private:
    bool m_failing = false;
    int m_attempts = 0;
    std::vector<std::pair<std::string, std::string>> m_shown;
};

} // namespace engine::services
