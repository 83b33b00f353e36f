#pragma once
// Routes pointer, key and text events to the scene's nodes. Every event comes in
// through the Inject* methods, whether the window produced it or a test or script
// made it up, so both take the same path.
//
// Pointer routing:
//   - The target under a point is the topmost shown node with an enabled
//     RaycastTarget that hits: canvases from the highest sorting order down, later
//     siblings before earlier ones, children before their parent. A Clipper hides
//     its descendants from the pointer outside its clip rectangle. A target without
//     handlers still swallows the event (a pop-up's dim background blocks the screen).
//   - Each event goes to the first component handling it on the target or its
//     nearest ancestor that has one.
//   - Down goes to the target's handler; up goes to the handler that got the press
//     (wherever the pointer is released); click follows when the release is over
//     the same click handler and no drag began.
//   - Enter/exit follow the pointer across targets, also while it is pressed (a
//     finger swiped across the pans enters each one). Exit goes to nodes that the
//     pointer left (innermost first), enter to those it entered (outermost first).
//   - Moving more than kDragThreshold units from the press point begins a drag for
//     the nearest drag handler above the press target; if that is not the pressed
//     node, the press is released (up, no click) so a button in a scroll view lets go.
//     Drag events then follow, and end-drag on release.
//   - The wheel (InjectScroll) goes to the first ScrollHandler, from the target under
//     the point up through its ancestors, that takes it.
//   - Pointer 0 is the mouse (hover persists after release); other ids are fingers,
//     whose hover ends with the release.
//
// Covers (AddCover): shown nodes that take every touch on what lies under them (a
// pop-up's dimmer). UnderCover tells a widget that one of them stands over it, so it
// can look as dead as it is; the list changes only as covers are shown or hidden.
//
// Game keys (InjectKey) go to KeyHandler components, topmost first (key_events.h).
// A key may stand for a tap (TapNode): it presses and releases on a node's centre
// with a pointer of its own, and only when a tap there would reach that node, so a
// key works exactly where a finger could and not under a pop-up.
//
// Keys: Escape and the Back key set the back-key flag for the frame that runs next
// (or the running one, when injected from a hook); it reads false after that frame. Text and editing keys go to the TextFocus target; a
// press anywhere outside the focused field takes the focus away.

#include <span>
#include <string_view>
#include <vector>

#include "platform/input/keys.h"
#include "platform/input/pointer_events.h"
#include "platform/input/text_input.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace eng {

class InputSystem : public SceneSystem {
public:
    static constexpr float kDragThreshold = 10.f;  ///< reference units
    /// The pointer id of taps made for keys (TapNode): not the mouse, so its hover
    /// and press stay as they are.
    static constexpr int kKeyPointer = 1000;

    explicit InputSystem(Scene& scene);
    ~InputSystem() override;

    // ---- events (canvas units, y up) --------------------------------------------
    void InjectPointerDown(Vec2 canvasPos, int pointerId = 0);
    void InjectPointerMove(Vec2 canvasPos, int pointerId = 0);
    void InjectPointerUp(Vec2 canvasPos, int pointerId = 0);
    /// The pointer left the window: hover ends (a press stays until its up).
    void InjectPointerLeave(int pointerId = 0);
    /// The wheel turned `amount` notches (ScrollEvent) with the mouse at `canvasPos`;
    /// true when a scroll view or a carousel under it took it.
    bool InjectScroll(Vec2 canvasPos, Vec2 amount);
    void InjectBackKey();
    void InjectText(std::string_view utf8);
    void InjectComposition(std::string_view utf8);
    void InjectEditKey(EditKey key);
    /// Offers a game key to the KeyHandlers of shown nodes, topmost first; true when
    /// one took it.
    bool InjectKey(Key key);
    /// A tap on the node's centre (down, then up) with kKeyPointer, when a tap there
    /// reaches the node: true then, false (and nothing happens) otherwise.
    bool TapNode(Node* node);

    // ---- queries -------------------------------------------------------------
    /// Escape or Back arrived for this frame: true from the event until the end of
    /// the Tick that follows it (whatever the order of hooks and systems in it).
    bool BackKeyPressedThisFrame() const;
    /// The node that would receive a press at the point (nullptr: none).
    Node* TargetAt(Vec2 canvasPos);
    /// TargetAt for each point, in one walk of the tree (hits[i] for points[i]).
    void TargetsAt(std::span<const Vec2> points, std::span<Node*> hits);
    /// A press at `canvasPos` (by default the node's centre) would go to `node`'s own
    /// press or click handler: the node is shown, not covered and not clipped there.
    bool Reaches(Node* node);
    bool Reaches(Node* node, Vec2 canvasPos);
    /// `a` is offered a press before `b` wherever both are hit: a higher canvas, a
    /// later sibling's branch, or a descendant of `b`.
    static bool HitsBefore(const Node* a, const Node* b);
    bool IsPointerDown(int pointerId = 0) const;
    /// Some pointer other than `exceptId` is pressed.
    bool AnyPointerDown(int exceptId = -1) const;
    /// Where the pointer was last seen, canvas units.
    Vec2 PointerPosition(int pointerId = 0) const;

    // ---- covers ------------------------------------------------------------------
    void AddCover(Node* cover);
    void RemoveCover(Node* cover);
    bool AnyCover() const { return !covers_.empty(); }
    /// A press at the node's centre (of its part on the screen) would land on a
    /// cover shown above it instead of on the node's own handler.
    bool UnderCover(Node* node);

    // SceneSystem
    void Update(const FrameTime& time) override;
    void OnNodeDestroyed(Node* node) override;

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool clickEligible = false;
        bool hoverValid = false;
        Vec2 position;
        Vec2 pressPosition;
        Node* pressTarget = nullptr;  // the raycast hit at the press
        Node* downHandler = nullptr;  // got OnPointerDown; gets OnPointerUp
        Node* upHandler = nullptr;
        Node* clickHandler = nullptr;
        Node* dragHandler = nullptr;
        Node* hovered = nullptr;      // raycast target under the pointer
    };
    Pointer& GetPointer(int id);
    const Pointer* FindPointer(int id) const;
    PointerEvent MakeEvent(const Pointer& p, Vec2 delta) const;
    void UpdateHover(Pointer& p, Node* target, const PointerEvent& ev);
    /// Looks for the points whose bits are set in `open` under `node`; a point found
    /// gets its hit and leaves `open`.
    void HitTest(Node* node, const Vec2* points, Node** hits, unsigned& open, const Affine& parentWorld,
                 Vec2 parentSize, Vec2 parentPivot);
    static bool HandledBy(Node* hit, Node* node);

    Scene& scene_;
    std::vector<Pointer> pointers_;
    std::vector<Node*> canvases_;   // reused by TargetAt
    std::vector<Node*> chainOld_, chainNew_;  // reused by UpdateHover
    std::vector<Node*> keyOrder_;             // reused by InjectKey
    std::vector<Node*> covers_;               // shown covers, in the order shown
    long backFrame_ = -1;  // the frame (FrameTime::frameCount) the back key belongs to
};

/// The back-key flag of the scene's input router (false when it has none yet).
bool BackKeyPressedThisFrame(Scene& scene);

}  // namespace eng
