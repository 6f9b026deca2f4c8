#pragma once

#include <string>

namespace engine
{

// Where the program finds its resources and keeps the player's files.
class Paths
{
public:
    // The application's folder name under the user's data folder (set once by main).
    static void SetApplicationName(const std::string& name);

    // res/ next to the executable, else ../share/<name> from it (an installed program), unless
    // overridden (--res-dir).
    static std::string ResourceDir();
    static void SetResourceDir(const std::string& dir);

    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, unless overridden (--data-dir).
    // Not created here: what writes there first (the save store) makes it, so that looking at
    // a data folder never leaves one behind.
    static std::string DataDir();
    static void SetDataDir(const std::string& dir);

    // A new private folder "<prefix>-XXXXXX" for files that nobody keeps (the caller removes
    // it): in memory where the system offers one ($XDG_RUNTIME_DIR, /dev/shm), since writing
    // there costs no disk flushes; else in the temporary folder. Empty when none can be made.
    static std::string MakeScratchDir(const std::string& prefix);

    // Back to the defaults (tests).
    static void Reset();
};

} // namespace engine
