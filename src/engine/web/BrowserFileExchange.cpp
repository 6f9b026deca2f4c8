#include "engine/Log.h"
#include "engine/services/FileExchange.h"
#include "engine/storage/FileRead.h"

#include <cstdio>
#include <emscripten.h>
#include <utility>

namespace engine::services
{
namespace
{
// The page puts the picked file here, in the memory file system, and tells the game.
constexpr const char* kPickedPath = "/tmp/orlumet-picked";

std::size_t g_pickMaxBytes = 0;
std::function<void(const std::optional<std::string>&)> g_onPicked;

// Written without arrow functions, which the formatter would split.
EM_JS(void, DownloadBytes, (const char* name, const char* data, int size), {
    const blob = new Blob([HEAPU8.slice(data, data + size)]);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 60000);
});

// A tap reaches the game a frame after the browser saw it, still within the gesture's grace,
// so the picker may open here. A file that does not arrive leaves nothing at the path, and the
// game says so.
EM_JS(void, OpenFilePicker, (const char* path), {
    const target = UTF8ToString(path);
    const input = document.createElement("input");
    input.type = "file";
    input.addEventListener(
        "change", function() {
            const file = input.files && input.files[0];
            if (!file)
                return;
            file.arrayBuffer()
                .then(function(bytes) { FS.writeFile(target, new Uint8Array(bytes)); })
                .catch(function(error) { console.warn("FileExchange:: PickFile - " + error); })
                .then(function() { Module._orlumet_file_picked(); });
        });
    input.click();
});
} // namespace

bool CanExchangeFiles()
{
    return true;
}

void OfferFile(const std::string& fileName, const std::string& bytes)
{
    DownloadBytes(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void PickFile(std::size_t maxBytes, std::function<void(const std::optional<std::string>&)> onPicked)
{
    g_pickMaxBytes = maxBytes;
    g_onPicked = std::move(onPicked);
    OpenFilePicker(kPickedPath);
}

} // namespace engine::services

extern "C"
{

    EMSCRIPTEN_KEEPALIVE void orlumet_file_picked()
    {
        using namespace engine::services;
        const engine::FileRead read = engine::ReadFileLimited(kPickedPath, g_pickMaxBytes);
        std::remove(kPickedPath);
        if (!read.text)
            engine::Log::Warning("FileExchange:: PickFile - the picked file " + read.problem + ".");
        // Taken out first: the answer may ask for the next file.
        const auto onPicked = std::exchange(g_onPicked, nullptr);
        if (onPicked)
            onPicked(read.text);
    }
}
