/*
 * Works out the resource and data folders at each call from overrides, the executable's place and
 * the environment, and makes scratch folders on request. The overrides and the application name
 * are plain globals without a lock, so set them before other threads ask for paths.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <vector>

namespace engine
{
namespace
{
std::string g_appName = "app";
std::string g_resDir;
std::string g_dataDir;

std::string ExecutableDir()
{
    std::error_code ec;
    // Linux keeps a link to the running executable here; if it cannot be read, the working folder
    // stands in.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}
} // namespace

void Paths::SetApplicationName(const std::string& name)
{
    g_appName = name;
}

std::string Paths::ResourceDir()
{
    if (!g_resDir.empty())
        return g_resDir;
    // A build runs beside its res/; an installed program in <prefix>/bin finds <prefix>/share/<name>.
    // Only the program's own place counts, never the working folder or the environment.
    const std::filesystem::path exe = ExecutableDir();
    const std::filesystem::path beside = exe / "res";
    const std::filesystem::path installed = exe.parent_path() / "share" / g_appName;
    std::error_code ec;
    // For /usr/bin/game this tries /usr/bin/res, then /usr/share/<name>. With neither present the
    // path beside the program is returned, so a result does not prove that the folder exists.
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return installed.string();
    return beside.string();
}

void Paths::SetResourceDir(const std::string& dir)
{
    g_resDir = dir;
}

std::string Paths::DataDir()
{
    std::filesystem::path dir;
    // An override is used as it is, without the application name added. An environment variable
    // that is set but empty counts as unset.
    if (!g_dataDir.empty())
        dir = g_dataDir;
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        dir = std::filesystem::path(xdg) / g_appName;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = std::filesystem::path(home) / ".local" / "share" / g_appName;
    else
        dir = std::filesystem::path(".") / g_appName;
    return dir.string();
}

void Paths::SetDataDir(const std::string& dir)
{
    g_dataDir = dir;
}

std::string Paths::MakeScratchDir(const std::string& prefix)
{
    std::vector<std::filesystem::path> places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        places.emplace_back(runtime);
    places.emplace_back("/dev/shm");
    std::error_code ec;
    if (auto temp = std::filesystem::temp_directory_path(ec); !ec)
        places.push_back(std::move(temp));
    for (const auto& place : places)
    {
        // mkdtemp needs the six X's at the end and overwrites them in place, so after success
        // pattern holds the real path. A failure moves on to the next place.
        std::string pattern = (place / (prefix + "-XXXXXX")).string();
        if (std::filesystem::is_directory(place, ec) && ::mkdtemp(pattern.data()))
            return pattern;
    }
    return {};
}

void Paths::Reset()
{
    // The application name is kept; only the two overrides go.
    g_resDir.clear();
    g_dataDir.clear();
}

} // namespace engine
