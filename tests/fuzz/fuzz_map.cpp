// Fuzz target: the bytes of a map file as the field reads them.
#include <cstdint>
#include <string>

#include "field/map_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodeMap(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
