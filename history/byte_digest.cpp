/*
 * Wraps xxHash's streaming state so that bytes added in pieces give the same digest as the same
 * bytes added at once.
 */
#include "history/byte_digest.h"

// Header-only: nothing to load at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace history {

struct ByteDigest::State {
    XXH3_state_t xxh;
};

ByteDigest::ByteDigest() : state_(std::make_unique<State>()) {
    XXH3_128bits_reset(&state_->xxh);
}

ByteDigest::~ByteDigest() = default;

void ByteDigest::add(std::string_view bytes) {
    XXH3_128bits_update(&state_->xxh, bytes.data(), bytes.size());
}

QByteArray ByteDigest::hex() const {
    XXH128_canonical_t canonical;
    // The canonical form has a fixed byte order, so the hex text is the same on machines of either
    // endianness.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state_->xxh));
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest)
        .toHex();
}

QByteArray digestOf(std::string_view bytes) {
    ByteDigest digest;
    digest.add(bytes);
    return digest.hex();
}

}  // namespace history
