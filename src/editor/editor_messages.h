// The editor's messages to the click handlers of board objects, sent on the messenger.
#pragma once

namespace lanehop {

/// "TURN_OFF_HIGHLIGHT": every handler switches its highlight frame off.
struct TurnOffHighlightMessage {};
/// "MAKE_BUS_VISIBLE_MESSAGE": every vehicle, garage and belt shows itself again, its collider on.
struct MakeObjectVisibleMessage {};

}  // namespace lanehop
