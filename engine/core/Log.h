#pragma once
// The platform log: plain lines on stderr, with a switch for quiet tools and tests.
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };
void Log(LogLevel level, const std::string& message);
inline void LogWarning(const std::string& m) { Log(LogLevel::Warning, m); }
inline void LogError(const std::string& m) { Log(LogLevel::Error, m); }
void SetLogThreshold(LogLevel level);  // lines below it are dropped

}  // namespace eng
