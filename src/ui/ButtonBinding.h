#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIButton.h"

// Binds a button to an operation of a component; nothing happens once the component is gone.
template <typename T> void BindClick(engine::UIButton& button, T& target, void (T::*operation)())
{
    const engine::ObjectRef<T> self(&target);
    button.SetOnClick(
        [self, operation]
        {
            if (T* t = self.Get())
                (t->*operation)();
        });
}
