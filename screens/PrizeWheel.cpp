/*
 * Turns the prize tables into a drawn wheel and reads back which piece stands at the top. The two
 * piece functions bring differently shaped tables into one list, BuildPrizeWheel gives each entry
 * a holder turned to its arc, and PieceUnderPointer works from those same holders. Pieces and
 * holders are matched by index, so their order must stay the same. Only the wheel object is meant
 * to turn; rim and hub hang on the frame and stay still.
 */
#include "screens/PrizeWheel.h"

#include <algorithm>
#include <cmath>

#include "art/MenuArt.h"
#include "art/RewardsArt.h"
#include "screens/IngameWidgets.h"

namespace game {

std::string PrizeIcon(rewards::Prize prize) {
    switch (prize) {
        case rewards::Prize::Spins: return art::rewards::kIconSpin;
        case rewards::Prize::Hints: return "UI/Icon/Hint";
        case rewards::Prize::Charges: return "UI/Icon/Charge";
        case rewards::Prize::Coins: return art::menu::kCoin;
        case rewards::Prize::Nothing: break;
    }
    return art::rewards::kIconNothing;
}

std::string PrizeAmountText(rewards::Prize prize, int amount) {
    // Zero and negative amounts give an empty string as well, which BuildPrizeWheel takes as a
    // sign to draw no label.
    if (prize == rewards::Prize::Nothing || amount <= 0) return "";
    return (prize == rewards::Prize::Coins ? "+" : "x") + std::to_string(amount);
}

PrizeWheel BuildPrizeWheel(eng::Object* parent, const std::string& name, float size,
                           const std::vector<WheelPiece>& pieces) {
    PrizeWheel w;
    w.pieces = pieces;
    eng::Object* frame = widgets::Rect(parent, name, {0.5f, 0.5f}, {size, size}, {0, 0});
    widgets::Image(frame, "rim", art::rewards::kRim, {size, size}, {0, 0})->raycastTarget = false;
    w.wheel = widgets::Rect(frame, "wheel", {0.5f, 0.5f}, {size, size}, {0, 0});
    const float unit = size / art::rewards::kWheelBox;  // reference units per art unit
    for (const WheelPiece& p : pieces) {
        const float span = p.arc.to - p.arc.from;
        eng::Object* holder =
            widgets::Rect(w.wheel, "segment_" + std::to_string(p.number), {0.5f, 0.5f}, {size, size}, {0, 0});
        // With the holder turned to the middle of the arc, everything inside it can be laid out as
        // if the piece pointed straight up. An arc from 30 to 90 turns it by 60.
        holder->transform.euler.z = (p.arc.from + p.arc.to) * 0.5f;
        w.holders.push_back(holder);
        // Rounding absorbs small float errors in the arc: a span of 59.99 still gives two
        // 30-degree wedges. The lower bound keeps at least one wedge for a very small span.
        const int wedges = std::max(1, static_cast<int>(std::lround(span / rewards::SPIN_SEGMENT_DEGREES)));
        for (int j = 0; j < wedges; ++j) {
            auto* img = widgets::Image(holder, "wedge_" + std::to_string(j), art::rewards::Wedge(p.colour),
                                       {size, size}, {0, 0});
            img->raycastTarget = false;
            // Wedges are spread evenly around the holder's middle. For a span of 60 the two stand
            // at -15 and 15, for a span of 30 the single one at 0.
            img->object()->transform.euler.z = -span * 0.5f + rewards::SPIN_SEGMENT_DEGREES * (j + 0.5f);
        }
        const float r = 3.2f * unit;
        // A narrow segment carries a smaller icon, further out where it is wider.
        const bool narrow = span <= rewards::SPIN_SEGMENT_DEGREES;
        const float iconSize = (narrow ? 0.14f : 0.22f) * size;
        auto* icon =
            widgets::Image(holder, "icon", PrizeIcon(p.prize), {iconSize, iconSize}, {0, r * (narrow ? 0.74f : 0.66f)});
        icon->raycastTarget = false;
        if (p.prize == rewards::Prize::Nothing) icon->color = eng::Color(1, 1, 1, 0.8f);
        const std::string amount = PrizeAmountText(p.prize, p.amount);
        if (!amount.empty())
            widgets::Text(holder, "amount", amount, {0.075f * size, eng::Color::White(), 4, eng::Color::Hex(0x1b2250)},
                          {0.3f * size, 0.1f * size}, {0, r * (narrow ? 0.47f : 0.4f)});
    }
    widgets::Image(frame, "hub", art::rewards::kHub, {size, size}, {0, 0})->raycastTarget = false;
    return w;
}

std::vector<WheelPiece> SpinWheelPieces() {
    std::vector<WheelPiece> out;
    // Segments are numbered from 1, so the loop includes the last number.
    for (int k = 1; k <= rewards::SPIN_SEGMENTS; ++k) {
        const rewards::SpinSegment& s = rewards::SpinSegmentInfo(k);
        out.push_back({k, rewards::SpinSegmentArc(k), s.glow, s.prize, s.amount});
    }
    return out;
}

std::vector<WheelPiece> DailyWheelPieces() {
    std::vector<WheelPiece> out;
    for (const rewards::DailySegment& s : rewards::DailyTable())
        out.push_back({s.number, rewards::WheelAngleRange(s.from, s.to), s.paint, s.prize, s.amount});
    return out;
}

int PieceUnderPointer(const PrizeWheel& w) {
    if (!w.wheel) return 0;
    for (size_t i = 0; i < w.pieces.size(); ++i) {
        // A piece covers half its span on either side of its middle. With the wheel at 20 and a
        // holder at 330 the sum is 350, which puts the pointer at 10 in that piece, inside the 15
        // of a 30-degree span. Adding and then subtracting 180 gives signed angles around 0.
        const float half = (w.pieces[i].arc.to - w.pieces[i].arc.from) * 0.5f;
        // Where the pointer (straight up on the screen) falls in the piece's own turn.
        const float at =
            rewards::NormalizeAngle(-(w.wheel->transform.euler.z + w.holders[i]->transform.euler.z) + 180.f) - 180.f;
        if (at > -half && at < half) return w.pieces[i].number;
    }
    return 0;
}

}  // namespace game
