#include "screens/ChargeMenu.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerMenu.h"
#include "engine/core/Time.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "progress/StoreItems.h"
#include "screens/IngameWidgets.h"

namespace game {

namespace {
constexpr float kHairScale = 2.8f / 1.9f;  // the hair's box against the body's
constexpr float kNeckScale = 2.2f / 1.9f;

float Smooth(float p) { return p * p * (3 - 2 * p); }
}  // namespace

ChargeMenu* ChargeMenu::Create(eng::Object* parent, const std::string& name, int chargeColor) {
    const std::string folder = chargeColor == 1 ? "Charges/Red/" : "Charges/Blue/";
    eng::Object* o = widgets::Rect(parent, name, {0.5f, 0.5f}, {SIZE, SIZE}, {0, 0});
    o->AddComponent<eng::UiImage>()->color = eng::Color::Clear();
    eng::Object* rig = widgets::Rect(o, "rig", {0.5f, 0.5f}, {SIZE, SIZE}, {0, 0});
    auto part = [&](const std::string& n, const std::string& sprite, float scale) {
        auto* img = widgets::Image(rig, n, sprite, {SIZE * scale, SIZE * scale}, {0, 0});
        img->raycastTarget = false;
        return img;
    };
    part("body", folder + "Body", 1.f);
    part("neck", "", kNeckScale)->object()->SetActive(false);
    part("eyes", folder + "Eyes/Open", 1.f);
    part("mouth", folder + "Mouth/Happy", 1.f);
    part("specs", "", 1.f)->object()->SetActive(false);
    part("hair", folder + "Hair/0", kHairScale);
    auto* c = o->AddComponent<ChargeMenu>();
    c->m_chargeColor = chargeColor;
    o->AddComponent<eng::UiButton>()->onClick = [c] { c->OnClickCharge(c->m_chargeColor); };
    c->SetImages();
    return c;
}

void ChargeMenu::Awake() {
    m_rect = object()->GetComponent<eng::RectTransform>();
    m_anim = object()->AddComponent<eng::Animator>();
    const std::string folder = m_chargeColor == 1 ? "Charges/Red/" : "Charges/Blue/";
    auto rig = [](eng::Object& o) { return o.Find("rig"); };
    auto face = [](eng::Object* r, const std::string& eyes, const std::string& mouth) {
        r->Find("eyes")->GetComponent<eng::UiImage>()->SetSprite(eyes);
        r->Find("mouth")->GetComponent<eng::UiImage>()->SetSprite(mouth);
    };
    // The red charge's folder is read when the clip plays: the colour is set after Awake.
    m_anim->AddState("anim_charge_idle", {2.4f, true, [this, rig, face](eng::Object& o, float t) {
                                              eng::Object* r = rig(o);
                                              const std::string f =
                                                  m_chargeColor == 1 ? "Charges/Red/" : "Charges/Blue/";
                                              const float s = std::sin(t / 2.4f * 2 * 3.14159265f);
                                              r->transform.scale = {1.f + s * 0.025f, 1.f - s * 0.025f, 1};
                                              r->transform.euler.z = 0;
                                              r->GetComponent<eng::RectTransform>()->anchoredPosition = {0, s * 5.f};
                                              if (t < 0.05f) face(r, f + "Eyes/Open", f + "Mouth/Happy");
                                          }});
    // A hop with excited eyes.
    m_anim->AddState("anim_charge_tap_1",
                     {0.7f, false, [this, rig, face](eng::Object& o, float t) {
                          eng::Object* r = rig(o);
                          const std::string f = m_chargeColor == 1 ? "Charges/Red/" : "Charges/Blue/";
                          const float u = std::min(t / 0.7f, 1.f);
                          const float hop = std::sin(u * 3.14159265f);
                          r->GetComponent<eng::RectTransform>()->anchoredPosition = {0, hop * 70.f};
                          r->transform.scale = {1.f - hop * 0.06f, 1.f + hop * 0.08f, 1};
                          face(r, f + (u < 0.9f ? "Eyes/Excited" : "Eyes/Open"), f + "Mouth/Happy");
                      }});
    // A twirl with closed eyes.
    m_anim->AddState("anim_charge_tap_2",
                     {0.8f, false, [this, rig, face](eng::Object& o, float t) {
                          eng::Object* r = rig(o);
                          const std::string f = m_chargeColor == 1 ? "Charges/Red/" : "Charges/Blue/";
                          const float u = std::min(t / 0.8f, 1.f);
                          r->transform.euler.z = 360.f * Smooth(u) * (m_chargeColor == 1 ? 1.f : -1.f);
                          face(r, f + (u < 0.9f ? "Eyes/Closed" : "Eyes/Open"), f + "Mouth/Happy");
                      }});
    m_anim->AddTransition("anim_charge_idle", "tap_1", "anim_charge_tap_1", 0);
    m_anim->AddTransition("anim_charge_idle", "tap_2", "anim_charge_tap_2", 0);
    m_anim->SetExit("anim_charge_tap_1", "anim_charge_idle", 0);
    m_anim->SetExit("anim_charge_tap_2", "anim_charge_idle", 0);
    m_anim->SetDefault("anim_charge_idle");
    (void)folder;
}

void ChargeMenu::SetImages() {
    GameProgress* gp = GameProgress::Find();
    const bool red = m_chargeColor == 1;
    eng::Object* rig = object()->Find("rig");
    auto set = [&](const char* part, store::Slot slot) {
        const int n = gp ? store::Worn(*gp, slot, red) : 0;
        eng::Object* o = rig->Find(part);
        const bool shown = slot == store::Slot::Hair || n != 0;
        if (shown) o->GetComponent<eng::UiImage>()->SetSprite(store::PiecePath(slot, n, red));
        o->SetActive(shown);
    };
    set("hair", store::Slot::Hair);
    set("specs", store::Slot::Eye);
    set("neck", store::Slot::Neck);
}

void ChargeMenu::MoveToMainPosition() {
    m_page = PAGE::MAIN;
    MoveTo(m_mainPos);
}

void ChargeMenu::MoveToStorePosition() {
    m_page = PAGE::STORE;
    MoveTo(m_storePos);
}

void ChargeMenu::MoveToLocationPosition() {
    m_page = PAGE::STORE;
    MoveTo(m_locationPos);
}

void ChargeMenu::SetPosition(eng::Vec2 targetPos) {
    if (m_move) StopCoroutine(m_move);
    m_move = 0;
    m_rect->anchoredPosition = targetPos;
}

void ChargeMenu::MoveTo(eng::Vec2 target) {
    // A new move takes over from one under way, so the two never pull the charge both ways.
    if (m_move) StopCoroutine(m_move);
    m_move = 0;
    if (!object()->activeInHierarchy()) {
        m_rect->anchoredPosition = target;
        return;
    }
    m_move = StartCoroutine(Move(target));
}

eng::Task ChargeMenu::Move(eng::Vec2 target) {
    const eng::Vec2 start = m_rect->anchoredPosition;
    float t = 0;
    while (t < MOVE_SECONDS) {
        t += eng::Time::deltaTime();
        const float e = Smooth(std::min(t / MOVE_SECONDS, 1.f));
        m_rect->anchoredPosition = start + (target - start) * e;
        co_await eng::NextFrame();
    }
    m_rect->anchoredPosition = target;
    m_move = 0;
}

void ChargeMenu::OnClickCharge(int chargeColor) {
    if (!m_anim || m_anim->IsInTransition() || m_anim->IsInState("anim_charge_tap_1") ||
        m_anim->IsInState("anim_charge_tap_2"))
        return;
    const int roll = eng::Random::Global().Range(0, 100);
    SetAnim(roll > 50 ? "tap_2" : "tap_1");
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayChargeVoice(chargeColor);
}

void ChargeMenu::SetAnim(const std::string& strAnim) {
    if (m_anim) m_anim->SetTrigger(strAnim);
}

}  // namespace game
