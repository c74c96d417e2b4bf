// The digest that tells a project's bytes from those recorded before: XXH3, 128 bits, as hex.
// It only has to see a change (a save kept against the one before), never to resist a forger,
// and it reads a 100,000-sample project in about a millisecond where a cryptographic digest
// took the save's own time again.
#pragma once

#include <QByteArray>
#include <memory>
#include <string_view>

namespace history {

class ByteDigest {
  public:
    ByteDigest();
    ~ByteDigest();
    ByteDigest(const ByteDigest&) = delete;
    ByteDigest& operator=(const ByteDigest&) = delete;

    void add(std::string_view bytes);
    // The digest of all added so far, 32 hex digits.
    QByteArray hex() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The digest of `bytes` at once.
QByteArray digestOf(std::string_view bytes);

}  // namespace history
