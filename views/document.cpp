/*
 * Holds the one Document the views share.
 */
#include "views/document.h"

namespace views {
namespace {

Document shown;

}  // namespace

const Document& document() {
    return shown;
}

// Copies only pointers, so their targets must stay alive.
void attachDocument(const Document& document) {
    shown = document;
}

}  // namespace views
