/*
 * Asks for reachability in Start and again on each Update, and leaves the answer in a thread-local
 * flag, so only code on the thread that ran them sees it.
 */
#include "progress/InternetChecker.h"

#include "engine/core/World.h"
#include "engine/services/Reachability.h"

namespace game {

namespace {
// Built on first use, so it exists whenever a query is installed. While it is empty, the platform
// answers.
std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

bool InternetChecker::IsReachable() {
    if (Query()) return Query()();
    return eng::QueryReachability() != eng::Reachability::NotReachable;
}

void InternetChecker::SetReachabilityQuery(std::function<bool()> query) { Query() = std::move(query); }

InternetChecker* InternetChecker::CreateInScene() {
    return eng::World::Get().CreateObject(OBJECT_NAME)->AddComponent<InternetChecker>();
}

void InternetChecker::Start() {
    if (IsReachable()) m_isAvailable = true;
}

void InternetChecker::Update() {
    m_isAvailable = false;
    if (IsReachable()) m_isAvailable = true;
}

}  // namespace game
