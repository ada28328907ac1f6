// One list of fields per record: its JSON name, the member, the byte offset in the
// stored record, the type, a unit and a one-line description. The decoder, the turn
// builder's encoder, the export and anything comparing two turns walk this list, so
// a record's fields are spelled once, beside the record's struct.
//
// Walking a record generically:
//
//   visitFields(ship, [](const FieldView& field) {
//     // field.info->name ("friendlyCode"), ->unit ("kt"), ->description, ->type;
//     // field.value.number (the word or long, widened), .text (the stored
//     // characters) or .numbers (a run of words), by field.info->type;
//     // field.group and field.element: for a field of a nested record (a score row,
//     // a combat side) the list field it belongs to and its element (from 0).
//   });
//
// visitFields(record, visit) goes into nested records; the export, which writes them
// apart, skips views with a group. visitFieldInfos<Record>(visit) gives the list's
// entries alone (FieldInfo, no record), as a reference of the fields describes them;
// field.info->form says how a person reads the value (a name trimmed, a course of
// 65535 not known); rawFieldValue (rules/field_value.hpp) reads it so for the export
// and the comparison alike, and viewOfField gives one entry's view outside a walk. A record's list
// is RecordFields<Record>::list, a constexpr tuple; decodeFields and encodeFields unroll it at
// compile time, so the list costs nothing beside hand-written decoding. The lists are in the
// export's order; the offsets give the stored one.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "data/byte_reader.hpp"

namespace quellmar {

enum class FieldType {
  word,        // unsigned 16 bits
  signedWord,  // signed 16 bits
  longWord,    // signed 32 bits
  text,        // a fixed run of code page 437 characters
  words,       // a run of unsigned 16-bit words, element i at offset + 2 i
  records,     // a run of nested records, element i at offset + stride i
};

// How a field reads to a person: as stored, or as the viewer shows it.
enum class FieldForm {
  plain,
  trimmed,             // a name: trimmed as the viewer trims names
  dateAndTime,         // 18 characters, date (10) and time (8)
  unknownWhenAllOnes,  // 65535 means "not known": the export writes null
};

struct FieldInfo {
  std::string_view name;  // the export's key
  FieldType type = FieldType::word;
  std::size_t offset = 0;  // in the stored record (for nested records, in the nested one)
  std::size_t count = 1;   // elements of a run (words, records), characters of a text
  std::size_t stride = 0;  // bytes from element to element of a run
  std::string_view unit;   // empty where a field is a number, a code or a name
  std::string_view description;
  FieldForm form = FieldForm::plain;
};

// The member a list entry reads and writes, beside its description.
template <typename Record, typename Member>
struct Field {
  FieldInfo info;
  Member Record::*member;
};

// Each record that has a field list specialises this with `static constexpr auto list`,
// a tuple of Field entries, and `name`, the record's own name.
template <typename Record>
struct RecordFields;

template <typename Record>
concept HasFieldList = requires {
  RecordFields<Record>::list;
};

namespace field_detail {

template <typename Member>
struct Kind;
template <>
struct Kind<std::uint16_t> {
  static constexpr FieldType type = FieldType::word;
  static constexpr std::size_t count = 1;
};
template <>
struct Kind<std::int16_t> {
  static constexpr FieldType type = FieldType::signedWord;
  static constexpr std::size_t count = 1;
};
template <>
struct Kind<std::int32_t> {
  static constexpr FieldType type = FieldType::longWord;
  static constexpr std::size_t count = 1;
};
template <std::size_t N>
struct Kind<std::array<char, N>> {
  static constexpr FieldType type = FieldType::text;
  static constexpr std::size_t count = N;
};
template <std::size_t N>
struct Kind<std::array<std::uint16_t, N>> {
  static constexpr FieldType type = FieldType::words;
  static constexpr std::size_t count = N;
};

// A run of records that have field lists of their own.
template <typename Member>
inline constexpr bool isNested = false;
template <typename Nested, std::size_t N>
inline constexpr bool isNested<std::array<Nested, N>> = HasFieldList<Nested>;

}  // namespace field_detail

// A field of a number, a text or a run of words; its type follows from the member's.
template <typename Record, typename Member>
constexpr Field<Record, Member> field(std::string_view name, Member Record::*member,
                                      std::size_t offset, std::string_view unit,
                                      std::string_view description,
                                      FieldForm form = FieldForm::plain) {
  using Kind = field_detail::Kind<Member>;
  const std::size_t stride = Kind::type == FieldType::words ? 2 : 0;
  return {FieldInfo{name, Kind::type, offset, Kind::count, stride, unit, description, form},
          member};
}

// A run of nested records, each `stride` bytes, each with its own field list.
template <typename Record, typename Nested, std::size_t N>
constexpr Field<Record, std::array<Nested, N>> nestedRecords(std::string_view name,
                                                             std::array<Nested, N> Record::*member,
                                                             std::size_t offset, std::size_t stride,
                                                             std::string_view description) {
  return {FieldInfo{name, FieldType::records, offset, N, stride, {}, description}, member};
}

// ---- decoding and encoding, unrolled over the list ----

template <HasFieldList Record>
void decodeFields(Bytes bytes, Record& record);
template <HasFieldList Record>
void encodeFields(const Record& record, MutableBytes bytes);

// Every step is inlined, so each field's offset is a constant at its read, as in
// hand-written decoding.

namespace field_detail {

[[gnu::always_inline]] inline void read(Bytes bytes, std::size_t at, std::uint16_t& value) {
  value = readU16le(bytes, at);
}
[[gnu::always_inline]] inline void read(Bytes bytes, std::size_t at, std::int16_t& value) {
  value = readS16le(bytes, at);
}
[[gnu::always_inline]] inline void read(Bytes bytes, std::size_t at, std::int32_t& value) {
  value = readS32le(bytes, at);
}
template <std::size_t N>
[[gnu::always_inline]] inline void read(Bytes bytes, std::size_t at, std::array<char, N>& value) {
  std::memcpy(value.data(), bytes.data() + at, N);  // straight into the record
}
template <std::size_t N>
[[gnu::always_inline]] inline void read(Bytes bytes, std::size_t at,
                                        std::array<std::uint16_t, N>& value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(value.data(), bytes.data() + at, 2 * N);
  } else {
    for (std::size_t i = 0; i < N; ++i) value[i] = readU16le(bytes, at + 2 * i);
  }
}

[[gnu::always_inline]] inline void write(MutableBytes bytes, std::size_t at, std::uint16_t value) {
  writeU16le(bytes, at, value);
}
[[gnu::always_inline]] inline void write(MutableBytes bytes, std::size_t at, std::int16_t value) {
  writeU16le(bytes, at, static_cast<std::uint16_t>(value));
}
[[gnu::always_inline]] inline void write(MutableBytes bytes, std::size_t at, std::int32_t value) {
  writeS32le(bytes, at, value);
}
template <std::size_t N>
[[gnu::always_inline]] inline void write(MutableBytes bytes, std::size_t at,
                                         const std::array<char, N>& value) {
  writeChars(bytes, at, value);
}
template <std::size_t N>
[[gnu::always_inline]] inline void write(MutableBytes bytes, std::size_t at,
                                         const std::array<std::uint16_t, N>& value) {
  writeWords(bytes, at, value);
}

template <typename Record, typename Member>
[[gnu::always_inline]] inline void decodeOne(Bytes bytes, const Field<Record, Member>& f,
                                             Record& record) {
  if constexpr (isNested<Member>) {
    for (std::size_t i = 0; i < f.info.count; ++i)
      decodeFields(bytes.subspan(f.info.offset + i * f.info.stride), (record.*f.member)[i]);
  } else {
    read(bytes, f.info.offset, record.*f.member);
  }
}

template <typename Record, typename Member>
[[gnu::always_inline]] inline void encodeOne(MutableBytes bytes, const Field<Record, Member>& f,
                                             const Record& record) {
  if constexpr (isNested<Member>) {
    for (std::size_t i = 0; i < f.info.count; ++i)
      encodeFields((record.*f.member)[i], bytes.subspan(f.info.offset + i * f.info.stride));
  } else {
    write(bytes, f.info.offset, record.*f.member);
  }
}

}  // namespace field_detail

// `bytes` holds at least the record's size.
template <HasFieldList Record>
void decodeFields(Bytes bytes, Record& record) {
  std::apply([&](const auto&... f) { (field_detail::decodeOne(bytes, f, record), ...); },
             RecordFields<Record>::list);
}

// Fills the bytes of the listed fields and leaves the others as they are.
template <HasFieldList Record>
void encodeFields(const Record& record, MutableBytes bytes) {
  std::apply([&](const auto&... f) { (field_detail::encodeOne(bytes, f, record), ...); },
             RecordFields<Record>::list);
}

template <HasFieldList Record>
Record decodeRecord(Bytes bytes) {
  Record record;
  decodeFields(bytes, record);
  return record;
}

// ---- walking a record generically ----

// A field's value in one of three forms, by its type: words and longs as `number`,
// a text as its stored characters, a run of words as `numbers`.
struct RawValue {
  std::int64_t number = 0;
  std::string_view text;
  std::span<const std::uint16_t> numbers;
};

struct FieldView {
  const FieldInfo* info = nullptr;
  RawValue value;
  const FieldInfo* group = nullptr;  // the nested-records field it belongs to, or none
  std::size_t element = 0;           // which element of that group, from 0
};

namespace field_detail {

inline RawValue valueOf(std::uint16_t v) {
  return {v, {}, {}};
}
inline RawValue valueOf(std::int16_t v) {
  return {v, {}, {}};
}
inline RawValue valueOf(std::int32_t v) {
  return {v, {}, {}};
}
template <std::size_t N>
RawValue valueOf(const std::array<char, N>& v) {
  return {0, std::string_view(v.data(), N), {}};
}
template <std::size_t N>
RawValue valueOf(const std::array<std::uint16_t, N>& v) {
  return {0, {}, std::span<const std::uint16_t>(v)};
}

template <typename Record, typename Visit>
void visitIn(const Record& record, Visit& visit, const FieldInfo* group, std::size_t element);

}  // namespace field_detail

// One entry of a record's list, not a nested-records one, as visitFields passes it:
// for a caller that takes the entries one at a time.
template <typename Record, typename Member>
FieldView viewOfField(const Record& record, const Field<Record, Member>& f,
                      const FieldInfo* group = nullptr, std::size_t element = 0) {
  static_assert(!field_detail::isNested<Member>, "a nested-records entry has its own fields");
  return FieldView{&f.info, field_detail::valueOf(record.*f.member), group, element};
}

namespace field_detail {

template <typename Record, typename Member, typename Visit>
void visitOne(const Record& record, const Field<Record, Member>& f, Visit& visit,
              const FieldInfo* group, std::size_t element) {
  if constexpr (isNested<Member>) {
    for (std::size_t i = 0; i < f.info.count; ++i)
      visitIn((record.*f.member)[i], visit, &f.info, i);
  } else {
    visit(viewOfField(record, f, group, element));
  }
}

template <typename Record, typename Visit>
void visitIn(const Record& record, Visit& visit, const FieldInfo* group, std::size_t element) {
  std::apply([&](const auto&... f) { (visitOne(record, f, visit, group, element), ...); },
             RecordFields<Record>::list);
}

}  // namespace field_detail

// Calls visit(const FieldView&) for every field in list order, going into nested
// records (a turn's score rows, a combat record's sides) element by element.
template <HasFieldList Record, typename Visit>
void visitFields(const Record& record, Visit&& visit) {
  field_detail::visitIn(record, visit, nullptr, 0);
}

// Calls visit(const FieldInfo&) for every entry of a record's list, nested-records
// entries included (not going into them): the list as a reference describes it.
template <HasFieldList Record, typename Visit>
void visitFieldInfos(Visit&& visit) {
  std::apply([&](const auto&... f) { (visit(f.info), ...); }, RecordFields<Record>::list);
}

}  // namespace quellmar
