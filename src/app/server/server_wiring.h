// Joins the game to its server link.
#pragma once

namespace lanehop {

/// Fills the table of the server's messages, and starts the link if the settings name a server.
void WireServer();

/// Whether a message sent now would leave.
bool IsServerConnected();

}  // namespace lanehop
