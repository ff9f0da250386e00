#pragma once
// A prize wheel on the UI: pieces of 30-degree wedges, each group turned to the arc of the wheel
// that pays its prize, with the prize's icon and amount on it. Built from the same tables the
// wheels pay from (progress/Rewards.h), so what is drawn under the pointer is what is paid.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "progress/Rewards.h"

namespace game {

struct WheelPiece {
    int number;             // the segment's number in its table
    rewards::WheelArc arc;  // on the wheel, degrees anticlockwise from the top
    std::string colour;     // wedge colour name
    rewards::Prize prize;
    int amount;
};

struct PrizeWheel {
    eng::Object* wheel = nullptr;  // turns; its euler.z is the wheel's rotation z
    std::vector<WheelPiece> pieces;
    std::vector<eng::Object*> holders;  // one per piece, turned to the middle of its arc
};

// The sprite of a prize's icon.
std::string PrizeIcon(rewards::Prize prize);
// "x2", "+10"; empty for nothing.
std::string PrizeAmountText(rewards::Prize prize, int amount);

// Builds the wheel (size x size reference units) under `parent`.
PrizeWheel BuildPrizeWheel(eng::Object* parent, const std::string& name, float size,
                           const std::vector<WheelPiece>& pieces);
// The pieces of the spin wheel (segments 1..12) and of the daily wheel (1..6).
std::vector<WheelPiece> SpinWheelPieces();
std::vector<WheelPiece> DailyWheelPieces();

// The number of the piece drawn under the pointer at the top, read from the turns of the wheel
// and of its pieces as they are drawn; 0 when the pointer sits exactly on a border.
int PieceUnderPointer(const PrizeWheel& w);

}  // namespace game
