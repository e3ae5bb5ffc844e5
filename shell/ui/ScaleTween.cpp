/*
 * Blends from the scale Start captured toward targetScale, by a ping-pong of the game time divided
 * by duration.
 */
#include "shell/ui/ScaleTween.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void ScaleTween::Start() { initialScale = transform().localScale(); }

void ScaleTween::Update() {
    const float p = engine::Mathf::PingPong(engine::Time::time() / duration, 1);
    transform().SetLocalScale(initialScale + (targetScale - initialScale) * p);
}
