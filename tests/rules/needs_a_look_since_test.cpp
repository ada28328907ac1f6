// What only a comparison with an older turn shows, on hand-made comparisons: the
// records lost since, and the player's score and rank beside the rivals' scores.
#include "rules/needs_a_look_since.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellmar {
namespace {

std::vector<std::string> texts(const std::vector<ReportLine>& lines) {
  std::vector<std::string> out;
  for (const ReportLine& line : lines) out.push_back(line.text);
  return out;
}

// The tone of the part of `line` that starts at `part`.
Tone toneAt(const ReportLine& line, std::string_view part) {
  const std::size_t at = line.text.find(part);
  for (const ToneSpan& span : line.tones)
    if (span.start == at) return span.tone;
  return Tone::neutral;
}

TEST(NeedsALookSince, LostRecordsPlanetsThenStarbasesThenShipsWithNoPlaceInThisTurn) {
  TurnDiff diff;
  diff.ships.gone = {{148, "Pilgrim Spark", "Cobalt Class Scout", 3}};
  diff.planets.gone = {{58, "Belrin", std::nullopt, 5}, {61, std::nullopt, std::nullopt, 6}};
  diff.starbases.gone = {{93, "Gomiur", std::nullopt, 1}};
  diff.targets.gone = {{227, "Salt Widow", std::nullopt, 0}};  // out of sight, not lost
  const std::vector<ReportLine> lines = lostSinceLines(diff);
  EXPECT_EQ(texts(lines), (std::vector<std::string>{
                              "  planet 58 Belrin: lost since the older turn",
                              "  planet 61 ?: lost since the older turn",
                              "  starbase 93 Gomiur: lost since the older turn",
                              "  ship 148 Pilgrim Spark: lost since the older turn",
                          }));
  for (const ReportLine& line : lines) {
    EXPECT_FALSE(line.position) << line.text;
    EXPECT_EQ(toneAt(line, "lost"), Tone::loss) << line.text;
  }
  EXPECT_TRUE(lostSinceLines(TurnDiff{}).empty());
}

TEST(NeedsALookSince, TheScoresTheirChangeAndThePlayersRank) {
  TurnDiff diff;
  diff.newTurn.player = 4;
  diff.raceNames[2] = "Orrin Tribunal";
  // Race 4, 50 -> 150, passes race 6 at 141; race 3 grows by a base; race 9 falls.
  diff.oldTurn.scores[3] = {5, 0, 0, 0};
  diff.newTurn.scores[3] = {15, 0, 0, 0};
  diff.oldTurn.scores[2] = {0, 0, 95, 0};
  diff.newTurn.scores[2] = {0, 0, 95, 1};
  diff.oldTurn.scores[8] = {0, 3, 0, 0};
  diff.newTurn.scores[8] = {0, 1, 0, 0};
  diff.oldTurn.scores[5] = diff.newTurn.scores[5] = {1, 1, 1, 1};
  const Standing standing = standingSince(diff);
  ASSERT_TRUE(standing.player);
  EXPECT_EQ(standing.player->text, "  your score 50 -> 150 (+100), rank 3 -> 2");
  EXPECT_EQ(texts(standing.rivals), (std::vector<std::string>{
                                        "  race 3 Orrin Tribunal: score 95 -> 215 (+120)",
                                        "  race 9 ?: score 30 -> 10 (-20)",
                                    }));
  std::vector<ReportLine> lines = standing.rivals;
  lines.insert(lines.begin(), *standing.player);
  // The player's rise and a rival's fall are gains, a rival's rise a loss.
  EXPECT_EQ(toneAt(lines[0], "+100"), Tone::gain);
  EXPECT_EQ(lines[0].tones.back().tone, Tone::gain);
  EXPECT_EQ(toneAt(lines[1], "+120"), Tone::loss);
  EXPECT_EQ(toneAt(lines[2], "-20"), Tone::gain);
  EXPECT_EQ(lines[1].section, ReportSection::scores);
  EXPECT_EQ(lines[1].position, 3u);
}

TEST(NeedsALookSince, NoScoreLinesWhenNoScoreChanged) {
  TurnDiff diff;
  diff.newTurn.player = 4;
  diff.oldTurn.scores[3] = {5, 0, 0, 0};
  diff.newTurn.scores[3] = {4, 1, 0, 0};  // other counts, the same score
  const Standing standing = standingSince(diff);
  EXPECT_FALSE(standing.player);
  EXPECT_TRUE(standing.rivals.empty());
}

}  // namespace
}  // namespace quellmar
