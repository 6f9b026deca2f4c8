/*
 * Keeps a pool of work items stacked on a desk and wears down the top one until it is removed and
 * paid. AddWork fills the pile, DoWork starts the timer, and both Kw_OnUpdate and the taps end in
 * AttackWork, which calls RemoveWork when an item is used up. m_workCount says how many pool
 * entries are in use; m_nextPosition holds the spot for the next item, and the bar, the texts and
 * the pile's scale are derived from it. On the player's own desk the count has to agree with the
 * one in PlayerInfo.
 */
#include "office/Desk.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/FloatingTextPool.h"
#include "office/HudFlightPool.h"
#include "office/OfficeLayout.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"
#include "office/Work.h"
#include "platform/LocalizeManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{

constexpr const char* kWorkPath = "Prefabs/Work";
constexpr const char* kMyDeskMark = "MyDeskMark";
// Work01 and Work04 have a lip that the next item covers.
constexpr float kLipHeight = 7.0f;
// The drawn pile's highest top over the desk top: the name plate of the row above starts about
// 45 units higher, which leaves room for the bar over the pile.
constexpr float kMaxPileHeight = 70.0f;
// The plate's light face is 22 art pixels (110 units); the name keeps a little room at its ends.
constexpr float kPlateTextWidth = 100.0f;
constexpr int kPlateMinFontSize = 16;

// The bar of the top item's remaining work, where the next item would go: a dark frame one art
// pixel wide round the fill.
constexpr int kBarWidth = 70;
constexpr int kBarHeight = 20;
// The border comes off on both sides, so the fill inside the 70 x 20 frame measures 60 x 10.
constexpr int kBarBorder = 5;
constexpr float kTextOverPile = 25.0f;
constexpr float kShakeDistance = 10.0f;
constexpr float kShakeSeconds = 0.25f;
// Floating texts stay inside the 720-wide frame whichever desk is the player's.
constexpr float kFrameSide = 350.0f;
constexpr int kHitSize = 36;
constexpr int kNumberSize = 24;

// The casts drop the higher bits, so each shift leaves one byte: 0xffcd75 becomes 255, 205 and
// 117.
engine::Color Hex(unsigned rgb)
{
    return engine::Color::FromRgb(
        static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
}

const engine::Color kBarFrame = Hex(0x1a1c2c);
const engine::Color kBarWork = Hex(0xffcd75);
// Light tones of the palette in an ink outline: they read on the pale wall and the floor alike.
const engine::Color kHitColor = Hex(0xffcd75);
const engine::Color kMoneyColor = Hex(0xa7f070);
const engine::Color kExpColor = Hex(0x73eff7);
const engine::Color kHintColor = Hex(0xf4f4f4);

engine::UISprite& AddBlock(
    engine::GameObject& parent, const char* name, int width, int height, const engine::Color& color)
{
    auto& sprite = parent.AddChild(name).AddComponent<engine::UISprite>();
    sprite.SetSpriteName("WhiteBack");
    sprite.SetSize(width, height);
    sprite.SetColor(color);
    return sprite;
}

// The last digit of the picture's name tells whether it has a lip. This must agree with the test
// on r in PlaceWork, or the pile's height would not come back to its old value when an item is
// removed.
bool HasLip(const std::string& spriteName)
{
    return !spriteName.empty() && (spriteName.back() == '1' || spriteName.back() == '4');
}

float FrameTime()
{
    return engine::World::Instance().GetTime().DeltaTime();
}

PlayerInfo* Player()
{
    return GameManager::Instance().myPlayerInfo.get();
}

} // namespace

Desk& Desk::Create(engine::GameObject& parent, eGrade ownerGrade)
{
    // The builder below runs inside Instantiate and passes the finished component out through this
    // pointer.
    Desk* created = nullptr;
    const int grade = static_cast<int>(ownerGrade);
    parent.GetWorld().Instantiate(
        [&](engine::GameObject& root)
        {
            OfficeLayout::PlaceDesk(root, grade);
            auto& picture = root.AddComponent<engine::UISprite>();
            picture.SetSpriteName(OfficeLayout::DeskSpriteName(grade));
            picture.SizeToPicture(OfficeLayout::kPixelScale);

            auto& group = root.AddChild("workGroup");
            group.GetTransform().SetLocalPosition(OfficeLayout::WorkGroupPosition(grade));
            group.GetTransform().SetDepth(1);
            engine::UISprite& bar = AddBlock(group, "workBar", kBarWidth, kBarHeight, kBarFrame);
            bar.GetTransform().SetDepth(1);
            engine::UISprite& fill = AddBlock(
                bar.GetGameObject(), "fill", kBarWidth - 2 * kBarBorder, kBarHeight - 2 * kBarBorder, kBarWork);
            fill.SetFillDirection(engine::FillDirection::Horizontal);
            bar.GetGameObject().SetActive(false);

            engine::GameObject& mark = root.AddChild("myDeskMark");
            mark.GetTransform().SetLocalPosition(OfficeLayout::MyDeskMarkPosition(grade));
            mark.GetTransform().SetDepth(1);
            auto& star = mark.AddComponent<engine::UISprite>();
            star.SetSpriteName(kMyDeskMark);
            star.SizeToPicture(OfficeLayout::kPixelScale);
            mark.SetActive(false);

            auto& label = root.AddChild("gradeLabel").AddComponent<engine::UILabel>();
            // On the desk's name plate.
            label.GetTransform().SetLocalPosition({ 0, OfficeLayout::PlateY(grade), 0 });
            label.SetFontSize(OfficeLayout::kLabelFontSize);

            auto& collider = root.AddComponent<engine::BoxCollider>();
            // Forty units taller and moved up by half of that: the tap area keeps its lower edge
            // at the picture's and reaches 40 units above its top.
            collider.SetSize(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()) + 40.0f);
            collider.SetCenter({ 0, 20 });
            auto& button = root.AddComponent<engine::UIButton>();
            // A nudge sideways that settles back: the empty desk's answer to a tap.
            auto& shake = root.AddComponent<engine::TweenPosition>();
            shake.SetDuration(kShakeSeconds);
            shake.SetMethod(engine::Ease::EaseOut);
            shake.SetEnabled(false);

            Desk& desk = root.AddComponent<Desk>();
            desk.ownerGrade = ownerGrade;
            desk.workGroup = &group;
            desk.gradeLabel = &label;
            desk.myDeskMark = &mark;
            desk.deskBtn = &button;
            desk.deskBoxCollider = &collider;
            desk.workBar = &bar.GetGameObject();
            desk.workBarFill = &fill;
            desk.shakeTween = &shake;
            button.SetOnClick([&desk] { desk.OnClickMyDesk(); });
            created = &desk;
        },
        engine::Format("Desk{0:00}", grade), &parent);
    return *created;
}

void Desk::Awake()
{
    const PlayerInfo* player = Player();
    // This is the wait between two hits of the timer, so a smaller value works faster.
    m_workSpeed = player ? static_cast<float>(player->workSpeed()) : 0.0f;
    if (ownerGrade > eGrade::None && gradeLabel)
        gradeLabel->SetText(
            LocalizeManager::Instance().Get(engine::Format("GradeNameShort{0:00}", static_cast<int>(ownerGrade))));
    EnableMyDeskObj(IsMyDesk());
}

// Measured once the desk stands in the scene, where its font is known.
void Desk::Start()
{
    if (gradeLabel)
        FitPlate(*gradeLabel);
}

void Desk::OnEnable()
{
    // OnEnable can run again when the object is switched back on; the flag lets only the first run
    // add the desk to the update list.
    if (m_isRegistered)
        return;
    m_isRegistered = true;
    UpdateManager::Instance().AddUpdateableObject(this);
}

// Worked out anew at each call, so a change of the player's grade moves the role to another desk
// at once. The button, the mark and the label follow only when EnableMyDeskObj is called.
bool Desk::IsMyDesk() const
{
    const PlayerInfo* player = Player();
    return player && player->grade() == static_cast<int>(ownerGrade);
}

void Desk::EnableMyDeskObj(bool isMyDeskObj)
{
    if (deskBtn)
        deskBtn->SetEnabled(isMyDeskObj);
    if (deskBoxCollider)
        deskBoxCollider->SetEnabled(isMyDeskObj);
    RefreshWorkBar();
    if (myDeskMark)
        myDeskMark->SetActive(isMyDeskObj);
    if (!gradeLabel)
        return;
    if (isMyDeskObj)
    {
        gradeLabel->SetColor({ 0, 0, 0, 1 });
        gradeLabel->SetEffectColor({ 1, 1, 1, 1 });
        gradeLabel->SetOutline(true);
    }
    else
    {
        gradeLabel->SetColor({ 0.5f, 0.5f, 0.5f, 1 });
        gradeLabel->SetOutline(false);
    }
}

void Desk::ResetTimer()
{
    // With a work speed of 1 and frames of 0.25, m_time starts at 0.25 and m_passTime is 1.25.
    // Five updates raise m_time to 1.5, and the sixth strikes.
    m_time = FrameTime();
    m_passTime = m_time + m_workSpeed;
}

void Desk::Kw_OnUpdate()
{
    // While the game is paused m_time stands still, so the wait goes on afterwards from the same
    // point.
    if (!m_isDoWork || GameManager::Instance().isGamePause())
        return;
    if (m_time <= m_passTime)
    {
        m_time += FrameTime();
        return;
    }
    const PlayerInfo* player = Player();
    if (!IsMyDesk())
    {
        if (const GradeData* data = GameManager::Instance().GetGradeData(ownerGrade))
            AttackWork(data->lowRankWorkAbility());
    }
    else if (player && player->hp() > 0)
        AttackWork(player->workAbility());
    // The wait starts over even when a player without hp struck no blow.
    ResetTimer();
}

void Desk::DoWork()
{
    // A desk already at work is left alone: a restart at every tap would keep pushing the timer's
    // next hit away.
    if (m_isDoWork || m_workCount <= 0)
        return;
    ResetTimer();
    m_isDoWork = true;
}

void Desk::OnClickMyDesk()
{
    const GameManager& gm = GameManager::Instance();
    if (gm.isGamePause() || gm.isGameEnd())
        return;
    if (m_workCount <= 0)
        return ShowEmptyDesk();
    // The first tap on a waiting pile also starts the timer. A tap without hp does no damage but
    // still reaches the callback, while a tap on an empty desk does not.
    DoWork();
    if (const PlayerInfo* player = Player(); player && player->hp() > 0)
        AttackWork(player->touchWorkAbility());
    if (m_clickMyDeskCallback)
        m_clickMyDeskCallback();
}

// This hit comes on top of the timer's and leaves the timer's wait as it is.
void Desk::HardWorkLowRank()
{
    const GameManager& gm = GameManager::Instance();
    if (gm.isEventStory() && gm.eventStoryQuestionerGrade() == static_cast<int>(ownerGrade))
        return;
    if (const GradeData* data = gm.GetGradeData(ownerGrade))
        AttackWork(data->lowRankTouchWorkAbility());
}

void Desk::AttackWork(int attack)
{
    // The count can be larger than the pool when CreateWorkObj could not make an item; the pile
    // then has no top item to hit.
    if (GameManager::Instance().isGamePause() || m_workCount <= 0 || m_workCount > WorkObjectCount())
        return;
    Work* top = WorkAt(m_workCount - 1);
    if (!top)
        return;
    // Shown before the blow, because removing the item lowers the pile and PileTop with it.
    if (floatingTexts && IsMyDesk())
        floatingTexts->Show("+" + engine::ToText(attack), PileTop(), kHitColor, kHitSize, 0, TextBand());
    if (top->Attack(attack))
        RemoveWork(1);
    else
        top->ShowHit();
    RefreshWorkBar();
}

void Desk::ShowReward(int money, int exp)
{
    // Read once, so that coin, experience and texts all start from the same point. Either pool may
    // be absent without stopping the other, and an amount of zero or less shows nothing.
    const engine::Vec3 at = PileTop();
    if (hudFlights && money > 0)
        hudFlights->FlyMoney(at);
    if (hudFlights && exp > 0)
        hudFlights->FlyExperience(at);
    if (!floatingTexts)
        return;
    // The experience stacks under the money.
    const LocalizeManager& texts = LocalizeManager::Instance();
    if (money > 0)
        floatingTexts->Show(engine::Format(texts.Get("GainMoney"), engine::GroupedNumber(money)), at, kMoneyColor,
            kNumberSize, 0, TextBand());
    if (exp > 0)
        floatingTexts->Show(engine::Format(texts.Get("GainExp"), engine::GroupedNumber(exp)), at, kExpColor,
            kNumberSize, 0, TextBand());
}

void Desk::ShowEmptyDesk()
{
    if (shakeTween)
    {
        // The resting place is read only while no shake is running. During a shake the desk is off
        // its place, and storing that position would let quick taps carry it further sideways each
        // time.
        if (!shakeTween->Enabled())
            m_restPosition = GetTransform().LocalPosition();
        shakeTween->SetFrom({ m_restPosition.x + kShakeDistance, m_restPosition.y, m_restPosition.z });
        shakeTween->SetTo(m_restPosition);
        shakeTween->ResetToBeginning();
        shakeTween->PlayForward();
    }
    // One hint at a time, however fast the taps come.
    if (!floatingTexts || (m_hint && m_hint->ActiveSelf()))
        return;
    // One line low over the row's desks, clear of the heads and the bubbles beside them.
    const FloatingTextPool::Band band = TextBand();
    const engine::Vec3 at { PileTop().x, band.floor, 0.0f };
    m_hint
        = &floatingTexts->Show(LocalizeManager::Instance().Get("EmptyDeskHint"), at, kHintColor, kNumberSize, 0, band)
               .GetGameObject();
}

FloatingTextPool::Band Desk::TextBand() const
{
    const int grade = static_cast<int>(ownerGrade);
    const engine::Transform& transform = GetTransform();
    // The parent's offset, needed because RowAboveBottom counts in the parent's space and the band
    // is in world space. The largest float stands for no limit above and is passed on without the
    // offset.
    const float toWorld = transform.WorldPosition().y - transform.LocalPosition().y;
    const float above = OfficeLayout::RowAboveBottom(grade);
    return { transform.WorldPosition().y + OfficeLayout::PlateY(grade) + OfficeLayout::kPlateHalfHeight,
        above == std::numeric_limits<float>::max() ? above : above + toWorld, -kFrameSide, kFrameSide };
}

engine::Vec3 Desk::PileTop() const
{
    const engine::Vec3 group = workGroup ? workGroup->GetTransform().WorldPosition() : GetTransform().WorldPosition();
    // m_nextPosition counts in the group's own space, so its height is scaled by hand here: 140
    // becomes 70, and with the 25 on top the point lies 95 above the group.
    return { group.x, group.y + m_nextPosition.y * PileScale() + kTextOverPile, group.z };
}

void Desk::RefreshWorkBar()
{
    if (!workBar)
        return;
    const Work* top = m_workCount > 0 ? WorkAt(m_workCount - 1) : nullptr;
    const bool shown = top && IsMyDesk();
    workBar->SetActive(shown);
    if (!shown)
        return;
    // The bar is a child of the group, so the unscaled height is right here: the group's scale
    // brings it down together with the pile.
    workBar->GetTransform().SetLocalPosition({ 0.0f, m_nextPosition.y, 0.0f });
    // An item with 30 of 40 HP fills 0.75 of the bar. A maximum of zero shows an empty bar instead
    // of dividing by it.
    if (workBarFill)
        workBarFill->SetFillAmount(top->maxHP() > 0 ? static_cast<float>(top->HP()) / top->maxHP() : 0.0f);
}

Work* Desk::WorkAt(int index) const
{
    // An entry whose object is gone also gives null, so callers have to test the result even for
    // an index inside the pool.
    return index >= 0 && index < WorkObjectCount() ? m_workList[static_cast<std::size_t>(index)].Get() : nullptr;
}

void Desk::AddWork(eGrade seniorGrade, int count, int remainHP)
{
    const int start = m_workCount;
    m_workCount += count;
    // Restored items bring their remaining HP and come back silently; the sound is for fresh work.
    if (remainHP == -1 && IsMyDesk())
        OfficeSound::PlayEffect(eEffectSoundType::AddWork);
    // New work stops the timer. It runs again only after another DoWork, which a tap on the
    // player's desk calls.
    m_isDoWork = false;
    for (int p = start; p < start + count; ++p)
    {
        // Hidden items left from earlier are used again before new ones are made. With a pool of 3
        // and one item in use, adding 3 takes positions 1 and 2 from the pool and creates position
        // 3.
        Work* work = WorkAt(p);
        if (work)
            work->GetGameObject().SetActive(true);
        else if (p >= WorkObjectCount())
            work = CreateWorkObj();
        if (!work)
            continue;
        work->Init(p, ownerGrade, seniorGrade, remainHP);
        PlaceWork(*work, p);
    }
    RefreshWorkBar();
}

Work* Desk::CreateWorkObj()
{
    m_isDoWork = false;
    engine::World& world = engine::World::Instance();
    if (!engine::TemplateRegistry::Instance().Has(kWorkPath))
    {
        engine::Log::Warning("Desk:: CreateWorkObj - rawObj is Null. path: Prefabs/Work");
        return nullptr;
    }
    engine::GameObject* workObj = world.Instantiate(kWorkPath, workGroup.Get());
    if (!workObj)
    {
        engine::Log::Warning("Desk:: CreateWorkObj - workObj is Null.");
        return nullptr;
    }
    Work* work = workObj->GetComponent<Work>();
    // Appended at the end, because the index in the pool is also the position in the pile.
    if (work)
        m_workList.emplace_back(work);
    return work;
}

void Desk::PlaceWork(Work& work, int position)
{
    work.StopHit();
    engine::Transform& transform = work.GetTransform();
    transform.SetLocalPosition(m_nextPosition);
    // Positions 3, 6, 9 and so on are mirrored, so equal pictures do not all look alike in the
    // pile.
    const bool mirrored = position != 0 && position % 3 == 0;
    transform.SetLocalScale({ mirrored ? -1.0f : 1.0f, 1.0f, 1.0f });
    const int r = engine::Random::Instance().Range(1, 5);
    float height = 0.0f;
    if (engine::UISprite* sprite = work.Sprite())
    {
        sprite->SetSpriteName(engine::Format("Work0{0}", r));
        sprite->SizeToPicture(OfficeLayout::kPixelScale);
        height = static_cast<float>(sprite->Height());
    }
    const float lip = (r == 1 || r == 4) ? kLipHeight : 0.0f;
    // The x set here is for the following item: on a new pile position 0 sits at 0, position 1 at
    // -5 and position 2 at 5. A picture 35 high with a lip raises the next spot by 28, so the next
    // item covers the lip.
    m_nextPosition = { position % 2 == 1 ? 5.0f : -5.0f, m_nextPosition.y + height - lip, 0.0f };
    FitPile();
}

// A long rank ("Senior MD", "Asst. Mgr") would touch the plate's rim: a smaller font keeps it
// inside the plate's light face.
void Desk::FitPlate(engine::UILabel& label)
{
    // The pixel font keeps its width over a few sizes, so the size goes down a step at a time.
    for (int size = OfficeLayout::kLabelFontSize; size >= kPlateMinFontSize; --size)
    {
        // The size has to be set before measuring, since the printed width depends on it. If no
        // size fits, the label is left at the smallest one.
        label.SetFontSize(size);
        if (label.PrintedSize().width <= kPlateTextWidth)
            return;
    }
}

float Desk::PileScale() const
{
    // A height of 140 gives 0.5, and up to 70 the result is 1. It is therefore above zero, which
    // FitPile needs for its division.
    return m_nextPosition.y > kMaxPileHeight ? kMaxPileHeight / m_nextPosition.y : 1.0f;
}

// A tall pile is pressed down to its cap, so that it never covers the name plate of the row
// above; the bar over it keeps its own size.
void Desk::FitPile()
{
    if (!workGroup)
        return;
    const float scale = PileScale();
    workGroup->GetTransform().SetLocalScale({ 1.0f, scale, 1.0f });
    // The inverse cancels the group's scale for the bar: 0.5 times 2 leaves it at its full height.
    if (workBar)
        workBar->GetTransform().SetLocalScale({ 1.0f, 1.0f / scale, 1.0f });
}

void Desk::RemoveWork(int count)
{
    const GameManager& gm = GameManager::Instance();
    if (gm.isGamePause() || gm.eventStoryQuestionerGrade() == static_cast<int>(ownerGrade))
        return;
    PlayerInfo* player = Player();
    int newCount = m_workCount - count;
    if (IsMyDesk() && player)
    {
        // On the player's desk PlayerInfo does the counting and the desk takes over its result. A
        // coworker's desk counts for itself and credits the player with 0.5.
        player->RemoveWork(count);
        newCount = player->currWorkCount();
    }
    else if (player)
        player->AddProcessingWorkCount(0.5f);
    m_workCount = newCount;

    // This pay stands when no item is found at the new count.
    int rewardMoney = 1;
    int rewardExp = 1;
    // After one removal the new count is the index of the item just finished: going from 3 to 2,
    // it is the one at position 2. It is hidden and not destroyed, so AddWork can use it again.
    if (Work* gone = newCount >= 0 ? WorkAt(newCount) : nullptr)
    {
        gone->GetGameObject().SetActive(false);
        rewardMoney = gone->rewardMoney();
        rewardExp = gone->rewardExp();
        const engine::UISprite* sprite = gone->Sprite();
        const float height = sprite ? static_cast<float>(sprite->Height()) : 0.0f;
        const float lip = sprite && HasLip(sprite->SpriteName()) ? kLipHeight : 0.0f;
        // Takes back what PlaceWork added for this picture: 35 high with a lip lowers the next
        // spot by 28.
        m_nextPosition = { m_nextPosition.x, m_nextPosition.y - height + lip, 0.0f };
        FitPile();
    }
    if (newCount <= 0)
        m_isDoWork = false;
    RefreshWorkBar();
    // Called last, when count, pile and bar are up to date, so a callback that adds work starts
    // from the finished state.
    if (m_removeWorkCallback)
        m_removeWorkCallback(ownerGrade, count, newCount, rewardMoney, rewardExp);
}

// Only the pool is emptied. m_workCount and m_nextPosition keep their values, so Clear resets them
// itself.
void Desk::RemoveAllWork()
{
    for (const auto& work : m_workList)
        if (work)
            engine::World::Instance().Destroy(work->GetGameObject());
    m_workList.clear();
}

void Desk::Clear()
{
    m_isDoWork = false;
    // Count and height go to zero before the calls below, which work from them: FitPile returns
    // the scale to 1, and EnableMyDeskObj hides the bar through RefreshWorkBar.
    m_workCount = 0;
    m_nextPosition = {};
    FitPile();
    RemoveAllWork();
    EnableMyDeskObj(IsMyDesk());
}

void Desk::StartFeverTime()
{
    const PlayerInfo* player = Player();
    const float workSpeed = player ? static_cast<float>(player->workSpeed()) : 0.0f;
    // A player's work speed of 2 gives waits of 1 on the player's desk and 0.8 on the others. A
    // wait already running keeps its length; the new one counts from the next ResetTimer.
    m_workSpeed = (IsMyDesk() ? 0.5f : 0.4f) * workSpeed;
}

void Desk::EndFeverTime()
{
    const PlayerInfo* player = Player();
    // Read from the player again, so a work speed that changed during fever time is picked up
    // here.
    m_workSpeed = player ? static_cast<float>(player->workSpeed()) : 0.0f;
}

std::string Desk::GetWorkListStr() const
{
    const PlayerInfo* player = Player();
    const int count = IsMyDesk() && player ? player->currWorkCount() : m_workCount;
    if (count <= 0)
        return {};
    WorkListStr::Entry entry { static_cast<int>(ownerGrade), {} };
    // When the count is larger than the pool, the entry carries the grade and no items.
    if (count <= WorkObjectCount())
        for (int i = 0; i < count; ++i)
            if (const Work* work = WorkAt(i))
                entry.items.push_back({ work->HP(), static_cast<int>(work->seniorGrade()) });
    return WorkListStr::ToText(entry);
}

void Desk::SetWorkListStr(const std::string& str)
{
    AddWorkItems(WorkListStr::ParseItems(str));
}

void Desk::AddWorkItems(const std::vector<WorkListStr::Item>& items)
{
    // Each item gets its own AddWork, because HP and senior grade can differ. They go on top of
    // what is already there, so a desk that should hold only these has to be cleared first.
    for (const WorkListStr::Item& item : items)
        AddWork(static_cast<eGrade>(item.seniorGrade), 1, item.HP);
    // The player's count has to follow, because RemoveWork takes the new count of this desk from
    // PlayerInfo.
    if (PlayerInfo* player = Player(); player && IsMyDesk())
        player->SetCurrWorkCount(m_workCount);
}
