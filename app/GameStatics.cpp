/*
 * Empties the event bus, ad controller, template cache and input state once the old game is gone.
 */
#include "app/GameStatics.h"

#include "core/EventCenter.h"
#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "platform/AdsController.h"

void ResetGameStatics() {
    EventCenter::Clear();
    Singleton<AdsController>::Reset();
    engine::Templates::ClearCache();
    engine::Input::Reset();
}
