/*
 * Builds the coworker prefab in code and makes coworkers from it. A static registration ties the
 * prefab path to BuildTemplate, and Create instantiates that path and then sets what differs by
 * grade: name, position and picture. BuildTemplate also stores the parts it makes in the
 * Character's references, and the taps on the picture and on the three icons all end in
 * OnClickCharacter.
 */
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"

namespace
{

constexpr const char* kCharacterPath = "Prefabs/Character";
const engine::TemplateRegistration s_template(kCharacterPath, &Character::BuildTemplate);

// PingPong runs there and back, so a full cycle takes twice the given seconds. The tween follows
// the game's time scale and stays off until something enables it.
template <typename T> T& AddLoop(engine::GameObject& object, float seconds, engine::Ease ease)
{
    auto& tween = object.AddComponent<T>();
    tween.SetDuration(seconds);
    tween.SetMethod(ease);
    tween.SetStyle(engine::TweenStyle::PingPong);
    tween.SetIgnoreTimeScale(false);
    tween.SetEnabled(false);
    return tween;
}

} // namespace

void Character::BuildTemplate(engine::GameObject& root)
{
    Character& character = root.AddComponent<Character>();
    // Has to come first, as it creates the picture that m_charSprite is dereferenced for below.
    character.BuildShared(root);

    // The picture is the tap area; the scene names the picture.
    engine::UISprite& picture = *character.m_charSprite;
    character.characterImg = &picture;
    engine::GameObject& body = picture.GetGameObject();
    character.characterBC = &body.AddComponent<engine::BoxCollider>();
    body.AddComponent<engine::UIButton>().SetOnClick([&character] { character.OnClickCharacter(); });

    character.fireEffectSprite = &BuildFireEffect(root);

    auto tap = [&character] { character.OnClickCharacter(); };
    engine::UISprite& help = BuildIcon(root, "helpSprite", "HelpIcon", tap);
    auto& pulse = AddLoop<engine::TweenScale>(help.GetGameObject(), 0.5f, engine::Ease::EaseOut);
    pulse.SetFrom({ 1, 1, 1 });
    pulse.SetTo({ 1.2f, 1.2f, 1 });
    // Pulse and shake can share the object because one changes its scale and the other its
    // rotation. A full pulse takes 1 s, a full shake 0.24 s.
    auto& shake = AddLoop<engine::TweenRotation>(help.GetGameObject(), 0.12f, engine::Ease::Linear);
    shake.SetFrom(-15.0f);
    shake.SetTo(15.0f);
    character.helpSprite = &help;
    character.helpSpriteTS = &pulse;
    character.helpSpriteTR = &shake;

    engine::UISprite& sleep = BuildIcon(root, "sleepSprite", "SleepIcon", tap);
    auto& doze = AddLoop<engine::TweenAlpha>(sleep.GetGameObject(), 0.8f, engine::Ease::EaseInOut);
    doze.SetFrom(1.0f);
    doze.SetTo(0.4f);
    auto& jolt = AddLoop<engine::TweenRotation>(sleep.GetGameObject(), 0.12f, engine::Ease::Linear);
    jolt.SetFrom(-15.0f);
    jolt.SetTo(15.0f);
    character.sleepSprite = &sleep;
    character.sleepSpriteTA = &doze;
    character.sleepSpriteTR = &jolt;

    character.eventSprite = &BuildIcon(root, "eventSprite", "EventIcon", tap);
}

Character& Character::Create(engine::GameObject& parent, eGrade grade)
{
    engine::GameObject* object = parent.GetWorld().Instantiate(kCharacterPath, &parent);
    Character& character = *object->GetComponent<Character>();
    character.grade = grade;
    const int g = static_cast<int>(grade);
    object->SetName(engine::Format("Character{0:00}", g));
    character.MoveToMyPosition();
    // The picture name needs the "_1" ending: CharacterBase::Start cuts the last two characters of
    // the current name to find the base for the idle frames.
    character.ChangeCharImg(GameManager::Instance().GetCharacterImgPath(g, 0) + "_1");
    return character;
}
