// The FIELDS section of quellmar-export(1) in man(7) markup.
#include <ostream>
#include <string>

#include "export/field_reference.hpp"

namespace quellmar {

namespace {

// Hyphens as minus signs (so they copy as typed) and backslashes as themselves.
std::string roff(std::string_view text) {
  std::string out;
  // One pass over the input, so a backslash added for a hyphen is not escaped again: a-b becomes
  // a\-b.
  for (char c : text) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// The fixed text is markup already and goes out as it stands; what comes from the field lists
// passes through roff() first, so its hyphens and backslashes cannot act as markup.
void writeFieldReferenceMan(std::ostream& out) {
  out << ".SH FIELDS\n"
         ".\\\" Written by quellmar-field-reference from the records' field lists and the\n"
         ".\\\" export's derived values; change those, then run it on this page.\n"
         "The keys of the JSON document, by the object they stand in; the CSV columns\n"
         "of a section carry the same names.\n"
         "A unit in parentheses follows the key where the value has one:\n"
         "kt (kilotons), MC (money), ly (light years), clans (100 colonists\n"
         "each), % (percent), points (the game's point values).\n"
         "The planet page shows colonists and natives times 100, as people.\n"
         ".PP\n"
         "With\n"
         ".B \\-\\-sqlite\n"
         "the keys of each kind of record are the columns of the table named under\n"
         "its heading: one row a record, after\n"
         ".BR player ,\n"
         ".B turn\n"
         "and the record's\n"
         ".B number\n"
         "(from 1; a score row has its\n"
         ".BR race ),\n"
         "with the keys that are flat: numbers and flags (1 for true, 0 for false) as\n"
         "INTEGER, texts as TEXT, a list of numbers as its JSON text.\n"
         "Objects under a heading that names no table are not stored there.\n";
  for (const ReferencePart& part : fieldReference()) {
    out << ".SS \"" << roff(part.title) << "\"\n";
    out << "In";
    for (std::size_t i = 0; i < part.paths.size(); ++i) {
      // An empty path is the document itself, named in plain words and so left out of the bold.
      const std::string_view path = part.paths[i].empty() ? "the document" : part.paths[i];
      // The first path is tested before the last, so a lone one gets no "and"; three read "In a, b
      // and c".
      out << (i == 0                       ? " "
              : i + 1 == part.paths.size() ? " and "
                                           : ", ")
          << (part.paths[i].empty() ? "" : "\\fB") << roff(path)
          << (part.paths[i].empty() ? "" : "\\fP");
    }
    // The note is written only beside a table name; a part without a table leaves out the whole
    // parenthesis.
    if (!part.table.empty()) {
      out << " (with \\fB\\-\\-sqlite\\fP, table \\fB" << roff(part.table) << "\\fP"
          << (part.tableNote.empty() ? "" : ", ") << roff(part.tableNote) << ')';
    }
    out << ":\n";
    for (const ReferenceField& field : part.fields) {
      out << ".TP\n";
      if (field.unit.empty()) {
        out << ".B " << roff(field.name) << '\n';
      } else {
        // .BR sets its arguments in bold and roman by turns and joins them without a space, so the
        // space stands inside the quotes: x with unit ly gives .BR x " (ly)". The key must be one
        // word.
        out << ".BR " << roff(field.name) << " \" (" << roff(field.unit) << ")\"\n";
      }
      // .TP takes the line after it as the tag, so the description has to follow the key's line.
      out << roff(field.description) << '\n';
    }
  }
}

}  // namespace quellmar
