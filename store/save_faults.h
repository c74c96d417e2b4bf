// A seam for tests: faults a save can meet that a test cannot make for real (a disk without free
// inodes), installed by the test for as long as a guard lives. The program never installs any;
// only the two halves of the file writer consult them.
#pragma once

namespace store {

struct SaveFaults {
    bool noTemporaryFile = false;  // no temporary file can be made, as without free inodes
};

// The faults in force: none unless a test installed some.
const SaveFaults& saveFaults();

class ScopedSaveFaults {
  public:
    explicit ScopedSaveFaults(const SaveFaults& faults);
    ~ScopedSaveFaults();
    ScopedSaveFaults(const ScopedSaveFaults&) = delete;
    ScopedSaveFaults& operator=(const ScopedSaveFaults&) = delete;

  private:
    SaveFaults before_;
};

}  // namespace store
