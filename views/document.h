// What the views show: the open project's samples and path, the settings that judge them and the
// shade block that cuts their codes.
// The program gives the views its own once, at start-up; the views read them here, and learn of
// a change through refreshViews(), never by the commands' names for them.
#pragma once

#include <span>
#include <string>

#include "color/settings_record.h"
#include "store/sample_table.h"

namespace views {

class Document {
  public:
    Document() = default;
    Document(const store::SampleTable& table, const std::string& path,
             color::CtrlRecord& settings, const double& shadeBlock)
        : table_(&table), path_(&path), settings_(&settings), shadeBlock_(&shadeBlock) {}

    // Whether a project is loaded (it may hold no samples).
    bool loaded() const { return table_ && table_->records; }
    int count() const { return loaded() ? table_->count : 0; }
    std::span<const store::Sample> samples() const {
        return loaded() ? std::span<const store::Sample>(table_->records.get(),
                                                         static_cast<std::size_t>(count()))
                        : std::span<const store::Sample>();
    }
    // Sample k (from 1); null outside the table, as an index left over from a bigger project.
    const store::Sample* sample(int k) const {
        return k >= 1 && k <= count() ? &table_->records[k - 1] : nullptr;
    }
    // The open project's path; empty before one is opened.
    const std::string& path() const { return path_ ? *path_ : empty_; }
    const color::CtrlRecord& settings() const { return settings_ ? *settings_ : none_; }
    // The block size the 555 shade codes are cut by (0: two thirds of the pass limit).
    double shadeBlock() const { return shadeBlock_ ? *shadeBlock_ : 0; }
    // The settings for the one field a view's own box sets (the colour space).
    color::CtrlRecord* editableSettings() const { return settings_; }

  private:
    const store::SampleTable* table_ = nullptr;
    const std::string* path_ = nullptr;
    color::CtrlRecord* settings_ = nullptr;
    const double* shadeBlock_ = nullptr;
    inline static const std::string empty_;
    inline static const color::CtrlRecord none_{};
};

// The document the views show; none (nothing loaded) until the program attaches its own.
const Document& document();
void attachDocument(const Document& document);

}  // namespace views
