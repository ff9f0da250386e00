#pragma once
// The art of the prize wheels, the customisation store and the photographs screen: the wheels'
// wedges in the segment colours, rim, hub, pointer, glow dot and prize icons; the store's item
// tiles; the gallery frame, the placeholder of a photograph not yet found, and the icons of the
// photographs button and its mark.
//
// A wedge is one 30-degree slice pointing straight up, drawn in the wheel's whole box so that it
// turns about the wheel's centre; a wheel is twelve of them, each turned to its segment.
#include <string>

#include "art/ArtKit.h"

namespace art {

void RegisterRewardsArt(const AddSprite& add);

namespace rewards {
// "Wheel/Wedge/blue", ... for "blue", "green", "red", "yellow", "violet".
std::string Wedge(const std::string& colour);
// The colour of a segment colour name (for the glow dots); white for an unknown name.
Color SegmentColour(const std::string& colour);
inline constexpr float kWheelBox = 7.4f;  // units of the wedge, rim and hub sprites
inline constexpr const char* kRim = "Wheel/Rim";
inline constexpr const char* kHub = "Wheel/Hub";
inline constexpr const char* kPointer = "Wheel/Pointer";
inline constexpr const char* kDot = "Wheel/Dot";
inline constexpr const char* kIconSpin = "Wheel/Icon/Spin";
inline constexpr const char* kIconNothing = "Wheel/Icon/Nothing";
inline constexpr const char* kIconWheel = "Wheel/Icon/Wheel";
inline constexpr const char* kStoreTile = "Store/Tile";
inline constexpr const char* kStoreTileOn = "Store/TileOn";
inline constexpr const char* kMementoFrame = "Memento/Frame";
inline constexpr const char* kMementoUnknown = "Memento/Unknown";
inline constexpr const char* kIconPhoto = "UI/Icon/Photo";
inline constexpr const char* kIconExclaim = "UI/Icon/Exclaim";
}  // namespace rewards

}  // namespace art
