// The reference of every key the export writes: the raw fields from the records'
// field lists, with their units and descriptions, and the values the export derives
// beside them. The manual page's FIELDS section is written from it, and a test
// checks it against what the export writes.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace quellmar {

struct ReferenceField {
  std::string_view name;
  std::string_view unit;  // empty where the value is a count, a code, a name or a flag
  std::string_view description;
};

// The keys of one kind of object in the JSON document.
struct ReferencePart {
  std::string_view title;
  // Where such objects stand, as JSON paths with [] for "every element":
  // "ships[]", "starbases[].storage.hulls[]"; "" is the document itself.
  std::vector<std::string_view> paths;
  std::vector<ReferenceField> fields;
  // The history database's table that holds these keys as columns, or none; and
  // what it holds beside them or otherwise.
  std::string_view table = {};
  std::string_view tableNote = {};
};

std::vector<ReferencePart> fieldReference();

// The FIELDS section of quellmar-export(1), from ".SH FIELDS" to its last line.
void writeFieldReferenceMan(std::ostream& out);

}  // namespace quellmar
