/*
 * Keeps one process-wide function in Current, which Set replaces, Get calls and Reset empties;
 * while it is empty, Get returns the key.
 */
#include "core/TextLookup.h"

#include <utility>

namespace
{
TextLookup::Function& Current()
{
    static TextLookup::Function function;
    return function;
}
} // namespace

void TextLookup::Set(Function function)
{
    Current() = std::move(function);
}

std::string TextLookup::Get(std::string_view key)
{
    const auto& function = Current();
    return function ? function(key) : std::string(key);
}

void TextLookup::Reset()
{
    Current() = nullptr;
}
