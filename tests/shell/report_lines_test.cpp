// The report page's lines worded as they are shown, from a comparison without the
// star chart, are turnReportLines' lines with it, one for one, whatever window of
// them is asked for: on the demo's two turns, on a full pair in which every record
// changed, on a turn compared with itself and without an older turn.
#include "shell/report_lines.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/turn_report.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

std::string described(const ReportLine& line) {
  std::string text = line.text + " |";
  for (const ToneSpan& span : line.tones) {
    text += " " + std::to_string(span.start) + "+" + std::to_string(span.length) + ":" +
            std::to_string(static_cast<int>(span.tone));
  }
  text += " | " + std::to_string(static_cast<int>(line.section)) + " " +
          (line.position ? std::to_string(*line.position) : "none");
  return text;
}

std::vector<std::string> described(const std::vector<ReportLine>& lines) {
  std::vector<std::string> texts;
  for (const ReportLine& line : lines) texts.push_back(described(line));
  return texts;
}

void expectTheSameLines(const ResultData& result, const ReferenceData& reference,
                        const ResultData* older) {
  // The page compares without the star chart, whose location texts it never shows.
  const StartupSettings settings;
  StartupSettings withoutChart;
  withoutChart.useXyplan = false;
  std::optional<TurnDiff> diff;
  std::shared_ptr<const TurnDiff> pageDiff;
  if (older != nullptr) {
    diff = compareTurns({*older, result, reference, settings, {}, {}});
    pageDiff = std::make_shared<const TurnDiff>(
        compareTurns({*older, result, reference, withoutChart, {}, {}}));
  }
  const std::vector<std::string> whole =
      described(turnReportLines(result, reference, diff ? &*diff : nullptr));
  const ReportLines lines =
      reportLines(turnReportHead(result, reference, pageDiff.get()), pageDiff);
  ASSERT_EQ(lines.count, whole.size());
  EXPECT_EQ(described(reportLinesFrom(lines, 0, lines.count)), whole);
  // Windows that start and end inside a record's lines, and past the end.
  for (std::size_t first = 0; first < whole.size() + 3; first += 1 + whole.size() / 40) {
    const std::vector<std::string> expected(
        whole.begin() + static_cast<std::ptrdiff_t>(std::min(first, whole.size())),
        whole.begin() + static_cast<std::ptrdiff_t>(std::min(first + 7, whole.size())));
    EXPECT_EQ(described(reportLinesFrom(lines, first, 7)), expected) << "from line " << first;
  }
}

TEST(ReportLines, AreTheTurnReportsLinesWhateverWindowIsShown) {
  const builder::DemoGame demo = builder::makeDemoGame();
  const std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  {
    SCOPED_TRACE("the demo's two turns");
    expectTheSameLines(*next, *demo.reference, demo.result.get());
  }
  {
    SCOPED_TRACE("a turn compared with itself");
    expectTheSameLines(*demo.result, *demo.reference, demo.result.get());
  }
  {
    SCOPED_TRACE("no older turn");
    expectTheSameLines(*demo.result, *demo.reference, nullptr);
  }
  const builder::DemoGame full = builder::makeFullGame();
  const std::unique_ptr<ResultData> changed = builder::makeFullNextTurn(*full.result);
  SCOPED_TRACE("a full pair in which every record changed");
  expectTheSameLines(*changed, *full.reference, full.result.get());
}

}  // namespace
}  // namespace quellmar
