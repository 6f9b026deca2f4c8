/*
 * Builds the secretary from a template, a body sprite and a hidden speech label, and shows that
 * label for a few seconds on request. BuildTemplate fills the three references, Create makes an
 * instance through the registered path, and Start picks a look and sets the localized line.
 * ShowText then starts the label's tweens and schedules ResetText, which hides the label and
 * rewinds both tweens for the next showing.
 */
#include "office/SecretaryCharacter.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/OfficeLayout.h"
#include "platform/LocalizeManager.h"

namespace
{

constexpr const char* kSecretaryPath = "Prefabs/SecretaryCharacter";
// Beside the president's desk, out of the boss's way; the announcement leans into the room.
const engine::Vec3 kDeskSidePosition { 195, 150, 0 };
const engine::Vec3 kTextFrom { -60, 85, 0 };
const engine::Vec3 kTextTo { -60, 100, 0 };
constexpr int kPresident = 12;

const engine::TemplateRegistration s_template(kSecretaryPath, &SecretaryCharacter::BuildTemplate);

void Rewind(engine::UITweener* tween)
{
    if (!tween)
        return;
    // Stopped before it is sampled, so the tween does not run on from the start position.
    tween->SetEnabled(false);
    tween->Sample(0.0f, false);
}

// Null when the label is gone or has no such tween; both users of the result test for that.
template <typename T> T* TweenOf(const engine::ObjectRef<engine::UILabel>& label)
{
    return label ? label->GetGameObject().GetComponent<T>() : nullptr;
}

} // namespace

void SecretaryCharacter::BuildTemplate(engine::GameObject& root)
{
    SecretaryCharacter& secretary = root.AddComponent<SecretaryCharacter>();
    root.GetTransform().SetLocalPosition(kDeskSidePosition);
    root.GetTransform().SetDepth(OfficeLayout::PersonDepth(kPresident) + 2);

    engine::GameObject& body = root.AddChild("sprite");
    secretary.m_sprite = &body.AddComponent<engine::UISprite>();
    secretary.m_ani = &body.AddComponent<KwSpriteAnimation>();

    auto& label = OfficeLayout::AddSpeechLine(root, kTextFrom, kTextTo, { 1, 0.80392f, 0.45882f, 1 });
    label.GetGameObject().SetActive(false);
    secretary.m_text = &label;
}

SecretaryCharacter& SecretaryCharacter::Create(engine::GameObject& parent)
{
    engine::GameObject* object = parent.GetWorld().Instantiate(kSecretaryPath, &parent);
    return *object->GetComponent<SecretaryCharacter>();
}

void SecretaryCharacter::Start()
{
    if (!m_sprite)
    {
        engine::Log::Warning("SecretaryCharacter:: Start - sprite is null.");
        return;
    }
    const int a = engine::Random::Instance().Range(1, 3);
    m_sprite->SetSpriteName(engine::Format("Character_04_{0:00}_1", a));
    m_sprite->SizeToPicture(OfficeLayout::kPixelScale);
    if (m_ani)
        m_ani->PlaySpriteAnimation(engine::Format("Character_04_{0:00}", a), 2, 0.4f, true, OfficeLayout::kPixelScale);
    // The line is read once here, so ShowText only has to activate the label.
    if (m_text)
        m_text->SetText(LocalizeManager::Instance().Get("EmployerInComing"));
}

void SecretaryCharacter::ShowText()
{
    if (!m_text)
        return;
    m_text->GetGameObject().SetActive(true);
    // The line rises and fades in each time it is shown.
    for (engine::UITweener* tween : { static_cast<engine::UITweener*>(TweenOf<engine::TweenPosition>(m_text)),
             static_cast<engine::UITweener*>(TweenOf<engine::TweenAlpha>(m_text)) })
        if (tween)
        {
            // Sampling at 0 puts the label at the start of its rise at once, even when the line is
            // still up from an earlier call.
            tween->Sample(0.0f, false);
            tween->PlayForward();
        }
    // A repeated call restarts the wait. If ShowText runs again after 2 seconds, the old timer
    // would hide the line at 3; with it cancelled, the line stays until 5.
    CancelInvoke("ResetText");
    Invoke([this] { ResetText(); }, SHOW_TEXT_TIME, "ResetText");
}

void SecretaryCharacter::ResetText()
{
    if (!m_text)
        return;
    m_text->GetGameObject().SetActive(false);
    Rewind(TweenOf<engine::TweenPosition>(m_text));
    Rewind(TweenOf<engine::TweenAlpha>(m_text));
}
