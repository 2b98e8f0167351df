// The kit's two kinds of text. Both shrink to fit; keep sizes at 30 or more.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "toolkit/kit/tone.h"

namespace lanehop::kit {

/// White with a dark outline: for titles, numbers and anything on colour.
ui::Text& Label(Node& parent, std::string text, float size = 56, Color edge = kNavy);
/// Gives a label another outline colour.
void SetEdge(ui::Text& label, Color edge);

/// Dark brown on cream, one line.
ui::Text& Caption(Node& parent, std::string text, float size = 44);
/// Dark brown on cream: a paragraph as wide as a panel's inside and as high as its lines.
ui::Text& Body(Node& parent, std::string text, float size = 48);

}  // namespace lanehop::kit
