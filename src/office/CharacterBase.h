#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class TweenAlpha;
class TweenPosition;
class UISprite;
} // namespace engine
class CharacterMoney;
class KwSpriteAnimation;

// What coworkers and the player's avatar share: the picture with its idle animation, and the
// animations of gained money, gained experience and hard work.
class CharacterBase : public engine::Component
{
public:
    // Pool sizes of the built characters: a payout shows at most this many of each.
    static constexpr int kExpPoolSize = 5;
    static constexpr int kMoneyPoolSize = 5;

    // Set in the scene.
    std::vector<engine::ObjectRef<engine::GameObject>> expAniList;
    std::vector<engine::ObjectRef<CharacterMoney>> moneyAniList;
    std::vector<engine::ObjectRef<engine::UISprite>> hardWorkAniList;
    engine::ObjectRef<engine::UISprite> m_charSprite;
    engine::ObjectRef<KwSpriteAnimation> m_ani;

    void ChangeCharImg(const std::string& path);
    virtual void StartCharacterAnimation();
    void ShowGainExpAni(int exp);
    void PalyGainExpAni();
    engine::Routine StopGainExpAni(int gainExpAniIndex);
    void ShowGainMoneyAni(int money);
    void PalyGainMoneyAni();
    void ShowHardWorkAni();
    void OnFinishedHardWorkAni();

    void Awake() override { OnCreate(); }
    void Start() override;

    const std::string& charImgPath() const { return m_charImgPath; }
    bool isShowHardWork() const { return m_isShowHardWork; }
    int gainExpAniIndex() const { return m_gainExpAniIndex; }
    int gainMoneyAniIndex() const { return m_gainMoneyAniIndex; }

protected:
    // Runs when the object is created.
    virtual void OnCreate() { }
    // The picture with its animation and the three pools, under root.
    void BuildShared(engine::GameObject& root);
    // The burning effect, hidden, behind the person and larger, so it flares around them.
    static engine::UISprite& BuildFireEffect(engine::GameObject& root);
    // An icon over the head that passes its taps on, hidden until shown.
    static engine::UISprite& BuildIcon(
        engine::GameObject& root, const char* name, const char* spriteName, std::function<void()> onClick);
    // Puts an icon beside the head of a person standing at world x, drawn in from the frame's
    // right edge where it would be cut there (beside the player at the right-hand desks).
    static void PlaceIcon(engine::UISprite* icon, float personX);
    // The picture's current name without its frame suffix.
    std::string PictureBaseName() const;
    // Starts the idle animation after a random moment, so the office does not breathe in step.
    void ScheduleCharacterAnimation();

    std::string m_charImgPath;

private:
    // How many of count delayed calls fit the pool.
    static int PoolLimited(int count, std::size_t poolSize);

    bool m_isShowHardWork = false;
    int m_gainExpAniIndex = 0;
    int m_gainMoneyAniIndex = 0;
    std::vector<std::vector<engine::ObjectRef<engine::TweenAlpha>>> m_expTAList;
    std::vector<engine::ObjectRef<engine::TweenPosition>> m_expTPList;
    std::vector<engine::ObjectRef<engine::TweenAlpha>> m_hardWorkTAList;
    std::vector<engine::ObjectRef<engine::TweenPosition>> m_hardWorkTPList;
};
