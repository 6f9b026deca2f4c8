#pragma once

#include "engine/math/Vec3.h"

#include <string>

namespace engine
{
class GameObject;
class UILabel;
struct Color;
} // namespace engine

// Where the office's furniture and people stand, in the virtual frame's units. A person sits
// at the desk position of the registry; the desk is drawn over the lower half of the person,
// and front rows over back rows.
class OfficeLayout
{
public:
    static constexpr float kPixelScale = 5.0f;
    static constexpr int kLabelFontSize = 24;

    // 1 (front) to 4 (the president's desk at the back).
    static int Row(int grade);
    static std::string DeskSpriteName(int grade);
    // The person's place: the registry's position of the grade.
    static engine::Vec3 SeatPosition(int grade);
    // The desk's place, position and depth.
    static void PlaceDesk(engine::GameObject& desk, int grade);
    // The person's depth, just behind the desk.
    static int PersonDepth(int grade);
    // The bottom of the pile, relative to the desk: on the desk top, beside the person.
    static engine::Vec3 WorkGroupPosition(int grade);
    // The name plate's middle and half height, relative to the desk (the president's desk is
    // taller).
    static float PlateY(int grade);
    static constexpr float kPlateHalfHeight = 15.0f;
    // The lowest bottom of the name plates of the row behind this grade's, where the desk's
    // parent places them; none behind the president's desk.
    static float RowAboveBottom(int grade);
    // The star of the player's own desk: on the desk top's right corner, clear of the pile.
    static engine::Vec3 MyDeskMarkPosition(int grade);
    // A spoken line above a person: an outlined label that rises from one place to another and
    // fades in when its tweens are played (they start disabled).
    static engine::UILabel& AddSpeechLine(
        engine::GameObject& root, engine::Vec3 from, engine::Vec3 to, const engine::Color& color);
};
