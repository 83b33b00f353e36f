#pragma once
// A component that shows text implements this so tools (the tree dump, scripts,
// tests) can read what a node says without knowing the widget.

#include <string>

namespace eng {

class TextSource {
public:
    virtual ~TextSource() = default;
    /// The text the node shows, UTF-8.
    virtual std::string GetText() const = 0;
};

}  // namespace eng
