#pragma once
// Opening a web address in the system's browser.
#include <functional>
#include <string>

namespace eng {

// True for an address we are willing to hand to the system: it starts with "http://" or
// "https://" (in any letter case), names a host, and holds no spaces, control characters or
// bytes outside printable ASCII.
bool IsOpenableUrl(const std::string& url);

// Opens the address in the browser when IsOpenableUrl accepts it; anything else is refused
// and logged. True when the system took the address.
bool OpenExternalUrl(const std::string& url);

// Replaces what opens an accepted address (the system browser) for tests; an empty function
// puts the system back.
void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener);

}  // namespace eng
