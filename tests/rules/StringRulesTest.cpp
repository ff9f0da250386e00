// The string: release, pick-up, release cells, colours, the length watch and the snapshot.

#include <gtest/gtest.h>

#include "rules/StringRules.h"
#include "rules/Tap.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromFixture;
using test::BoardFromText;
using test::LevelText;

// Red on bead B (3,2) whose anchor is the bulb bead C (3,5); B's red release cell is (3,3).
BoardState RedOnB() {
  return BoardFromText(LevelText(1, {3, 2}, {5, 5}, {3, 5}, {{{3, 2}, {3, 3}, {3, 1}}, {{3, 5}, {3, 6}, {3, 4}}}));
}

TEST(StringRelease, RedStepsOffItsFirstBeadTowardTheNext) {
  BoardState board = RedOnB();
  EXPECT_EQ(FindNodeToDisconnect(board, RED_CHARGE, Cell{2, 2}), -1) << "not the release cell: the segment stretches";
  EXPECT_EQ(FindNodeToDisconnect(board, RED_CHARGE, Cell{3, 1}), -1);
  ASSERT_EQ(FindNodeToDisconnect(board, RED_CHARGE, Cell{3, 3}), 0);
  DisconnectNode(board, RED_CHARGE, 0);
  EXPECT_EQ(board.charges[RED_CHARGE].anchor, 1);
  EXPECT_FALSE(board.nodes[0].Connected());
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{1}));

  // Standing on the bulb bead, no step releases it.
  BoardState onBulb = BoardFromText(LevelText(1, {3, 5}, {5, 5}, {3, 5}, {{{3, 5}, {3, 6}, {3, 4}}}));
  for (Cell step : {Cell{3, 6}, Cell{3, 4}, Cell{2, 5}, Cell{4, 5}}) {
    EXPECT_EQ(FindNodeToDisconnect(onBulb, RED_CHARGE, step), -1);
  }
}

TEST(StringRelease, StepOntoTheNextBeadReleasesAndStandsOnIt) {
  // B (3,2) -> C (3,3) -> bulb bead (3,5); the red battery on the left pushes red right.
  BoardState board = BoardFromText(LevelText(
      1, {3, 2}, {5, 5}, {3, 5}, {{{3, 2}, {3, 3}, {3, 1}}, {{3, 3}, {3, 4}, {3, 2}}, {{3, 5}, {3, 6}, {3, 4}}}));
  const TapResult first = ApplyTap(board, 4);
  EXPECT_EQ(first.charges[RED_CHARGE].releasedNode, 0);
  EXPECT_EQ(first.charges[RED_CHARGE].pickUp.node, -1) << "C is connected: passed over";
  EXPECT_EQ(board.charges[RED_CHARGE].anchor, 1);
  const TapResult second = ApplyTap(board, 4);
  EXPECT_EQ(second.charges[RED_CHARGE].releasedNode, 1);
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{2}));
}

TEST(StringRelease, OnlyTheRedChargesOwnFirstBeadIsReleased) {
  // Two beads share red's cell: X (listed first) lies there released, A is red's first bead.
  BoardState board = BoardFromText(LevelText(
      1, {3, 2}, {5, 5}, {3, 5}, {{{3, 2}, {3, 3}, {3, 3}}, {{3, 2}, {3, 3}, {3, 3}}, {{3, 5}, {3, 6}, {3, 4}}}));
  board.nodes[0].anchor = ANCHOR_NONE;
  board.charges[RED_CHARGE].anchor = 1;
  ASSERT_EQ(FindNodeToDisconnect(board, RED_CHARGE, Cell{3, 3}), 1);
  DisconnectNode(board, RED_CHARGE, 1);
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{2}));
  EXPECT_EQ(LastNode(board), 2) << "the string still reaches the blue charge";
}

TEST(StringRelease, BlueEndRelinksTheBeadBefore) {
  // red -> bulb bead D (3,3) -> E (3,5) -> blue standing on E; E's blue release cell is (3,4).
  BoardState board =
      BoardFromText(LevelText(1, {1, 1}, {3, 5}, {3, 3}, {{{3, 3}, {3, 4}, {3, 2}}, {{3, 5}, {3, 6}, {3, 4}}}));
  ASSERT_EQ(FindNodeToDisconnect(board, BLUE_CHARGE, Cell{3, 6}), -1);
  ASSERT_EQ(FindNodeToDisconnect(board, BLUE_CHARGE, Cell{3, 4}), 1);
  DisconnectNode(board, BLUE_CHARGE, 1);
  EXPECT_EQ(board.nodes[0].anchor, ANCHOR_BLUE_CHARGE);
  EXPECT_EQ(LastNode(board), 0);

  // Without a bulb bead the last bead can be red's first: red is then tied to blue.
  BoardState single = BoardFromText(LevelText(1, {1, 1}, {3, 5}, {6, 6}, {{{3, 5}, {3, 6}, {3, 4}}}));
  DisconnectNode(single, BLUE_CHARGE, FindNodeToDisconnect(single, BLUE_CHARGE, Cell{3, 4}));
  EXPECT_EQ(single.charges[RED_CHARGE].anchor, ANCHOR_BLUE_CHARGE);
  // Picked up again with no bead before it: linked, but no segment and no new release cells.
  single.nodes[0].blueRelease = Cell{9, 9};
  const PickUp back = CheckReconnectToNode(single, BLUE_CHARGE, Cell{3, 5});
  EXPECT_EQ(back.node, 0);
  EXPECT_EQ(back.previous, -1);
  EXPECT_FALSE(back.segmentShown);
  EXPECT_EQ(single.charges[RED_CHARGE].anchor, 0);
  EXPECT_EQ(single.nodes[0].blueRelease, (Cell{9, 9}));
}

TEST(StringPickUp, ChargeLandingOnAReleasedBeadTakesItBack) {
  BoardState board = RedOnB();
  DisconnectNode(board, RED_CHARGE, 0);
  board.nodes[0].redRelease = Cell{9, 9};
  const PickUp red = CheckReconnectToNode(board, RED_CHARGE, Cell{3, 2});
  EXPECT_EQ(red.node, 0);
  EXPECT_TRUE(red.segmentShown);
  EXPECT_EQ(board.charges[RED_CHARGE].anchor, 0);
  EXPECT_EQ(board.nodes[0].anchor, 1) << "anchored to red's anchor before the pick-up";
  EXPECT_EQ(board.nodes[0].redRelease, (Cell{3, 3})) << "one step toward that anchor";
  EXPECT_FALSE(board.nodes[0].isDiagonal);
  EXPECT_EQ(board.nodes[0].blueRelease, (Cell{3, 1})) << "the other colour's cells stay";

  // Blue picks up behind the bead anchored to it and releases toward that bead.
  BoardState blue =
      BoardFromText(LevelText(1, {1, 1}, {3, 5}, {3, 1}, {{{3, 1}, {3, 2}, {3, 2}}, {{3, 5}, {3, 6}, {9, 9}}}));
  DisconnectNode(blue, BLUE_CHARGE, 1);
  const PickUp picked = CheckReconnectToNode(blue, BLUE_CHARGE, Cell{3, 5});
  EXPECT_EQ(picked.node, 1);
  EXPECT_EQ(picked.previous, 0);
  EXPECT_TRUE(picked.segmentShown);
  EXPECT_EQ(blue.nodes[0].anchor, 1);
  EXPECT_EQ(blue.nodes[1].anchor, ANCHOR_BLUE_CHARGE);
  EXPECT_EQ(blue.nodes[1].blueRelease, (Cell{3, 4}));
  EXPECT_EQ(blue.nodes[1].redRelease, (Cell{3, 6}));
}

TEST(StringPickUp, ConnectedAndLooseBeadsArePassedOver) {
  BoardState board =
      BoardFromText(LevelText(1, {3, 2}, {5, 5}, {3, 5}, {{{3, 2}, {3, 3}, {3, 1}}, {{3, 5}, {3, 6}, {3, 4}}}) +
                    "EMPTY_NODE,2,2,2,3,2,1\n");
  EXPECT_EQ(CheckReconnectToNode(board, RED_CHARGE, Cell{2, 2}).node, -1) << "a loose bead is never picked up";
  EXPECT_EQ(CheckReconnectToNode(board, RED_CHARGE, Cell{3, 5}).node, -1) << "a connected bead stays where it is";
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{0, 1}));
}

TEST(StringPickUp, DiagonalNeighbourGivesTwoReleaseCells) {
  // Red releases B0 (2,2) stepping right, returns onto it: B0's anchor, the bulb bead, is at (4,4).
  BoardState board = BoardFromFixture("diagonal_6x6.txt");
  ASSERT_EQ(ApplyTap(board, 4).charges[RED_CHARGE].releasedNode, 0);
  board.nodes[0].redRelease = Cell{9, 9};
  ASSERT_EQ(ApplyTap(board, 6).charges[RED_CHARGE].pickUp.node, 0);
  const NodeState& bead = board.nodes[0];
  EXPECT_TRUE(bead.isDiagonal);
  EXPECT_EQ(bead.redRelease, (Cell{2, 3})) << "toward the neighbour's column";
  EXPECT_EQ(bead.redRelease2, (Cell{3, 2})) << "toward the neighbour's row";

  // Either step releases it; each release clears the second cell.
  for (int battery : {4, 2}) {
    BoardState branch = board;
    const TapResult tap = ApplyTap(branch, battery);
    EXPECT_EQ(tap.charges[RED_CHARGE].releasedNode, 0) << battery;
    EXPECT_FALSE(branch.nodes[0].isDiagonal);
    EXPECT_EQ(branch.charges[RED_CHARGE].anchor, 1);
  }
}

TEST(StringColours, RedUpToTheBulbBeadBlueFromIt) {
  BoardState board = BoardFromText(LevelText(
      1, {3, 1}, {3, 6}, {3, 3}, {{{3, 1}, {3, 2}, {3, 2}}, {{3, 3}, {3, 4}, {3, 2}}, {{3, 6}, {3, 5}, {3, 5}}}));
  EXPECT_EQ(StringColors(board),
            (std::vector<SegmentColor>{SegmentColor::Red, SegmentColor::Blue, SegmentColor::Blue}));
  DisconnectNode(board, RED_CHARGE, 0);
  EXPECT_EQ(StringColors(board),
            (std::vector<SegmentColor>{SegmentColor::None, SegmentColor::Blue, SegmentColor::Blue}));
}

TEST(StringLength, Thresholds) {
  const std::pair<float, SegmentTension> cases[] = {{0.0f, SegmentTension::Slack},
                                                    {8.0f, SegmentTension::Slack},
                                                    {8.01f, SegmentTension::Vibrating},
                                                    {10.0f, SegmentTension::Vibrating},
                                                    {10.01f, SegmentTension::Broken}};
  for (const auto& [length, tension] : cases) EXPECT_EQ(TensionForLength(length), tension) << length;
  EXPECT_EQ(CellDistance(Cell{3, 1}, Cell{3, 6}), 10.0f) << "five cells in a line";
  EXPECT_EQ(CellDistance(Cell{1, 1}, Cell{5, 4}), 10.0f);
  EXPECT_EQ(CellDistance(Cell{1, 1}, Cell{5, 1}), 8.0f);
}

TEST(StringLength, EndSegmentsAndWholeChain) {
  // The bulb bead only, both charges one cell from it: 4 units, the filament flickers.
  const BoardState shortString = BoardFromText(LevelText(1, {3, 2}, {3, 4}, {3, 3}, {{{3, 3}, {3, 4}, {3, 2}}}));
  const ChainMeasure measure = MeasureChain(shortString);
  EXPECT_EQ(measure.segments, 2);
  EXPECT_FLOAT_EQ(measure.length, 4.0f);
  EXPECT_TRUE(IsStringShortForFlicker(measure));
  const EndSegments ends = MeasureEndSegments(shortString);
  EXPECT_FLOAT_EQ(*ends.red, 2.0f);
  EXPECT_FLOAT_EQ(*ends.blue, 2.0f);
  EXPECT_EQ(ends.blueNode, 0);

  // Five segments are too many to flicker, however short.
  const BoardState beads = BoardFromText(LevelText(
      1, {1, 1}, {1, 5}, {1, 3},
      {{{1, 1}, {1, 2}, {1, 2}}, {{1, 2}, {1, 3}, {1, 1}}, {{1, 3}, {1, 4}, {1, 2}}, {{1, 4}, {1, 5}, {1, 3}}}));
  EXPECT_EQ(MeasureChain(beads).segments, 5);
  EXPECT_FALSE(IsStringShortForFlicker(MeasureChain(beads)));
}

TEST(StringSnapshot, RestoreRelinksTheStoredChainAndFreesLaterPickUps) {
  BoardState board = BoardFromFixture("diagonal_6x6.txt");
  const TapResult release = ApplyTap(board, 4);
  ASSERT_TRUE(release.snapshotTaken);
  EXPECT_EQ(release.snapshot.chain, (std::vector<int>{0, 1})) << "taken before the release relinked the chain";
  EXPECT_EQ(release.snapshot.red, (Cell{2, 2}));

  const TapResult pickUp = ApplyTap(board, 6);  // a plain step that picks B0 up
  ASSERT_TRUE(pickUp.snapshotTaken);
  EXPECT_EQ(pickUp.snapshot.chain, (std::vector<int>{1}));

  // A diagonal bead that stays on the string keeps its second release cell.
  BoardState kept = board;
  RestoreRecordedGame(kept, RecordGame(board));
  EXPECT_TRUE(kept.nodes[0].isDiagonal);
  EXPECT_EQ(ChainNodes(kept), (std::vector<int>{0, 1}));

  BoardState restored = board;
  RestoreRecordedGame(restored, pickUp.snapshot);
  EXPECT_EQ(restored.charges[RED_CHARGE].cell, (Cell{2, 3}));
  EXPECT_EQ(ChainNodes(restored), (std::vector<int>{1}));
  EXPECT_FALSE(restored.nodes[0].Connected()) << "picked up after the snapshot: free again";

  RestoreRecordedGame(restored, release.snapshot);
  EXPECT_EQ(restored.charges[RED_CHARGE].cell, (Cell{2, 2}));
  EXPECT_EQ(ChainNodes(restored), (std::vector<int>{0, 1}));
  EXPECT_EQ(LastNode(restored), 1);
}

}  // namespace
}  // namespace rules
