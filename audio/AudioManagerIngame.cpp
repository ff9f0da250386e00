/*
 * Plays the level's sounds. CreateInScene builds four audio sources and fills the clip fields;
 * after that, each cue either sends a clip to the shared one-shot source or starts and stops a
 * looping source. Charge, surprise and angry voices first test two flags, which Invoke timers
 * clear again. Effects and music follow separate switches in SoundPlayer, and a cue whose source
 * is disabled makes no sound.
 */
#include "audio/AudioManagerIngame.h"

#include "audio/SoundClips.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

// ---- lifecycle --------------------------------------------------------------------------------

void AudioManagerIngame::Awake() {
    Instance = this;
    const float now = static_cast<float>(eng::Time::time());
    // Starting at the current time means the first charge voice is not held back by the gap; the
    // gap applies from the second one on.
    m_nextChargeVoiceStamp = now;
    m_startTimestamp = now;
}

void AudioManagerIngame::OnDestroy() {
    // Clears the pointer only while it still names this object, so destroying an old player after
    // a new one has woken leaves the new one registered.
    if (Instance == this) Instance = nullptr;
}

AudioManagerIngame* AudioManagerIngame::CreateInScene() {
    eng::Object* root = eng::World::Get().CreateObject("AudioManagerIngame");
    auto* player = root->AddComponent<AudioManagerIngame>();

    // The one-shot source gets no clip, since each cue hands its own clip to PlayOneShot.
    player->m_audioSource = AddSource(root, "OneShot", nullptr, 1.f, false, false);
    player->m_audioSourceLooping_Charger =
        AddSource(root, "ChargerLoop", sounds::BATTERY_CHARGER_LOOP, 0.55f, true, false);
    player->m_audioSourceLooping_Cable = AddSource(root, "CableLoop", sounds::CABLE_STRETCH_LOOP, 0.6f, true, false);
    // Start later plays this source or disables it, according to the stored music switch.
    player->m_musicSource = AddSource(root, "Music", sounds::MUSIC_LEVEL, 0.5f, true, true);

    player->AssignChargeVoices();
    player->m_chargeExplode = sounds::CHARGE_EXPLODE;
    player->m_batteryDie = sounds::BATTERY_DIE;
    player->m_batteryRevive = sounds::BATTERY_REVIVE;
    player->m_batteryTap = sounds::BATTERY_TAP;
    player->m_batteryChargerLooping = sounds::BATTERY_CHARGER_LOOP;
    player->m_insualtorKill = sounds::INSULATOR_KILL;
    player->m_insualtorSurprise = sounds::INSULATOR_SURPRISE;
    player->m_insualtorAngry = sounds::INSULATOR_ANGRY;
    player->m_insulatorLaugh = sounds::INSULATOR_LAUGH;
    player->m_cableBreak = sounds::CABLE_BREAK;
    player->m_conductorTeleport = sounds::CONDUCTOR_TELEPORT;
    player->m_semiconductorSuction = sounds::SEMICONDUCTOR_SUCTION;
    player->m_collectableStar = sounds::COLLECTABLE_STAR;
    player->m_collectableCoin = sounds::COLLECTABLE_COIN;
    player->m_collectableMemento = sounds::COLLECTABLE_MEMENTO;
    player->m_collectableVoltage = sounds::COLLECTABLE_VOLTAGE;
    player->m_collectableStarEntry = sounds::COLLECTABLE_STAR_ENTRY;
    player->m_gameWon = sounds::GAME_WON;
    player->m_winTrophy = sounds::WIN_TROPHY;
    player->m_balloonBurst = sounds::BALLOON_BURST;
    player->m_nodeDisconnect = sounds::NODE_DISCONNECT;
    player->m_loneChargeAttract = sounds::LONE_CHARGE_ATTRACT;
    player->m_loneChargeRepel = sounds::LONE_CHARGE_REPEL;
    player->m_coinReward = sounds::COIN_REWARD;
    player->m_cageOpen = sounds::CAGE_OPEN;
    player->m_levelEntry = sounds::LEVEL_ENTRY;
    player->m_btnClick = sounds::BTN_CLICK;
    player->m_curtainSlide = sounds::CURTAIN_SLIDE;
    player->m_psychoMovement = sounds::PSYCHO_MOVEMENT;
    player->m_timeUp = sounds::TIME_UP;
    player->m_timerTick = sounds::TIMER_TICK;
    return player;
}

// ---- voices -----------------------------------------------------------------------------------

void AudioManagerIngame::PlayChargeVoice(int chargeColor) {
    const float now = static_cast<float>(eng::Time::time());
    // Requests that come too early or during another voice are dropped, not queued.
    if (now < m_nextChargeVoiceStamp) return;
    if (m_insulatorVoicePlaying || m_chargeVoicePlaying) return;

    PlayOneShot(RandomChargeVoice(chargeColor));

    // The stamp and the lock do different work. If a voice starts at 10 s and the draw is 4.5, the
    // lock ends at about 12 s and lets insulator voices in, while the next charge voice waits
    // until 14.5 s. Both are set even when the one-shot source is disabled and nothing was heard.
    m_nextChargeVoiceStamp = now + eng::Random::Global().Range(CHARGE_VOICE_GAP_MIN, CHARGE_VOICE_GAP_MAX);
    m_chargeVoicePlaying = true;
    Invoke("EnableChargeVoice", VOICE_LOCK_TIME, [this] { EnableChargeVoice(); });
}

void AudioManagerIngame::PlayInsulatorSurprise() {
    if (m_insulatorVoicePlaying || m_chargeVoicePlaying) return;
    PlayOneShot(m_insualtorSurprise);
    TakeInsulatorVoiceLock();
}

void AudioManagerIngame::PlayInsulatorAngry() {
    if (m_insulatorVoicePlaying || m_chargeVoicePlaying) return;
    // For a player that woke at 5 s, calls before 8 s return here without taking the lock, so they
    // do not block other voices.
    if (static_cast<float>(eng::Time::time()) < m_startTimestamp + ANGRY_VOICE_HOLD_TIME) return;
    PlayOneShot(m_insualtorAngry);
    TakeInsulatorVoiceLock();
}

// Callers must test both flags first. Taking the lock twice would leave two timers running, and
// the earlier one would release the later voice's lock too soon.
void AudioManagerIngame::TakeInsulatorVoiceLock() {
    m_insulatorVoicePlaying = true;
    Invoke("EnableInsulatorVoice", VOICE_LOCK_TIME, [this] { EnableInsulatorVoice(); });
}

void AudioManagerIngame::EnableChargeVoice() { m_chargeVoicePlaying = false; }
void AudioManagerIngame::EnableInsulatorVoice() { m_insulatorVoicePlaying = false; }

// ---- effects ----------------------------------------------------------------------------------

eng::Task AudioManagerIngame::PlayChargeExplode(float delay) {
    // The clip and the state of the source are read after the wait, so switching effects off
    // during the delay silences the explosion.
    co_await eng::Wait(delay);
    PlayOneShot(m_chargeExplode);
}

void AudioManagerIngame::PlayInsulatorLaughDelayed(float delay) {
    // The laugh neither tests nor takes the voice locks, so it can overlap a charge or insulator
    // voice.
    Invoke("PlayInsulatorLaugh", delay, [this] { PlayInsulatorLaugh(); });
}

void AudioManagerIngame::PlayCollectable(int type) {
    switch (type) {
        case 1: PlayOneShot(m_collectableStar); break;
        case 2: PlayOneShot(m_collectableCoin); break;
        case 3: PlayOneShot(m_collectableMemento); break;
        case 4: PlayOneShot(m_collectableVoltage); break;
        default: break;
    }
}

// These cues are not rationed: each call goes straight to PlayOneShot, which ignores it while the
// source is missing or disabled.
void AudioManagerIngame::PlayBtnClick() { PlayOneShot(m_btnClick); }
void AudioManagerIngame::PlayBatteryDie() { PlayOneShot(m_batteryDie); }
void AudioManagerIngame::PlayBatteryRevive() { PlayOneShot(m_batteryRevive); }
void AudioManagerIngame::PlayBatteryTap() { PlayOneShot(m_batteryTap); }
void AudioManagerIngame::PlayInsulatorKill() { PlayOneShot(m_insualtorKill); }
void AudioManagerIngame::PlayInsulatorLaugh() { PlayOneShot(m_insulatorLaugh); }
void AudioManagerIngame::PlayCableBreak() { PlayOneShot(m_cableBreak); }
void AudioManagerIngame::PlayConductorTeleport() { PlayOneShot(m_conductorTeleport); }
void AudioManagerIngame::PlaySemiconductorSuction() { PlayOneShot(m_semiconductorSuction); }
void AudioManagerIngame::PlayStarEntry() { PlayOneShot(m_collectableStarEntry); }
void AudioManagerIngame::PlayGameWon() { PlayOneShot(m_gameWon); }
void AudioManagerIngame::PlayNodeDisconnect() { PlayOneShot(m_nodeDisconnect); }
void AudioManagerIngame::PlayLoneChargeAttract() { PlayOneShot(m_loneChargeAttract); }
void AudioManagerIngame::PlayLoneChargeRepel() { PlayOneShot(m_loneChargeRepel); }
void AudioManagerIngame::PlayCoinReward() { PlayOneShot(m_coinReward); }
void AudioManagerIngame::PlayCageOpen() { PlayOneShot(m_cageOpen); }
void AudioManagerIngame::PlayLevelEntry() { PlayOneShot(m_levelEntry); }
void AudioManagerIngame::PlayTrophyWin() { PlayOneShot(m_winTrophy); }
void AudioManagerIngame::PlayCurtainSlide() { PlayOneShot(m_curtainSlide); }
void AudioManagerIngame::PlayPsychoMovement() { PlayOneShot(m_psychoMovement); }
void AudioManagerIngame::PlayTimerTick() { PlayOneShot(m_timerTick); }
void AudioManagerIngame::PlayTimeUp() { PlayOneShot(m_timeUp); }

// ---- loops ------------------------------------------------------------------------------------

void AudioManagerIngame::PlayChargerLooping() {
    // A call made while the source is disabled is lost. Enabling the source later does not start
    // the loop, so the caller must ask again.
    if (Audible(m_audioSourceLooping_Charger)) m_audioSourceLooping_Charger->Play();
}
void AudioManagerIngame::StopChargerLooping() {
    if (m_audioSourceLooping_Charger) m_audioSourceLooping_Charger->Stop();
}
void AudioManagerIngame::PlayCableLooping() {
    if (Audible(m_audioSourceLooping_Cable)) m_audioSourceLooping_Cable->Play();
}
void AudioManagerIngame::StopCableLooping() {
    if (m_audioSourceLooping_Cable) m_audioSourceLooping_Cable->Stop();
}
void AudioManagerIngame::StopLoopingAudioSources() {
    // Disabling goes further than the two Stop cues: later Play calls fail the Audible test until
    // effects are switched on again.
    SetSourceActive(m_audioSourceLooping_Charger, false);
    SetSourceActive(m_audioSourceLooping_Cable, false);
}

// ---- switches ---------------------------------------------------------------------------------

std::vector<eng::AudioSource*> AudioManagerIngame::OtherEffectSources() const {
    // Leaves out the one-shot, which SetSfxPlayerStatus handles itself, and the music, which has
    // its own switch. A new effect source must be added here or the effects switch will not reach
    // it. Null entries are allowed, as SetSourceActive skips them.
    return {m_audioSourceLooping_Charger, m_audioSourceLooping_Cable};
}

}  // namespace game
