// The map checker: proves on a compiled map file every rule the game relies
// on (see README.md, "What the checker proves").
#pragma once

#include <string>
#include <vector>

#include "fmf.h"

namespace mapc {

struct MarkerInfo {
    int x = 0, y = 0;
    int code = 0;
    int slot = -1;  // -1 for the start marker
};

// The markers of the scanned area (cells 4..59), in the order the game reads them.
std::vector<MarkerInfo> ScanMarkers(const MapLayers& map);

// Returns one line per broken rule; empty when the map is sound.
std::vector<std::string> CheckMap(int number, const MapLayers& map);

// Reads and checks a file; a wrong size or header is reported as a problem.
std::vector<std::string> CheckMapFile(int number, const std::string& path);

}  // namespace mapc
