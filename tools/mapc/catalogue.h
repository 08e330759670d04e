// The tile catalogue (assets/tiles.txt): the names of every ground value and
// overlay image. Map sources refer to tiles by these names only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace mapc {

struct TileCatalogue {
    std::map<std::string, uint16_t> ground;   // name -> ground value
    std::map<std::string, uint16_t> overlay;  // name -> overlay image
    std::map<uint16_t, std::string> ground_name;
    std::map<uint16_t, std::string> overlay_name;

    bool HasGround(const std::string& name) const { return ground.count(name) != 0; }
    bool HasOverlay(const std::string& name) const { return overlay.count(name) != 0; }
};

// Parses catalogue text. Returns false and sets error ("line N: ...") on a
// malformed line, an unknown kind, a value out of range or a name or value
// given twice.
bool ParseCatalogue(const std::string& text, TileCatalogue& out, std::string& error);
bool LoadCatalogue(const std::string& path, TileCatalogue& out, std::string& error);

// Reads a whole file; false when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace mapc
