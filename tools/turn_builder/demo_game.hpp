// The made-up demo turn: a few of every record kind, every name invented.
#pragma once

#include <memory>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::builder {

struct DemoGame {
  std::unique_ptr<ResultData> result;  // on the heap: both are large
  std::unique_ptr<ReferenceData> reference;
  ResultLayoutOptions layout;  // how the demo's turn file is laid out
};

DemoGame makeDemoGame();

// A game filled to every capacity: 500 ships, targets, planets and starbases, 100
// messages of 860 bytes and 100 combat records.
DemoGame makeFullGame();

}  // namespace quellmar::builder
