// Pause, the way back to the menu, the restart, the mute button and the gameplay music. The game keeps
// running under the pause panel: pausing shows the panel with the loading panel, the banners and the
// medium rectangle, and requests an interstitial 2 s later. The music is a list of clips played in turn
// on one source; the wind takes its place when a ride or body is left, and while the player has the
// sound on, a routine moves to the next clip every `changeInterval` seconds.
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "shell/ads/Ads_Manager.h"

namespace {

constexpr float kRestartDelay = 2;  // s of loading panel before the game scene loads again

void SetSourceShown(const engine::Ref<engine::AudioSource>& source, bool shown) {
    if (source) source->gameObject().SetActive(shown);
}

void ShowSprite(const engine::Ref<engine::SceneObject>& button, const engine::Sprite& sprite) {
    if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

// The music source and at least one clip; otherwise one warning and no clip.
bool CanPlayMusic(const HeroPlayerSkinsHandler& hub, const char* what) {
    if (!hub.GamePlayAudioSource) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no music source is set; {} does not play.", what);
        return false;
    }
    if (hub.audioClips.empty()) {
        engine::Log::Warning("HeroPlayerSkinsHandler: the music list is empty; {} does not play.", what);
        return false;
    }
    return true;
}

}  // namespace

void HeroPlayerSkinsHandler::PauseGame() {
    hub::SetShown(PausePannel, true);
    hub::SetShown(LoadingPannel, true);
    PauseMediumBanner = true;
    LoadingPannelEnable();
}

void HeroPlayerSkinsHandler::ResumeGame() {
    hub::SetShown(PausePannel, false);
    PauseMediumBanner = false;
    if (Ads_Manager* ads = Ads_Manager::Instance.get()) ads->HideMediumBanner();
}

void HeroPlayerSkinsHandler::DisableLoading() { hub::SetShown(LoadingPannel, false); }

void HeroPlayerSkinsHandler::MainMenu() {
    PauseMediumBanner = false;
    engine::Scenes::LoadScene(hub::kMainMenuScene);
}

void HeroPlayerSkinsHandler::RestartGame() {
    hub::SetShown(LoadingPannel, true);
    PauseMediumBanner = false;
    Invoke("RestartLoading", kRestartDelay);
}

void HeroPlayerSkinsHandler::RestartLoading() { engine::Scenes::LoadScene(hub::kGameScene); }

void HeroPlayerSkinsHandler::ToggleSound() {
    isMuted = !isMuted;
    if (!isMuted) {
        if (GamePlayAudioSource) GamePlayAudioSource->UnPause();
        ShowSprite(MuteButton, UnMuteButtonSprite);
        UnlockAudioClip();
    } else {
        if (GamePlayAudioSource) GamePlayAudioSource->Pause();
        ShowSprite(MuteButton, MuteButtonSprite);
        LockAudioClip();
    }
}

void HeroPlayerSkinsHandler::LockAudioClip() {
    isLocked = true;
    StopRoutine(audioCoroutine);
}

void HeroPlayerSkinsHandler::UnlockAudioClip() {
    if (!isLocked) return;
    isLocked = false;
    audioCoroutine = StartRoutine(MusicRoutine());
}

// Runs until the sound is muted or the clip changes are locked (or from the start when there is no clip).
engine::Routine HeroPlayerSkinsHandler::MusicRoutine() {
    while (!isLocked && !audioClips.empty()) {
        PlayNextAudio();
        co_await engine::WaitSeconds(changeInterval);
    }
}

void HeroPlayerSkinsHandler::PlayRandomClip() {
    if (!CanPlayMusic(*this, "a random clip")) return;
    GamePlayAudioSource->SetClip(audioClips[engine::Random::Index(audioClips.size())]);
    GamePlayAudioSource->Play();
}

void HeroPlayerSkinsHandler::StopCurrentClip() {
    if (GamePlayAudioSource && GamePlayAudioSource->isPlaying()) GamePlayAudioSource->Stop();
}

void HeroPlayerSkinsHandler::PlaySequentialClip() {
    if (!CanPlayMusic(*this, "the next clip")) return;
    const std::size_t count = audioClips.size();
    const std::size_t index = currentClipIndex > 0 ? static_cast<std::size_t>(currentClipIndex) % count : 0;
    GamePlayAudioSource->SetClip(audioClips[index]);
    currentClipIndex = static_cast<int>((index + 1) % count);
    GamePlayAudioSource->Play();
}

void HeroPlayerSkinsHandler::StartShootingCar() {
    if (HeroUIManager* hud = _UIManager.get()) hud->StartShooting();
}

// The music routine, when it runs, goes on: it stops only when the sound is muted or locked.
void HeroPlayerSkinsHandler::PlayNextAudio() {
    SetSourceShown(GamePlayAudioSource, true);
    SetSourceShown(WindAudioSource, false);
    StopCurrentClip();
    PlaySequentialClip();
    if (isMuted) ToggleSound();
}

void HeroPlayerSkinsHandler::PlayWindSound() {
    SetSourceShown(WindAudioSource, true);
    SetSourceShown(GamePlayAudioSource, false);
}
