// The names the atomic replace gives its files, shared by the Linux and the
// Windows file code: where a target lies, what its temporary files are
// called, and how a refusal reads in a message.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// "dir/name" -> ("dir", "name"); a bare name lies in ".". On Windows a
// backslash separates folders too.
void SplitPath(const std::string& path, std::string* dir, std::string* name);

constexpr const char* kTempInfix = ".tmp";
constexpr size_t kTempSuffixLength = 6;

// Whether entry is one of our temporary names for the file called name.
bool IsTemporaryOf(const std::string& entry, const std::string& name);

// A fresh random suffix of kTempSuffixLength letters and digits.
std::string TemporarySuffix();

}  // namespace platform
