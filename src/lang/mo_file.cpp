#include "lang/mo_file.h"

#include <cstdint>

namespace {

constexpr uint32_t kMagic = 0x950412deu;
constexpr uint32_t kMagicSwapped = 0xde120495u;

class Reader {
public:
    Reader(const std::string& bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The 32-bit word at offset; false when it lies outside the file.
    bool Word(uint64_t offset, uint32_t* out) const {
        if (offset + 4 > bytes_.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        *out = swapped_ ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                        : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
        return true;
    }

    // String number index of the table at table_offset: a length and an
    // offset, and the string must end with a zero byte inside the file.
    bool String(uint64_t table_offset, uint32_t index, std::string* out) const {
        uint32_t length = 0, offset = 0;
        const uint64_t entry = table_offset + uint64_t{index} * 8;
        if (!Word(entry, &length) || !Word(entry + 4, &offset)) return false;
        if (uint64_t{offset} + length + 1 > bytes_.size() || bytes_[offset + length] != '\0') return false;
        out->assign(bytes_, offset, length);
        return true;
    }

private:
    const std::string& bytes_;
    bool swapped_;
};

}  // namespace

bool ParseMoFile(const std::string& bytes, MessageTable* out) {
    out->clear();
    if (bytes.size() < 28) return false;
    uint32_t magic = 0;
    Reader probe(bytes, false);
    probe.Word(0, &magic);
    if (magic != kMagic && magic != kMagicSwapped) return false;
    const Reader r(bytes, magic == kMagicSwapped);
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    r.Word(4, &revision);
    r.Word(8, &count);
    r.Word(12, &originals);
    r.Word(16, &translations);
    if ((revision >> 16) > 1) return false;  // a major revision this reader does not know
    // Each entry takes eight bytes in each table: a count past what the file
    // can hold is refused before anything is reserved for it.
    if (uint64_t{count} * 8 > bytes.size()) return false;
    MessageTable table;
    table.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string original, translated;
        if (!r.String(originals, i, &original) || !r.String(translations, i, &translated)) return false;
        if (original.empty()) continue;  // the header
        // Plural forms keep their first form (the game has no plurals).
        const size_t zero = original.find('\0');
        if (zero != std::string::npos) original.resize(zero);
        const size_t tzero = translated.find('\0');
        if (tzero != std::string::npos) translated.resize(tzero);
        table[std::move(original)] = std::move(translated);
    }
    *out = std::move(table);
    return true;
}
