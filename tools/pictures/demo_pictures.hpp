// The pictures of the docs: the demo game's frame and star chart, and its second
// turn marked against the first, drawn by the
// program's own browse loop from keys, as a player would see them.
#pragma once

#include <string>
#include <vector>

namespace quellmar::pictures {

struct Picture {
  std::string fileName;  // under docs/
  std::string svg;
};

std::vector<Picture> demoPictures();

}  // namespace quellmar::pictures
