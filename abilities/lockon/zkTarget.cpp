/*
 * Ties one targetable object to the target manager and to its own indicator. OnCreate() finds the
 * transforms and the health controller, OnEnable() runs Initialize() unless registration is
 * manual, and the routine begun in Start() refreshes the health bars after the first frame. From
 * then on the manager's searches write the measurements and call SetDistance(), while health
 * events arrive through OnDamage() and RemoveTarget(). Disabling, death and a change of type all
 * go through Deregister(), which relies on targetType still naming the list the target is in.
 */
#include "abilities/lockon/zkTarget.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/third_person/health/vHealthController.h"

using Form = zkIndicator::IndicatorType;

// Rounds first and groups afterwards, so 999.5 becomes 1000 and then "1,000m", with 6 returned. An
// input of -0.4 gives "0m".
int FormatTargetDistance(float metres, char (&out)[64]) {
    out[0] = '\0';
    if (!std::isfinite(metres)) return 0;
    // std::round takes halves away from zero (and + 0.0 makes a negative zero plain); fmt's fixed format
    // of a whole number never groups digits nor follows the locale.
    const double rounded = std::round(static_cast<double>(metres)) + 0.0;
    char digits[64];
    // The size reported is the untruncated length, which is usable as a count because even the
    // largest float has 39 digits. With 12 commas, a sign, the "m" and the terminator that makes
    // 54 characters, within the 64 of the output.
    const auto written = fmt::format_to_n(digits, sizeof(digits) - 1, "{:.0f}", rounded);
    const int count = static_cast<int>(written.size);
    const bool negative = count > 0 && digits[0] == '-';
    const int first = negative ? 1 : 0;
    const int length = count - first;
    int at = 0;
    if (negative) out[at++] = '-';
    for (int i = 0; i < length; ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For "1234" that
        // is at i = 1, with 3 left, giving "1,234"; the test i > 0 keeps "123" from starting with
        // a comma.
        if (i > 0 && (length - i) % 3 == 0) out[at++] = ',';
        out[at++] = digits[first + i];
    }
    out[at++] = 'm';
    out[at] = '\0';
    return at;
}

void zkTarget::OnCreate() {
    tr = &transform();
    const engine::Transform* parent = transform().parent();
    // A target under an object named "Wolf" becomes "Wolf_ZRKTarget", which is the name its log
    // lines carry; without a parent its own name gets the suffix.
    gameObject().SetName((parent ? parent->gameObject().name() : gameObject().name()) + "_ZRKTarget");
    healthController = gameObject().GetComponentInParent<vHealthController>();
    if (healthController) trRoot = &healthController->transform();
}

void zkTarget::OnEnable() {
    // With manual registration the caller has to run Initialize() itself. OnDisable() deregisters
    // in both cases.
    if (!useManualRegister) Initialize();
}

void zkTarget::Start() { StartRoutine(StartTarget()); }

engine::Routine zkTarget::StartTarget() {
    co_await engine::EndOfFrame();
    if (!zkTargetManager::Instance()) {
        engine::Destroy(gameObject());
        co_return;
    }
    // Initialize() may have filled the bars already; doing it again after the first frame picks up
    // a maximum health that was set in the meantime.
    SetHealth();
}

void zkTarget::OnDisable() {
    Trace("OnDisable");
    if (zkTargetManager* manager = zkTargetManager::Instance()) manager->Deregister(*this);
}

void zkTarget::Trace(const char* step) const {
    if (debugMode) engine::Log::Debug("[ZRK-Target] {} {}", gameObject().name(), step);
}

// May run again on each enabling, so its steps are repeatable: the indicator is made only when
// there is none, and Register() ignores a target it already holds. Registering comes last, so the
// manager receives a target whose indicator and listeners are in place.
void zkTarget::Initialize() {
    Trace("Initialize");
    zkTargetManager* manager = zkTargetManager::Instance();
    if (indicatorPrefab && !indicator) {
        engine::RectTransform* container = manager ? manager->indicatorContainer.get() : nullptr;
        engine::SceneObject& made =
            engine::Instantiate(*indicatorPrefab, container ? &container->transform() : nullptr, false);
        indicator = made.GetComponent<zkIndicator>();
        made.SetActive(false);
        if (!targetName.empty()) SetName(targetName);
    }
    if (vHealthController* health = healthController.get()) {
        // Removing before adding leaves a single binding however often the target is enabled, so
        // one death does not run RemoveTarget() several times.
        health->onDead.RemoveListener(this, &zkTarget::RemoveTarget);
        health->onDead.AddListener(this, &zkTarget::RemoveTarget);
        if (targetType == TargetType::Enemy) BindDamage(true);
        SetHealth();
    }
    if (manager) manager->Register(*this);
}

void zkTarget::BindDamage(bool bind) {
    vHealthController* health = healthController.get();
    if (!health) return;
    health->onReceiveDamage.RemoveListener(this, &zkTarget::OnDamage);
    if (bind) health->onReceiveDamage.AddListener(this, &zkTarget::OnDamage);
}

void zkTarget::SetHealth() {
    const vHealthController* health = healthController.get();
    zkIndicator* shown = indicator.get();
    if (!health || !shown) return;
    shown->SetMaxHealth(health->MaxHealth());
    shown->SetCurrentHealth(health->MaxHealth());
}

void zkTarget::SetName(const std::string& name) {
    const zkIndicator* shown = indicator.get();
    if (!shown) return;
    for (engine::Text* text : {shown->onSelectedNameText.get(), shown->onScreenNameText.get()})
        if (text) text->SetText(name);
}

void zkTarget::ToggleIndicator(Form indicatorType) {
    zkIndicator* shown = indicator.get();
    if (!shown) return;
    // Indexed by the enum's value, so the order here must match Selected, OnScreen, OffScreen.
    // Asking for Selected while useOnSelectedIndicator is false hides all three forms.
    const bool uses[] = {useOnSelectedIndicator, useOnScreenIndicator, useOffScreenIndicator};
    for (const Form form : {Form::Selected, Form::OnScreen, Form::OffScreen})
        shown->DisplayIndicator(form, form == indicatorType && uses[static_cast<int>(form)]);
}

void zkTarget::SetDistance(float minDistance) {
    zkIndicator* shown = indicator.get();
    engine::Text* text = shown ? shown->onSelectedDistanceText.get() : nullptr;
    // The limit itself counts as far enough: with a minimum of 5, a distance of 5 shows "5m" and
    // 4.9 hides the text. The colour is taken from isLocked at this moment, so callers set the
    // lock first.
    if (distance >= minDistance) {
        if (shown) shown->SetOnSelectedIconColor(isLocked ? engine::Color::red : engine::Color::white);
        if (!text) return;
        text->SetEnabled(true);
        const int length = FormatTargetDistance(distance, distanceText_);
        text->SetText(std::string_view(distanceText_, static_cast<std::size_t>(length)));
    } else if (text) {
        text->SetEnabled(false);
    }
}

void zkTarget::OnDamage(const vDamage& damage) {
    zkIndicator* shown = indicator.get();
    // A hit taken while the indicator is hidden is not passed on to it.
    if (shown && shown->gameObject().activeInHierarchy()) shown->SetDamage(static_cast<float>(damage.damageValue));
}

void zkTarget::ChangeTargetType(TargetType newTargetType) {
    if (newTargetType == targetType) return;
    zkTargetManager* manager = zkTargetManager::Instance();
    // Deregister() and Register() pick their list by targetType, so the old type must still be set
    // for the first call and the new one for the second. In another order the target would stay
    // behind in its old list.
    if (manager) manager->Deregister(*this);
    targetType = newTargetType;
    if (manager) manager->Register(*this);
    BindDamage(newTargetType == TargetType::Enemy);
    // Register() does not search, so this lets a target that has just become an enemy be
    // considered at once.
    if (manager) manager->FindTarget();
}

void zkTarget::ChangeTargetType(int newTargetType) {
    // The number is checked before the cast because Register() would file any value other than
    // Enemy as a NoneEnemy.
    if (newTargetType != static_cast<int>(TargetType::Enemy) &&
        newTargetType != static_cast<int>(TargetType::NoneEnemy)) {
        engine::Log::Warning("[ZRK-Target] {}: no target type {}; it stays {}", gameObject().name(), newTargetType,
                             static_cast<int>(targetType));
        return;
    }
    ChangeTargetType(static_cast<TargetType>(newTargetType));
}

void zkTarget::RemoveTarget(engine::SceneObject*) {
    Trace("RemoveTarget");
    if (zkTargetManager* manager = zkTargetManager::Instance()) manager->Deregister(*this);
    if (zkIndicator* shown = indicator.get()) engine::Destroy(shown->gameObject());
    // Initialize() makes an indicator only when this reference is empty, so clearing it lets a
    // pooled target get a new one when it is used again.
    indicator.Reset();
    if (!useWithPoolingSystem) engine::Destroy(gameObject());
}

engine::Transform* zkTarget::Root() const { return trRoot ? trRoot.get() : tr.get(); }
