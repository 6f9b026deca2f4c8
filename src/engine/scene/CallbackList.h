#pragma once

#include <functional>
#include <vector>

namespace engine
{

// Callbacks of a widget's moment (a click, a finished tween). Callbacks may change the list
// while it runs; those added then run from the next time on.
template <typename... Args> class CallbackList
{
public:
    using Fn = std::function<void(Args...)>;

    // Replaces every callback with this one (none for an empty fn).
    void Set(Fn fn)
    {
        m_entries.clear();
        Add(std::move(fn));
    }
    // A one-shot callback is dropped after its first call.
    void Add(Fn fn, bool oneShot = false)
    {
        if (fn)
            m_entries.push_back({ std::move(fn), oneShot });
    }
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }

    void Invoke(Args... args)
    {
        const auto entries = m_entries;
        std::erase_if(m_entries, [](const Entry& e) { return e.oneShot; });
        for (const auto& entry : entries)
            entry.fn(args...);
    }

private:
    struct Entry
    {
        Fn fn;
        bool oneShot;
    };
    std::vector<Entry> m_entries;
};

} // namespace engine
