/*
 * Shows a person's picture and plays three short effects around it: gained experience, gained
 * money and hard work. BuildShared makes the objects and fills the public lists; Start then caches
 * the tweens it finds on them in private lists with matching indices, so it has to run before the
 * experience and hard-work effects can move. Experience and money spread a payout over delayed
 * calls that take pool entries in turn and wrap at the end. Hard work shows its marks together,
 * guarded by a flag that ignores further calls until the run ends.
 */
#include "office/CharacterBase.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "office/CharacterMoney.h"
#include "office/KwSpriteAnimation.h"
#include "office/OfficeLayout.h"
#include "office/OfficeSound.h"

#include <algorithm>

namespace
{

// The gap is shorter than the 0.8 s an entry shows, so neighbours overlap by 0.2 s and need
// separate pool entries. With five entries, the same one comes round again after 5 * 0.6 = 3 s
// within a steady run.
constexpr float kGainAniGap = 0.6f;
constexpr float kGainExpShowTime = 0.8f;
constexpr float kHeadY = 50.0f;
// The icons float beside the head of a seated person, at the shoulder: over the head they would
// cover the name plate of the row above (the rows are 140 to 180 apart).
const engine::Vec3 kIconPosition { 75, 25, 0 };
// Half the virtual frame's width.
constexpr float kFrameHalfWidth = 360.0f;
constexpr float kFireScale = 8.0f;

template <typename T> T& AddTween(engine::GameObject& object, float seconds, engine::Ease ease)
{
    auto& tween = object.AddComponent<T>();
    tween.SetDuration(seconds);
    tween.SetMethod(ease);
    tween.SetEnabled(false);
    return tween;
}

engine::UISprite& AddPicture(engine::GameObject& object, const std::string& name)
{
    auto& sprite = object.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(name);
    sprite.SizeToPicture(OfficeLayout::kPixelScale);
    return sprite;
}

void Rewind(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->SetEnabled(false);
    tween->Sample(0.0f, false);
}

void PlayFromStart(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->Sample(0.0f, false);
    tween->PlayForward();
}

} // namespace

void CharacterBase::BuildShared(engine::GameObject& root)
{
    engine::GameObject& picture = root.AddChild("characterImg");
    m_charSprite = &picture.AddComponent<engine::UISprite>();
    m_ani = &picture.AddComponent<KwSpriteAnimation>();

    for (int i = 0; i < kExpPoolSize; ++i)
    {
        engine::GameObject& entry = root.AddChild(engine::Format("exp{0:00}", i + 1));
        entry.GetTransform().SetDepth(3);
        auto& rise = AddTween<engine::TweenPosition>(entry, kGainExpShowTime, engine::Ease::EaseOut);
        rise.SetFrom({ -20, kHeadY, 0 });
        rise.SetTo({ -20, kHeadY + 50, 0 });
        rise.Sample(0.0f, false);
        // The rise sits on the entry and the fade on this child. Start relies on that split: it
        // takes the position tween from the entry itself and searches the children for alpha
        // tweens.
        engine::GameObject& icon = entry.AddChild("icon");
        AddPicture(icon, "ExpIcon");
        auto& fade = AddTween<engine::TweenAlpha>(icon, kGainExpShowTime, engine::Ease::EaseIn);
        fade.SetFrom(1.0f);
        fade.SetTo(0.0f);
        entry.SetActive(false);
        expAniList.emplace_back(&entry);
    }
    for (int i = 0; i < kMoneyPoolSize; ++i)
    {
        CharacterMoney& money = CharacterMoney::Create(root, i + 1);
        money.GetTransform().SetLocalPosition({ 20, kHeadY, 0 });
        moneyAniList.emplace_back(&money);
    }
    const engine::Vec3 marks[] = { { -40, 30, 0 }, { 40, 35, 0 }, { 0, 60, 0 } };
    for (int i = 0; i < 3; ++i)
    {
        engine::GameObject& mark = root.AddChild(engine::Format("hardWork{0:00}", i + 1));
        mark.GetTransform().SetDepth(2);
        auto& sprite = AddPicture(mark, engine::Format("HardWork{0:00}", i + 1));
        sprite.SetColor({ 1, 1, 1, 0 });
        auto& fade = AddTween<engine::TweenAlpha>(mark, 0.6f, engine::Ease::EaseIn);
        fade.SetFrom(1.0f);
        fade.SetTo(0.0f);
        auto& rise = AddTween<engine::TweenPosition>(mark, 0.6f, engine::Ease::EaseOut);
        rise.SetFrom(marks[i]);
        rise.SetTo(marks[i] + engine::Vec3 { 0, 15, 0 });
        mark.GetTransform().SetLocalPosition(marks[i]);
        // Both tweens of all three marks last 0.6 s, so the end of the first mark's fade stands
        // for the whole group. Giving another mark a longer time would cut it short, since this
        // callback hides them all.
        if (i == 0)
            fade.SetOnFinished([this] { OnFinishedHardWorkAni(); });
        mark.SetActive(false);
        hardWorkAniList.emplace_back(&sprite);
    }
}

engine::UISprite& CharacterBase::BuildFireEffect(engine::GameObject& root)
{
    engine::GameObject& fire = root.AddChild("fireEffectSprite");
    fire.GetTransform().SetDepth(-1);
    fire.GetTransform().SetLocalPosition({ 0, 25, 0 });
    auto& flames = fire.AddComponent<engine::UISprite>();
    flames.SetSpriteName("FireEffect");
    flames.SizeToPicture(kFireScale);
    fire.SetActive(false);
    return flames;
}

engine::UISprite& CharacterBase::BuildIcon(
    engine::GameObject& root, const char* name, const char* spriteName, std::function<void()> onClick)
{
    engine::GameObject& icon = root.AddChild(name);
    icon.GetTransform().SetLocalPosition(kIconPosition);
    icon.GetTransform().SetDepth(4);
    auto& picture = AddPicture(icon, spriteName);
    icon.AddComponent<engine::BoxCollider>();
    icon.AddComponent<engine::UIButton>().SetOnClick(std::move(onClick));
    icon.SetActive(false);
    return picture;
}

void CharacterBase::PlaceIcon(engine::UISprite* icon, float personX)
{
    if (!icon)
        return;
    // Room is the largest offset that keeps the whole icon inside the right edge, with x = 0 at
    // the frame's centre. An icon 80 wide beside a person at x = 250 gets 360 - 40 - 250 = 70
    // instead of 75; at x = 0 the room is 320 and 75 stands.
    const float room = kFrameHalfWidth - static_cast<float>(icon->Width()) / 2 - personX;
    icon->GetTransform().SetLocalPosition({ std::min(kIconPosition.x, room), kIconPosition.y, kIconPosition.z });
}

std::string CharacterBase::PictureBaseName() const
{
    const std::string name = m_charSprite ? m_charSprite->SpriteName() : std::string();
    // Cuts exactly two characters, so "GoldIcon_1" becomes "GoldIcon". This holds for one-digit
    // frame numbers; a name ending in "_10" would keep its underscore. A name shorter than two
    // characters gives an empty base.
    return name.size() >= 2 ? name.substr(0, name.size() - 2) : std::string();
}

void CharacterBase::ScheduleCharacterAnimation()
{
    Invoke([this] { StartCharacterAnimation(); }, engine::Random::Instance().RangeFloat(0.0f, 1.0f),
        "StartCharacterAnimation");
}

void CharacterBase::Start()
{
    m_charImgPath = PictureBaseName();
    // The "_1" has to go back on, because StartCharacterAnimation cuts two characters from the
    // current name again. Reading the name afresh at that point also picks up a picture changed
    // during the random delay.
    ChangeCharImg(m_charImgPath + "_1");
    ScheduleCharacterAnimation();

    m_expTAList.clear();
    m_expTPList.clear();
    for (const auto& entry : expAniList)
    {
        std::vector<engine::ObjectRef<engine::TweenAlpha>> fades;
        std::vector<engine::TweenAlpha*> found;
        if (entry)
            for (std::size_t c = 0; c < entry->ChildCount(); ++c)
                entry->Child(c).GetComponentsInChildren(found);
        fades.assign(found.begin(), found.end());
        // An empty entry still adds an empty list here and an empty reference below, so one index
        // means the same entry in expAniList, m_expTAList and m_expTPList.
        m_expTAList.push_back(std::move(fades));
        m_expTPList.emplace_back(entry ? entry->GetComponent<engine::TweenPosition>() : nullptr);
    }
    for (const auto& money : moneyAniList)
    {
        if (!money)
            engine::Log::Warning("CharacterBase:: Start - cm is null.");
        else
            money->GetGameObject().SetActive(false);
    }
    m_hardWorkTAList.clear();
    m_hardWorkTPList.clear();
    for (const auto& sprite : hardWorkAniList)
    {
        m_hardWorkTAList.emplace_back(sprite ? sprite->GetGameObject().GetComponent<engine::TweenAlpha>() : nullptr);
        m_hardWorkTPList.emplace_back(sprite ? sprite->GetGameObject().GetComponent<engine::TweenPosition>() : nullptr);
    }
}

void CharacterBase::ChangeCharImg(const std::string& path)
{
    if (!m_charSprite)
        return;
    m_charSprite->SetSpriteName(path);
    // The size follows the new picture; without this step it would be drawn at the size of the
    // previous one.
    m_charSprite->SizeToPicture(OfficeLayout::kPixelScale);
}

void CharacterBase::StartCharacterAnimation()
{
    m_charImgPath = PictureBaseName();
    if (m_ani)
        m_ani->PlaySpriteAnimation(
            m_charImgPath, 2, engine::Random::Instance().RangeFloat(0.3f, 0.4f), true, OfficeLayout::kPixelScale);
}

int CharacterBase::PoolLimited(int count, std::size_t poolSize)
{
    // A negative count becomes 0 and schedules nothing; a count of 12 with a pool of 5 becomes 5.
    return std::clamp(count, 0, static_cast<int>(poolSize));
}

void CharacterBase::ShowGainExpAni(int exp)
{
    if (m_gainExpAniIndex >= static_cast<int>(expAniList.size()))
        return;
    const int count = PoolLimited(exp, expAniList.size());
    // A gain of 3 plays at 0, 0.6 and 1.2 s. The calls carry no index: each takes whatever entry
    // is next when it fires, so payouts that overlap in time share the ring.
    for (int i = 0; i < count; ++i)
        Invoke([this] { PalyGainExpAni(); }, static_cast<float>(i) * kGainAniGap, "PalyGainExpAni");
}

void CharacterBase::PalyGainExpAni()
{
    const int index = m_gainExpAniIndex;
    if (index < 0 || index >= static_cast<int>(expAniList.size()) || !expAniList[static_cast<std::size_t>(index)])
        return;
    expAniList[static_cast<std::size_t>(index)]->SetActive(true);
    if (index < static_cast<int>(m_expTPList.size()))
    {
        for (const auto& fade : m_expTAList[static_cast<std::size_t>(index)])
            PlayFromStart(fade.Get());
        PlayFromStart(m_expTPList[static_cast<std::size_t>(index)].Get());
    }
    // The routine gets its own copy of the index because the member moves on in the next line, and
    // another entry may start before this one is put away.
    StartRoutine(StopGainExpAni(index), "StopGainExpAni");
    m_gainExpAniIndex = (index + 1) % static_cast<int>(expAniList.size());
}

engine::Routine CharacterBase::StopGainExpAni(int gainExpAniIndex)
{
    // The same constant sets the length of the tweens in BuildShared, so a built entry is put away
    // as its fade ends. An entry from a scene with longer tweens would be cut off here.
    co_await engine::WaitForSeconds(kGainExpShowTime);
    // The entry that was shown, whatever the pool's next index is by now.
    if (gainExpAniIndex >= static_cast<int>(m_expTPList.size()))
        co_return;
    const auto index = static_cast<std::size_t>(gainExpAniIndex);
    for (const auto& fade : m_expTAList[index])
        Rewind(fade.Get());
    Rewind(m_expTPList[index].Get());
    if (expAniList[index])
        expAniList[index]->SetActive(false);
}

void CharacterBase::ShowGainMoneyAni(int money)
{
    // Checked when the payout is scheduled, not when a coin appears, so coins already queued still
    // play if the answer changes meanwhile.
    if (GameManager::Instance().isNoMoneyToPromotion())
        return;
    const int count = PoolLimited(money, moneyAniList.size());
    for (int i = 0; i < count; ++i)
        Invoke([this] { PalyGainMoneyAni(); }, static_cast<float>(i) * kGainAniGap, "PalyGainMoneyAni");
}

void CharacterBase::PalyGainMoneyAni()
{
    // Besides a bad index this catches an empty pool, where 0 >= 0 returns before the modulo below
    // could divide by zero.
    if (m_gainMoneyAniIndex >= static_cast<int>(moneyAniList.size()))
        return;
    CharacterMoney* money = moneyAniList[static_cast<std::size_t>(m_gainMoneyAniIndex)].Get();
    if (!money)
    {
        engine::Log::Warning("CharacterBase:: PalyGainMoneyAni - ani is null.");
        return;
    }
    money->GetGameObject().SetActive(true);
    // No routine is needed to put the coin away, unlike the experience entries: the end of its own
    // fade switches it off.
    money->PlayAnimation();
    m_gainMoneyAniIndex = (m_gainMoneyAniIndex + 1) % static_cast<int>(moneyAniList.size());
    const int coin = engine::Random::Instance().Range(1, 3);
    OfficeSound::PlayEffect(coin == 1 ? eEffectSoundType::Coin1
            : coin == 2               ? eEffectSoundType::Coin2
                                      : eEffectSoundType::Coin3);
}

void CharacterBase::ShowHardWorkAni()
{
    // A call during a run is dropped, not queued. OnFinishedHardWorkAni clears the flag, so that
    // callback must fire before the marks can show again.
    if (m_isShowHardWork)
        return;
    m_isShowHardWork = true;
    for (std::size_t i = 0; i < hardWorkAniList.size(); ++i)
    {
        if (i < m_hardWorkTAList.size())
        {
            PlayFromStart(m_hardWorkTAList[i].Get());
            PlayFromStart(m_hardWorkTPList[i].Get());
        }
        if (hardWorkAniList[i])
            hardWorkAniList[i]->GetGameObject().SetActive(true);
    }
}

void CharacterBase::OnFinishedHardWorkAni()
{
    m_isShowHardWork = false;
    for (std::size_t i = 0; i < hardWorkAniList.size(); ++i)
    {
        if (i < m_hardWorkTAList.size())
        {
            Rewind(m_hardWorkTAList[i].Get());
            Rewind(m_hardWorkTPList[i].Get());
        }
        if (engine::UISprite* sprite = hardWorkAniList[i].Get())
        {
            sprite->GetGameObject().SetActive(false);
            // Rewinding the fade puts its start value, alpha 1, back on the mark, so the
            // transparent colour has to be set after it.
            sprite->SetColor({ 1, 1, 1, 0 });
        }
    }
}
