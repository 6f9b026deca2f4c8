#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine
{

// Nearest-neighbour copies of picture parts at the size they are drawn, for renderers that
// draw on the CPU: blending a part 1:1 is several times faster than scaling it as it blends.
// A part gets its copy once it is drawn at the same size in two frames, so sizes that change
// every frame (tweens, fills) are drawn scaled and never fill the cache.
class ScaledCopies
{
public:
    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    struct Copy
    {
        SDL_Texture* texture = nullptr; // nullptr: draw the part scaled
        bool opaque = false; // no pixel lets the background through
    };

    // The copy of source's src rectangle at w x h.
    Copy Find(SDL_Texture* source, const SDL_Rect& src, int w, int h);
    // Drops the copies of a picture that is about to go.
    void Forget(SDL_Texture* source);
    // Drops the copies not drawn lately.
    void EndFrame();
    std::size_t Size() const { return m_entries.size(); }

private:
    struct Key
    {
        SDL_Texture* source;
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry
    {
        Copy copy;
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
    };

    Copy MakeCopy(const Key& key);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::uint64_t m_frame = 0;
};

} // namespace engine
