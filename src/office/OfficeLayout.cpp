#include "office/OfficeLayout.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"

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
    return grade >= kPresident ? std::string("DeskPresident") : engine::Format("Desk{0:00}", Row(grade));
}

engine::Vec3 OfficeLayout::SeatPosition(int grade)
{
    const auto& positions = GameManager::Instance().charPosArr;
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
