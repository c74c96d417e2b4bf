#include "store/kept_lines.h"

#include <cstring>

#include "store/project_file.h"

namespace store {
namespace {

// One step of the check: multiplying by an odd constant and folding the high half down are
// both one-to-one, so two inputs that differ in one word never give the same state.
std::uint64_t mix(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * 0x9E3779B97F4A7C15ull;
    return state ^ (state >> 29);
}

// The final fold spreads the last words' bits over the whole check.
std::uint64_t finished(std::uint64_t state) {
    state ^= state >> 33;
    state *= 0xFF51AFD7ED558CCDull;
    return state ^ (state >> 33);
}

}  // namespace

std::uint64_t lineCheck(const Sample& sample) {
    std::uint64_t state = 0x243F6A8885A308D3ull;
    // The name as the writer takes it: its bytes up to the NUL, at most 31.
    const std::size_t length = strnlen(sample.name, kNameMaxBytes);
    char name[kNameBytes] = {};
    std::memcpy(name, sample.name, length);
    for (std::size_t i = 0; i < sizeof name; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, name + i, 8);
        state = mix(state, word);
    }
    state = mix(state, static_cast<std::uint32_t>(sample.year));
    state =
        mix(state, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(sample.month)) << 32) |
                       static_cast<std::uint32_t>(sample.day));
    for (const StoredValue& value : storedValues()) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &(sample.*value.field), sizeof bits);
        state = mix(state, bits);
    }
    return finished(state);
}

std::uint64_t bytesCheck(std::string_view line) {
    std::uint64_t state = 0x13198A2E03707344ull ^ line.size();
    std::size_t at = 0;
    for (; at + 8 <= line.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + at, 8);
        state = mix(state, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, line.data() + at, line.size() - at);
    return finished(mix(state, tail));
}

}  // namespace store
