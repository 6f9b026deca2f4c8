#pragma once

#include "core/Defines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <optional>
#include <string>
#include <string_view>

// The options of the office: the sound and reminder switches, the desktop's window and
// flashing switches (in the browser, the export and import of the cloud save in the window's
// place), loading the cloud save, the tutorial list, the review request, the credits, the terms,
// the maker's pages and the other games.
class SettingPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "SettingPopup";

    void Show() override;

    void OnClickSound();
    void OnClickPush();
    void OnClickLoad();
    void OnClickTutorial();
    void OnClickRate();
    void OnClickLicence();
    void OnClickAgreement();
    void OnClickZorvane();
    void OnClickFaceBook();
    void OnClickTwitter();
    void OnClickInstagram();
    void OnClickBlog();
    void OnClickMail();
    // The desktop's switches: window scale 1x -> 1.5x -> 2x -> fit -> 1x, full screen, reduced flashing.
    void OnClickWindowScale();
    void OnClickFullScreen();
    void OnClickReducedFlashing();
    void OnClickAwayDigest();

    // The cloud load, step by step (SettingPopupCloud.cpp).
    void OnClickLoadConfirm();
    void LoadSaveDataFromServerSuccess(eCallBackType callBackType, const std::string& SaveData);
    void LoadFromServerPopupConfirm(const std::string& saveData);
    void TimeOutWaitingPopup();

    // The cloud save as a file, where the player can move files by hand (SettingPopupCloud.cpp):
    // the export offers the career's cloud entry, the import takes one through the cloud load.
    void OnClickExportSave();
    void OnClickImportSave();
    void ImportSaveFile(const std::optional<std::string>& file);

    // The window mode of the registry's desktop switches, for the window (at start and when
    // a switch changes).
    static void ApplyWindowMode();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UILabel> soundLabel;
    engine::ObjectRef<engine::UILabel> btnSoundLabel;
    engine::ObjectRef<engine::UILabel> pushLabel;
    engine::ObjectRef<engine::UILabel> btnPushLabel;
    engine::ObjectRef<engine::UILabel> btnLoadLabel;
    engine::ObjectRef<engine::UILabel> btnTutorialLabel;
    engine::ObjectRef<engine::UILabel> btnRateLabel;
    engine::ObjectRef<engine::UILabel> btnLicenceCreditLabel;
    engine::ObjectRef<engine::UILabel> btnAgreementLabel;
    engine::ObjectRef<engine::UILabel> btnZorvaneLabel;
    engine::ObjectRef<engine::UILabel> windowScaleLabel;
    engine::ObjectRef<engine::UILabel> btnWindowScaleLabel;
    engine::ObjectRef<engine::UIButton> btnWindowScale;
    engine::ObjectRef<engine::UIButton> btnExportSave;
    engine::ObjectRef<engine::UIButton> btnImportSave;
    engine::ObjectRef<engine::UILabel> fullScreenLabel;
    engine::ObjectRef<engine::UILabel> btnFullScreenLabel;
    engine::ObjectRef<engine::UILabel> reducedFlashingLabel;
    engine::ObjectRef<engine::UILabel> btnReducedFlashingLabel;
    engine::ObjectRef<engine::UILabel> awayDigestLabel;
    engine::ObjectRef<engine::UILabel> btnAwayDigestLabel;
    // The switches' faces, on or off.
    engine::ObjectRef<engine::UISprite> btnSound;
    engine::ObjectRef<engine::UISprite> btnPush;
    engine::ObjectRef<engine::UISprite> btnFullScreen;
    engine::ObjectRef<engine::UISprite> btnReducedFlashing;
    engine::ObjectRef<engine::UISprite> btnAwayDigest;

private:
    // Every switch's caption and face after the registry.
    void RefreshSwitches();
    // This popup waits in the history while its flow shows a message over it.
    void ShowMessage(const std::string& title, const std::string& desc, bool enableBackBtn);
};
