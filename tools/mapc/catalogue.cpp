/*
 * Turns the tile catalogue text into lookups in both directions, name to value and value to name,
 * kept separately for ground and overlay. LoadCatalogue reads the file with ReadTextFile, then
 * parses it with ParseCatalogue and puts the path in front of any error.
 */
#include "catalogue.h"

#include <fstream>
#include <sstream>

namespace mapc {

bool ReadTextFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes unchanged, and the whole file goes in through the stream buffer.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool ParseCatalogue(const std::string& text, TileCatalogue& out, std::string& error) {
    // out is cleared first, so after a failure it holds only the lines before the bad one.
    out = TileCatalogue{};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, value_text, name;
        // Blank and comment-only lines are skipped. Any words after the name are ignored.
        if (!(words >> kind)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (kind != "ground" && kind != "overlay") return fail("unknown kind '" + kind + "'");
        if (!(words >> value_text >> name)) return fail("expected '" + kind + " <value> <name>'");
        long value = -1;
        try {
            size_t used = 0;
            value = std::stol(value_text, &used);
            // Trailing characters such as "12x" make the value invalid. A failed or overflowing
            // conversion is caught below and has the same effect.
            if (used != value_text.size()) value = -1;
        } catch (...) {
            value = -1;
        }
        if (value < 0 || value > 0xFFFF) return fail("bad value '" + value_text + "'");
        const bool is_ground = kind == "ground";
        // Ground and overlay use separate maps, so one name or value may appear once in each kind.
        auto& by_name = is_ground ? out.ground : out.overlay;
        auto& by_value = is_ground ? out.ground_name : out.overlay_name;
        if (by_name.count(name)) return fail(kind + " name '" + name + "' given twice");
        if (by_value.count(static_cast<uint16_t>(value))) return fail(kind + " value " + value_text + " given twice");
        by_name[name] = static_cast<uint16_t>(value);
        by_value[static_cast<uint16_t>(value)] = name;
    }
    return true;
}

bool LoadCatalogue(const std::string& path, TileCatalogue& out, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    if (!ParseCatalogue(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace mapc
