/*
 * Passes a listed key on as a tap on its own node, and reports false when there is no scene.
 */
#include "platform/ui/key_shortcut.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace eng {

bool KeyShortcut::OnKeyPressed(Key key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
    Scene* s = GetScene();
    return s && s->GetSystem<InputSystem>().TapNode(GetNode());
}

}  // namespace eng
