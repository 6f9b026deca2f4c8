/*
 * Answers that files cannot be exchanged here: an offer does nothing, and a pick never calls its
 * callback.
 */
#include "engine/services/FileExchange.h"

namespace engine::services
{

bool CanExchangeFiles()
{
    return false;
}

void OfferFile(const std::string&, const std::string&) { }

void PickFile(std::size_t, std::function<void(const std::optional<std::string>&)>) { }

} // namespace engine::services
