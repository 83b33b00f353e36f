#pragma once
// The keys a game binds for keyboard play, after the engine has served text fields
// and the back key (Engine::PressKey). InputSystem::InjectKey offers a key to the
// enabled KeyHandler components of shown nodes, topmost first, in the order the
// pointer hits them (canvases from the highest sorting order down, later siblings
// before earlier ones, children before their parent); the first that takes it ends
// the offer. A MoveHandler takes the focus ring's arrow moves for what is focused
// inside it (a carousel turning to its next item instead of the ring leaving it).

#include "platform/input/keys.h"
#include "platform/math.h"

namespace eng {

class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    /// True when the key was used here: nobody else hears it.
    virtual bool OnKeyPressed(Key key) = 0;
};

class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    /// An arrow key while `focused` (this node or one below it) holds the focus ring;
    /// `direction` is one of (1, 0), (-1, 0), (0, 1), (0, -1), y up. True: taken.
    virtual bool OnMove(Node* focused, Vec2 direction) = 0;
};

}  // namespace eng
