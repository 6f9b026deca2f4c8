/*
 * Works out from a grade where people, desks, piles and name plates go, and builds the label of a
 * spoken line. Row sorts the grades into four rows, on which depths, desk pictures and plate
 * heights depend. Seats come from GameManager's charPosArr, and PlaceDesk and RowAboveBottom both
 * shift them by kDeskBelowSeat, so plates and desks move together.
 */
#include "office/OfficeLayout.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <limits>

namespace
{
// The desk covers the person from the chest down.
constexpr float kDeskBelowSeat = 45.0f;
constexpr int kPresident = 12;
} // namespace

int OfficeLayout::Row(int grade)
{
    if (grade <= 4)
        return 1;
    if (grade <= 8)
        return 2;
    return grade < kPresident ? 3 : 4;
}

std::string OfficeLayout::DeskSpriteName(int grade)
{
    // Grade 6 is in row 2 and gets "Desk02".
    return grade >= kPresident ? std::string("DeskPresident") : engine::Format("Desk{0:00}", Row(grade));
}

engine::Vec3 OfficeLayout::SeatPosition(int grade)
{
    const auto& positions = GameManager::Instance().charPosArr;
    // Grades count from 1 and the array from 0; a grade without an entry gets the default vector.
    if (grade < 1 || grade > static_cast<int>(positions.size()))
        return {};
    const CharPosition& p = positions[static_cast<std::size_t>(grade - 1)];
    return { p.x, p.y, p.z };
}

void OfficeLayout::PlaceDesk(engine::GameObject& desk, int grade)
{
    desk.GetTransform().SetLocalPosition(SeatPosition(grade) + engine::Vec3 { 0, -kDeskBelowSeat, 0 });
    desk.GetTransform().SetDepth(PersonDepth(grade) + 1);
}

// The spare depth in each row belongs to the desk: in row 1 the person has 16 and the desk 17, in
// row 4 they have 10 and 11.
int OfficeLayout::PersonDepth(int grade)
{
    // Two depths per row, the front row highest.
    return (4 - Row(grade)) * 2 + 10;
}

engine::Vec3 OfficeLayout::WorkGroupPosition(int grade)
{
    const float x = grade >= kPresident ? -70.0f : -45.0f;
    return { x, grade >= kPresident ? 50.0f : 40.0f, 0 };
}

float OfficeLayout::PlateY(int grade)
{
    return Row(grade) == 4 ? -20.0f : -25.0f;
}

float OfficeLayout::RowAboveBottom(int grade)
{
    // This start value is also the result when no row lies behind. A seat at y 100 in row 2 gives
    // 100 - 45 - 25 - 15 = 15, and the smallest such value wins.
    float bottom = std::numeric_limits<float>::max();
    for (int above = grade + 1; above <= kPresident; ++above)
        if (Row(above) == Row(grade) + 1)
            bottom = std::min(bottom, SeatPosition(above).y - kDeskBelowSeat + PlateY(above) - kPlateHalfHeight);
    return bottom;
}

engine::Vec3 OfficeLayout::MyDeskMarkPosition(int grade)
{
    return grade >= kPresident ? engine::Vec3 { 85.0f, 35.0f, 0 } : engine::Vec3 { 50.0f, 25.0f, 0 };
}

engine::UILabel& OfficeLayout::AddSpeechLine(
    engine::GameObject& root, engine::Vec3 from, engine::Vec3 to, const engine::Color& color)
{
    engine::GameObject& line = root.AddChild("text");
    line.GetTransform().SetDepth(1);
    line.GetTransform().SetLocalPosition(from);
    auto& label = line.AddComponent<engine::UILabel>();
    label.SetFontSize(kLabelFontSize);
    label.SetColor(color);
    label.SetEffectColor({ 0.10196f, 0.10980f, 0.17255f, 1 });
    label.SetOutline(true);
    auto& rise = line.AddComponent<engine::TweenPosition>();
    rise.SetFrom(from);
    rise.SetTo(to);
    rise.SetDuration(0.4f);
    rise.SetMethod(engine::Ease::EaseOut);
    rise.SetEnabled(false);
    auto& fade = line.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(1.0f);
    // Same length and easing as the rise, so both finish together when started together.
    fade.SetDuration(0.4f);
    fade.SetMethod(engine::Ease::EaseOut);
    fade.SetEnabled(false);
    return label;
}
