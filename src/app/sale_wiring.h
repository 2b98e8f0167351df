// Connects the Christmas and Halloween sales to the server, the store and the home screen.
#pragma once

namespace lanehop {

void WireSales();

}  // namespace lanehop
