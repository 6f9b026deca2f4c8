#pragma once

// Something the office ticks once per frame through UpdateManager.
class IUpdateable
{
public:
    virtual ~IUpdateable() = default;
    virtual void Kw_OnUpdate() = 0;
};
