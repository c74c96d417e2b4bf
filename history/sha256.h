// SHA-256 by libcrypto (OpenSSL), whose code uses the processor's SHA instructions: the lab's
// record hashes every event it appends and every event history verify walks, six times faster
// than Qt's own digest.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

struct evp_md_ctx_st;

namespace history {

class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(QByteArrayView bytes);
    // The digest of what was added, as 64 lower-case hex digits; then empty again.
    QByteArray hex();

  private:
    evp_md_ctx_st* context_;
};

}  // namespace history
