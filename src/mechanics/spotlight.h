// Shows chosen objects above the dimmed screen, by moving them down to where the highlight camera looks.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanehop {

class Manager_Level;
class Manager_SizeField;

/// For as long as it exists the highlight camera is on and nothing looks for its blocker. When it ends, exactly what
/// it lifted is put back. A lifted object keeps its local pose, so whatever is moving it can carry on.
class Spotlight {
public:
    Spotlight();
    Spotlight(const Spotlight&) = delete;
    Spotlight& operator=(const Spotlight&) = delete;
    ~Spotlight();

    void Lift(Node& object);
    bool Holds(const Node& object) const;
    /// Lifts these, and puts back all others.
    void ShowOnly(const std::vector<Node*>& objects);

private:
    /// Each stands between one lifted object and its own parent.
    std::vector<Handle<Node>> carriers_;
    Handle<Manager_Level> level_;
    Handle<Manager_SizeField> cameras_;
};

}  // namespace lanehop
