// mapc: compiles the map sources into map files, checks compiled map files and
// renders whole-map pictures for review. Usage in README.md.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue.h"
#include "checker.h"
#include "map_source.h"
#include "render.h"

namespace {

// Returns 2, apart from the 1 that the modes return for failed files.
int Usage() {
    std::fprintf(stderr,
                 "usage: mapc compile --tiles TILES.txt --out DIR SOURCE.map...\n"
                 "       mapc check MAPFILE...        (map number from the name mapNNN.fmf)\n"
                 "       mapc render --game GAME_DIR --out DIR [--marks] MAPFILE...\n");
    return 2;
}

std::string MapFileName(int number) {
    char name[16];
    // The number is zero-padded to three digits: 7 gives "map007.fmf".
    std::snprintf(name, sizeof name, "map%03d.fmf", number);
    return name;
}

int MapNumberOfPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    int n = 0;
    char tail[8] = {};
    // Needs "map", the number, ".fm" and one more character; the length of 10 rules out anything
    // longer, so "map007.fmf" gives 7. Callers take -1 as a bad name.
    if (std::sscanf(base.c_str(), "map%3d.fm%1s", &n, tail) == 2 && base.size() == 10) return n;
    return -1;
}

int Compile(const std::vector<std::string>& args) {
    std::string tiles_path, out_dir;
    std::vector<std::string> sources;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option given last, with no value after it, falls through and is taken as a source
        // path.
        if (args[i] == "--tiles" && i + 1 < args.size()) tiles_path = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size()) out_dir = args[++i];
        else sources.push_back(args[i]);
    }
    if (tiles_path.empty() || out_dir.empty() || sources.empty()) return Usage();
    mapc::TileCatalogue tiles;
    std::string error;
    if (!mapc::LoadCatalogue(tiles_path, tiles, error)) {
        std::fprintf(stderr, "mapc: %s\n", error.c_str());
        return 1;
    }
    // Stops at the first failing source; files already written stay on disk.
    for (const auto& path : sources) {
        std::string text;
        if (!mapc::ReadTextFile(path, text)) {
            std::fprintf(stderr, "mapc: cannot read %s\n", path.c_str());
            return 1;
        }
        mapc::CompiledMap map;
        if (!mapc::CompileMapSource(text, tiles, map, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        // The output name comes from the map number inside the source, not from the source's file
        // name.
        const std::string out = out_dir + "/" + MapFileName(map.number);
        if (!mapc::WriteBinaryFile(out, mapc::EncodeFmf(map.layers))) {
            std::fprintf(stderr, "mapc: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}

int Check(const std::vector<std::string>& files) {
    if (files.empty()) return Usage();
    // Unlike Compile, a bad file is counted and the rest are still checked; any failure makes the
    // exit status 1.
    int failed = 0;
    for (const auto& path : files) {
        const int n = MapNumberOfPath(path);
        if (n < 0) {
            std::fprintf(stderr, "%s: the name must be mapNNN.fmf\n", path.c_str());
            ++failed;
            continue;
        }
        const auto problems = mapc::CheckMapFile(n, path);
        for (const auto& p : problems) std::printf("%s: %s\n", path.c_str(), p.c_str());
        if (problems.empty()) std::printf("%s: ok\n", path.c_str());
        else ++failed;
    }
    return failed == 0 ? 0 : 1;
}

int Render(const std::vector<std::string>& args) {
    std::string game_dir, out_dir;
    bool marks = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--game" && i + 1 < args.size()) game_dir = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size()) out_dir = args[++i];
        else if (args[i] == "--marks") marks = true;
        else files.push_back(args[i]);
    }
    if (game_dir.empty() || out_dir.empty() || files.empty()) return Usage();
    // Notes from loading the art are only printed as warnings; rendering goes on.
    const mapc::RenderArt art = mapc::LoadRenderArt(game_dir);
    for (const auto& note : art.notes) std::fprintf(stderr, "mapc: %s\n", note.c_str());
    int failed = 0;
    for (const auto& path : files) {
        const int n = MapNumberOfPath(path);
        std::string error;
        // Six characters after the last slash: "maps/map007.fmf" gives "map007.bmp". With no
        // slash, npos + 1 wraps to 0 and the name starts at the path's start.
        const std::string out = out_dir + "/" + path.substr(path.find_last_of('/') + 1, 6) + ".bmp";
        // The name test comes first, so RenderMapFile never runs for a badly named file.
        if (n < 0 || !mapc::RenderMapFile(path, n, art, marks, out, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), n < 0 ? "the name must be mapNNN.fmf" : error.c_str());
            ++failed;
        } else {
            std::printf("%s\n", out.c_str());
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (mode == "compile") return Compile(args);
    if (mode == "check") return Check(args);
    if (mode == "render") return Render(args);
    return Usage();
}
