// Body lines taken as texts instead of being laid out in columns: the site
// shows the listing's own lines in pages of its own.
#pragma once

#include <string_view>

#include "listing/line_references.h"
#include "tape/memory_image.h"

namespace tapelist {

class LineCapture {
public:
    // A body line about a: its text, and where it names addresses.
    virtual void line(Address a, std::string_view text, const LineReferences& references) = 0;

protected:
    ~LineCapture() = default;
};

}  // namespace tapelist
