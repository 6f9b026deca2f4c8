#pragma once

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>
#include <string>

// Whether a label's text fits where the screen shows it, measured by the renderer that draws
// it (the software renderer measures with the game's font).
namespace TextFit
{

// Height of one line of this label's font.
inline float OneLine(engine::UILabel& label)
{
    const std::string text = label.Text();
    label.SetText("A");
    const float one = label.PrintedSize().height;
    label.SetText(text);
    return one;
}

// One line, and no wider than width when one is given.
inline void ExpectOneLine(engine::UILabel& label, float width = 0.0f)
{
    const engine::TextSize size = label.PrintedSize();
    EXPECT_LE(size.height, OneLine(label)) << "more than one line: " << label.Text();
    if (width > 0.0f)
    {
        EXPECT_LE(size.width, width) << "too wide: " << label.Text();
    }
}

// No taller than the room the screen leaves it.
inline void ExpectFits(engine::UILabel& label, float room)
{
    EXPECT_LE(label.PrintedSize().height, room) << "too long: " << label.Text();
}

} // namespace TextFit
