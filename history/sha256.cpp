#include "history/sha256.h"

#include <openssl/evp.h>

namespace history {
namespace {

// Fetched once: OpenSSL 3 looks an implicitly named digest up again at every initialisation.
const EVP_MD* sha256() {
    static EVP_MD* const md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md ? md : EVP_sha256();
}

}  // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (context_) EVP_DigestInit_ex(context_, sha256(), nullptr);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(context_);
}

void Sha256::add(QByteArrayView bytes) {
    if (context_) EVP_DigestUpdate(context_, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QByteArray Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Without a context (no memory) the digest is empty: it matches no stored hash.
    if (!context_ || EVP_DigestFinal_ex(context_, digest, &length) != 1) return {};
    EVP_DigestInit_ex(context_, sha256(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    QByteArray hex(static_cast<qsizetype>(2 * length), Qt::Uninitialized);
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace history
