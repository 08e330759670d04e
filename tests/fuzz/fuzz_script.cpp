// Fuzz target: a script for a scripted run.
#include <cstdint>
#include <string>

#include "input/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script;
    std::string error;
    ParseScript(std::string(reinterpret_cast<const char*>(data), size), &script, &error);
    return 0;
}
