#pragma once
// The connectivity flag read before a rewarded video is offered and before the store page opens:
// set when the object starts if the platform reports some network reachability, then cleared and
// set again every frame, so it always says what the platform reports this frame.
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class InternetChecker : public eng::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "InternetChecker";
    static inline thread_local bool m_isAvailable = false;

    // Whether the platform reports reachability now (or what a test put in its place).
    static bool IsReachable();
    // Replaces the platform's query (tests, tools); an empty function puts the platform back.
    static void SetReachabilityQuery(std::function<bool()> query);

    // The scene object "InternetChecker" holding the checker.
    static InternetChecker* CreateInScene();

    void Start() override;
    void Update() override;
};

}  // namespace game
