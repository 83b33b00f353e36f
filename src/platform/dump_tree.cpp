/*
 * Turns a scene into text by a depth-first walk that appends to one shared string, parents before
 * their children and hidden nodes included.
 */
#include <string>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/text_source.h"

namespace eng {

namespace {

// Keeps each node on one line: line breaks and quotes in a text are escaped.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    out += '"';
}

void DumpNode(const Node* n, std::string& out) {
    out += n->Path();
    out += n->ActiveInHierarchy() ? " shown" : " hidden";
    for (auto& c : n->Components()) {
        if (auto* t = dynamic_cast<const TextSource*>(c.get())) {
            out += ' ';
            AppendQuoted(out, t->GetText());
            // The first text component wins, so a line holds at most one quoted text.
            break;
        }
    }
    out += '\n';
    for (int i = 0; i < n->ChildCount(); ++i) DumpNode(n->GetChild(i), out);
}

}  // namespace

// The root gets no line of its own; without children the result is empty.
std::string DumpTree(Scene& scene) {
    std::string out;
    Node* root = scene.Root();
    for (int i = 0; i < root->ChildCount(); ++i) DumpNode(root->GetChild(i), out);
    return out;
}

}  // namespace eng
