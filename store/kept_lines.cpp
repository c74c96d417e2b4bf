#include "store/kept_lines.h"

#include <cstring>
#include <random>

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

std::uint64_t sipHash24(const std::uint64_t (&key)[2], std::string_view bytes) {
    const auto rotl = [](std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575ull, v1 = key[1] ^ 0x646f72616e646f6dull,
                  v2 = key[0] ^ 0x6c7967656e657261ull, v3 = key[1] ^ 0x7465646279746573ull;
    const auto round = [&] {
        v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
        v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
    };
    const auto word = [](const char* at, std::size_t count) {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < count; ++i)
            m |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
        return m;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        const std::uint64_t m = word(bytes.data() + at, 8);
        v3 ^= m;
        round(), round();
        v0 ^= m;
    }
    const std::uint64_t last = (static_cast<std::uint64_t>(bytes.size() & 0xFF) << 56) |
                               word(bytes.data() + at, bytes.size() - at);
    v3 ^= last;
    round(), round();
    v0 ^= last;
    v2 ^= 0xFF;
    round(), round(), round(), round();
    return v0 ^ v1 ^ v2 ^ v3;
}

namespace {

struct CheckKey {
    std::uint64_t words[2];
};

// One key for the program's run, drawn when first needed: a table's line checks are made and
// compared within one run.
const CheckKey& checkKey() {
    static const CheckKey key = [] {
        std::random_device random;
        CheckKey k{};
        for (std::uint64_t& w : k.words)
            w = (static_cast<std::uint64_t>(random()) << 32) ^ random();
        return k;
    }();
    return key;
}

}  // namespace

std::uint64_t bytesCheck(std::string_view line) {
    return sipHash24(checkKey().words, line);
}

}  // namespace store
