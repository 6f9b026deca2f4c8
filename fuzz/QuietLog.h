#pragma once

#include "engine/Log.h"

#include <string_view>

// libFuzzer's start-up hook: the targets that include this feed the game texts it warns
// about on every run, so their log goes nowhere.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}
