#include "engine/Log.h"

int main()
{
    engine::Log::Info("orlumet: nothing to run yet");
    return 0;
}
