/*
 * Loads one compiled catalogue into a file-local table, which Label then consults for each word
 * drawn.
 */
#include "labels.h"

#include <fstream>
#include <sstream>

#include "../../src/lang/mo_file.h"

namespace {
MessageTable labels;
}

bool LoadLabels(const std::string& mo_path) {
  std::ifstream in(mo_path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (bytes.str().size() > kMaxCatalogueFileBytes) return false;
  return ParseMoFile(bytes.str(), &labels);
}

const char* Label(const char* text) {
  auto it = labels.find(text);
  // An entry whose translation is empty also falls back to the English word.
  return it == labels.end() || it->second.empty() ? text : it->second.c_str();
}
