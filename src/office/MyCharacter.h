#pragma once

#include "engine/scene/ObjectRef.h"
#include "office/CharacterBase.h"
#include "office/IUpdateable.h"

#include <functional>
#include <string>

namespace engine
{
class GameObject;
class UISprite;
} // namespace engine

// The player's avatar. It sits at the desk of the player's grade, walks over to a coworker
// while helping or spurring, burns when the desk is tapped, and can carry an event story of
// its own, which waits until the player taps its icon.
class MyCharacter : public CharacterBase, public IUpdateable
{
public:
    using ClickEventStoryCallback = std::function<void(int _eventStoryIndex, const std::string& _imgPath)>;

    // Seconds that the burning effect shows after a desk tap.
    static constexpr float FIRE_TIME_GAB = 0.5f;

    // The avatar under parent, made from "Prefabs/MyCharacter".
    static MyCharacter& Create(engine::GameObject& parent);

    // Set in the scene.
    engine::ObjectRef<engine::UISprite> fireEffectSprite;
    engine::ObjectRef<engine::UISprite> eventSprite;
    // A drop running down the brow while HP is low (PlayerInfo::IsHPLow).
    engine::ObjectRef<engine::UISprite> sweatSprite;

    // The picture of the player's grade, or of the title when the player has one.
    void RefreshCharSprite();
    // The frames' name (without "_1") of the player's own face at the current rank or title,
    // as the atlases of sprite know them: their own picture where one is drawn, else the table's
    // picture of the rank; empty without a player.
    static std::string OwnPicture(const engine::UISprite& sprite);
    // The same at a given rank and title (a saved career's).
    static std::string OwnPicture(const engine::UISprite& sprite, int grade, int subGrade);
    // From every desk tap.
    void OnClickMyCharacter();
    // Tap handler of the event icon.
    void OnClickEventStory();
    // Beside the coworker of grade index.
    void MovePostion(int index);
    // At the desk of grade index.
    void MoveMyPosition(int index);
    void StartFeverTime();
    void EndFeverTime() { }
    void ChangeEventStroyState(int eventStoryIndex);
    void StartCharacterAnimation() override;
    void SetClickEventStoryCallback(ClickEventStoryCallback callback)
    {
        m_clickEventStoryCallback = std::move(callback);
    }
    void Kw_OnUpdate() override;

    bool isMyPosition() const { return m_isMyPosition; }
    bool isClickMyChar() const { return m_isClickMyChar; }
    int eventStoryIndex() const { return m_eventStoryIndex; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnCreate() override;

private:
    void RefreshSweat(bool low);
    // False when index names no desk or the game has ended.
    static bool CanMoveTo(int index);
    void Show(engine::UISprite* sprite, bool shown);

    bool m_isMyPosition = true;
    bool m_isClickMyChar = false;
    int m_eventStoryIndex = 0;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    ClickEventStoryCallback m_clickEventStoryCallback;
};
