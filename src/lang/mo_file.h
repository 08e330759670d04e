// Reads a compiled message catalogue (the .mo files msgfmt writes) into a
// table from original text to translated text. The reader trusts nothing in
// the file: every count, length and offset is checked against the file's
// size, and a damaged file gives no table at all rather than part of one.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

using MessageTable = std::unordered_map<std::string, std::string>;

// The most a catalogue file may hold; a larger one is refused unread.
constexpr size_t kMaxCatalogueFileBytes = 4u << 20;

// Parses the bytes of a .mo file (either byte order). False, with *out
// empty, when the bytes are not a whole, consistent catalogue. The header
// entry (empty original text) is left out.
bool ParseMoFile(const std::string& bytes, MessageTable* out);
