#pragma once
// The base of every port through which earlier parts of the game reach a later one.
// See links.h for how ports are installed and docs/architecture.md for the rule.

namespace bs {

class LinkPort {
public:
    virtual ~LinkPort() = default;
    /// False only for a null twin: the part is not built or not in this scene.
    virtual bool Present() const { return true; }
};

}  // namespace bs
