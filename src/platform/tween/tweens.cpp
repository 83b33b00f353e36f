/*
 * Builds tweens for a node's position, scale, rotation, colour and text, and hands them to the
 * scene's TweenSystem with the node as their target. Values behind a plain getter and setter go
 * through Property; local moves, jumps, shakes and text have a TweenBody of their own, whose Begin
 * runs once after the delay and whose Apply writes the value for a given progress. Bodies and
 * lambdas hold raw node pointers, which relies on the system dropping a destroyed node's tweens
 * first. Starting a tween on a null node, or one outside a scene, gives an empty handle that
 * ignores every call.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/services/language.h"
#include "platform/tween/text_reveal.h"

namespace eng {

TweenSystem* TweensOf(Node* node) {
    if (!node || !node->GetScene()) return nullptr;
    return &node->GetScene()->GetSystem<TweenSystem>();
}

namespace {

// T is named at each call because it cannot be deduced from a lambda. The node is also the target,
// so KillTweens finds the tween and the captured pointer never outlives the node.
template <class T>
Tween Property(Node* node, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    TweenSystem* tweens = TweensOf(node);
    if (!tweens) return {};
    return tweens->To<T>(std::move(get), std::move(set), end, seconds, node);
}

/// The point anchoredPosition is measured from, in the parent's space, so that
/// LocalPosition() == AnchorPoint(node) + anchoredPosition.
Vec2 AnchorPoint(Node* node) {
    // Measured by zeroing the offset for a moment, so the old value must be put back before
    // anything else reads the node.
    Vec2 saved = node->anchoredPosition;
    node->anchoredPosition = {0, 0};
    Vec2 point = node->LocalPosition();
    node->anchoredPosition = saved;
    return point;
}

// ---- local moves -------------------------------------------------------------------
// Local positions are tweened in anchoredPosition terms (the same vector, shifted by
// the anchor point), so the start and end are written back bit for bit and an axis
// that is not moving is never rewritten.

class LocalMoveBody final : public TweenBody {
public:
    LocalMoveBody(Node* node, Vec2 end, bool moveX, bool moveY) : node_(node), end_(end), x_(moveX), y_(moveY) {}
    void Begin(bool relative) override {
        start_ = node_->anchoredPosition;
        Vec2 anchor = AnchorPoint(node_);
        // A relative end is an offset and needs no anchor; an absolute one is in the parent's
        // space and is shifted. With the anchor at x = 100, a move to x = 130 ends at
        // anchoredPosition.x = 30. This overwrites end_, so it must run only once per tween; a
        // restart does not call Begin again.
        end_ = relative ? start_ + end_ : end_ - anchor;
    }
    void Apply(float p) override {
        Vec2 v = p == 0 ? start_ : p == 1 ? end_ : Lerp(start_, end_, p);
        // Writing only the chosen axes lets an X move and a Y move run on the same node together.
        if (x_) node_->anchoredPosition.x = v.x;
        if (y_) node_->anchoredPosition.y = v.y;
    }

private:
    Node* node_;
    Vec2 start_;
    Vec2 end_;
    bool x_, y_;
};

Tween LocalMove(Node* node, Vec2 end, bool moveX, bool moveY, float seconds) {
    TweenSystem* tweens = TweensOf(node);
    if (!tweens) return {};
    return tweens->Add(std::make_unique<LocalMoveBody>(node, end, moveX, moveY), seconds, node);
}

// ---- jump ------------------------------------------------------------------------

class JumpBody final : public TweenBody {
public:
    JumpBody(Node* node, Vec2 end, float power, int jumps) : node_(node), end_(end), power_(power), jumps_(jumps) {}
    void Begin(bool relative) override {
        start_ = node_->anchoredPosition;
        // Same conversion as in LocalMoveBody: offset from the start, or parent space less the
        // anchor point.
        end_ = relative ? start_ + end_ : end_ - AnchorPoint(node_);
    }
    void Apply(float p) override {
        // Both ends return before the arc is added, so the node lands exactly on them.
        if (p == 0) { node_->anchoredPosition = start_; return; }
        if (p == 1) { node_->anchoredPosition = end_; return; }
        Vec2 pos = Lerp(start_, end_, p);
        if (jumps_ > 0) {
            // Each hop is the arc 4u(1 - u): up fast, slow at the top, down fast.
            float u = std::clamp(p, 0.f, 1.f) * static_cast<float>(jumps_);
            // Keeps the position within the current hop. With 2 jumps, p = 0.625 gives 1.25, so u
            // = 0.25 and the lift is 4 x 0.25 x 0.75 = 0.75 of the power. Progress outside [0, 1]
            // was clamped to a whole number of hops, so u is 0 and an overshooting ease adds no
            // lift.
            u -= std::floor(u);
            pos.y += power_ * 4 * u * (1 - u);
        }
        node_->anchoredPosition = pos;
    }

private:
    Node* node_;
    Vec2 start_;
    Vec2 end_;
    float power_;
    int jumps_;
};

// ---- shake -----------------------------------------------------------------------

class ShakeBody final : public TweenBody {
public:
    ShakeBody(Node* node, Random& rng, float seconds, float strength, int vibrato, float randomness, bool fadeOut)
        : node_(node), rng_(rng), seconds_(seconds), strength_(strength), vibrato_(vibrato),
          randomness_(std::clamp(randomness, 0.f, 180.f)), fadeOut_(fadeOut) {}

    // Picks all the stops up front, so further loops and a restart replay the same shake. The
    // relative flag has no meaning here, as a shake ends where it began.
    void Begin(bool /*relative*/) override {
        start_ = node_->anchoredPosition;
        // The small bias keeps 10 x 0.7 s from rounding down to 6 stops.
        int stops = static_cast<int>(std::floor(static_cast<float>(vibrato_) * seconds_ + 1e-3f));
        // At least one real offset plus the closing stop at the start; it also keeps the divisor
        // stops - 1 below from being zero.
        stops = std::max(stops, 2);
        offsets_.assign(static_cast<size_t>(stops), Vec2{});
        constexpr float kDegToRad = 3.14159265358979f / 180.f;
        float angle = rng_.Range(0.f, 360.f);
        for (int i = 0; i + 1 < stops; ++i) {
            // Each stop points back across the start, turned by up to randomness_ degrees either
            // way: 0 shakes along one line, 180 allows any direction.
            if (i > 0) angle = angle - 180 + rng_.Range(-randomness_, randomness_);
            // Fading shrinks the stops evenly: 5 stops get 4/4, 3/4, 2/4 and 1/4 of the strength,
            // then the final zero.
            float magnitude = fadeOut_ ? strength_ * static_cast<float>(stops - 1 - i) / static_cast<float>(stops - 1)
                                       : strength_;
            offsets_[static_cast<size_t>(i)] = {std::cos(angle * kDegToRad) * magnitude,
                                                std::sin(angle * kDegToRad) * magnitude};
        }
        // The last stop is the start itself.
    }
    void Apply(float p) override {
        p = std::clamp(p, 0.f, 1.f);
        if (p == 0 || p == 1) { node_->anchoredPosition = start_; return; }
        float seg = p * static_cast<float>(offsets_.size());
        // Just below p = 1 the product can round up to the number of stops, which would index past
        // the end.
        size_t i = std::min(static_cast<size_t>(seg), offsets_.size() - 1);
        // The first leg leaves from the start itself. With 5 stops, p = 0.5 gives seg = 2.5:
        // halfway from offsets_[1] to offsets_[2].
        Vec2 from = i == 0 ? Vec2{} : offsets_[i - 1];
        node_->anchoredPosition = start_ + Lerp(from, offsets_[i], seg - static_cast<float>(i));
    }

private:
    Node* node_;
    Random& rng_;
    float seconds_, strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec2 start_;
    std::vector<Vec2> offsets_;
};

// ---- text ------------------------------------------------------------------------

class TextBody final : public TweenBody {
public:
    // The text types itself in the language in force; once whole, the game's own
    // text is set, so the label goes on following the language.
    TextBody(std::function<void(const std::string&)> setter, std::string text, bool scramble, Random& rng)
        : setter_(std::move(setter)), reveal_(language::Text(text)), source_(std::move(text)), scramble_(scramble),
          rng_(rng) {}
    void Begin(bool /*relative*/) override {}
    void Apply(float p) override {
        if (!setter_) return;
        int revealed = reveal_.RevealedAt(p);
        // Unscrambled text only changes when another character appears; rolling
        // digits change every frame.
        if (!scramble_ || revealed >= reveal_.VisibleCount()) {
            // Also stops a scrambled text from being set again once it is whole.
            if (revealed == lastRevealed_) return;
        }
        lastRevealed_ = revealed;
        if (revealed >= reveal_.VisibleCount()) {
            setter_(source_);
            return;
        }
        setter_(reveal_.Build(revealed, scramble_ ? reveal_.VisibleCount() - revealed : 0, &rng_));
    }

private:
    std::function<void(const std::string&)> setter_;
    // Must stay declared before source_: members are initialised in this order, and source_ moves
    // from the string that reveal_ is built from.
    TextReveal reveal_;
    std::string source_;
    bool scramble_;
    Random& rng_;
    // -1 matches no count, so the first Apply always writes, even with nothing revealed yet.
    int lastRevealed_ = -1;
};

}  // namespace

Tween DoMove(Node* node, Vec2 canvasPosition, float seconds) {
    return Property<Vec2>(node, [node] { return node->WorldPosition(); },
                          [node](Vec2 v) { node->SetWorldPosition(v); }, canvasPosition, seconds);
}

Tween DoLocalMove(Node* node, Vec2 localPosition, float seconds) {
    return LocalMove(node, localPosition, true, true, seconds);
}

// The 0 only fills the unused axis; it is never written to the node.
Tween DoLocalMoveX(Node* node, float x, float seconds) { return LocalMove(node, {x, 0}, true, false, seconds); }

Tween DoLocalMoveY(Node* node, float y, float seconds) { return LocalMove(node, {0, y}, false, true, seconds); }

// Writes both axes on every step; use the X and Y versions to animate them separately.
Tween DoAnchorPos(Node* node, Vec2 anchoredPosition, float seconds) {
    return Property<Vec2>(node, [node] { return node->anchoredPosition; },
                          [node](Vec2 v) { node->anchoredPosition = v; }, anchoredPosition, seconds);
}

Tween DoAnchorPosX(Node* node, float x, float seconds) {
    return Property<float>(node, [node] { return node->anchoredPosition.x; },
                           [node](float v) { node->anchoredPosition.x = v; }, x, seconds);
}

Tween DoAnchorPosY(Node* node, float y, float seconds) {
    return Property<float>(node, [node] { return node->anchoredPosition.y; },
                           [node](float v) { node->anchoredPosition.y = v; }, y, seconds);
}

Tween DoScale(Node* node, Vec3 scale, float seconds) {
    return Property<Vec3>(node, [node] { return node->localScale; }, [node](Vec3 v) { node->localScale = v; }, scale,
                          seconds);
}

Tween DoScale(Node* node, float scale, float seconds) { return DoScale(node, Vec3{scale, scale, scale}, seconds); }

Tween DoScaleX(Node* node, float x, float seconds) {
    return Property<float>(node, [node] { return node->localScale.x; }, [node](float v) { node->localScale.x = v; },
                           x, seconds);
}

Tween DoScaleY(Node* node, float y, float seconds) {
    return Property<float>(node, [node] { return node->localScale.y; }, [node](float v) { node->localScale.y = v; },
                           y, seconds);
}

// Angles are blended as plain numbers, not by the shortest way: 350 to 10 turns back through 340
// degrees, while 350 to 370 turns 20 forward.
Tween DoLocalRotate(Node* node, Vec3 eulerDegrees, float seconds) {
    return Property<Vec3>(node, [node] { return node->localRotation; },
                          [node](Vec3 v) { node->localRotation = v; }, eulerDegrees, seconds);
}

Tween DoFade(Node* node, float alpha, float seconds) {
    return Property<float>(node, [node] { return node->color.a; }, [node](float v) { node->color.a = v; }, alpha,
                           seconds);
}

Tween DoGroupFade(Node* node, float alpha, float seconds) {
    return Property<float>(node, [node] { return node->groupAlpha; }, [node](float v) { node->groupAlpha = v; },
                           alpha, seconds);
}

// Writes alpha too, so it competes with a DoFade running on the same node.
Tween DoColor(Node* node, Color color, float seconds) {
    return Property<Color>(node, [node] { return node->color; }, [node](Color v) { node->color = v; }, color,
                           seconds);
}

// With numJumps of zero or less the node moves in a straight line.
Tween DoLocalJump(Node* node, Vec2 endLocal, float jumpPower, int numJumps, float seconds) {
    TweenSystem* tweens = TweensOf(node);
    if (!tweens) return {};
    return tweens->Add(std::make_unique<JumpBody>(node, endLocal, jumpPower, numJumps), seconds, node);
}

// The length goes to the body, which derives the number of stops from it, and to the system, which
// times the loop. Linear easing spaces the stops evenly in time; a caller can still chain another
// ease.
Tween DoShakePosition(Node* node, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    TweenSystem* tweens = TweensOf(node);
    if (!tweens) return {};
    return tweens
        ->Add(std::make_unique<ShakeBody>(node, tweens->Rng(), seconds, strength, vibrato, randomness, fadeOut),
              seconds, node)
        .SetEase(Ease::Linear);
}

// The text is looked up in the language at the time of this call, even if a delay follows. Typing
// slows towards the end under the default ease; chain Ease::Linear for an even pace.
Tween DoText(Node* owner, std::function<void(const std::string&)> setter, std::string finalText, float seconds,
             bool scrambleNumerals) {
    TweenSystem* tweens = TweensOf(owner);
    if (!tweens) return {};
    return tweens->Add(std::make_unique<TextBody>(std::move(setter), std::move(finalText), scrambleNumerals,
                                                  tweens->Rng()),
                       seconds, owner);
}

// The owner supplies the scene and the target, so anything the functions capture must live as long
// as the owner or the tween. An empty getter starts from 0; the setter is called unchecked and
// must not be empty.
Tween DoFloat(Node* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
              float seconds) {
    return Property<float>(owner, std::move(getter), std::move(setter), end, seconds);
}

Tween DoVirtual(Node* owner, float from, float to, float seconds, std::function<void(float)> fn) {
    TweenSystem* tweens = TweensOf(owner);
    if (!tweens) return {};
    return tweens->Virtual(from, to, seconds, std::move(fn), owner);
}

// Without a tween system there is nothing to kill, so the result is 0. Only tweens targeting this
// very node match; those of its children go on.
int KillTweens(Node* node, bool complete) {
    Scene* scene = node ? node->GetScene() : nullptr;
    TweenSystem* tweens = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return tweens ? tweens->KillTarget(node, complete) : 0;
}

bool IsTweening(Node* node) {
    Scene* scene = node ? node->GetScene() : nullptr;
    TweenSystem* tweens = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return tweens && tweens->IsTweening(node);
}

}  // namespace eng
