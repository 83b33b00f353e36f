#pragma once
// Tweens on nodes: the helpers the game's screens call. Each starts a tween in the
// node's scene (TweenSystem), targets the node (so KillTweens(node) and the node's
// destruction stop it) and returns its handle for ease, loops, delay and callbacks.
// Start values are read when the tween starts playing, after any delay.
// A node outside any scene gets no tween: the handle returned is empty.
//
// Positions, in the node's rectangle-transform terms (node.h):
//   DoMove       the pivot in canvas (reference) space
//   DoLocalMove  the pivot relative to the parent's pivot (LocalPosition)
//   DoAnchorPos  anchoredPosition, the offset from the anchor point
// The X / Y variants change one axis and leave the other free for other code.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/node.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace eng {

/// The node's scene's tween system, or null when the node is in no scene.
TweenSystem* TweensOf(Node* node);

Tween DoMove(Node* node, Vec2 canvasPosition, float seconds);
Tween DoLocalMove(Node* node, Vec2 localPosition, float seconds);
Tween DoLocalMoveX(Node* node, float x, float seconds);
Tween DoLocalMoveY(Node* node, float y, float seconds);
Tween DoAnchorPos(Node* node, Vec2 anchoredPosition, float seconds);
Tween DoAnchorPosX(Node* node, float x, float seconds);
Tween DoAnchorPosY(Node* node, float y, float seconds);

/// localScale on every axis (z is carried along but not drawn).
Tween DoScale(Node* node, Vec3 scale, float seconds);
/// Uniform scale.
Tween DoScale(Node* node, float scale, float seconds);
Tween DoScaleX(Node* node, float x, float seconds);
Tween DoScaleY(Node* node, float y, float seconds);

/// localRotation in degrees, each axis interpolated on its own (0 to 360 is a full
/// turn, not a standstill). X and Y turns draw as a squash.
Tween DoLocalRotate(Node* node, Vec3 eulerDegrees, float seconds);

/// The alpha of the node's own graphic (color.a).
Tween DoFade(Node* node, float alpha, float seconds);
/// groupAlpha: the node fades together with everything under it.
Tween DoGroupFade(Node* node, float alpha, float seconds);
/// The whole tint, alpha included.
Tween DoColor(Node* node, Color color, float seconds);

/// Hops to `endLocal` (LocalPosition): the straight way there, plus `numJumps`
/// parabolic arcs of height `jumpPower` above it. Lands exactly on `endLocal`.
/// SetRelative makes `endLocal` an offset from the start.
Tween DoLocalJump(Node* node, Vec2 endLocal, float jumpPower, int numJumps, float seconds);

/// Shakes the local position around where it starts and comes back there exactly.
/// About `vibrato` direction changes per second; each new direction turns back
/// against the last one give or take `randomness` degrees (0 ... 180); `strength`
/// is the largest offset, shrinking to nothing by the end with `fadeOut`. The path
/// comes from the scene's tween random source, so a seeded run repeats it.
/// The default ease is Linear (the fade-out is in the path itself).
Tween DoShakePosition(Node* node, float seconds, float strength = 10, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

/// Types `finalText` into a text through `setter`, a character at a time over
/// `seconds` (rich-text tags never cut nor counted, UTF-8 code points; see
/// text_reveal.h). Starts from an empty text. With `scrambleNumerals`, the part not
/// yet typed shows as random digits that change every frame. The last value set is
/// exactly `finalText`. `owner` is the label's node: its scene runs the tween and
/// its destruction stops it.
Tween DoText(Node* owner, std::function<void(const std::string&)> setter, std::string finalText, float seconds,
             bool scrambleNumerals = false);

/// Any float with a getter and a setter (an image's fill, a slider...).
Tween DoFloat(Node* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
              float seconds);
/// Calls `fn` every frame with a value going from `from` to `to`.
Tween DoVirtual(Node* owner, float from, float to, float seconds, std::function<void(float)> fn);

/// Kills the node's tweens (not its children's); with `complete`, each jumps to its
/// final value and fires OnComplete first. Returns how many were active.
int KillTweens(Node* node, bool complete = false);
bool IsTweening(Node* node);

}  // namespace eng
