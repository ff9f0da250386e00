/*
 * Writes tagged messages to stderr, dropping those below a threshold shared by all callers.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
LogLevel g_threshold = LogLevel::Info;
}

void SetLogThreshold(LogLevel level) { g_threshold = level; }

void Log(LogLevel level, const std::string& message) {
    if (level < g_threshold) return;
    // Indexed by LogLevel, so the order must match the enum.
    static const char* const kTags[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", kTags[static_cast<int>(level)], message.c_str());
}

}  // namespace eng
