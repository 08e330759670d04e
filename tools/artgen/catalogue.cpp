// Reads assets/tiles.txt, the list of ground values and overlay images that
// the art and the map sources share.
#include <fstream>
#include <set>
#include <sstream>

#include "art.h"

// Reads each line as layer, value, name and then the rest as description, appending entries to out
// in file order. At the first bad line it sets error to "path:line: message" and returns false,
// and entries already appended stay in out. An empty or comment-only file returns true with
// nothing added.
bool ReadCatalogue(const std::string& path, std::vector<TileEntry>& out, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  // Keys pair the layer flag with the name or value, so uniqueness holds within one layer only: a
  // ground and an overlay entry may share a name or a value.
  std::set<std::pair<bool, std::string>> names;
  std::set<std::pair<bool, int>> values;
  std::string line;
  int lineNo = 0;
  while (std::getline(f, line)) {
    ++lineNo;
    auto hash = line.find('#');
    // Text from '#' onward is a comment; a line left blank is skipped at the next check.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string layer;
    if (!(in >> layer)) continue;
    TileEntry e;
    if (layer == "ground") e.overlay = false;
    else if (layer == "overlay") e.overlay = true;
    else {
      error = path + ":" + std::to_string(lineNo) + ": unknown layer '" + layer + "'";
      return false;
    }
    // A missing or non-numeric value, a missing name, or a value outside 0..65535 all give this
    // error.
    if (!(in >> e.value >> e.name) || e.value < 0 || e.value > 65535) {
      error = path + ":" + std::to_string(lineNo) + ": expected '<layer> <value> <name> <description>'";
      return false;
    }
    // The description is the rest of the line with leading spaces and tabs trimmed, or empty when
    // nothing follows.
    std::getline(in, e.description);
    auto p = e.description.find_first_not_of(" \t");
    e.description = p == std::string::npos ? "" : e.description.substr(p);
    // The name is checked first and the value is inserted only when the name is new; either kind
    // of clash reports the entry by its name.
    if (!names.insert({e.overlay, e.name}).second || !values.insert({e.overlay, e.value}).second) {
      error = path + ":" + std::to_string(lineNo) + ": duplicate " + layer + " entry '" + e.name + "'";
      return false;
    }
    out.push_back(e);
  }
  return true;
}
