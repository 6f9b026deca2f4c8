#include "engine/storage/PersistFiles.h"

#include <emscripten.h>

namespace engine
{
namespace
{
// The page mounts the data folder on the browser's IndexedDB and copies it there on request,
// one copy at a time (web/orlumet-page.js).
EM_JS(void, RequestPersist, (), {
    if (Module.persistFiles)
        Module.persistFiles();
});
} // namespace

void PersistFiles()
{
    RequestPersist();
}

} // namespace engine
