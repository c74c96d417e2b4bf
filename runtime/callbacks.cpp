/*
 * Shares one registry, built on first use; a pointer from find() stays good until clear().
 */
#include "runtime/callbacks.h"

namespace runtime {

CallbackRegistry& CallbackRegistry::instance() {
    static CallbackRegistry registry;
    return registry;
}

const Callback* CallbackRegistry::find(const QString& name) const {
    const auto it = callbacks_.find(name);
    return it == callbacks_.end() ? nullptr : &it->second;
}

}  // namespace runtime
