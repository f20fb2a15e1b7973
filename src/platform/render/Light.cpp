/*
 * Keeps the light registered with the current engine's RenderModule from OnEnable until OnDisable.
 */
#include "platform/render/Light.h"

#include "platform/Engine.h"
#include "platform/render/RenderModule.h"

namespace platform {

void Light::OnEnable() { Engine::Current().Module<RenderModule>().Register(*this); }

void Light::OnDisable() { Engine::Current().Module<RenderModule>().Unregister(*this); }

}  // namespace platform
