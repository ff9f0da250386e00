/*
 * Hands web addresses to the system's browser, but only after checking their form. OpenExternalUrl
 * asks IsOpenableUrl first and logs a refusal with the address made printable; an accepted one
 * goes to the replacement opener if one is set, otherwise to SDL.
 */
#include "engine/services/ExternalUrl.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

namespace {

std::function<bool(const std::string&)>& OpenerOverride() {
    // Returned by reference, so the same function serves for reading the opener and for replacing
    // it.
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// The prefix must be given in lower case, as only the address's letters are folded. The length is
// written just on a match.
bool StartsWithNoCase(const std::string& s, const char* prefix, size_t& length) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    length = i;
    return true;
}

// The address as it may be shown in a log line: anything unprintable becomes \xNN.
std::string Printable(const std::string& url) {
    std::string out;
    const size_t limit = url.size() < 200 ? url.size() : 200;
    for (size_t i = 0; i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // The backslash is escaped too, so a literal \x0a in the address cannot be mistaken for an
        // escaped line break.
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (url.size() > limit) out += "...";
    return out;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    size_t schemeLength = 0;
    if (!StartsWithNoCase(url, "https://", schemeLength) && !StartsWithNoCase(url, "http://", schemeLength)) {
        return false;
    }
    for (const char ch : url) {
        // Where char is signed, bytes from 0x80 up would be negative; the cast makes the range
        // test hold on every platform.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    // The host runs up to the first '/', '?' or '#'; it must not be empty.
    const size_t hostEnd = url.find_first_of("/?#", schemeLength);
    const size_t hostLength = (hostEnd == std::string::npos ? url.size() : hostEnd) - schemeLength;
    return hostLength > 0;
}

bool OpenExternalUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        std::fprintf(stderr, "refused to open the address \"%s\"\n", Printable(url).c_str());
        return false;
    }
    if (const auto& opener = OpenerOverride()) return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "could not open the address \"%s\": %s\n", Printable(url).c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener) { OpenerOverride() = std::move(opener); }

}  // namespace eng
