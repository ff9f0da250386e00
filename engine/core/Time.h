#pragma once
// Frame services: the frame time, the frame counter and the game clock of the running world.
#include <cstdint>

namespace eng::Time {

float deltaTime();     // seconds of the current frame
double time();         // game clock, seconds since the world started
int64_t frameCount();  // frames stepped so far
float unscaledDeltaTime();
void SetTimeScale(float s);
float timeScale();
void SetTargetFrameRate(int fps);
int targetFrameRate();

}  // namespace eng::Time
